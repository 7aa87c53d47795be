// The face and the keypad pop-up for Microsoft Active Accessibility: an IAccessible per window
// that renders the core's accessibility model (its children, their names, states, places,
// shortcuts and default actions), handed out for WM_GETOBJECT, and the events that tell screen
// readers of the focus and of new numbers.
#pragma once

#include <ole2.h>
#include <oleacc.h>
#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Handles.h"
#include "access/AccessibleModel.h"

namespace zorva {
class CalculatorWindow;
class KeypadPopup;
}  // namespace zorva

namespace zorva::win32 {

// What one window shows: its own name and role, and its children from the core's model.
class AccessibleSource {
public:
    virtual ~AccessibleSource() = default;
    virtual std::u16string Name() const = 0;
    virtual LONG Role() const = 0;
    virtual std::vector<AccessibleChild> Children() const = 0;
    // The position of the child that holds the keyboard focus within the window.
    virtual std::size_t FocusedChild() const = 0;
    // A child's default action; false when it has none.
    virtual bool DoDefaultAction(std::size_t child) = 0;
    // The child a screen reader's walk leads to from a child (or from the window), or nothing.
    virtual std::optional<std::size_t> Navigate(std::optional<std::size_t> from,
                                                AccessNavigation walk) const = 0;
};

class AccessibleWindow;

// What a window keeps: its accessible object, made at the first request, and the
// accessibility library, loaded then too (the program starts without it).
class WindowAccessibility {
public:
    WindowAccessibility(HWND window, AccessibleSource& source);
    WindowAccessibility(const WindowAccessibility&) = delete;
    WindowAccessibility& operator=(const WindowAccessibility&) = delete;
    ~WindowAccessibility();

    // The answer to WM_GETOBJECT for the client area; 0 (let the system answer) for any other
    // object or when the library is missing.
    LRESULT Answer(WPARAM wParam, LPARAM lParam);
    // True once a client has asked for the window's object: a screen reader is listening.
    bool Asked() const { return object_ != nullptr; }
    // An event of a child by its position among the children, or of the window itself.
    void Notify(DWORD event, std::optional<std::size_t> child) const;
    // The focus event of the child that holds the focus, when the window has the keyboard focus.
    void AnnounceFocus() const;
    HWND Window() const { return window_; }

private:
    HWND window_;
    AccessibleSource& source_;
    bool tried_ = false;
    AccessibleWindow* object_ = nullptr;
};

// The face: a client (ROLE_SYSTEM_CLIENT) named "ZORVAcalc" whose children are the keys of the
// shown keypad and the two lines.
class FaceAccessibility final : private AccessibleSource {
public:
    FaceAccessibility(HWND window, CalculatorWindow& logic);

    LRESULT Answer(WPARAM wParam, LPARAM lParam) { return accessibility_.Answer(wParam, lParam); }
    // The lines that show a new text: a value change of each; a new number is also presented
    // through UI Automation where the system has it and the number line is not focused.
    void LinesChanged(bool number, bool expression);
    // The keys changed (another keypad or face size).
    void KeysChanged();
    // The focus moved on the face, or the window took the keyboard focus.
    void FocusMoved() { accessibility_.AnnounceFocus(); }

private:
    std::u16string Name() const override;
    LONG Role() const override { return ROLE_SYSTEM_CLIENT; }
    std::vector<AccessibleChild> Children() const override;
    std::size_t FocusedChild() const override;
    bool DoDefaultAction(std::size_t child) override;
    std::optional<std::size_t> Navigate(std::optional<std::size_t> from,
                                        AccessNavigation walk) const override;
    void PresentNumber();

    CalculatorWindow& logic_;
    WindowAccessibility accessibility_;
};

// The keypad pop-up: a pop-up menu (ROLE_SYSTEM_MENUPOPUP) whose items are menu items, checked
// when in use, picked by their default action.
class PopupAccessibility final : private AccessibleSource {
public:
    // pick: picks an item as a click does.
    PopupAccessibility(HWND window, const KeypadPopup& logic, const LanguageState& language,
                       std::function<void(int item)> pick);

    LRESULT Answer(WPARAM wParam, LPARAM lParam) { return accessibility_.Answer(wParam, lParam); }
    // The pop-up came up (a menu start, then the focused item) or goes (a menu end).
    void Opened();
    void Closed();
    // The keyboard moved the highlight to another item.
    void FocusMoved() { accessibility_.AnnounceFocus(); }

private:
    std::u16string Name() const override;
    LONG Role() const override { return ROLE_SYSTEM_MENUPOPUP; }
    std::vector<AccessibleChild> Children() const override;
    std::size_t FocusedChild() const override;
    bool DoDefaultAction(std::size_t child) override;
    std::optional<std::size_t> Navigate(std::optional<std::size_t> from,
                                        AccessNavigation walk) const override;

    const KeypadPopup& logic_;
    LanguageState language_;
    std::function<void(int)> pick_;
    WindowAccessibility accessibility_;
};

}  // namespace zorva::win32
