// Qt key events as the Windows virtual-key codes the calculator's keyboard map and clipboard
// keys read.
#pragma once

#include <cstdint>
#include <optional>

namespace zorva::qt {

// The virtual-key code of a pressed or released key: `qtKey` is Qt's key code, `keypad` whether it came
// from the numeric pad, `nativeScanCode` the X11 key code (0 when the platform has none). The
// digit row maps by its physical key, as Windows gives '0'..'9' there whatever the layout and
// the Shift key make of it; every other key maps by its Qt key, but for the letters C and V in
// layouts without Latin letters, which map by their US places. Nothing for keys the
// calculator has no use for.
std::optional<int32_t> VirtualKeyFor(int qtKey, bool keypad, uint32_t nativeScanCode);

}  // namespace zorva::qt
