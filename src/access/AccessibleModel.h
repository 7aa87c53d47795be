// What assistive technology is told about the calculator, for every platform alike: the
// accessible children of the face and of the keypad pop-up, each with its role, its name in the
// face's language, its states, its place, its text, its keyboard shortcut and its default
// action, and which of them holds the focus. A shell's accessibility adapter renders these
// children in its platform's interfaces (AT-SPI through Qt, MSAA) and carries out their actions
// through DoDefaultAction; it decides nothing itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "locale/Language.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorWindow.h"

namespace zorva {

// What a child is to a screen reader.
enum class AccessRole : uint8_t {
    PushButton,  // a key
    Text,        // a display line: text that reads, not written into (read-only state)
    MenuItem,    // an item of the pop-up
};

struct AccessStates {
    bool focusable = false;
    bool focused = false;
    bool checkable = false;
    bool checked = false;
    bool readOnly = false;
    friend bool operator==(const AccessStates&, const AccessStates&) = default;
};

struct AccessibleChild {
    // What the child stands for: a key of the face (index: its index in the key table), one
    // of the display lines, or an item of the pop-up (index: the pop-up's item).
    enum class Kind : uint8_t { Key, NumberLine, ExpressionLine, PopupItem };
    Kind kind = Kind::Key;
    int index = -1;
    AccessRole role = AccessRole::PushButton;
    // What a screen reader calls it: "7", "plus", "number", "compact keypad", "size 150%".
    std::u16string name;
    // A line's text (its value); empty for keys and items.
    std::u16string text;
    // In face pixels at the face's scale (pop-up items: the pop-up's client pixels); right and
    // bottom outside.
    Rect place;
    AccessStates states;
    // The keyboard shortcut that presses a key ("Return", "Shift+8"); empty where none.
    std::u16string shortcut;
    // The name of the default action ("Press"), empty for a child that has none (the lines).
    std::u16string action;
};

// The face as one accessible object: a window named "ZORVAcalc".
inline constexpr char16_t kFaceAccessibleName[] = u"ZORVAcalc";
// The name of the default action of keys and pop-up items.
inline constexpr char16_t kPressActionName[] = u"Press";

// The face's children: the keys of the shown keypad in key-table order, then the number line
// and the expression line.
std::vector<AccessibleChild> FaceChildren(const CalculatorWindow& window);
// The position among FaceChildren of the child the keyboard focus is on.
std::size_t FocusedFaceChild(const CalculatorWindow& window);
// The position among FaceChildren of a part of the face; nothing for a key the keypad lacks.
std::optional<std::size_t> FaceChildOf(const CalculatorWindow& window, const FocusItem& item);
// The face's children in the order Tab walks them (positions among FaceChildren).
std::vector<std::size_t> FaceFocusOrder(const CalculatorWindow& window);
// Carries out the default action of the face's child at a position: a key is pressed as a
// click presses it. False for a line (no action) or a position beyond the children.
bool DoDefaultAction(CalculatorWindow& window, std::size_t child);

// The pop-up as one accessible object, a pop-up menu named "keypad" in the language.
std::u16string PopupAccessibleName(const LanguageState& language);
// The pop-up's items in its walking order (pictures, then sizes): menu items, checked when in
// use, focused where the keyboard is.
std::vector<AccessibleChild> PopupChildren(const KeypadPopup& popup, const LanguageState& language);

// The names, in the face's language: a key's ("7", "plus", "square root"), and the lines'.
std::u16string KeyAccessibleName(KeyAction action, int16_t keyCode, const LanguageState& language);
std::u16string NumberLineAccessibleName(const LanguageState& language);
std::u16string ExpressionLineAccessibleName(const LanguageState& language);
// The keyboard shortcut that presses this key of a keypad ("7", "Ctrl+M", "Enter"); empty for a
// key no keyboard key reaches.
std::u16string KeyShortcut(const CalculatorKey& key, KeypadType calcType);

}  // namespace zorva
