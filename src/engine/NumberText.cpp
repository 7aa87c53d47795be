// Number texts of the display: conversions and shortening.
#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace zorva {
namespace {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr bool UsableSeparator(char16_t c) {
    return c != 0 && !IsDigit(c) && c != u'+' && c != u'-' && c != u'E' && c != u'e' &&
           c != u' ' && c != u'\t';
}

}  // namespace

std::u16string_view LeftOf(std::u16string_view text, std::ptrdiff_t n) {
    if (n < 0) throw EngineFailure{};
    return text.substr(0, static_cast<std::size_t>(n));
}

std::u16string_view TrimSpaces(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

NumberFormat::NumberFormat(char16_t regional) : regional_(UsableSeparator(regional) ? regional : u'.') {}

void NumberFormat::AppendNumberText(double x, std::u16string& out) const {
    if (!std::isfinite(x)) throw EngineFailure{};
    if (x == 0) {  // also negative zero
        out.push_back(u'0');
        return;
    }
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    for (const char* p = buffer; p != result.ptr; ++p) {
        switch (*p) {
            case '.': out.push_back(regional_); break;
            case 'e': out.push_back(u'E'); break;
            default: out.push_back(static_cast<char16_t>(*p)); break;
        }
    }
}

std::u16string NumberFormat::NumberToText(double x) const {
    std::u16string text;
    AppendNumberText(x, text);
    return text;
}

std::optional<double> NumberFormat::TryTextToNumber(std::u16string_view text) const {
    text = TrimSpaces(text);
    // Copy into plain ASCII with '.' as the separator, checking the shape as we go.
    char ascii[64];
    std::size_t n = 0;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    std::size_t mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
        } else if (IsSeparator(c) && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
        if (n + 1 >= sizeof ascii) return std::nullopt;
        ascii[n++] = IsDigit(c) ? static_cast<char>(c) : '.';
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ascii[n++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ascii[n++] = static_cast<char>(text[i++]);
        std::size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) {
            if (n + 1 >= sizeof ascii) return std::nullopt;
            ascii[n++] = static_cast<char>(text[i]);
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(ascii, ascii + n, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is no number; too small is zero.
        const char* e = ascii;
        while (e != ascii + n && *e != 'e') ++e;
        const bool tooSmall = e != ascii + n && e + 1 != ascii + n && e[1] == '-';
        if (!tooSmall) return std::nullopt;
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != ascii + n) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double NumberFormat::TextToNumber(std::u16string_view text) const {
    if (const auto value = TryTextToNumber(text)) return *value;
    throw EngineFailure{};
}

std::u16string NumberFormat::ShortenNumberText(std::u16string_view text) const {
    auto exponentAt = text.find(u"E-");
    if (exponentAt == std::u16string_view::npos) exponentAt = text.find(u"E+");
    if (TrimSpaces(text).size() <= kNumberLineLength) return std::u16string(text);

    if (exponentAt != std::u16string_view::npos) {
        const std::u16string_view exponent = text.substr(exponentAt);
        std::u16string result(LeftOf(text, static_cast<std::ptrdiff_t>(kNumberLineLength - exponent.size())));
        result += exponent;
        return result;
    }

    // Without an exponent: cut to 12 characters, unless that would drop integer digits;
    // such a number is written in exponent form instead (1000000000000 becomes 1E+12).
    const std::size_t signLength = (!text.empty() && text[0] == u'-') ? 1 : 0;
    std::size_t integerEnd = signLength;
    while (integerEnd < text.size() && IsDigit(text[integerEnd])) ++integerEnd;
    if (integerEnd <= kNumberLineLength) return std::u16string(text.substr(0, kNumberLineLength));

    std::u16string digits;  // all significant digits, integer part first
    for (std::size_t i = signLength; i < text.size(); ++i) {
        if (IsDigit(text[i])) digits.push_back(text[i]);
    }
    while (digits.size() > 1 && digits.back() == u'0') digits.pop_back();
    std::u16string mantissa(text.substr(0, signLength));
    mantissa.push_back(digits[0]);
    if (digits.size() > 1) {
        mantissa.push_back(regional_);
        mantissa.append(digits, 1);
    }
    std::u16string exponent = u"E+";
    const std::size_t power = integerEnd - signLength - 1;
    if (power < 10) exponent.push_back(u'0');
    for (char c : std::to_string(power)) exponent.push_back(static_cast<char16_t>(c));
    std::u16string result(LeftOf(mantissa, static_cast<std::ptrdiff_t>(kNumberLineLength - exponent.size())));
    result += exponent;
    return result;
}

}  // namespace zorva
