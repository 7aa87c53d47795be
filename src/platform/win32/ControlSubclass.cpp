// A control's messages seen first by its window.
#include "ControlSubclass.h"

#include <commctrl.h>

#include <utility>

namespace zorva::win32 {

ControlSubclass::ControlSubclass(HWND control, Handler handler)
    : control_(control), handler_(std::move(handler)) {
    installed_ =
        control_ != nullptr && SetWindowSubclass(control_, Procedure, reinterpret_cast<UINT_PTR>(this),
                                                 reinterpret_cast<DWORD_PTR>(this)) != FALSE;
}

ControlSubclass::~ControlSubclass() {
    // A control already destroyed has dropped its subclasses with it.
    if (installed_ && IsWindow(control_)) {
        static_cast<void>(RemoveWindowSubclass(control_, Procedure, reinterpret_cast<UINT_PTR>(this)));
    }
}

LRESULT CALLBACK ControlSubclass::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR self) {
    if (const std::optional<LRESULT> answer =
            reinterpret_cast<ControlSubclass*>(self)->handler_(message, wParam, lParam)) {
        return *answer;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace zorva::win32
