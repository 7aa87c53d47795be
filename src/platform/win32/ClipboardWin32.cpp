// The system clipboard's plain text, opened and closed by an owner of its own.
#include "ClipboardWin32.h"

#include "GlobalText.h"
#include "WideText.h"

namespace zorva::win32 {
namespace {

// Another program may hold the clipboard open for a moment: a few tries, 10 ms apart.
constexpr int kOpenAttempts = 10;
constexpr DWORD kOpenRetryMilliseconds = 10;

constexpr UINT kWrittenFormats[] = {CF_UNICODETEXT, CF_TEXT};

// The clipboard, open for the length of a scope when IsOpen().
class ClipboardScope {
public:
    explicit ClipboardScope(HWND owner) {
        for (int attempt = 0; attempt < kOpenAttempts && !open_; ++attempt) {
            if (attempt > 0) Sleep(kOpenRetryMilliseconds);
            open_ = OpenClipboard(owner) != FALSE;
        }
    }
    ClipboardScope(const ClipboardScope&) = delete;
    ClipboardScope& operator=(const ClipboardScope&) = delete;
    ~ClipboardScope() {
        if (open_) CloseClipboard();
    }
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

void WriteClipboardText(HWND owner, std::u16string_view text) {
    const ClipboardScope clipboard(owner);
    if (!clipboard.IsOpen() || !EmptyClipboard()) return;
    const std::wstring wide = ToWide(text);
    for (const UINT format : kWrittenFormats) {
        UniqueGlobal memory = GlobalText(wide, format);
        // From a successful hand-over the clipboard owns the memory.
        if (memory && SetClipboardData(format, memory.Get()) != nullptr) static_cast<void>(memory.Release());
    }
}

std::u16string ReadClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return {};
    const ClipboardScope clipboard(owner);
    if (!clipboard.IsOpen()) return {};
    // The clipboard owns this memory; it is only read.
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory == nullptr) return {};
    const GlobalLockScope lock(memory);
    if (lock.Data() == nullptr) return {};
    const auto* units = static_cast<const wchar_t*>(lock.Data());
    const std::size_t capacity = GlobalSize(memory) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && units[length] != L'\0') ++length;
    return FromWide(std::wstring_view(units, length));
}

}  // namespace zorva::win32
