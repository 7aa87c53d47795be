// Plain text in global memory in either text format.
#include "GlobalText.h"

#include <cstring>

namespace zorva::win32 {
namespace {

UniqueGlobal GlobalCopy(const void* bytes, std::size_t size) {
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory) return memory;
    const GlobalLockScope lock(memory.Get());
    if (lock.Data() == nullptr) return UniqueGlobal();
    std::memcpy(lock.Data(), bytes, size);
    return memory;
}

// The text as a NUL-terminated string in the system's ANSI code page.
std::string AnsiText(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_ACP, 0, text.c_str(), length, ansi.data(), bytes, nullptr, nullptr);
    return ansi;
}

}  // namespace

UniqueGlobal GlobalText(const std::wstring& text, UINT format) {
    if (format == CF_UNICODETEXT) return GlobalCopy(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    const std::string ansi = AnsiText(text);
    return GlobalCopy(ansi.c_str(), ansi.size() + 1);
}

}  // namespace zorva::win32
