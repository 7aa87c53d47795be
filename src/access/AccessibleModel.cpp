// The accessible children of the face and of the pop-up.
#include "access/AccessibleModel.h"

#include <algorithm>

#include "window/KeyAccessibility.h"
#include "window/KeyBindings.h"

namespace zorva {
namespace {

// A child for one of the two text lines: index -1 because it is no key, a read-only, focusable
// text role holding the line's current text.
AccessibleChild LineChild(AccessibleChild::Kind kind, std::u16string name, std::u16string_view text,
                          const Rect& place) {
    AccessibleChild line;
    line.kind = kind;
    line.index = -1;
    line.role = AccessRole::Text;
    line.name = std::move(name);
    line.text = text;
    line.place = place;
    line.states.focusable = true;
    line.states.readOnly = true;
    return line;
}

// Keys match on index as well as kind, so at most one child holds the focus item.
bool Holds(const FocusItem& item, const AccessibleChild& child) {
    switch (item.kind) {
        case FocusItem::Kind::NumberLine: return child.kind == AccessibleChild::Kind::NumberLine;
        case FocusItem::Kind::ExpressionLine: return child.kind == AccessibleChild::Kind::ExpressionLine;
        case FocusItem::Kind::Key: return child.kind == AccessibleChild::Kind::Key && child.index == item.key;
    }
    // Reached only if the kind holds a value outside the listed ones.
    return false;
}

}  // namespace

std::u16string KeyAccessibleName(KeyAction action, int16_t keyCode, const LanguageState& language) {
    return AccessibleKeyName(action, keyCode, language);
}

std::u16string NumberLineAccessibleName(const LanguageState& language) {
    return AccessibleLineName(true, language);
}

std::u16string ExpressionLineAccessibleName(const LanguageState& language) {
    return AccessibleLineName(false, language);
}

std::u16string PopupAccessibleName(const LanguageState& language) {
    return PopupName(language);
}

std::u16string KeyShortcut(const CalculatorKey& key, KeypadType calcType) {
    // A key without a shortcut gets an empty string; the key code is narrowed to char16_t for the
    // lookup.
    return ShortcutFor(key.action, calcType, static_cast<char16_t>(key.keyCode)).value_or(std::u16string());
}

// Child order: keys in key-table order at 0 to n-1, the number line at n, the expression line at
// n+1. FaceChildOf, PresentLines and DoDefaultAction all rely on this layout.
std::vector<AccessibleChild> FaceChildren(const CalculatorWindow& window) {
    const LanguageState& language = window.Language();
    const FocusPlaces places = window.FocusPlacesOnFace();
    const auto keys = window.Engine().Keys();
    std::vector<AccessibleChild> children;
    children.reserve(keys.size() + 2);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int index = static_cast<int>(i);
        AccessibleChild key;
        key.kind = AccessibleChild::Kind::Key;
        key.index = index;
        key.role = AccessRole::PushButton;
        key.name = KeyAccessibleName(keys[i].action, keys[i].keyCode, language);
        key.place = places.Of(FocusItem::Key(index));
        key.states.focusable = true;
        key.shortcut = KeyShortcut(keys[i], window.CalcType());
        key.action = kPressActionName;
        children.push_back(std::move(key));
    }
    children.push_back(LineChild(AccessibleChild::Kind::NumberLine, NumberLineAccessibleName(language),
                                 window.Engine().NumberLine(), places.numberLine));
    children.push_back(LineChild(AccessibleChild::Kind::ExpressionLine,
                                 ExpressionLineAccessibleName(language), window.Engine().ExpressionLine(),
                                 places.expressionLine));
    // Focus flags are set once every child exists, each compared with the single focused item.
    for (AccessibleChild& child : children) child.states.focused = Holds(window.Focus().Item(), child);
    return children;
}

std::optional<std::size_t> FaceChildOf(const CalculatorWindow& window, const FocusItem& item) {
    const std::size_t keys = window.Engine().Keys().size();
    switch (item.kind) {
        case FocusItem::Kind::NumberLine: return keys;
        case FocusItem::Kind::ExpressionLine: return keys + 1;
        case FocusItem::Kind::Key:
            if (item.key < 0 || static_cast<std::size_t>(item.key) >= keys) return std::nullopt;
            return static_cast<std::size_t>(item.key);
    }
    return std::nullopt;
}

std::size_t FocusedFaceChild(const CalculatorWindow& window) {
    // If the focus item maps to no child, the number line's index is reported.
    return FaceChildOf(window, window.Focus().Item()).value_or(window.Engine().Keys().size());
}

std::vector<std::size_t> FaceFocusOrder(const CalculatorWindow& window) {
    std::vector<std::size_t> order;
    // Focus-order items with no child are left out rather than failing.
    for (const FocusItem& item : FocusOrder(window.FocusPlacesOnFace())) {
        if (const auto child = FaceChildOf(window, item)) order.push_back(*child);
    }
    return order;
}

