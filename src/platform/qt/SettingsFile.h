// The Linux settings file written safely: the values of one group set in the file's text, all
// other groups, values and comments kept as they were, and the file replaced only once its new
// text is wholly on the disk.
#pragma once

#include <string>
#include <string_view>

#include "SettingsText.h"

namespace zorva::qt {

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
