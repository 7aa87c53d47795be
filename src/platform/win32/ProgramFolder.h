// The folder the program file lies in, and files beside the program.
#pragma once

#include <string>
#include <string_view>

namespace zorva::win32 {

// The program's folder, without a trailing backslash.
std::wstring ProgramFolder();
// The full path of a file in the program's folder.
std::wstring BesideProgram(std::wstring_view fileName);

}  // namespace zorva::win32
