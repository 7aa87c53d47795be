// A window of the program: its handle and its window procedure.
#include "WindowBase.h"

namespace zorva::win32 {

void WindowBase::LetGoAndDestroy() {
    if (window_) SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, 0);
    window_.Reset();
}

bool WindowBase::Create(HINSTANCE instance, const WindowClass& windowClass, const WindowCreation& creation) {
    WNDCLASSEXW registration{};
    registration.cbSize = sizeof registration;
    registration.style = windowClass.style;
    registration.lpfnWndProc = Procedure;
    registration.hInstance = instance;
    registration.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registration.lpszClassName = windowClass.name;
    static_cast<void>(RegisterClassExW(&registration));
    const RECT& place = creation.place;
    // The handle arrives with the window's first message (below), before this call returns.
    return CreateWindowExW(creation.extendedStyle, windowClass.name, creation.caption, creation.style,
                           place.left, place.top, place.right - place.left, place.bottom - place.top,
                           creation.owner, nullptr, instance, this) != nullptr;
}

// The object rides in the creation data of the window's first message and in its user data
// after that; the window's last message hands the handle back, the window being gone.
LRESULT CALLBACK WindowBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_.Reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<WindowBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        static_cast<void>(self->window_.Release());
    }
    return result;
}

}  // namespace zorva::win32
