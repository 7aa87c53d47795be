// The Linux settings file written safely: the values of one group set in the file's text, all
// other groups, values and comments kept as they were, and the file replaced only once its new
// text is wholly on the disk.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zorva::qt {

// A value's name and its text, in UTF-8.
using IniValue = std::pair<std::string, std::string>;

// The text of an INI file as Qt reads it, with the values set in the group: each line of one
// of the values in that group gets the new text, values the group lacks are added at the end
// of its last block, and a file without the group gets it at its end. Every other line stays
// byte for byte.
std::string WithGroupValues(std::string_view fileText, std::string_view group,
                            std::span<const IniValue> values);

// A value's text as Qt writes it into an INI file, so that Qt reads back the same text.
std::string IniValueText(std::string_view text);

// The result of a file operation: empty when it worked, else what went wrong in one line.
using FileError = std::string;

// The file's whole contents; a file that does not exist reads as empty. error gets the reason
// when the file exists but cannot be read.
std::string ReadWholeFile(const std::string& path, FileError& error);

// Replaces the file at path (the file a link there points to) with contents: written beside it,
// flushed to the disk, renamed over it, and the folder flushed. On any failure the file stays
// as it was and nothing is left beside it.
FileError ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace zorva::qt
