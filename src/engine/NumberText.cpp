// Number texts of the display: conversions and shortening.
#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace zorva {
namespace {

// Only the ASCII digits '0' to '9' count, so digits of other scripts end a number text and make
// TryTextToNumber reject it.
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Rejects every character that TryTextToNumber's shape check would read as part of the number
// itself (a digit, a sign, an exponent letter), spaces and tabs, and the NUL character, which
// IsSeparator treats as "no face separator".
constexpr bool UsableSeparator(char16_t c) {
    return c != 0 && !IsDigit(c) && c != u'+' && c != u'-' && c != u'E' && c != u'e' &&
           c != u' ' && c != u'\t';
}

}  // namespace

// substr clamps the count, so an n longer than the text gives the whole text. A negative n is what
// AppendShortenedText produces when an exponent is longer than the 12-character line.
std::u16string_view LeftOf(std::u16string_view text, std::ptrdiff_t n) {
    if (n < 0) throw EngineFailure{};
    return text.substr(0, static_cast<std::size_t>(n));
}

// Only U+0020 is trimmed; tabs stay. An empty or all-space text gives an empty view, for example "
// 12 " gives "12" and "   " gives "".
std::u16string_view TrimSpaces(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

// A comma is kept as it is; 0, a digit, '+', '-', 'E', 'e', a space or a tab falls back to '.'.
NumberFormat::NumberFormat(char16_t regional) : regional_(UsableSeparator(regional) ? regional : u'.') {}

// std::to_chars with general format and precision 15 follows printf's %.15g. It drops trailing
// zeros and switches to exponent form below 1E-4 or from 1E15 on, with at least two exponent
// digits. For example 0.1 + 0.2 gives "0.3", 0.00001 gives "1e-05" and 1e15 gives "1e+15".
std::size_t NumberFormat::WriteNumberText(double x, char16_t (&buffer)[kMaxNumberText]) const {
    if (!std::isfinite(x)) throw EngineFailure{};
    // to_chars would write "-0" for negative zero; returning early keeps the sign off the display.
    if (x == 0) {  // also negative zero
        buffer[0] = u'0';
        return 1;
    }
    // The longest output, such as "-1.23456789012345e-308", is 22 characters, which is within
    // kMaxNumberText.
    char ascii[kMaxNumberText];
    const auto result = std::to_chars(ascii, ascii + sizeof ascii, x, std::chars_format::general, 15);
    std::size_t n = 0;
    for (const char* p = ascii; p != result.ptr; ++p) {
        switch (*p) {
            // The '.' that to_chars always writes is swapped for the user's separator, and 'e'
            // becomes the 'E' the display shows, so "1e-05" becomes "1E-05".
            case '.': buffer[n++] = regional_; break;
            case 'e': buffer[n++] = u'E'; break;
            default: buffer[n++] = static_cast<char16_t>(*p); break;
        }
    }
    return n;
}

// No terminator is written; exactly the returned length is appended.
void NumberFormat::AppendNumberText(double x, std::u16string& out) const {
    char16_t buffer[kMaxNumberText];
    out.append(buffer, WriteNumberText(x, buffer));
}

// The unshortened text lives only in the stack buffer before AppendShortenedText copies the kept
// characters into out.
void NumberFormat::AppendShortNumberText(double x, std::u16string& out) const {
    char16_t buffer[kMaxNumberText];
    AppendShortenedText(std::u16string_view(buffer, WriteNumberText(x, buffer)), out);
}

std::u16string NumberFormat::NumberToText(double x) const {
    std::u16string text;
    AppendNumberText(x, text);
    return text;
}

// The text is rebuilt as ASCII because std::from_chars accepts neither a UTF-16 text, a comma
// separator nor a leading '+'.
std::optional<double> NumberFormat::TryTextToNumber(std::u16string_view text) const {
    text = TrimSpaces(text);
    // Copy into plain ASCII with '.' as the separator, checking the shape as we go. Every
    // character written stands for one character read, so the copy is never longer than the
    // text; the display's short texts fit the stack buffer.
    char stackBuffer[64];
    // The heap buffer is only used for trimmed texts longer than 64 characters.
    std::string longBuffer;
    char* ascii = stackBuffer;
    if (text.size() > sizeof stackBuffer) {
        longBuffer.resize(text.size());
        ascii = longBuffer.data();
    }
    std::size_t n = 0;
    std::size_t i = 0;
    bool negative = false;
    // The sign is consumed here and never copied, because from_chars rejects a leading '+'. It is
    // applied at the end, so "-0" reads as negative zero, which WriteNumberText writes back as
    // "0".
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    std::size_t mantissaDigits = 0;
    bool separatorSeen = false;
    // Digits and a first separator (the regional one or the face's) are copied; a second separator
    // or any other character ends the loop. With regional ',' and face '.', both "1,5" and "1.5"
    // read as 1.5, while "1,5,2" stops at the second comma and is then rejected.
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
        } else if (IsSeparator(c) && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
        // Whichever separator was read, '.' is written, since from_chars only knows the C locale's
        // point.
        ascii[n++] = IsDigit(c) ? static_cast<char>(c) : '.';
    }
    // A mantissa needs at least one digit: ".5" and "5." are accepted, but ",", "-" and "E5" are
    // not.
    if (mantissaDigits == 0) return std::nullopt;
    // After the mantissa, only an 'E' or 'e' may follow. Its sign is copied, since from_chars
    // accepts a sign after the exponent letter, and at least one exponent digit is required, so
    // "1E" and "1E+" fail.
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ascii[n++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ascii[n++] = static_cast<char>(text[i++]);
        std::size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) ascii[n++] = static_cast<char>(text[i]);
        if (exponentDigits == 0) return std::nullopt;
    }
    // Anything left over, such as an inner space, a letter or a second separator, makes the whole
    // text not a number.
    if (i != text.size()) return std::nullopt;

    double value = 0;
    // The shape has already been checked, so this call mostly decides the range; parsing the whole
    // copy is still verified below.
    const auto result = std::from_chars(ascii, ascii + n, value, std::chars_format::general);
    // When the value is out of range, std::from_chars leaves the value unchanged. The exponent's
    // sign decides the outcome: the code scans to the 'e' and looks at the next character. "1E400"
    // gives nothing, while "1E-400" gives 0.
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

