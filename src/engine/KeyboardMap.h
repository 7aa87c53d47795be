// The keyboard map: a released key (and whether Shift, Ctrl or Alt is held) selects a key index
// of the current keypad.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/KeyEvent.h"

namespace zorva {

// Key index for a key release, or nothing for a key the map does not know. The index may lie
// beyond the current keypad (Esc and Shift+5 in the compact keypad); the caller checks that.
std::optional<int16_t> KeyIndexForKeyUp(VirtualKey key, Modifiers held);

}  // namespace zorva
