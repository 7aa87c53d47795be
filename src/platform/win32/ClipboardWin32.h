// The system clipboard's plain text: written in both text formats, read as Unicode text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zorva::win32 {

// Replaces the clipboard's content with the text as CF_UNICODETEXT and CF_TEXT, owned by the
// window. A clipboard that another program keeps open is left as it is.
void WriteClipboardText(HWND owner, std::u16string_view text);

// The clipboard's CF_UNICODETEXT text (the system makes it from CF_TEXT where a program gave
// only that), up to its first NUL; empty when it holds no text or cannot be opened.
std::u16string ReadClipboardText(HWND owner);

}  // namespace zorva::win32
