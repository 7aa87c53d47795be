// The keypad pop-up as a Win32 window: the grey, thin-bordered pop-up under the pointer with the two
// keypad pictures, the highlight and the face-size row, run modally over the calculator window.
#pragma once

#include <windows.h>

#include <string>

#include "locale/Language.h"
#include "window/CalculatorView.h"

namespace zorva::win32 {

// Shows the keypad-type pop-up under the pointer, drawn at the request's art scale, and runs it
// until it closes, with the owner disabled meanwhile. The pictures come from the resource
// library (every scale; an empty path for none) or else from the program's own resources
// (instance, 1x only). Its items are named for screen readers in the face's language. Returns
// the keypad type and face size the pop-up leaves: the picked ones, or the request's when it was
// dismissed.
PopupChoice RunKeypadPopup(HINSTANCE instance, HWND owner, const std::wstring& resourceLibrary,
                           const PopupRequest& request, const LanguageState& language);

}  // namespace zorva::win32
