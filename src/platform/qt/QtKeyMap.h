// Qt key events as the calculator's key events: the key as its Windows virtual key, the
// modifiers held, down or up, and the auto-repeat of a held key.
#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>

#include "engine/KeyEvent.h"

namespace zorva::qt {

// The virtual key of a pressed or released key: `qtKey` is Qt's key code, `keypad` whether it
// came from the numeric pad, `nativeScanCode` the X11 key code (0 when the platform has none).
// The digit row maps by its physical key, as Windows gives '0'..'9' there whatever the layout
// and the Shift key make of it; every other key maps by its Qt key, but for the letters C and V
// in layouts without Latin letters, which map by their US places. Nothing for keys the
// calculator has no use for.
std::optional<VirtualKey> VirtualKeyFor(int qtKey, bool keypad, uint32_t nativeScanCode);

// Reads the key presses and releases of one window.
class KeyReader {
public:
    // The key event, or nothing for a key the calculator has no use for (or another event).
    std::optional<KeyEvent> Read(const QKeyEvent& event);

private:
    // The last key release (X11 key code and time), to tell a held key's auto-repeat.
    struct KeyRelease {
        quint32 scanCode = 0;
        quint64 timestamp = 0;
    } lastRelease_;
};

}  // namespace zorva::qt
