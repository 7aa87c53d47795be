// A control's messages seen first by its window. The control's procedure is swapped for one
// procedure shared by every subclassed control, which finds its helper in a window property:
// the common controls library (and its load at start) is not needed for that.
#include "ControlSubclass.h"

#include <utility>

namespace zorva::win32 {
namespace {

constexpr wchar_t kProperty[] = L"ZORVAcontrolSubclass";

}  // namespace

ControlSubclass::ControlSubclass(HWND control, Handler handler) : control_(control), handler_(std::move(handler)) {
    if (control_ == nullptr || SetPropW(control_, kProperty, this) == FALSE) return;
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
    installed_ = previous_ != nullptr;
    if (!installed_) RemovePropW(control_, kProperty);
}

ControlSubclass::~ControlSubclass() {
    // A control already destroyed has gone with its procedure.
    if (!installed_ || !IsWindow(control_)) return;
    SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    RemovePropW(control_, kProperty);
}

LRESULT CALLBACK ControlSubclass::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<ControlSubclass*>(GetPropW(control, kProperty));
    if (self == nullptr) return DefWindowProcW(control, message, wParam, lParam);
    if (const std::optional<LRESULT> answer = self->handler_(message, wParam, lParam)) return *answer;
    const WNDPROC previous = self->previous_;
    if (message == WM_NCDESTROY) {
        // The control's last message: it leaves with its own procedure.
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(control, kProperty);
        self->installed_ = false;
    }
    return CallWindowProcW(previous, control, message, wParam, lParam);
}

}  // namespace zorva::win32
