// The core's UTF-16 texts and the system's wide-character texts: the same code units.
#pragma once

#include <string>
#include <string_view>

namespace zorva::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 code units");

inline std::wstring ToWide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
inline std::u16string FromWide(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace zorva::win32
