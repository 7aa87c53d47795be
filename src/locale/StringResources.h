// Localised texts by string-resource id, from a pluggable string table; the program's own
// table is empty, so every id gives "???".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

// A string table: the stored text of an id, or nothing when the table has no such string.
using StringTable = std::function<std::optional<std::u16string>(int32_t id)>;

// The lookup buffer holds this many characters including the closing NUL.
inline constexpr std::size_t kLangStringBufferLength = 2048;
// The text given for a string that is not found.
inline constexpr std::u16string_view kMissingLangString = u"???";
// Tip text of the send-to-page icon.
inline constexpr int32_t kSendToPageTipStringId = 3623;

// The program's own table: it holds no strings.
const StringTable& ProgramStringTable();

// The text of string id from the program's table: always "???".
std::u16string LoadLangString(int32_t id);

// The text of string id from table: at most 2047 characters, up to its first NUL, "2007"
// read as "2008", with the replacement of its id; "???" when the table has no such string.
std::u16string LoadLangString(int32_t id, const StringTable& table);

// text up to, not including, its first NUL; whole when it holds none.
std::u16string TrimAtNull(std::u16string_view text);

}  // namespace zorva
