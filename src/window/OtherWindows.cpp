// How the calculator treats the other programs' windows.
#include "window/OtherWindows.h"

namespace zorva {

bool MayHostKeys(const WindowFacts& window) {
    return !window.ours && !window.hidden && !window.modal &&
           (!window.hasTypeList || window.typeListHasNormal);
}

void RelayHostTracker::OnActiveWindow(WindowId window, const WindowFacts& facts) {
    if (window != 0 && MayHostKeys(facts)) host_ = window;
}

void RelayHostTracker::Forget(WindowId window) {
    if (window == host_) host_ = 0;
}

WindowId KeepAboveWindow(WindowId active, const WindowFacts& facts, WindowId current) {
    if (active == 0 || facts.ours) return current;
    if (!facts.fullScreen) return 0;
    // Once kept above it, the calculator stands above the board: that says nothing new.
    return active == current || facts.stackedAbove ? active : 0;
}

}  // namespace zorva
