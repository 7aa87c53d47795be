// How the calculator treats the other programs' windows: which one the keystroke relay presses
// keys into (the host), and above which active window it keeps itself.
#pragma once

#include <cstdint>

namespace zorva {

// A window as the platform names it (an X window id, a window handle); 0 is none.
using WindowId = std::uint64_t;

// What a shell reads about a window of the desktop.
struct WindowFacts {
    bool ours = false;               // the calculator, its pop-up or any other window of this program
    bool hasTypeList = false;        // it says what kind of window it is
    bool typeListHasNormal = false;  // ... and the list includes the ordinary application window
    bool hidden = false;             // minimised or otherwise not shown
    bool fullScreen = false;         // it covers its whole monitor as a full-screen window
    bool stackedAbove = false;       // the window manager stacks it above the calculator
    bool modal = false;              // a modal dialog: it asks something of the user
};

// A window the relay may press keys into: another program's ordinary window that is shown. A
// window saying it is of other kinds only (a panel, a dock, the desktop, a menu) is not, nor is
// a modal dialog: an Enter there would answer what it asks.
bool MayHostKeys(const WindowFacts& window);

// The window the user last worked in before the calculator, followed as activation moves from
// window to window: the relay's host. Windows that may not host keys leave it as it was.
class RelayHostTracker {
public:
    void OnActiveWindow(WindowId window, const WindowFacts& facts);
    // The host is gone (closed, or no longer fit to take keys).
    void Forget(WindowId window);
    WindowId Host() const { return host_; }

private:
    WindowId host_ = 0;
};

// The window the calculator must be kept above, now that `active` is the active window and it
// is kept above `current` (0: none). Some window managers (openbox, KWin) put an active
// full-screen window over every other window, also over ones that stay on top, unless those
// belong to it: so once another program's active full-screen window is stacked above the
// calculator, the calculator stays above that one until it is no longer active or no longer
// full-screen. Where the window manager keeps windows that stay on top above it anyway (xfwm4,
// mutter), nothing is asked of it: a window belonging to the board can take the board's
// keyboard there. Tapping the calculator changes nothing, nor does a moment without an active
// window (while the focus moves on, as when the board is minimised); any other active window
// releases it.
WindowId KeepAboveWindow(WindowId active, const WindowFacts& facts, WindowId current);

}  // namespace zorva
