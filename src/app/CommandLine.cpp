// The command line of the calculator: its "#"-separated fields, reading a field as a number,
// the LCID it asks for, and whole numbers from saved setting texts.
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/Rounding.h"
#include "locale/Language.h"

namespace zorva {
namespace {

constexpr char16_t kFieldSeparator = u'#';

// The exponent is counted only this far; a number that needs more is far outside 32 bits
// (or far below one half) anyway.
constexpr int64_t kExponentLimit = 1'000'000'000;
// Hexadecimal and octal digits are counted only this far; beyond it the value clamps.
constexpr uint64_t kPrefixedLimit = uint64_t{1} << 40;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The characters a field skips wherever they stand: blank, tab, line feed.
bool IsSkipped(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// A decimal number as read: sign, the significant digits (no leading zeros) and where the
// decimal point stands before them, value = 0.digits x 10^lead.
struct DecimalParts {
    bool found = false;  // at least one digit was read
    bool negative = false;
    std::string digits;
    int64_t lead = 0;
};

// Walks a text from the front. With skipBlanks, blanks, tabs and line feeds are passed over
// wherever they stand.
class NumberReader {
public:
    NumberReader(std::u16string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

    bool AtEnd() {
        Skip();
        return pos_ >= text_.size();
    }

    // The next character, or 0 at the end (a NUL in the text ends a number just as well).
    char16_t Peek() {
        Skip();
        return pos_ < text_.size() ? text_[pos_] : char16_t{0};
    }

    void Take() { ++pos_; }

    DecimalParts ReadDecimal() {
        DecimalParts parts;
        if (Peek() == u'+' || Peek() == u'-') {
            parts.negative = Peek() == u'-';
            Take();
        }
        int64_t integerDigits = 0;  // significant digits before the point
        int64_t fractionZeros = 0;  // zeros after the point before the first significant digit
        for (char16_t c = Peek(); IsDigit(c); c = Peek()) {
            AddDigit(parts, c);
            if (!parts.digits.empty()) ++integerDigits;
            Take();
        }
        if (Peek() == u'.') {
            Take();
            for (char16_t c = Peek(); IsDigit(c); c = Peek()) {
                AddDigit(parts, c);
                if (parts.digits.empty()) ++fractionZeros;
                Take();
            }
        }
        if (!parts.found) return parts;
        parts.lead = integerDigits - fractionZeros;
        const int64_t exponent = ReadExponent();
        if (!parts.digits.empty()) parts.lead += exponent;
        return parts;
    }

    // Digits in base 8 or 16 after an "&O" or "&H" prefix; none read gives 0.
    uint64_t ReadPrefixed(uint64_t base) {
        uint64_t value = 0;
        for (int digit = DigitValue(Peek()); digit >= 0 && static_cast<uint64_t>(digit) < base;
             digit = DigitValue(Peek())) {
            value = value * base + static_cast<uint64_t>(digit);
            if (value > kPrefixedLimit) value = kPrefixedLimit;
            Take();
        }
        return value;
    }

private:
    static void AddDigit(DecimalParts& parts, char16_t c) {
        parts.found = true;
        if (parts.digits.empty() && c == u'0') return;
        parts.digits.push_back(static_cast<char>(c));
    }

    static int DigitValue(char16_t c) {
        if (IsDigit(c)) return c - u'0';
        if (c >= u'A' && c <= u'F') return c - u'A' + 10;
        if (c >= u'a' && c <= u'f') return c - u'a' + 10;
        return -1;
    }

    // "E" or "e", an optional sign and digits. Without digits the exponent is not part of the
    // number and nothing of it is taken.
    int64_t ReadExponent() {
        const std::size_t start = pos_;
        if (Peek() != u'E' && Peek() != u'e') return 0;
        Take();
        bool negative = false;
        if (Peek() == u'+' || Peek() == u'-') {
            negative = Peek() == u'-';
            Take();
        }
        if (!IsDigit(Peek())) {
            pos_ = start;
            return 0;
        }
        int64_t exponent = 0;
        for (char16_t c = Peek(); IsDigit(c); c = Peek()) {
            exponent = std::min(exponent * 10 + (c - u'0'), kExponentLimit);
            Take();
        }
        return negative ? -exponent : exponent;
    }

    void Skip() {
        if (!skipBlanks_) return;
        while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
    }

    std::u16string_view text_;
    bool skipBlanks_;
    std::size_t pos_ = 0;
};

// The number rounded to a 32-bit integer, halves to even; out of range clamps.
int32_t ToInt32(const DecimalParts& parts) {
    if (parts.digits.empty()) return 0;
    // 0.digits x 10^lead: at 11 places before the point it is at least 10^10; with the
    // first digit after the point past its first place it is below 0.1.
    if (parts.lead > 10) return parts.negative ? kInt32Min : kInt32Max;
    if (parts.lead < 0) return 0;
    std::string text = "0." + parts.digits + "e" + std::to_string(parts.lead);
    double value = 0.0;
    // The decimal point is always "." here, whatever the C locale says.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return RoundHalfEven(parts.negative ? -value : value);
}

bool IsSettingBlank(char16_t c) {
    return IsSkipped(c) || c == u'\r';
}

}  // namespace

std::u16string NextToken(std::u16string& text) {
    const std::size_t separator = text.find(kFieldSeparator);
    if (separator == std::u16string::npos) {
        std::u16string field = std::move(text);
        text.clear();
        return field;
    }
    std::u16string field = text.substr(0, separator);
    text.erase(0, separator + 1);
    return field;
}

// Besides the decimal form, "&H" and "&O" prefixes read their digits as a non-negative
// number (so "&HFFFFFFFF" clamps to 2147483647 rather than wrapping to -1); the prefix
// letters and the hexadecimal digits may be of either case. A sign before "&" is a sign
// without digits, so the field reads 0.
int32_t ReadNumber(std::u16string_view field) {
    NumberReader reader(field, /*skipBlanks=*/true);
    if (reader.Peek() == u'&') {
        reader.Take();
        const char16_t kind = reader.Peek();
        uint64_t base = 0;
        if (kind == u'H' || kind == u'h') base = 16;
        if (kind == u'O' || kind == u'o') base = 8;
        if (base == 0) return 0;
        reader.Take();
        return ClampToInt32(static_cast<int64_t>(reader.ReadPrefixed(base)));
    }
    return ToInt32(reader.ReadDecimal());
}

CommandLine SplitCommandLine(std::u16string_view commandLine) {
    std::u16string rest(commandLine);
    CommandLine result;
    result.calcType = ReadNumber(NextToken(rest));
    result.left = ReadNumber(NextToken(rest));
    result.top = ReadNumber(NextToken(rest));
    result.text = NextToken(rest);
    result.flag = ReadNumber(NextToken(rest)) != 0;
    if (result.calcType == 0) result.calcType = KeypadNumber(KeypadType::Full);
    return result;
}

// Field 1 is the keypad type as well, so a host's "2#300#400" would otherwise ask for LCID 2,
// which no language has, and every start with a command line would come up in English. Only
// a number that selects a language of its own replaces the user's default.
int32_t LcidFromCommandLine(std::u16string_view commandLine, int32_t userDefaultLcid) {
    if (commandLine.empty()) return userDefaultLcid;
    const int32_t asked = ReadNumber(commandLine);
    return IsSupportedLcid(asked) ? asked : userDefaultLcid;
}

// The program writes plain decimal text; a value edited by hand is accepted when, apart from
// surrounding blanks, tabs and line breaks, it is wholly one decimal number (sign, fraction
// and exponent allowed). Anything else ("", "abc", "12px", "&H10") is unreadable.
std::optional<int32_t> TryReadSavedNumber(const std::optional<std::u16string>& saved) {
    if (!saved) return std::nullopt;
    std::u16string_view text = *saved;
    while (!text.empty() && IsSettingBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSettingBlank(text.back())) text.remove_suffix(1);
    NumberReader reader(text, /*skipBlanks=*/false);
    const DecimalParts parts = reader.ReadDecimal();
    if (!parts.found || !reader.AtEnd()) return std::nullopt;
    return ToInt32(parts);
}

int32_t ReadSavedNumber(const std::optional<std::u16string>& saved, int32_t defaultValue) {
    return TryReadSavedNumber(saved).value_or(defaultValue);
}

}  // namespace zorva
