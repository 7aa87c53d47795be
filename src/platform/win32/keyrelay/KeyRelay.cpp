// keyrelay.dll, the keystroke library: presses keys in the window that was active before the
// calculator (the host application), never in the calculator itself.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

bool ready = false;

bool IsOtherProgramsWindow(HWND window, DWORD ownProcess) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process != ownProcess;
}

// A window the user can have worked in: a visible, enabled, captioned application window that
// can be activated. Tool windows, the always-on-top band (task bar, the calculator itself and
// its like) and the desktop are not.
bool IsApplicationWindow(HWND window) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || IsIconic(window)) return false;
    if (window == GetShellWindow() || GetWindowTextLengthW(window) == 0) return false;
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    return (exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST)) == 0;
}

// The window of another program that the user worked in last. While that program is in the
// foreground, it is its window. Otherwise (the calculator took the foreground) the z-order
// tells: windows come to the top as they are activated, so the first application window from
// the top is the one active last. (Foreground-change hooks would tell as well, but not every
// system reports them.)
HWND FindHostWindow() {
    const DWORD ownProcess = GetCurrentProcessId();
    HWND foreground = GetForegroundWindow();
    if (foreground != nullptr && IsOtherProgramsWindow(foreground, ownProcess)) return foreground;
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsOtherProgramsWindow(window, ownProcess) && IsApplicationWindow(window)) return window;
    }
    return nullptr;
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

}  // namespace

extern "C" {

// Non-zero when the library is ready to press keys.
unsigned char __stdcall InitDll() {
    ready = true;
    return 1;
}

void __stdcall UnInitDll() {
    ready = false;
}

// One key event into the host window: up = 0 presses the key down, 1 lets it up. With no
// host window, or one that does not come to the foreground, nothing happens.
void __stdcall SendKey(short virtualKey, unsigned char up) {
    if (!ready) return;
    HWND host = FindHostWindow();
    if (host == nullptr || !BringToForeground(host)) return;
    InjectKey(static_cast<WORD>(virtualKey), up != 0);
}

}  // extern "C"
