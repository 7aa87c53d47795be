// keyrelay.dll, the keystroke library: presses keys into the window with the keyboard focus.
// Which window that must be, handing it the foreground and waiting until it has it, is the
// program's (the core's host relay).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

bool ready = false;
bool down = false;  // a key went down and has not come up yet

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

// One key event: up = 0 presses the key down, 1 lets it up; a key comes up only if it went
// down.
void __stdcall SendKey(short virtualKey, unsigned char up) {
    if (!ready || (up != 0 && !down)) return;
    down = up == 0;
    InjectKey(static_cast<WORD>(virtualKey), up != 0);
}

}  // extern "C"
