// keyrelay.dll, the keystroke library: presses keys in the window the user worked in last
// before the calculator (the host application), never in the calculator itself, and leaves
// the host in the foreground.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "window/OtherWindows.h"

namespace {

using zorva::WindowFacts;
using zorva::WindowId;

bool ready = false;
zorva::RelayHostTracker hosts;
HWND pressedIn = nullptr;  // the window the key last went down in
HWINEVENTHOOK foregroundHook = nullptr;
HWINEVENTHOOK focusHook = nullptr;
UINT_PTR foregroundTimer = 0;
// How often the foreground is looked at where no event tells of it (Wine reports no other
// program's activation to a hook): far shorter than a user works in a window.
constexpr UINT kForegroundCheckMilliseconds = 50;

WindowId IdOf(HWND window) {
    return static_cast<WindowId>(reinterpret_cast<UINT_PTR>(window));
}
HWND WindowOf(WindowId id) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(id));
}

// A window is of the ordinary application kind when it is an enabled, captioned window that
// can be activated; tool windows, windows that refuse activation and the desktop are of other
// kinds. A window of this program (the calculator, its pop-up) is ours.
WindowFacts FactsOf(HWND window) {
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

void FollowActiveWindow(HWND window) {
    if (window == nullptr) return;
    window = GetAncestor(window, GA_ROOT);
    hosts.OnActiveWindow(IdOf(window), FactsOf(window));
}

// Called as the foreground (or the focus) moves to another window. The window is the one the
// event names, not the one in the foreground when the event arrives, which may already be the
// calculator.
void CALLBACK OnActivation(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_WINDOW || object == OBJID_CLIENT) FollowActiveWindow(window);
}

void CALLBACK OnForegroundCheck(HWND, UINT, UINT_PTR, DWORD) {
    FollowActiveWindow(GetForegroundWindow());
}

// The window activated last before any was followed: windows come to the top of the z-order as
// they are activated, so the first one from the top that may host keys. The system can report
// a window's activation to this program after a moment (Wine does), and the start's Enter
// comes before that.
HWND TopmostHostWindow() {
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (zorva::MayHostKeys(FactsOf(window))) return window;
    }
    return nullptr;
}

// The host as of now: the window in the foreground counts first, as at the start, before any
// event arrived. A host closed or minimised since takes no keys.
HWND CurrentHost() {
    FollowActiveWindow(GetForegroundWindow());
    const WindowId host = hosts.Host();
    if (host != 0 && !zorva::MayHostKeys(FactsOf(WindowOf(host)))) hosts.Forget(host);
    if (hosts.Host() == 0) FollowActiveWindow(TopmostHostWindow());
    return WindowOf(hosts.Host());
}

// How long a window that was asked to come to the foreground gets to take it.
constexpr int kActivationChecks = 200;
constexpr DWORD kActivationCheckMilliseconds = 5;

bool IsActive(HWND window) {
    if (GetForegroundWindow() != window) return false;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window;
}

// Brings the window to the foreground and waits until its own thread has made it active:
// keystrokes sent before then could go nowhere, or to the window that had the foreground.
bool BringToForeground(HWND window) {
    if (IsActive(window)) return true;
    static_cast<void>(SetForegroundWindow(window));
    for (int check = 0; check < kActivationChecks; ++check) {
        if (IsActive(window)) return true;
        Sleep(kActivationCheckMilliseconds);
    }
    return false;
}

void InjectKey(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    static_cast<void>(SendInput(1, &input, sizeof input));
}

void Unhook(HWINEVENTHOOK& hook) {
    if (hook != nullptr) static_cast<void>(UnhookWinEvent(hook));
    hook = nullptr;
}

}  // namespace

extern "C" {

// Non-zero when the library is ready to press keys. From here on it follows the foreground, on
// the calling thread (the calculator's, whose message loop delivers the hooks' events and the
// checks); the window in the foreground now (the calculator is not shown yet) is the first host.
unsigned char __stdcall InitDll() {
    ready = true;
    FollowActiveWindow(GetForegroundWindow());
    constexpr DWORD kFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    if (foregroundHook == nullptr) {
        foregroundHook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                         OnActivation, 0, 0, kFlags);
    }
    if (focusHook == nullptr) {
        focusHook =
            SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnActivation, 0, 0, kFlags);
    }
    if (foregroundTimer == 0) {
        foregroundTimer = SetTimer(nullptr, 0, kForegroundCheckMilliseconds, OnForegroundCheck);
    }
    return 1;
}

void __stdcall UnInitDll() {
    ready = false;
    Unhook(foregroundHook);
    Unhook(focusHook);
    if (foregroundTimer != 0) static_cast<void>(KillTimer(nullptr, foregroundTimer));
    foregroundTimer = 0;
}

// One key event into the host window: up = 0 presses the key down, 1 lets it up where it went
// down. With no host window, or one that does not come to the foreground, no key goes down.
void __stdcall SendKey(short virtualKey, unsigned char up) {
    if (!ready) return;
    if (up == 0) {
        pressedIn = nullptr;
        HWND host = CurrentHost();
        if (host == nullptr || !BringToForeground(host)) return;
        pressedIn = host;
        InjectKey(static_cast<WORD>(virtualKey), false);
    } else {
        // A key that went down always comes up, into the host brought back to the front if it
        // lost it meanwhile: a key left down would repeat in whatever window has the focus.
        if (pressedIn == nullptr) return;
        static_cast<void>(BringToForeground(pressedIn));
        InjectKey(static_cast<WORD>(virtualKey), true);
        pressedIn = nullptr;
    }
}

}  // extern "C"
