// The keyboard map as a table.
#include "engine/KeyboardMap.h"

namespace zorva {
namespace {

// Which modifiers a row asks for: any, none of Shift, Ctrl and Alt, or at least one of them.
enum class HeldRule : uint8_t { Any, None, Some };

struct KeyboardRow {
    VirtualKey key;
    HeldRule held;
    int16_t keyIndex;
};

using enum VirtualKey;
using enum HeldRule;

// Key, modifier rule, key index.
// clang-format off
constexpr KeyboardRow kKeyboardMap[] = {
    {Back, Any, 4},       // backspace (full), clear (compact)
    {Return, Any, 17},    // =
    {Escape, Any, 19},    // CE (full only)
    {Digit0, Any, 15},    {Numpad0, Any, 15},
    {Digit1, Any, 10},    {Numpad1, Any, 10},
    {Digit2, Any, 11},    {Numpad2, Any, 11},
    {Digit3, Any, 12},    {Numpad3, Any, 12},
    {Digit4, Any, 5},     {Numpad4, Any, 5},
    {Digit5, None, 6},    {Digit5, Some, 21},     // 5, or % (full only)
    {Numpad5, Any, 6},
    {Digit6, Any, 7},     {Numpad6, Any, 7},
    {Digit7, Any, 1},     {Numpad7, Any, 1},
    {Digit8, None, 2},    {Digit8, Some, 13},     // 8, or x
    {Numpad8, Any, 2},
    {Digit9, Any, 3},     {Numpad9, Any, 3},
    {Multiply, Any, 13},
    {Add, Any, 8},
    {Subtract, Any, 9},   {Minus, Any, 9},
    {Decimal, Any, 16},   {Period, Any, 16},
    {Divide, Any, 14},    {Slash, Any, 14},
    {Equals, None, 17},   {Equals, Some, 8},      // equals, or + with a modifier
};
// clang-format on

bool Matches(HeldRule rule, Modifiers held) {
    return rule == Any || (rule == Some) == !held.Empty();
}

}  // namespace

std::optional<int16_t> KeyIndexForKeyUp(VirtualKey key, Modifiers held) {
    for (const KeyboardRow& row : kKeyboardMap) {
        if (row.key == key && Matches(row.held, held)) return row.keyIndex;
    }
    return std::nullopt;
}

}  // namespace zorva
