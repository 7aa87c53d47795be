// The twenty kinds of calculator key, with the numeric codes the key tables use.
#pragma once

#include <cstdint>

namespace zorva {

enum class KeyAction : int32_t {
    Digit = 0,
    Clear = 1,
    Close = 2,
    Backspace = 3,
    MemoryStore = 4,
    MemoryRecall = 5,
    MemoryClear = 6,
    MemoryAdd = 7,
    Negate = 8,
    ClearAll = 9,
    ClearEntry = 10,
    Percent = 11,
    Add = 12,
    Multiply = 13,
    Subtract = 14,
    Divide = 15,
    Equals = 16,
    SquareRoot = 17,
    DecimalPoint = 18,
    Reciprocal = 19,
};

constexpr bool IsOperator(KeyAction a) {
    return a == KeyAction::Add || a == KeyAction::Multiply || a == KeyAction::Subtract ||
           a == KeyAction::Divide;
}

}  // namespace zorva
