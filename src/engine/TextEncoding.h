// Conversions between the core's UTF-16 texts and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zorva {

// Invalid sequences become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

}  // namespace zorva
