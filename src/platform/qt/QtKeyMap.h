// Qt key events as the calculator's key events: the key as its Windows virtual key, the
// modifiers held, down or up, and the auto-repeat of a held key.
#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>
#include <vector>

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
    // How the X server shows a held key's auto-repeat to this program, for every reader: as
    // presses alone, without releases between (XKB's detectable auto-repeat, asked for at the
    // start), or else as a release and a press with one timestamp, which a program typing keys
    // fast also sends.
    static void SetRepeatsArePressesAlone(bool alone);

    // The key event, or nothing for a key the calculator has no use for (or another event).
    std::optional<KeyEvent> Read(const QKeyEvent& event);

    // The keyboard went to another window or to the pop-up: the keys held now are released
    // there, and a press of one of them that comes here next is a new press, not its repeat
    // (key events passed on by the accessibility bridge carry no time to tell them apart).
    void Forget();

private:
    bool IsRepeat(const QKeyEvent& event) const;

    static bool repeatsArePressesAlone_;
    // The last key release (X11 key code and time), to tell a held key's auto-repeat.
    struct KeyEdge {
        quint32 scanCode = 0;
        quint64 timestamp = 0;
    } lastRelease_;
    // The keys pressed and not released since, with the time of their last press.
    std::vector<KeyEdge> held_;
};

}  // namespace zorva::qt
