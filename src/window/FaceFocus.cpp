// The keyboard focus on the face.
#include "window/FaceFocus.h"

#include <algorithm>
#include <cstdlib>

namespace zorva {
namespace {

// The middle rounds toward the left because the half width is an integer division. Sorting and the
// Up and Down targets both measure from this point.
int32_t MiddleX(const Rect& r) {
    return r.left + r.Width() / 2;
}
int32_t MiddleY(const Rect& r) {
    return r.top + r.Height() / 2;
}

// Two parts share a row when the vertical middle of each lies in the other's height.
bool ShareRow(const Rect& a, const Rect& b) {
    // The test is symmetric and looks only at vertical middles. On the full face, BS {8,63,60,89}
    // and CE {112,63,138,89} both have their middle at 76, so they share a row.
    return MiddleY(a) >= b.top && MiddleY(a) < b.bottom && MiddleY(b) >= a.top && MiddleY(b) < a.bottom;
}

// The parts row by row, each row left to right.
std::vector<std::vector<FocusItem>> Rows(const FocusPlaces& places) {
    // The items start as the expression line, the number line and then the keys by index. Both
    // sorts are stable, so parts that tie keep this order.
    std::vector<FocusItem> items{FocusItem::ExpressionLine(), FocusItem::NumberLine()};
    for (std::size_t i = 0; i < places.keys.size(); ++i) items.push_back(FocusItem::Key(static_cast<int>(i)));
    // Sorting by vertical middle first puts the parts of one row next to each other before they
    // are grouped.
    std::ranges::stable_sort(items, {},
                             [&places](const FocusItem& item) { return MiddleY(places.Of(item)); });
    std::vector<std::vector<FocusItem>> rows;
    for (const FocusItem& item : items) {
        // Each part is compared only with the first part of the current row. A part that does not
        // share a row with that first part starts a new row, even if it would share one with a
        // later member.
        if (rows.empty() || !ShareRow(places.Of(rows.back().front()), places.Of(item))) rows.emplace_back();
        rows.back().push_back(item);
    }
    for (auto& row : rows) {
        // Inside a row only the left edge counts. Parts with the same left edge keep their order
        // from the vertical sort.
        std::ranges::stable_sort(row, {}, [&places](const FocusItem& item) { return places.Of(item).left; });
    }
    return rows;
}

}  // namespace

Rect FocusPlaces::Of(const FocusItem& item) const {
    switch (item.kind) {
        case FocusItem::Kind::NumberLine: return numberLine;
        case FocusItem::Kind::ExpressionLine: return expressionLine;
        case FocusItem::Kind::Key:
            // An index outside the key table gets an empty rectangle, not an out-of-range read.
            if (item.key < 0 || static_cast<std::size_t>(item.key) >= keys.size()) return {};
            return keys[static_cast<std::size_t>(item.key)];
    }
    return {};
}

std::optional<FocusMove> FocusMoveFor(VirtualKey key, Modifiers held) {
    // Shift+Tab is tested before the modifier check because it is the only move made with a
    // modifier held. Shift must be the only modifier held, since the whole set is compared.
    if (key == VirtualKey::Tab && held == Modifiers(Modifier::Shift)) return FocusMove::Previous;
    // Any other modifier, or Shift with any key other than Tab, makes no move.
    if (!held.Empty()) return std::nullopt;
    switch (key) {
        case VirtualKey::Tab: return FocusMove::Next;
        case VirtualKey::Left: return FocusMove::Left;
        case VirtualKey::Right: return FocusMove::Right;
        case VirtualKey::Up: return FocusMove::Up;
        case VirtualKey::Down: return FocusMove::Down;
        default: return std::nullopt;
    }
}

std::vector<FocusItem> FocusOrder(const FocusPlaces& places) {
    std::vector<FocusItem> order;
    for (const auto& row : Rows(places)) order.insert(order.end(), row.begin(), row.end());
    return order;
}

FocusItem MoveFocus(const FocusPlaces& places, const FocusItem& from, FocusMove move) {
    if (move == FocusMove::Up || move == FocusMove::Down) {
        // The rows are rebuilt from the places on every move, so nothing goes stale when a keypad
        // changes.
        const auto rows = Rows(places);
        const auto row = std::ranges::find_if(
            rows, [&from](const auto& r) { return std::ranges::find(r, from) != r.end(); });
        // A starting item that is in no row, such as a key index beyond the table, falls back to
        // the number line.
        if (row == rows.end()) return FocusItem::NumberLine();
        // Up from the top row, or Down from the bottom row, leaves the focus where it is.
        if (move == FocusMove::Up ? row == rows.begin() : row + 1 == rows.end()) return from;
        const auto& target = move == FocusMove::Up ? *(row - 1) : *(row + 1);
        // The part of that row nearest below or above the middle of this one.
        const int32_t x = MiddleX(places.Of(from));
        // The distance is 0 when x lies inside the part, otherwise the gap to its nearest column.
        // min_element keeps the first minimum, so ties go left. From full-face BS (middle x 34),
        // Down: MC scores 1 and key 7 scores 0, so the focus goes to 7.
        return *std::ranges::min_element(target, {}, [&](const FocusItem& item) {
            const Rect r = places.Of(item);
            return r.left <= x && x < r.right ? 0 : std::min(std::abs(r.left - x), std::abs(r.right - 1 - x));
        });
    }
    const auto order = FocusOrder(places);
    const auto at = std::ranges::find(order, from);
    if (at == order.end()) return FocusItem::NumberLine();
    const auto index = at - order.begin();
    const auto last = static_cast<std::ptrdiff_t>(order.size()) - 1;
    switch (move) {
        // Next and Previous wrap around: past the last item comes the first, and before the first
        // comes the last.
        case FocusMove::Next: return order[static_cast<std::size_t>(index == last ? 0 : index + 1)];
        case FocusMove::Previous: return order[static_cast<std::size_t>(index == 0 ? last : index - 1)];
        // Left and Right stop at the ends: Right on the last item returns that same item.
        case FocusMove::Right: return order[static_cast<std::size_t>(std::min(index + 1, last))];
        case FocusMove::Left: return order[static_cast<std::size_t>(std::max<std::ptrdiff_t>(index - 1, 0))];
        default: return from;
    }
}

bool FaceFocus::Move(const FocusPlaces& places, FocusMove move) {
    // The mark shows even when the move changes nothing.
    markShown_ = true;
    const FocusItem to = MoveFocus(places, item_, move);
    const bool moved = !(to == item_);
    item_ = to;
    return moved;
}

bool FaceFocus::HideMark() {
    // The return value is the state before this press.
    const bool was = markShown_;
    markShown_ = false;
    return was;
}

}  // namespace zorva
