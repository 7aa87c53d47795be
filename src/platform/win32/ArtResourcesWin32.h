// The resource library opened for reading its pictures and icons, when it is whole.
#pragma once

#include <string>

#include "Handles.h"

namespace zorva::win32 {

// The library at path loaded as data (no code of it runs), or none when it is missing, cannot
// be read, or is cut short (an interrupted copy): the pictures it would give are then absent.
UniqueModule OpenResourceLibrary(const std::wstring& path);

}  // namespace zorva::win32
