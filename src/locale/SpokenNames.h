// The names a screen reader speaks for the face's keys, its two lines and the keypad pop-up's
// items, in the face's language: one row per language of the language table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "locale/Language.h"

namespace zorva {

// Every name that is spoken. The digit keys are named by their digit and need none.
enum class SpokenName : uint8_t {
    DecimalComma,  // the decimal key of a face that shows ","
    DecimalPoint,  // the decimal key of a face that shows "."
    Plus,
    Minus,
    Times,
    DividedBy,
    Equals,
    Percent,
    SquareRoot,
    Reciprocal,
    ChangeSign,
    MemoryClear,
    MemoryRecall,
    MemoryStore,
    MemoryAdd,
    Clear,
    ClearEntry,
    Backspace,
    Close,
    NumberLine,      // the line with the number
    ExpressionLine,  // the line with the worked calculation
    KeypadMenu,      // the pop-up itself
    FullKeypad,      // its pictures
    CompactKeypad,
    SizeChoice,  // a face size: "size {}", {} standing for the label ("150%")
    Count
};

inline constexpr std::size_t kSpokenNameCount = static_cast<std::size_t>(SpokenName::Count);

// True when the language (by its index in the language table) has names of its own; the others
// speak English.
bool HasOwnSpokenNames(int32_t languageIndex);

// The name in a language (by index), or nothing when that language has no names of its own.
std::optional<std::u16string_view> OwnSpokenName(int32_t languageIndex, SpokenName name);

// The name in the chosen language, English (United Kingdom) where the language has none.
std::u16string_view SpokenNameOf(const LanguageState& language, SpokenName name);

// The name of the decimal key: the comma's or the point's, as the face shows it.
std::u16string_view DecimalKeyName(const LanguageState& language);

// The name of a face-size choice of the pop-up, with its label put in: "Größe 150%".
std::u16string SizeChoiceName(const LanguageState& language, std::u16string_view label);

}  // namespace zorva
