// A stand-alone window for trying the keypad pop-up and the text drag without the calculator:
// captioned "ZORVApopupdemo N" with N the keypad type; a right or middle press opens the
// pop-up, a press on the text line at the top drags its text.
//
//   popupdemo TEXT [SCALE [X Y]]   the pop-up at art scale SCALE (whole percent, default 100, its
//   pictures only at 100); the window is 400 × 300 at (X, Y), default (400, 300)
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cwchar>
#include <string>

#include "KeypadPopupWin32.h"
#include "TextDragWin32.h"

namespace {

HINSTANCE instance = nullptr;
HWND line = nullptr;
HWND focusHolder = nullptr;
WNDPROC lineDefaultProc = nullptr;
zorva::KeypadType calcType = zorva::KeypadType::Full;
int32_t scale = 100;
zorva::win32::TextDrag* textDrag = nullptr;

void ShowType(HWND window) {
    SetWindowTextW(window, (L"ZORVApopupdemo " + std::to_wstring(zorva::KeypadNumber(calcType))).c_str());
}

LRESULT CALLBACK LineProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
        wchar_t text[256] = {};
        GetWindowTextW(control, text, 256);
        const std::wstring dragged = text;
        textDrag->Run(std::u16string(dragged.begin(), dragged.end()), focusHolder);
        SetFocus(focusHolder);
        return 0;
    }
    return CallWindowProcW(lineDefaultProc, control, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            calcType = zorva::win32::RunKeypadPopup(instance, window, L"", {calcType, 100, scale}, {}).calcType;
            ShowType(window);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE programInstance, HINSTANCE, PWSTR, int) {
    instance = programInstance;
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring text = count > 1 ? args[1] : L"12 + 3 = 15 ";
    if (count > 2) scale = _wtoi(args[2]);
    const int x = count > 4 ? _wtoi(args[3]) : 400;
    const int y = count > 4 ? _wtoi(args[4]) : 300;

    zorva::win32::TextDrag drag;
    textDrag = &drag;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(RGB(60, 60, 140));
    windowClass.lpszClassName = L"ZORVApopupdemoWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"ZORVApopupdemoWindow", L"", WS_POPUP | WS_VISIBLE, x, y, 400, 300, nullptr,
                                nullptr, instance, nullptr);
    line = CreateWindowW(L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | ES_READONLY | ES_RIGHT | ES_MULTILINE,
                         10, 10, 300, 24, window, nullptr, instance, nullptr);
    focusHolder = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE, -100, 0, 100, 20, window, nullptr,
                                instance, nullptr);
    lineDefaultProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(line, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LineProc)));
    ShowType(window);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    LocalFree(args);
    return 0;
}
