// The calculator above a full-screen board that takes the foreground.
#include "BoardWatchWin32.h"

namespace zorva::win32 {
namespace {

BoardWatch* watching = nullptr;  // the hooks' callback reaches its watch here

// Covers its whole monitor: a full-screen window, whatever its frame.
bool CoversItsMonitor(HWND window) {
    RECT rect{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetWindowRect(window, &rect) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return false;
    }
    const RECT& screen = monitor.rcMonitor;
    return rect.left <= screen.left && rect.top <= screen.top && rect.right >= screen.right &&
           rect.bottom >= screen.bottom;
}

}  // namespace

BoardWatch::BoardWatch(HWND calculator) : calculator_(calculator) {
    watching = this;
    // Some systems (Wine) report only the focus moving, not the foreground: both are followed.
    constexpr DWORD kFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    foregroundHook_.Reset(SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                          OnActivation, 0, 0, kFlags));
    focusHook_.Reset(
        SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnActivation, 0, 0, kFlags));
}

BoardWatch::~BoardWatch() {
    // The hooks go first: no callback comes after the watch is gone.
    foregroundHook_.Reset();
    focusHook_.Reset();
    watching = nullptr;
}

void CALLBACK BoardWatch::OnActivation(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (watching != nullptr && window != nullptr && (object == OBJID_WINDOW || object == OBJID_CLIENT)) {
        watching->FollowActiveWindow(GetAncestor(window, GA_ROOT));
    }
}

// A full-screen window that came to the foreground may be in the topmost band as well, above
// the calculator: the calculator goes back to the top of the band, without activation.
void BoardWatch::FollowActiveWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    WindowFacts facts;
    facts.ours = process == GetCurrentProcessId();
    facts.fullScreen =
        !facts.ours && IsWindowVisible(window) && !IsIconic(window) && CoversItsMonitor(window);
    const WindowId active = static_cast<WindowId>(reinterpret_cast<UINT_PTR>(window));
    above_ = KeepAboveWindow(active, facts, above_);
    if (above_ != 0 && above_ == active) {
        static_cast<void>(SetWindowPos(calculator_, HWND_TOPMOST, 0, 0, 0, 0,
                                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER));
    }
}

}  // namespace zorva::win32
