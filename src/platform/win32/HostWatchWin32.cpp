// The foreground of the Windows desktop, followed for the host relay.
#include "HostWatchWin32.h"

namespace zorva::win32 {
namespace {

// The one watch of the program: the hooks' and timers' procedures take no context.
HostWatch* theWatch = nullptr;

// How often the foreground is looked at where no event tells of it (Wine reports no other
// program's activation to a hook): far shorter than a user works in a window.
constexpr UINT kForegroundCheckMilliseconds = 50;

WindowId IdOf(HWND window) {
    return static_cast<WindowId>(reinterpret_cast<UINT_PTR>(window));
}

HWND WindowOf(WindowId id) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(id));
}

HWND RootOf(HWND window) {
    return window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
}

}  // namespace

HostWatch::HostWatch(HostRelay& relay) : relay_(relay) {
    theWatch = this;
    // Events of this program's own windows are left out: tapping the calculator changes nothing.
    constexpr DWORD kFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    foregroundHook_ =
        SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, OnEvent, 0, 0, kFlags);
    focusHook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnEvent, 0, 0, kFlags);
    foregroundTimer_ = SetTimer(nullptr, 0, kForegroundCheckMilliseconds, OnForegroundCheck);
}

HostWatch::~HostWatch() {
    for (HWINEVENTHOOK hook : {foregroundHook_, focusHook_}) {
        if (hook != nullptr) static_cast<void>(UnhookWinEvent(hook));
    }
    for (UINT_PTR timer : {foregroundTimer_, waitTimer_}) {
        if (timer != 0) static_cast<void>(KillTimer(nullptr, timer));
    }
    theWatch = nullptr;
}

// The foreground (or the focus) moved to another window. The window is the one the event
// names, not the one in the foreground when the event arrives, which may already be the
// calculator.
void CALLBACK HostWatch::OnEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (theWatch == nullptr || (object != OBJID_WINDOW && object != OBJID_CLIENT)) return;
    if (HWND root = RootOf(window)) theWatch->relay_.OnActiveWindow(IdOf(root));
    theWatch->relay_.OnFocusChanged();
}

void CALLBACK HostWatch::OnForegroundCheck(HWND, UINT, UINT_PTR, DWORD) {
    if (theWatch == nullptr) return;
    theWatch->relay_.OnActiveWindow(theWatch->ActiveWindow());
}

void CALLBACK HostWatch::OnWaitOver(HWND, UINT, UINT_PTR, DWORD) {
    if (theWatch == nullptr) return;
    theWatch->StopTimer();
    theWatch->relay_.OnTimer();
}

WindowId HostWatch::ActiveWindow() {
    return IdOf(RootOf(GetForegroundWindow()));
}

// A window is of the ordinary application kind when it is an enabled, captioned window that
// can be activated; tool windows, windows that refuse activation and the desktop are of other
// kinds. A window of this program (the calculator, its pop-up) is ours.
WindowFacts HostWatch::Facts(WindowId id) {
    const HWND window = WindowOf(id);
    WindowFacts facts;
    facts.hasTypeList = true;
    if (window == nullptr || !IsWindow(window)) {
        facts.hidden = true;
        return facts;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    facts.ours = process == GetCurrentProcessId();
    facts.hidden = !IsWindowVisible(window) || IsIconic(window);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    facts.typeListHasNormal = IsWindowEnabled(window) && window != GetShellWindow() &&
                              GetWindowTextLengthW(window) > 0 &&
                              (exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) == 0;
    return facts;
}

// In the foreground, and made active by its own thread: keystrokes sent before then could go
// nowhere, or to the window that had the foreground.
bool HostWatch::HoldsFocus(WindowId id) {
    const HWND window = WindowOf(id);
    if (window == nullptr || GetForegroundWindow() != window) return false;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window;
}

// The calculator has the foreground when it was tapped, and a process with the foreground may
// hand it on.
void HostWatch::Activate(WindowId id) {
    static_cast<void>(SetForegroundWindow(WindowOf(id)));
}

void HostWatch::StartTimer(int milliseconds) {
    StopTimer();
    waitTimer_ = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), OnWaitOver);
}

void HostWatch::StopTimer() {
    if (waitTimer_ != 0) static_cast<void>(KillTimer(nullptr, waitTimer_));
    waitTimer_ = 0;
}

// Windows come to the top of the z-order as they are activated.
std::vector<WindowId> HostWatch::WindowsTopDown() {
    std::vector<WindowId> windows;
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        windows.push_back(IdOf(window));
    }
    return windows;
}

}  // namespace zorva::win32
