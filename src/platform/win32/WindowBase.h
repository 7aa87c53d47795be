// A window of the program: owns its handle and the one window procedure that hands each message
// to the object the window belongs to.
#pragma once

#include <windows.h>

#include "Handles.h"

namespace zorva::win32 {

struct WindowClass {
    const wchar_t* name;
    UINT style = 0;
};

struct WindowCreation {
    DWORD style;
    DWORD extendedStyle = 0;
    const wchar_t* caption = L"";
    RECT place = {};  // left, top, right, bottom in screen pixels
    HWND owner = nullptr;
};

class WindowBase {
public:
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    HWND Handle() const { return window_.Get(); }

protected:
    WindowBase() = default;
    ~WindowBase() { LetGoAndDestroy(); }

    // Registers the class (once; a second registration fails harmlessly) with the procedure
    // below and creates the window; false when it could not be created. Messages reach
    // HandleMessage from the first one the window gets.
    bool Create(HINSTANCE instance, const WindowClass& windowClass, const WindowCreation& creation);
    // Lets the window go, then destroys it: the messages of its destruction reach the system's
    // default procedure, not a half-destroyed object. A derived window whose members must
    // outlive the window calls it first in its destructor.
    void LetGoAndDestroy();
    // Destroys the window now; the messages of its destruction still reach HandleMessage.
    void Destroy() {
        if (window_) static_cast<void>(DestroyWindow(window_.Get()));
    }

    // A message of the window; DefaultHandling for those it leaves to the system.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcW(window_.Get(), message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UniqueWindow window_;
};

}  // namespace zorva::win32
