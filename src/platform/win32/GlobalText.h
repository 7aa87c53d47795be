// Plain text in global memory, as the clipboard and drag-and-drop hand it out: UTF-16
// (CF_UNICODETEXT) or the system's ANSI code page (CF_TEXT), each ending in a NUL.
#pragma once

#include <windows.h>

#include <string>

#include "Handles.h"

namespace zorva::win32 {

// The text in one of the two text formats; empty when the memory cannot be had.
UniqueGlobal GlobalText(const std::wstring& text, UINT format);

}  // namespace zorva::win32
