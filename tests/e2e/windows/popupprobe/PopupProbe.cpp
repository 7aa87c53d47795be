// Reads the keypad pop-up and the focus from outside, as any other program could.
//
//   popupprobe popup   "rect L T R B", "client X Y" (screen position of the client area's
//                      origin), "topmost 0|1", "owner CAPTION", "ownerenabled 0|1";
//                      exit 1 while no pop-up is open
//   popupprobe focus CAPTION
//                      the window with the keyboard focus in the thread of the top-level
//                      window with that caption: "focus CLASS X Y W H" with its rectangle
//                      relative to its parent's client area; exit 1 without that window
//   popupprobe touch left|right X Y
//                      what a finger gives: the pointer to the screen point, then a press and
//                      a release of that button at once, marked as touch input (the marking
//                      Windows gives mouse messages made from touch; a press and hold arrives
//                      as such a right click when the finger lifts)
//   popupprobe tablet-feedback X Y
//                      what the calculator's window answers the system's question which pen
//                      feedback it may show at that screen point (WM_TABLET_QUERYSYSTEMGESTURESTATUS):
//                      "feedback N"
#include <windows.h>

#include <cstdio>
#include <string>

#include "../Utf8Text.h"

namespace {

constexpr wchar_t kPopupClass[] = L"ZORVAkeypadPopup";

void PrintWide(const char* label, const std::wstring& text) { std::printf("%s %s\n", label, Utf8(text).c_str()); }

std::wstring CaptionOf(HWND window) {
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    return caption;
}

int Popup() {
    HWND popup = FindWindowW(kPopupClass, nullptr);
    if (popup == nullptr || !IsWindowVisible(popup)) return 1;
    RECT outer{};
    GetWindowRect(popup, &outer);
    POINT origin{0, 0};
    ClientToScreen(popup, &origin);
    const bool topmost = (GetWindowLongPtrW(popup, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    HWND owner = GetWindow(popup, GW_OWNER);
    std::printf("rect %ld %ld %ld %ld\n", outer.left, outer.top, outer.right, outer.bottom);
    std::printf("client %ld %ld\n", origin.x, origin.y);
    std::printf("topmost %d\n", topmost ? 1 : 0);
    PrintWide("owner", owner != nullptr ? CaptionOf(owner) : L"");
    std::printf("ownerenabled %d\n", owner != nullptr && IsWindowEnabled(owner) ? 1 : 0);
    return 0;
}

int Focus(const wchar_t* caption) {
    HWND window = FindWindowW(nullptr, caption);
    if (window == nullptr) return 1;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || info.hwndFocus == nullptr) {
        std::printf("focus none\n");
        return 0;
    }
    wchar_t className[64] = {};
    GetClassNameW(info.hwndFocus, className, 64);
    RECT box{};
    GetWindowRect(info.hwndFocus, &box);
    MapWindowPoints(nullptr, GetParent(info.hwndFocus), reinterpret_cast<POINT*>(&box), 2);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, className, -1, nullptr, 0, nullptr, nullptr);
    std::string name(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, className, -1, name.data(), bytes, nullptr, nullptr);
    std::printf("focus %s %ld %ld %ld %ld\n", name.c_str(), box.left, box.top, box.right - box.left,
                box.bottom - box.top);
    return 0;
}

// The mark in a mouse message's extra information that it was made from a finger's touch.
constexpr ULONG_PTR kTouchSignature = 0xFF515780;

int Touch(const std::wstring& button, int x, int y) {
    const bool right = button == L"right";
    if (!right && button != L"left") return 2;
    if (!SetCursorPos(x, y)) return 1;
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    inputs[0].mi.dwExtraInfo = inputs[1].mi.dwExtraInfo = kTouchSignature;
    return SendInput(2, inputs, sizeof(INPUT)) == 2 ? 0 : 1;
}

int TabletFeedback(int x, int y) {
    HWND calculator = FindWindowW(nullptr, L"ZORVAcalculator");
    if (calculator == nullptr) return 1;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(calculator, 0x02CC, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 2000, &answer))
        return 1;
    std::printf("feedback %lu\n", static_cast<unsigned long>(answer));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"popup") return Popup();
    if (command == L"focus" && argc > 2) return Focus(argv[2]);
    if (command == L"touch" && argc > 4) return Touch(argv[2], _wtoi(argv[3]), _wtoi(argv[4]));
    if (command == L"tablet-feedback" && argc > 3) return TabletFeedback(_wtoi(argv[2]), _wtoi(argv[3]));
    std::fprintf(stderr,
                 "usage: popupprobe popup | focus CAPTION | touch left|right X Y | tablet-feedback X Y\n");
    return 2;
}
