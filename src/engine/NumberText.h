// Number texts of the display: doubles to text and back under the user's regional decimal
// separator, and the shortening of a number text to the 12 characters of the number line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

// A step of a key handler that cannot be carried out (division by zero, overflow, a text
// that is not a number, a negative length). The key dispatcher and the clear catch it.
struct EngineFailure {};

inline constexpr std::size_t kNumberLineLength = 12;

// The first n characters of a text; a negative n is a failing step.
std::u16string_view LeftOf(std::u16string_view text, std::ptrdiff_t n);

// The text with leading and trailing spaces removed.
std::u16string_view TrimSpaces(std::u16string_view text);

class NumberFormat {
public:
    // regional: the decimal separator of the user's regional settings. A separator that could
    // be mistaken for part of a number (digit, sign, exponent letter, space) is replaced by '.'.
    explicit NumberFormat(char16_t regional = u'.');

    char16_t Regional() const { return regional_; }

    // The face's own separator, also accepted when reading a number back.
    void SetFaceSeparator(char16_t face) { face_ = face; }

    // The %.15G text of x with the regional separator; 0 for negative zero. Appends to out.
    void AppendNumberText(double x, std::u16string& out) const;
    std::u16string NumberToText(double x) const;

    // Reads a number text (spaces trimmed): optional sign, digits with at most one decimal
    // separator (the regional one or the face's), optional exponent. Nothing on failure.
    std::optional<double> TryTextToNumber(std::u16string_view text) const;
    // As TryTextToNumber, but a text that is not a number is a failing step.
    double TextToNumber(std::u16string_view text) const;
    bool IsNumber(std::u16string_view text) const { return TryTextToNumber(text).has_value(); }

    // The display form of a number text: at most 12 characters, still a number.
    std::u16string ShortenNumberText(std::u16string_view text) const;
    void AppendShortenedText(std::u16string_view text, std::u16string& out) const;
    // ShortenNumberText(NumberToText(x)), appended to out without a temporary text.
    void AppendShortNumberText(double x, std::u16string& out) const;

private:
    // The longest %.15G text: sign, 15 digits, separator, "E-", three exponent digits.
    static constexpr std::size_t kMaxNumberText = 24;
    // Writes the text of a finite x into buffer and returns its length.
    std::size_t WriteNumberText(double x, char16_t (&buffer)[kMaxNumberText]) const;

    bool IsSeparator(char16_t c) const { return c == regional_ || (face_ != 0 && c == face_); }

    char16_t regional_;
    char16_t face_ = 0;
};

}  // namespace zorva
