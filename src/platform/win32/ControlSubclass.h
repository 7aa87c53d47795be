// A control's messages seen first by the window it sits on: the handler answers those it takes;
// the rest go on to the control's own procedure.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace zorva::win32 {

class ControlSubclass {
public:
    // An answer for a message the handler took; nothing for one the control handles as usual.
    using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

    ControlSubclass(HWND control, Handler handler);
    // The control's own procedure alone from here on.
    ~ControlSubclass();
    ControlSubclass(const ControlSubclass&) = delete;
    ControlSubclass& operator=(const ControlSubclass&) = delete;

private:
    static LRESULT CALLBACK Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    HWND control_;
    Handler handler_;
    WNDPROC previous_ = nullptr;
    bool installed_ = false;
};

}  // namespace zorva::win32
