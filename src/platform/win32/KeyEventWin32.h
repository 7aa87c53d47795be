// Win32 key messages as the calculator's key events, for every window procedure that sees keys.
#pragma once

#include <windows.h>

#include <optional>

#include "engine/KeyEvent.h"

namespace zorva::win32 {

// The key event of WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP or WM_SYSKEYUP, with the modifiers held
// when the message was sent; nothing for any other message.
std::optional<KeyEvent> KeyEventFromMessage(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zorva::win32
