// Key tables of both keypads and the keypad builder's table part.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyAction.h"
#include "engine/KeypadType.h"
#include "locale/Language.h"

namespace zorva {

// Where a key's caption comes from: fixed text, or a rule of the chosen language.
enum class CaptionRule : uint8_t { Fixed, Division, SquareRoot };

// One row of a keypad table: action, digit character code (digit keys only) and caption.
struct KeyRow {
    KeyAction action;
    int16_t keyCode = 0;
    std::u16string_view caption = {};
    CaptionRule captionRule = CaptionRule::Fixed;
};

// One key of the current keypad, with its caption resolved for the language.
struct CalculatorKey {
    KeyAction action = KeyAction::Digit;
    int16_t keyCode = 0;
    std::u16string caption;
};

std::span<const KeyRow> KeypadRows(KeypadType calcType);

// The key table for a keypad type and language, indices 0 to KeyCount - 1.
std::vector<CalculatorKey> BuildKeyTable(KeypadType calcType, const LanguageState& language);

// Index of the first key of a keypad with this action (the keypad's only one for every
// action but Digit), or -1.
int FindKeyIndex(KeypadType calcType, KeyAction action, int16_t keyCode = 0);

}  // namespace zorva