// This is the throwing form of TryTextToNumber, for steps where a text that is not a number must
// abort the key handler.
double NumberFormat::TextToNumber(std::u16string_view text) const {
    if (const auto value = TryTextToNumber(text)) return *value;
    throw EngineFailure{};
}

// This builds the display form in a fresh string through AppendShortenedText.
std::u16string NumberFormat::ShortenNumberText(std::u16string_view text) const {
    std::u16string result;
    AppendShortenedText(text, result);
    return result;
}

// There are three cases: a text that already fits, a text with an exponent whose mantissa is cut,
// and a fixed-point text that is either cut after 12 characters or rewritten in exponent form.
void NumberFormat::AppendShortenedText(std::u16string_view text, std::u16string& out) const {
    // "E-" is looked for first and "E+" second; a text from WriteNumberText holds at most one
    // exponent.
    auto exponentAt = text.find(u"E-");
    if (exponentAt == std::u16string_view::npos) exponentAt = text.find(u"E+");
    // Length is judged on the trimmed text, but the untrimmed text is appended, spaces included.
    if (TrimSpaces(text).size() <= kNumberLineLength) {
        out.append(text);
        return;
    }

    // The mantissa keeps 12 minus the exponent's length characters, truncated and not rounded. For
    // example, "1.23456789012345E-100" has the exponent "E-100" (5 characters), so LeftOf(text, 7)
    // gives "1.23456", and the result is "1.23456E-100".
    if (exponentAt != std::u16string_view::npos) {
        const std::u16string_view exponent = text.substr(exponentAt);
        out.append(LeftOf(text, static_cast<std::ptrdiff_t>(kNumberLineLength) -
                                    static_cast<std::ptrdiff_t>(exponent.size())));
        out.append(exponent);
        return;
    }

    // Without an exponent: cut to 12 characters, unless that would drop integer digits;
    // such a number is written in exponent form instead (1000000000000 becomes 1E+12).
    const std::size_t signLength = (!text.empty() && text[0] == u'-') ? 1 : 0;
    // integerEnd counts the sign as well, so the comparison is in display characters. For example,
    // "3.14159265358979" has integerEnd 1 and is cut to "3.1415926535".
    std::size_t integerEnd = signLength;
    while (integerEnd < text.size() && IsDigit(text[integerEnd])) ++integerEnd;
    // A text whose sign and integer digits fit in 12 characters loses only fraction digits when it
    // is cut.
    if (integerEnd <= kNumberLineLength) {
        out.append(text.substr(0, kNumberLineLength));
        return;
    }

    // Exponent: "E+" and at least two digits of the power of the first digit.
    char power[24];
    // The power is the number of integer digits minus one. For example, "123456789012345" has
    // integerEnd 15, which gives power 14 and the exponent "E+14".
    const auto powerEnd = std::to_chars(power, power + sizeof power, integerEnd - signLength - 1).ptr;
    char16_t exponent[28] = {u'E', u'+'};
    std::size_t exponentLength = 2;
    // The power is padded to at least two digits, as in the exponents that to_chars itself writes.
    if (powerEnd - power < 2) exponent[exponentLength++] = u'0';
    for (const char* p = power; p != powerEnd; ++p) exponent[exponentLength++] = static_cast<char16_t>(*p);

    // Mantissa: the first digit, then the separator and the further digits up to the last
    // non-zero one, all cut to the room the exponent leaves.
    std::size_t lastSignificant = signLength;
    // The scan covers both integer and fraction digits, and the separator is skipped. Trailing
    // zeros, such as the twelve after the 1 of "1000000000000", are dropped.
    for (std::size_t i = signLength + 1; i < text.size(); ++i) {
        if (IsDigit(text[i]) && text[i] != u'0') lastSignificant = i;
    }
    // The room left for the sign and the mantissa is, for example, 12 − 4 = 8 when the exponent is
    // "E+14".
    const std::ptrdiff_t room = static_cast<std::ptrdiff_t>(kNumberLineLength) - static_cast<std::ptrdiff_t>(exponentLength);
    if (room < 0) throw EngineFailure{};
    const std::size_t start = out.size();
    // Characters beyond the room are dropped silently, while the exponent appended afterwards is
    // always whole. "123456789012345" becomes "1.234567" followed by "E+14", which is 12
    // characters.
    const auto put = [&](char16_t c) {
        if (out.size() - start < static_cast<std::size_t>(room)) out.push_back(c);
    };
    // The minus sign takes one character of the room.
    if (signLength) put(u'-');
    put(text[signLength]);
    if (lastSignificant > signLength) {
        // A separator is written only when a non-zero digit follows the first one. The text's own
        // separator is skipped by the digit test below, so the fraction digits run straight on
        // after the integer ones.
        put(regional_);
        for (std::size_t i = signLength + 1; i <= lastSignificant; ++i) {
            if (IsDigit(text[i])) put(text[i]);
        }
    }
    out.append(exponent, exponentLength);
}

}  // namespace zorva
