// A stand-in for the host application: a plain window captioned "ZORVAhost" that writes every
// key it receives to a file, one line each ("down 13", "up 13"). With "--board" it stands in
// for a whiteboard program's board instead: "ZORVAboard", borderless, as large as the primary
// monitor, in the topmost band, and bringing itself to the front at every click on it, as such
// programs do at a page turn. With "--dialog" the host window opens a modal dialog at once, as a
// program asking something does: "ZORVAdialog", owned by the host window, which it disables
// until the dialog closes; the keys the dialog receives are written as "dialog down 13".
//
//   host [--board | --dialog] LOGFILE
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

std::FILE* keyLog = nullptr;

// Writes a key message down ("PREFIXdown 13"); false for any other message.
bool RecordKey(const char* prefix, UINT message, WPARAM virtualKey) {
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (!down && message != WM_KEYUP && message != WM_SYSKEYUP) return false;
    if (keyLog != nullptr) {
        std::fprintf(keyLog, "%s%s %u\n", prefix, down ? "down" : "up", static_cast<unsigned>(virtualKey));
        std::fflush(keyLog);
    }
    return true;
}

LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (RecordKey("dialog ", message, wParam)) return 0;
    switch (message) {
        case WM_CLOSE:
            EnableWindow(GetWindow(window, GW_OWNER), TRUE);
            DestroyWindow(window);
            return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (RecordKey("", message, wParam)) return 0;
    switch (message) {
        case WM_LBUTTONDOWN:
            if (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) {
                static_cast<void>(SetForegroundWindow(window));
                static_cast<void>(SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
            }
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    constexpr wchar_t kBoardOption[] = L"--board ";
    constexpr wchar_t kDialogOption[] = L"--dialog ";
    const bool board = std::wcsncmp(commandLine, kBoardOption, std::wcslen(kBoardOption)) == 0;
    if (board) commandLine += std::wcslen(kBoardOption);
    const bool dialog = std::wcsncmp(commandLine, kDialogOption, std::wcslen(kDialogOption)) == 0;
    if (dialog) commandLine += std::wcslen(kDialogOption);
    keyLog = _wfopen(commandLine, L"w");
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(RGB(40, 80, 160));
    windowClass.lpszClassName = L"ZORVAhostWindow";
    RegisterClassW(&windowClass);
    HWND window = board ? CreateWindowExW(WS_EX_TOPMOST, L"ZORVAhostWindow", L"ZORVAboard", WS_POPUP, 0, 0,
                                          GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                          nullptr, nullptr, instance, nullptr)
                        : CreateWindowW(L"ZORVAhostWindow", L"ZORVAhost", WS_OVERLAPPEDWINDOW, 500, 300, 500,
                                        400, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    if (dialog) {
        WNDCLASSW dialogClass = windowClass;
        dialogClass.lpfnWndProc = DialogProc;
        dialogClass.lpszClassName = L"ZORVAdialogWindow";
        RegisterClassW(&dialogClass);
        // What DialogBox does: the owner disabled while the dialog is open.
        HWND question = CreateWindowExW(WS_EX_DLGMODALFRAME, L"ZORVAdialogWindow", L"ZORVAdialog",
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU, 600, 400, 300, 150, window,
                                        nullptr, instance, nullptr);
        EnableWindow(window, FALSE);
        ShowWindow(question, SW_SHOW);
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (keyLog != nullptr) std::fclose(keyLog);
    return 0;
}
