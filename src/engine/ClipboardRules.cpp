// The reading of a pasted text as key presses.
#include "engine/ClipboardRules.h"

#include "engine/Keypad.h"
#include "engine/NumberText.h"

namespace zorva {
namespace {

// Blanks and line ends around a pasted number (a page's no-break space among them).
constexpr std::u16string_view kBlanks = u" \t\r\n\v\f\u00A0";

std::u16string_view TrimBlanks(std::u16string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsSeparator(char16_t c) {
    return c == u'.' || c == u',';
}

}  // namespace

// One number: an optional leading "-", digits and at most one separator ("." or "," both
// type the decimal key, which writes the face's separator), nothing else once blanks and line
// ends around it are gone. The digits and the separator go in as typed, the sign key last, so
// every rule of typing holds. The whole number must fit the number line as typed (with the "-"
// and the "0" before a leading separator), or its last digits or its sign would be lost; a
// negative number needs the sign key.
std::optional<std::vector<int16_t>> PasteKeys(KeypadType calcType, std::u16string_view text) {
    std::u16string_view number = TrimBlanks(text);
    const bool negative = !number.empty() && number.front() == u'-';
    if (negative) number.remove_prefix(1);
    if (number.empty()) return std::nullopt;
    // What the number line will hold: the decimal key starts a number with "0", the sign key
    // puts "-" before it.
    const std::size_t shown = number.size() + (IsSeparator(number.front()) ? 1 : 0) + (negative ? 1 : 0);
    if (shown > kNumberLineLength) return std::nullopt;

    std::vector<int16_t> keys;
    bool separatorSeen = false;
    bool digitSeen = false;
    for (const char16_t c : number) {
        int index = -1;
        if (IsDigit(c)) {
            digitSeen = true;
            index = FindKeyIndex(calcType, KeyAction::Digit, static_cast<int16_t>(c));
        } else if (IsSeparator(c) && !separatorSeen) {
            separatorSeen = true;
            index = FindKeyIndex(calcType, KeyAction::DecimalPoint);
        }
        if (index < 0) return std::nullopt;
        keys.push_back(static_cast<int16_t>(index));
    }
    if (!digitSeen) return std::nullopt;
    if (negative) {
        const int sign = FindKeyIndex(calcType, KeyAction::Negate);
        if (sign < 0) return std::nullopt;  // the compact keypad has no sign key
        keys.push_back(static_cast<int16_t>(sign));
    }
    return keys;
}

}  // namespace zorva
