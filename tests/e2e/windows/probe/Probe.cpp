// Reads the running calculator from outside, as any other program could: finds its window by
// caption and reads its controls' texts with WM_GETTEXT. Also asks it to close (WM_CLOSE, as
// the system does) and reads or dismisses message boxes.
//
//   probe state           "rect L T R B", "number TEXT", "expression TEXT"; exit 1 without a window
//   probe count           the number of top-level windows captioned "ZORVAcalculator"
//   probe close [TITLE]   posts WM_CLOSE to the calculator window (or the one captioned TITLE)
//   probe dialog TITLE    the texts of a dialog box with that caption; exit 1 without one
//   probe dismiss TITLE   presses OK in that dialog box
//   probe foreground      the caption of the foreground window
//   probe clipboard unicode|ansi   the clipboard's CF_UNICODETEXT or CF_TEXT (read in the ANSI
//                         code page), one line; exit 1 when it holds no such text
//   probe set-clipboard TEXT       puts TEXT on the clipboard as CF_UNICODETEXT only
//   probe instance        "running" while a calculator holds the one-copy mutex, else "none"
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../Utf8Text.h"

namespace {

constexpr wchar_t kCalculatorCaption[] = L"ZORVAcalculator";
// The mutex the calculator holds while it runs (src/platform/win32/WinMain.cpp).
constexpr wchar_t kSingleInstanceMutex[] = L"ZORVAcalc.SingleInstance";

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return L"";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    text.resize(copied);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
    return TRUE;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

struct CaptionSearch {
    const wchar_t* caption;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectCaptioned(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<CaptionSearch*>(data);
    if (TextOf(window) == search->caption) search->found.push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows(const wchar_t* caption) {
    CaptionSearch search{caption, {}};
    EnumWindows(CollectCaptioned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The number line is the label (Static); the expression line is the read-only edit box.
int State() {
    HWND calculator = FindWindowW(nullptr, kCalculatorCaption);
    if (calculator == nullptr) return 1;
    RECT r{};
    GetWindowRect(calculator, &r);
    std::wstring number, expression;
    for (HWND child : Children(calculator)) {
        const std::wstring kind = ClassOf(child);
        if (_wcsicmp(kind.c_str(), L"Static") == 0) number = TextOf(child);
        if (_wcsicmp(kind.c_str(), L"Edit") == 0 && (GetWindowLongW(child, GWL_STYLE) & ES_READONLY) != 0) {
            expression = TextOf(child);
        }
    }
    PrintLine(L"rect " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " +
              std::to_wstring(r.right) + L" " + std::to_wstring(r.bottom));
    PrintLine(L"number " + number);
    PrintLine(L"expression " + expression);
    return 0;
}

// The clipboard, open for the length of a scope; another program may hold it for a moment.
class OpenedClipboard {
public:
    OpenedClipboard() {
        for (int attempt = 0; attempt < 50 && !open_; ++attempt) {
            if (attempt > 0) Sleep(20);
            open_ = OpenClipboard(nullptr) != FALSE;
        }
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

int ReadClipboard(UINT format) {
    const OpenedClipboard clipboard;
    if (!clipboard.IsOpen()) return 1;
    HANDLE memory = GetClipboardData(format);
    if (memory == nullptr) return 1;
    const void* data = GlobalLock(memory);
    if (data == nullptr) return 1;
    std::wstring text;
    if (format == CF_UNICODETEXT) {
        text = static_cast<const wchar_t*>(data);
    } else {
        const char* ansi = static_cast<const char*>(data);
        const int length = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
        text.resize(length > 0 ? static_cast<std::size_t>(length) : 1);
        MultiByteToWideChar(CP_ACP, 0, ansi, -1, text.data(), length);
        text.resize(text.size() - 1);
    }
    GlobalUnlock(memory);
    PrintLine(text);
    return 0;
}

int WriteClipboard(const std::wstring& text) {
    const OpenedClipboard clipboard;
    if (!clipboard.IsOpen() || !EmptyClipboard()) return 1;
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return 1;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);
        return 1;
    }
    return 0;
}

int Dialog(const wchar_t* title, bool dismiss) {
    HWND dialog = FindWindowW(L"#32770", title);
    if (dialog == nullptr) return 1;
    if (dismiss) {
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        return 0;
    }
    for (HWND child : Children(dialog)) {
        if (_wcsicmp(ClassOf(child).c_str(), L"Static") == 0) PrintLine(L"text " + TextOf(child));
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    const std::wstring command = argc > 1 ? argv[1] : L"state";
    if (command == L"state") return State();
    if (command == L"count") {
        PrintLine(std::to_wstring(TopLevelWindows(kCalculatorCaption).size()));
        return 0;
    }
    if (command == L"close") {
        HWND window = FindWindowW(nullptr, argc > 2 ? argv[2] : kCalculatorCaption);
        if (window == nullptr) return 1;
        PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    if (command == L"dialog" && argc > 2) return Dialog(argv[2], false);
    if (command == L"dismiss" && argc > 2) return Dialog(argv[2], true);
    if (command == L"foreground") {
        PrintLine(TextOf(GetForegroundWindow()));
        return 0;
    }
    if (command == L"clipboard" && argc > 2) {
        const std::wstring format = argv[2];
        if (format == L"unicode") return ReadClipboard(CF_UNICODETEXT);
        if (format == L"ansi") return ReadClipboard(CF_TEXT);
    }
    if (command == L"set-clipboard" && argc > 2) return WriteClipboard(argv[2]);
    if (command == L"instance") {
        HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, kSingleInstanceMutex);
        PrintLine(mutex != nullptr ? L"running" : L"none");
        if (mutex != nullptr) CloseHandle(mutex);
        return 0;
    }
    std::fputs(
        "usage: probe state|count|close [TITLE]|dialog TITLE|dismiss TITLE|foreground|"
        "clipboard unicode|ansi|set-clipboard TEXT|instance\n",
        stderr);
    return 2;
}
