// keyrelay.dll, the keystroke library: presses keys in the window that was active before the
// calculator (the host application), never in the calculator itself.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

bool ready = false;

// A window that can take the keystrokes: visible, not a tool window, and not one of the
// calling program's own windows.
bool IsHostCandidate(HWND window, DWORD ownProcess) {
    if (!IsWindowVisible(window)) return false;
    if ((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process != ownProcess;
}

// The most recently active top-level window of another program. The z-order tells: windows
// come to the top as they are activated, so the first candidate from the top is the one the
// user worked in last. (Foreground-change hooks would tell as well, but not every system
// reports them.)
HWND FindHostWindow() {
    const DWORD ownProcess = GetCurrentProcessId();
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsHostCandidate(window, ownProcess)) return window;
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
