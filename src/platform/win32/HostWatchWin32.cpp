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

// Wine's ntdll names its version; Windows' has no such export.
bool RunsUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

constexpr wchar_t kHandOverClass[] = L"ZORVAfocusHandOver";
// The window manager has focused the hand-over window: the hand-over is done.
constexpr UINT kHandOverDone = WM_APP;
constexpr UINT_PTR kHandOverTimer = 1;
// A window manager that focuses no new window without a user's click never answers: the input
// is no longer shared after this long.
constexpr UINT kHandOverMilliseconds = 1000;
// Where the hand-over window stands inside the calculator's rectangle, behind it: past its
// rounded corners.
constexpr int kHandOverInset = 20;

}  // namespace

HostWatch::HostWatch(HostRelay& relay) : relay_(relay), underWine_(RunsUnderWine()) {
    theWatch = this;
    // Events of this program's own windows are left out: tapping the calculator changes nothing.
    constexpr DWORD kFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    foregroundHook_.Reset(
        SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, OnEvent, 0, 0, kFlags));
    focusHook_.Reset(SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnEvent, 0, 0, kFlags));
    foregroundTimer_ = SetTimer(nullptr, 0, kForegroundCheckMilliseconds, OnForegroundCheck);
}

// The hooks and the hand-over window go with their owners.
HostWatch::~HostWatch() {
    for (UINT_PTR timer : {foregroundTimer_, waitTimer_}) {
        if (timer != 0) static_cast<void>(KillTimer(nullptr, timer));
    }
    EndHandOver();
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
    // A modal dialog disables the window that owns it while it is open (DialogBox, MessageBox
    // and the common dialogs do).
    const HWND owner = GetWindow(window, GW_OWNER);
    facts.modal = owner != nullptr && !IsWindowEnabled(owner);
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
    const HWND host = WindowOf(id);
    const HWND before = GetForegroundWindow();
    static_cast<void>(SetForegroundWindow(host));
    if (underWine_) HandXFocusTo(host, before);
}

// Under Wine with an X window manager, SetForegroundWindow moves Wine's foreground but not the X
// server's keyboard focus, which stays in the calculator's X window: the teacher's next typing
// arrives there, and Wine drops it (it queues no key for a thread other than the foreground's).
// Wine moves the X focus only when the window manager focuses one of its windows (the
// WM_TAKE_FOCUS protocol): if that window refuses activation, Wine gives the X focus to the focus
// window of the input its thread shares. So for a moment this thread shares the host's input,
// and a one-pixel window of ours, shown without activation behind the calculator, is focused by
// the window manager as a new window; it refuses, and the host gets the X focus.
void HostWatch::HandXFocusTo(HWND host, HWND before) {
    EndHandOver();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!handOver_) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HandOverProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kHandOverClass;
        static_cast<void>(RegisterClassW(&windowClass));
        // A pop-up with a system menu: a window the window manager manages, and so focuses.
        handOver_.Reset(CreateWindowExW(0, kHandOverClass, L"", WS_POPUP | WS_SYSMENU, 0, 0, 1, 1, nullptr,
                                        nullptr, instance, nullptr));
        if (!handOver_) return;
    }
    const DWORD hostThread = GetWindowThreadProcessId(host, nullptr);
    if (hostThread == 0 || hostThread == GetCurrentThreadId() ||
        !AttachThreadInput(GetCurrentThreadId(), hostThread, TRUE)) {
        return;
    }
    sharedInputThread_ = hostThread;
    RECT place{};
    DWORD process = 0;
    if (before != nullptr) GetWindowThreadProcessId(before, &process);
    if (process == GetCurrentProcessId()) static_cast<void>(GetWindowRect(before, &place));
    static_cast<void>(SetWindowPos(handOver_.Get(), HWND_BOTTOM, place.left + kHandOverInset,
                                   place.top + kHandOverInset, 1, 1, SWP_NOACTIVATE | SWP_SHOWWINDOW));
    static_cast<void>(SetTimer(handOver_.Get(), kHandOverTimer, kHandOverMilliseconds, nullptr));
}

void HostWatch::EndHandOver() {
    if (handOver_) {
        static_cast<void>(KillTimer(handOver_.Get(), kHandOverTimer));
        static_cast<void>(ShowWindow(handOver_.Get(), SW_HIDE));
    }
    if (sharedInputThread_ != 0)
        static_cast<void>(AttachThreadInput(GetCurrentThreadId(), sharedInputThread_, FALSE));
    sharedInputThread_ = 0;
}

// Wine asks the focused hand-over window whether it takes activation, as for a click: it does
// not, so Wine hands the X focus on; then it goes away.
LRESULT CALLBACK HostWatch::HandOverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            static_cast<void>(PostMessageW(window, kHandOverDone, 0, 0));
            return MA_NOACTIVATE;
        case kHandOverDone:
        case WM_TIMER:
            if (theWatch != nullptr) theWatch->EndHandOver();
            return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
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
