// The settings file's text: the values of one group read from it and set in it, through one
// reading of its lines that both share, so that what a save writes the next start reads.
// Plain C++ (no Qt, no system calls), fuzzed in fuzz/fuzz_settings_text.cpp.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zorva::qt {

// A value's name and its text, in UTF-8.
using IniValue = std::pair<std::string, std::string>;

// Values by name.
using IniValues = std::map<std::string, std::string, std::less<>>;

// The values of the group in an INI file's text, read as Qt reads them but line by line: a line
// ends at "\n", "\r\n" or a lone "\r"; "[name]" starts a group (every block of it counts, the
// last value of a name wins); "name=value" is a value, going on in the next line when it ends
// in an odd number of backslashes; ";" starts a comment; a value is unquoted and unescaped as
// Qt does ("\x41", "\n", quotes, "@@"), and a list ("1,2") or a typed value ("@Rect(...)")
// reads as the empty text.
IniValues GroupValues(std::string_view fileText, std::string_view group);

// The text of an INI file with the values set in the group: each line of one of the values in
// that group gets the new text, values the group lacks are added at the end of its last block,
// and a file without the group gets it at its end. Every other line stays byte for byte, and
// GroupValues of the result gives each value as given.
std::string WithGroupValues(std::string_view fileText, std::string_view group,
                            std::span<const IniValue> values);

// A value's text as it is written into an INI file, so that GroupValues (and Qt) read back the
// same text.
std::string IniValueText(std::string_view text);

}  // namespace zorva::qt
