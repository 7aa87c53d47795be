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
// What the platform's screen readers speak of a text that changes unasked: the value change of
// the object that holds the focus (Narrator, NVDA and JAWS through MSAA), or only an
// announcement (Orca 43 presents no change of a text the user did not type into).
enum class ReadersHear : uint8_t { FocusedValueChanges, AnnouncementsOnly };
// What a shell raises after the display lines changed, so that a new number is heard once,
// unasked: a value (text) change of each line that shows a new text, and the number as an
// announcement where the readers would not hear the number line's own change (it does not hold
// the focus, or they present no value changes).
struct LinesPresentation {
    std::vector<std::size_t> changedLines;  // positions among FaceChildren
    bool announceNumber = false;
    friend bool operator==(const LinesPresentation&, const LinesPresentation&) = default;
};
LinesPresentation PresentLines(const CalculatorWindow& window, bool numberChanged, bool expressionChanged,
                               ReadersHear hear);

// How a screen reader walks among a window's children (MSAA's accNavigate): from the window to
// its first or last child, or from a child to the next or previous one, or to the one above,
// below, left or right of it.
enum class AccessNavigation : uint8_t { FirstChild, LastChild, Next, Previous, Up, Down, Left, Right };
// The face's child a walk leads to (positions among FaceChildren): First and Last from the face
// itself (`from` nothing), Next and Previous along the focus order (nothing past its ends), the
// directions as the arrow keys move the focus (nothing where they lead nowhere). Nothing for a
// walk that does not start where it can (First from a child, Next from the face).
std::optional<std::size_t> NavigateFace(const CalculatorWindow& window, std::optional<std::size_t> from,
                                        AccessNavigation walk);
// Carries out the default action of the face's child at a position: a key is pressed as a
// click presses it. False for a line (no action) or a position beyond the children.
bool DoDefaultAction(CalculatorWindow& window, std::size_t child);

// The pop-up as one accessible object, a pop-up menu named "keypad" in the language.
std::u16string PopupAccessibleName(const LanguageState& language);
// The pop-up's items in its walking order (pictures, then sizes): menu items, checked when in
// use, focused where the keyboard is.
std::vector<AccessibleChild> PopupChildren(const KeypadPopup& popup, const LanguageState& language);

// The pop-up's item a walk leads to: First and Last from the pop-up itself, Next and Previous
// (and Right and Left) along the items' order, nothing past its ends; Up and Down lead nowhere.
std::optional<std::size_t> NavigatePopup(std::optional<std::size_t> from, AccessNavigation walk);

// The names, in the face's language: a key's ("7", "plus", "square root"), and the lines'.
std::u16string KeyAccessibleName(KeyAction action, int16_t keyCode, const LanguageState& language);
std::u16string NumberLineAccessibleName(const LanguageState& language);
std::u16string ExpressionLineAccessibleName(const LanguageState& language);
// The keyboard shortcut that presses this key of a keypad ("7", "Ctrl+M", "Enter"); empty for a
// key no keyboard key reaches.
std::u16string KeyShortcut(const CalculatorKey& key, KeypadType calcType);

}  // namespace zorva
