// A window of the end-to-end tests that takes part in drag-and-drop, captioned
// "ZORVAdroptarget" and placed at (X, Y) with size 300 × 200:
//
//   droptarget copy LOGFILE X Y          accepts dropped text with the copy effect
//   droptarget move LOGFILE X Y          accepts only the move effect: refuses a copy-only drag
//   droptarget source LOGFILE X Y TEXT   drags TEXT (copy only) from a press in the window
//
// It writes to LOGFILE, in UTF-8, one line per event. A target: "enter E" with the effects the
// source allows, "drop E" with the effect it answers, then "unicode TEXT" and "ansi TEXT" with
// the text received in each format and "end"; "refused" when a drop came with no effect the
// target takes, "leave" when the drag left the window or ended without a drop. A source:
// "dragged" when its drag has ended.
#include <windows.h>

#include <ole2.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "../Utf8Text.h"
#include "TextDragWin32.h"

namespace {

std::FILE* eventLog = nullptr;
bool moveOnly = false;

void WriteLine(const std::string& line) {
    if (eventLog == nullptr) return;
    std::fputs(line.c_str(), eventLog);
    std::fputc('\n', eventLog);
    std::fflush(eventLog);
}

std::wstring FromAnsi(const char* text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    if (length > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

// The text of one format of the dropped data, or nothing when the data lacks it.
bool ReadText(IDataObject* data, CLIPFORMAT format, std::wstring& text) {
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&wanted, &medium))) return false;
    const void* bytes = GlobalLock(medium.hGlobal);
    if (bytes != nullptr) {
        text = format == CF_UNICODETEXT ? std::wstring(static_cast<const wchar_t*>(bytes))
                                        : FromAnsi(static_cast<const char*>(bytes));
        GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    return bytes != nullptr;
}

DWORD Answer(DWORD allowed) {
    const DWORD wanted = moveOnly ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
    return (allowed & wanted) != 0 ? wanted : DROPEFFECT_NONE;
}

class Target final : public IDropTarget {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDropTarget)) {
            *object = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }  // lives as long as the program

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        WriteLine("enter " + std::to_string(*effect));
        *effect = Answer(*effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        *effect = Answer(*effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        WriteLine("leave");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        *effect = Answer(*effect);
        if (*effect == DROPEFFECT_NONE) {
            WriteLine("refused");
            return S_OK;
        }
        WriteLine("drop " + std::to_string(*effect));
        std::wstring text;
        if (ReadText(data, CF_UNICODETEXT, text)) WriteLine("unicode " + Utf8(text));
        if (ReadText(data, CF_TEXT, text)) WriteLine("ansi " + Utf8(text));
        WriteLine("end");
        return S_OK;
    }

private:
    ULONG references_ = 1;
};

std::wstring dragText;
zorva::win32::TextDrag* textDrag = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            if (textDrag != nullptr) {
                textDrag->Run(std::u16string(dragText.begin(), dragText.end()), window);
                WriteLine("dragged");
            }
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (args == nullptr || count < 5) return 2;
    const std::wstring mode = args[1];
    eventLog = _wfopen(args[2], L"wb");
    const int x = _wtoi(args[3]);
    const int y = _wtoi(args[4]);

    zorva::win32::TextDrag drag;  // starts OLE for the target as well
    if (mode == L"source") {
        if (count < 6) return 2;
        dragText = args[5];
        textDrag = &drag;
    } else {
        moveOnly = mode == L"move";
    }

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(RGB(40, 160, 80));
    windowClass.lpszClassName = L"ZORVAdroptargetWindow";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowW(L"ZORVAdroptargetWindow", L"ZORVAdroptarget", WS_POPUP | WS_BORDER | WS_VISIBLE, x, y,
                      300, 200, nullptr, nullptr, instance, nullptr);
    Target target;
    if (textDrag == nullptr) RegisterDragDrop(window, &target);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (textDrag == nullptr) RevokeDragDrop(window);
    if (eventLog != nullptr) std::fclose(eventLog);
    LocalFree(args);
    return 0;
}
