// The keyboard focus on the face: which of its parts has it (the number line, the expression
// line or a key), the order Tab walks them in, how Tab and the arrow keys move it, and whether
// the face shows where it is. A screen reader follows it; the keyboard alone reaches every key.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "engine/KeyEvent.h"

namespace zorva {

// A part of the face that can hold the focus.
struct FocusItem {
    enum class Kind : uint8_t { NumberLine, ExpressionLine, Key };
    Kind kind = Kind::NumberLine;
    int key = -1;  // the key's index in the key table, for a key

    static constexpr FocusItem NumberLine() { return {Kind::NumberLine, -1}; }
    static constexpr FocusItem ExpressionLine() { return {Kind::ExpressionLine, -1}; }
    static constexpr FocusItem Key(int index) { return {Kind::Key, index}; }
    friend bool operator==(const FocusItem&, const FocusItem&) = default;
};

// Where the parts of the face are, in face pixels (right and bottom outside); keys by index.
struct FocusPlaces {
    Rect numberLine;
    Rect expressionLine;
    std::vector<Rect> keys;

    // An item's place; an empty rectangle for a key the keypad does not have.
    Rect Of(const FocusItem& item) const;
};

// How a key moves the focus: Tab and Shift+Tab along the focus order (round), Left and Right
// along it (stopping at its ends), Up and Down to the part above or below.
enum class FocusMove : uint8_t { Next, Previous, Left, Right, Up, Down };

// The move a key going down makes: Tab, Shift+Tab and the arrow keys with nothing else held.
std::optional<FocusMove> FocusMoveFor(VirtualKey key, Modifiers held);

// The focus order: the parts in reading order, row by row from the top, left to right in a row
// (two parts whose vertical middles lie in each other's height share a row): the expression
// line, the number line, then the keys.
std::vector<FocusItem> FocusOrder(const FocusPlaces& places);

// The item a move leads to from `from` (itself where the move leads nowhere).
FocusItem MoveFocus(const FocusPlaces& places, const FocusItem& from, FocusMove move);

class FaceFocus {
public:
    // At start, and after a keypad is built, the number line holds the focus and no mark shows.
    const FocusItem& Item() const { return item_; }
    // True once the keyboard has moved the focus, until a pointer, finger or pen presses the face.
    bool MarkShown() const { return markShown_; }

    // A move from the keyboard: the mark shows from now on. True when the item changed.
    bool Move(const FocusPlaces& places, FocusMove move);
    // Back to the number line (a new keypad); the mark stays as it was.
    void ToNumberLine() { item_ = FocusItem::NumberLine(); }
    // A press on the face: the focus stays, its mark goes. True when the mark was shown.
    bool HideMark();

private:
    FocusItem item_;
    bool markShown_ = false;
};

}  // namespace zorva
