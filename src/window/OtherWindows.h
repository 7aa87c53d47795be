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
};

// A window the relay may press keys into: another program's ordinary window that is shown. A
// window saying it is of other kinds only (a panel, a dock, the desktop, a menu) is not.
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
// is kept above `current` (0: none). Window managers put an active full-screen window over
// every other window, also over ones that stay on top, unless those belong to it: so while
// another program's full-screen window is active the calculator stays above that one. Tapping
// the calculator changes nothing, nor does a moment without an active window (while the focus
// moves on, as when the board is minimised); any other active window releases it.
WindowId KeepAboveWindow(WindowId active, const WindowFacts& facts, WindowId current);

}  // namespace zorva
