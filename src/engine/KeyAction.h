// The twenty kinds of calculator key, with the numeric codes the key tables use, and the four
// operations of the operator keys.
#pragma once

#include <cstdint>
#include <optional>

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

// The four operations of the operator keys.
enum class BinaryOp : uint8_t { Add, Subtract, Multiply, Divide };

// The operation of an operator key, or nothing for any other key.
constexpr std::optional<BinaryOp> BinaryOpOf(KeyAction a) {
    switch (a) {
        case KeyAction::Add: return BinaryOp::Add;
        case KeyAction::Subtract: return BinaryOp::Subtract;
        case KeyAction::Multiply: return BinaryOp::Multiply;
        case KeyAction::Divide: return BinaryOp::Divide;
        default: return std::nullopt;
    }
}

}  // namespace zorva
