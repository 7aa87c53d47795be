// frmPopUpMenu as a Win32 window: the grey, thin-bordered pop-up under the pointer with the two
// keypad pictures and the highlight, run modally over the calculator window.
#pragma once

#include <windows.h>

#include <cstdint>

namespace zorva::win32 {

// Shows the keypad-type pop-up under the pointer and runs it until it closes, with the owner
// disabled meanwhile. The pictures come from the program's own resources (instance). Returns
// the keypad type the pop-up leaves: the picked one, or calcType when it was dismissed.
int32_t RunKeypadPopup(HINSTANCE instance, HWND owner, int32_t calcType, int32_t twipsPerPixelX,
                       int32_t twipsPerPixelY);

}  // namespace zorva::win32
