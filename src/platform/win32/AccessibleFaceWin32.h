// The face for Microsoft Active Accessibility: an IAccessible whose children are the keys of
// the shown keypad (push buttons that press on their default action) and the two display
// lines (static text), handed out for WM_GETOBJECT, and the events that announce changes.
#pragma once

#include <ole2.h>
#include <oleacc.h>
#include <windows.h>

#include <functional>

#include "Handles.h"

namespace zorva {
class CalculatorWindow;
}

namespace zorva::win32 {

class AccessibleFace;

// What the window keeps: the face object, made at the first request, and the accessibility
// library, loaded then too (the program starts without it).
class FaceAccessibility {
public:
    // logic: the window logic the face shows; the lines are the controls that show them.
    FaceAccessibility(HWND window, HWND numberLine, HWND expressionLine, CalculatorWindow& logic);
    FaceAccessibility(const FaceAccessibility&) = delete;
    FaceAccessibility& operator=(const FaceAccessibility&) = delete;
    ~FaceAccessibility();

    // The answer to WM_GETOBJECT for the client area; 0 (let the system answer) for any other
    // object or when the library is missing.
    LRESULT Answer(WPARAM wParam, LPARAM lParam);
    // Announces the display lines that show a new text (name and value change of the line).
    void LinesChanged(bool number, bool expression);
    // Announces that the keys changed (another keypad or face size).
    void KeysChanged();

private:
    HWND window_;
    HWND numberLine_;
    HWND expressionLine_;
    CalculatorWindow& logic_;
    UniqueModule oleacc_;
    bool tried_ = false;
    bool comStarted_ = false;  // for the rest of the program's life
    decltype(&LresultFromObject) lresultFromObject_ = nullptr;
    AccessibleFace* face_ = nullptr;
};

}  // namespace zorva::win32