// Changed lines are listed by child index. The number is announced only if it changed and the
// reader does not already hear it as the focused value changing on the focused number line.
LinesPresentation PresentLines(const CalculatorWindow& window, bool numberChanged, bool expressionChanged,
                               ReadersHear hear) {
    const std::size_t numberLine = window.Engine().Keys().size();
    LinesPresentation shown;
    if (numberChanged) shown.changedLines.push_back(numberLine);
    if (expressionChanged) shown.changedLines.push_back(numberLine + 1);
    const bool heardAsFocused =
        hear == ReadersHear::FocusedValueChanges && FocusedFaceChild(window) == numberLine;
    shown.announceNumber = numberChanged && !heardAsFocused;
    return shown;
}

namespace {

// A walk along an order of children: First and Last from the window, Next and Previous from a
// child in it; nothing past either end.
std::optional<std::size_t> WalkOrder(const std::vector<std::size_t>& order, std::optional<std::size_t> from,
                                     AccessNavigation walk) {
    if (order.empty()) return std::nullopt;
    const bool fromWindow = !from.has_value();
    switch (walk) {
        // First and Last work only from the window itself (no child given); from a child they give
        // nothing.
        case AccessNavigation::FirstChild: return fromWindow ? std::optional(order.front()) : std::nullopt;
        case AccessNavigation::LastChild: return fromWindow ? std::optional(order.back()) : std::nullopt;
        case AccessNavigation::Next:
        case AccessNavigation::Previous: {
            if (fromWindow) return std::nullopt;
            const auto at = std::find(order.begin(), order.end(), *from);
            // A child missing from the order, such as a key outside the focus order, gives
            // nothing.
            if (at == order.end()) return std::nullopt;
            if (walk == AccessNavigation::Next) {
                return at + 1 != order.end() ? std::optional(*(at + 1)) : std::nullopt;
            }
            return at != order.begin() ? std::optional(*(at - 1)) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

// Only the four arrow directions become focus moves; every other walk gets nothing, which sends it
// to the order walk.
std::optional<FocusMove> ArrowOf(AccessNavigation walk) {
    switch (walk) {
        case AccessNavigation::Up: return FocusMove::Up;
        case AccessNavigation::Down: return FocusMove::Down;
        case AccessNavigation::Left: return FocusMove::Left;
        case AccessNavigation::Right: return FocusMove::Right;
        default: return std::nullopt;
    }
}

}  // namespace

// Arrow walks move by position through MoveFocus on the face's focus places; the other walks
// follow the focus order.
std::optional<std::size_t> NavigateFace(const CalculatorWindow& window, std::optional<std::size_t> from,
                                        AccessNavigation walk) {
    const auto arrow = ArrowOf(walk);
    if (!arrow) return WalkOrder(FaceFocusOrder(window), from, walk);
    const auto children = FaceChildren(window);
    // An arrow walk needs a child to start from; the window itself or an index past the children
    // gives nothing.
    if (!from || *from >= children.size()) return std::nullopt;
    const AccessibleChild& child = children[*from];
    // Starts as a key and is replaced when the child is one of the two lines.
    FocusItem item = FocusItem::Key(child.index);
    if (child.kind == AccessibleChild::Kind::NumberLine) item = FocusItem::NumberLine();
    if (child.kind == AccessibleChild::Kind::ExpressionLine) item = FocusItem::ExpressionLine();
    const auto reached = FaceChildOf(window, MoveFocus(window.FocusPlacesOnFace(), item, *arrow));
    // When MoveFocus stays in place at an edge, the result equals the start and is reported as
    // nothing.
    return reached != from ? reached : std::nullopt;
}

std::optional<std::size_t> NavigatePopup(std::optional<std::size_t> from, AccessNavigation walk) {
    // Popup items are walked in index order 0 to count-1.
    std::vector<std::size_t> order(static_cast<std::size_t>(PopupItemCount()));
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Right and Left act as Next and Previous; Up and Down reach the default case in WalkOrder and
    // give nothing.
    if (walk == AccessNavigation::Right) walk = AccessNavigation::Next;
    if (walk == AccessNavigation::Left) walk = AccessNavigation::Previous;
    return WalkOrder(order, from, walk);
}

bool DoDefaultAction(CalculatorWindow& window, std::size_t child) {
    // Only keys have a default action; the two line indices and any larger index return false
    // without pressing anything.
    if (child >= window.Engine().Keys().size()) return false;
    window.PressKey(static_cast<int>(child));
    return true;
}

// One checkable menu item per popup item, checked when the popup reports that item in use, with
// its place taken from the popup's item box.
std::vector<AccessibleChild> PopupChildren(const KeypadPopup& popup, const LanguageState& language) {
    std::vector<AccessibleChild> items;
    for (int item = 0; item < PopupItemCount(); ++item) {
        AccessibleChild child;
        child.kind = AccessibleChild::Kind::PopupItem;
        child.index = item;
        child.role = AccessRole::MenuItem;
        child.name = PopupItemName(item, language);
        child.place = popup.ItemBox(item);
        child.states.focusable = true;
        child.states.focused = popup.FocusedItem() == item;
        child.states.checkable = true;
        child.states.checked = popup.ItemInUse(item);
        child.action = kPressActionName;
        items.push_back(std::move(child));
    }
    return items;
}

}  // namespace zorva
