// Accessible names of the face keys, in the face's language.
#include "window/KeyAccessibility.h"

#include "locale/SpokenNames.h"

namespace zorva {
namespace {

// Pairs a key action with the spoken name looked up for it in the face's language; Clear and
// ClearAll share one name.
struct KeyNameRow {
    KeyAction action;
    SpokenName name;
};

// Digits are named by their digit, the decimal key by the separator it writes; every other key
// by what it does.
constexpr KeyNameRow kKeyNames[] = {
    {KeyAction::Add, SpokenName::Plus},
    {KeyAction::Subtract, SpokenName::Minus},
    {KeyAction::Multiply, SpokenName::Times},
    {KeyAction::Divide, SpokenName::DividedBy},
    {KeyAction::Equals, SpokenName::Equals},
    {KeyAction::Percent, SpokenName::Percent},
    {KeyAction::SquareRoot, SpokenName::SquareRoot},
    {KeyAction::Reciprocal, SpokenName::Reciprocal},
    {KeyAction::Negate, SpokenName::ChangeSign},
    {KeyAction::MemoryClear, SpokenName::MemoryClear},
    {KeyAction::MemoryRecall, SpokenName::MemoryRecall},
    {KeyAction::MemoryStore, SpokenName::MemoryStore},
    {KeyAction::MemoryAdd, SpokenName::MemoryAdd},
    {KeyAction::Clear, SpokenName::Clear},
    {KeyAction::ClearAll, SpokenName::Clear},
    {KeyAction::ClearEntry, SpokenName::ClearEntry},
    {KeyAction::Backspace, SpokenName::Backspace},
    {KeyAction::Close, SpokenName::Close},
};

}  // namespace

std::u16string AccessibleKeyName(KeyAction action, int16_t keyCode, const LanguageState& language) {
    // A digit's name is its key code taken as one UTF-16 character, so the code must be the
    // digit's character: u'7' gives "7".
    if (action == KeyAction::Digit) return std::u16string(1, static_cast<char16_t>(keyCode));
    // The decimal key is named by the language's own separator, not by a fixed word.
    if (action == KeyAction::DecimalPoint) return std::u16string(DecimalKeyName(language));
    // Linear search through kKeyNames; the first row with the action gives the name.
    for (const KeyNameRow& row : kKeyNames) {
        if (row.action == action) return std::u16string(SpokenNameOf(language, row.name));
    }
    // An action with no row, such as one outside the table, gets an empty name.
    return {};
}

// True names the number line, false the expression line.
std::u16string AccessibleLineName(bool numberLine, const LanguageState& language) {
    return std::u16string(
        SpokenNameOf(language, numberLine ? SpokenName::NumberLine : SpokenName::ExpressionLine));
}

}  // namespace zorva
