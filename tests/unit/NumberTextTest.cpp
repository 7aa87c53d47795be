// Number texts: doubles to display text and back, and shortening to the number line.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdlib>
#include <random>
#include <string>

#include "TestSupport.h"
#include "engine/NumberText.h"

namespace zorva {
namespace {

using test::Utf8;

struct ToTextCase {
    // A finite double, or a non-finite one for the failure test.
    double value;
    // The decimal separator the NumberFormat is built with.
    char16_t regional;
    std::string_view text;
};

// Casts the separator to char for printing. That is enough for the ASCII separators these rows
// use.
void PrintTo(const ToTextCase& c, std::ostream* os) { *os << c.value << " under '" << static_cast<char>(c.regional) << "'"; }

class NumberToText : public testing::TestWithParam<ToTextCase> {};

// Builds a NumberFormat with the row's regional separator and compares its output as UTF-8.
TEST_P(NumberToText, WritesFifteenSignificantDigits) {
    const NumberFormat format(GetParam().regional);
    EXPECT_EQ(Utf8(format.NumberToText(GetParam().value)), GetParam().text);
}

// Values round to 15 significant digits, so 2/3 ends in 667 and 0.1 + 0.2 prints 0.3.
// 999999999999999 stays plain, but 1e15 needs 16 digits and goes to exponent form. 0.0001 stays
// plain while 0.00001 becomes 1E-05. Exponents carry a sign and at least two digits.
INSTANTIATE_TEST_SUITE_P(Table, NumberToText, testing::Values(
    ToTextCase{2.0 / 3, u'.', "0.666666666666667"},
    ToTextCase{-2.0 / 3, u'.', "-0.666666666666667"},
    ToTextCase{0.1 + 0.2, u'.', "0.3"},
    ToTextCase{1e15, u'.', "1E+15"},
    ToTextCase{999999999999999, u'.', "999999999999999"},
    ToTextCase{1234567890123456, u'.', "1.23456789012346E+15"},
    ToTextCase{1.5, u',', "1,5"},
    ToTextCase{0.25, u',', "0,25"},
    ToTextCase{0.0001, u'.', "0.0001"},
    ToTextCase{0.00001, u'.', "1E-05"},
    ToTextCase{1.5e-7, u'.', "1.5E-07"},
    ToTextCase{1.5e-7, u',', "1,5E-07"},
    ToTextCase{1e100, u'.', "1E+100"},
    ToTextCase{-1e-100, u'.', "-1E-100"},
    ToTextCase{1000000000000, u'.', "1000000000000"},
    ToTextCase{12.5, u'.', "12.5"},
    ToTextCase{100, u'.', "100"},
    ToTextCase{0, u'.', "0"},
    ToTextCase{-0.0, u'.', "0"},  // negative zero shows as 0
    ToTextCase{std::numeric_limits<double>::max(), u'.', "1.79769313486232E+308"},
    ToTextCase{std::numeric_limits<double>::denorm_min(), u'.', "4.94065645841247E-324"}));

// A default-constructed format throws EngineFailure on infinity and NaN instead of producing text.
TEST(NumberToText, NonFiniteValueIsAFailingStep) {
    const NumberFormat format;
    EXPECT_THROW(format.NumberToText(std::numeric_limits<double>::infinity()), EngineFailure);
    EXPECT_THROW(format.NumberToText(std::numeric_limits<double>::quiet_NaN()), EngineFailure);
}

struct ToNumberCase {
    std::u16string_view text;
    char16_t regional;
    char16_t face;  // the calculator's own separator, 0 before the face set-up
    // nullopt when the text must be refused.
    std::optional<double> value;
};

void PrintTo(const ToNumberCase& c, std::ostream* os) {
    *os << "\"" << Utf8(c.text) << "\" under regional '" << static_cast<char>(c.regional) << "', face '"
        << static_cast<char>(c.face ? c.face : u'-') << "'";
}

class TextToNumber : public testing::TestWithParam<ToNumberCase> {};

// SetFaceSeparator is applied before reading. TryTextToNumber and TextToNumber must agree: the
// same value on success, and EngineFailure from TextToNumber wherever Try returns nullopt.
TEST_P(TextToNumber, ReadsNumbersAndRefusesTheRest) {
    NumberFormat format(GetParam().regional);
    format.SetFaceSeparator(GetParam().face);
    const std::optional<double> value = format.TryTextToNumber(GetParam().text);
    ASSERT_EQ(value.has_value(), GetParam().value.has_value());
    if (value) {
        EXPECT_EQ(*value, *GetParam().value);
        EXPECT_EQ(format.TextToNumber(GetParam().text), *value);
    } else {
        EXPECT_THROW(format.TextToNumber(GetParam().text), EngineFailure);
    }
}

constexpr std::optional<double> kNotANumber = std::nullopt;

// Surrounding spaces and one leading sign are allowed, and a trailing separator as in "5." reads
// as 5. An exponent needs digits after E or after its sign. A face separator of 0 leaves only the
// regional one, so "1,5" under '.' fails. Text beyond the largest double is refused rather than
// read as infinity.
INSTANTIATE_TEST_SUITE_P(Table, TextToNumber, testing::Values(
    ToNumberCase{u"12", u'.', u'.', 12},
    ToNumberCase{u"  12  ", u'.', u'.', 12},
    ToNumberCase{u"-5", u'.', u'.', -5},
    ToNumberCase{u"+5", u'.', u'.', 5},
    ToNumberCase{u"1.5", u'.', u'.', 1.5},
    ToNumberCase{u"5.", u'.', u'.', 5},
    ToNumberCase{u"0.6666666666", u'.', u'.', 0.6666666666},
    ToNumberCase{u"1E+12", u'.', u'.', 1e12},
    ToNumberCase{u"1.234567E+20", u'.', u'.', 1.234567e20},
    ToNumberCase{u"-1.23456E+100", u'.', u'.', -1.23456e100},
    ToNumberCase{u"3.333333E-06", u'.', u'.', 3.333333e-06},
    ToNumberCase{u"-1E-0", u'.', u'.', -1},
    ToNumberCase{u"1,5", u',', u',', 1.5},
    ToNumberCase{u"-0,25", u',', u',', -0.25},
    ToNumberCase{u"1,5E-07", u',', u',', 1.5e-7},
    // The face's separator is read as well as the region's, one separator per number.
    ToNumberCase{u"1.5", u',', u'.', 1.5},
    ToNumberCase{u"2,5", u',', u'.', 2.5},
    ToNumberCase{u"1,5", u'.', u',', 1.5},
    ToNumberCase{u"1.5,", u',', u'.', kNotANumber},
    ToNumberCase{u"1,5.", u',', u'.', kNotANumber},
    ToNumberCase{u"1,5", u'.', u'.', kNotANumber},
    ToNumberCase{u"1.5", u',', u',', kNotANumber},
    ToNumberCase{u"1,5", u'.', 0, kNotANumber},
    ToNumberCase{u"1.5.", u'.', u'.', kNotANumber},
    ToNumberCase{u"", u'.', u'.', kNotANumber},
    ToNumberCase{u"   ", u'.', u'.', kNotANumber},
    ToNumberCase{u"-", u'.', u'.', kNotANumber},
    ToNumberCase{u".", u'.', u'.', kNotANumber},
    ToNumberCase{u"-.", u'.', u'.', kNotANumber},
    ToNumberCase{u"1E", u'.', u'.', kNotANumber},
    ToNumberCase{u"1E-", u'.', u'.', kNotANumber},
    ToNumberCase{u"-1E-", u'.', u'.', kNotANumber},
    ToNumberCase{u"E5", u'.', u'.', kNotANumber},
    ToNumberCase{u"1 5", u'.', u'.', kNotANumber},
    ToNumberCase{u"--5", u'.', u'.', kNotANumber},
    ToNumberCase{u"5-", u'.', u'.', kNotANumber},
    ToNumberCase{u"1E+400", u'.', u'.', kNotANumber},  // beyond the largest double
    ToNumberCase{u"12a", u'.', u'.', kNotANumber},
    ToNumberCase{u"\u00F7", u'.', u'.', kNotANumber},
    ToNumberCase{u"\uFF11", u'.', u'.', kNotANumber}));  // a full-width digit is no digit

// Number texts longer than any the display writes are read in full, whatever their length.
TEST(TextToNumber, ReadsLongTexts) {
    const NumberFormat format;
    // Lengths either side of 64 digits, each followed by no exponent, a signed exponent or an
    // unsigned one ("E5" is accepted). The result must match strtod on the same ASCII text.
    for (std::size_t digits : {10u, 62u, 63u, 64u, 65u, 200u}) {
        for (std::string_view exponent : {"", "E+5", "E-5", "E5"}) {
            std::string ascii(digits, '1');
            ascii += exponent;
            const std::u16string text(ascii.begin(), ascii.end());
            const std::optional<double> value = format.TryTextToNumber(text);
            ASSERT_TRUE(value.has_value()) << ascii;
            EXPECT_DOUBLE_EQ(*value, std::strtod(ascii.c_str(), nullptr)) << ascii;
        }
    }
    // Eighty zeros after the separator, then a 1, must still read as 1e-81 rather than losing the
    // digit.
    std::u16string tiny = u"0.";
    tiny.append(80, u'0');
    tiny += u"1";
    EXPECT_DOUBLE_EQ(format.TextToNumber(tiny), 1e-81);
    // A long valid mantissa does not carry a bad tail through: a dangling "E+" and a stray letter
    // are both refused.
    EXPECT_FALSE(format.IsNumber(std::u16string(100, u'1') + u"E+"));
    EXPECT_FALSE(format.IsNumber(std::u16string(100, u'1') + u"x"));
}

struct ShortenCase {
    std::string_view text;
    std::string_view shortened;
};

void PrintTo(const ShortenCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }

class ShortenNumberText : public testing::TestWithParam<ShortenCase> {};

std::u16string Utf16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Shortens with a default-constructed format, using '.' as in these rows.
TEST_P(ShortenNumberText, FitsTheNumberLine) {
    const NumberFormat format;
    const std::u16string shortened = format.ShortenNumberText(Utf16(GetParam().text));
    EXPECT_EQ(Utf8(shortened), GetParam().shortened);
}

// The number line holds 12 characters. Plain texts are cut, so "999999999999.5" loses ".5" and
// "12345678901.5" keeps its separator. Exponent texts cut the mantissa to leave room: a sign costs
// one digit and a three-digit exponent another. Integer parts too long for the line switch to
// exponent form: 1000000000000 becomes "1E+12", while 1000000000001 keeps "1.000000".
INSTANTIATE_TEST_SUITE_P(Table, ShortenNumberText, testing::Values(
    ShortenCase{"0", "0"},
    ShortenCase{"123456789012", "123456789012"},
    ShortenCase{"-12345678901", "-12345678901"},
    ShortenCase{"1E+20", "1E+20"},
    ShortenCase{"1.5E-07", "1.5E-07"},
    ShortenCase{"1.23456789012346E+15", "1.234567E+15"},
    ShortenCase{"-1.23456789012346E+15", "-1.23456E+15"},
    ShortenCase{"1.23456789012346E+100", "1.23456E+100"},
    ShortenCase{"1.23456789012346E+20", "1.234567E+20"},
    ShortenCase{"0.666666666666667", "0.6666666666"},  // cut, not rounded
    ShortenCase{"-0.666666666666667", "-0.666666666"},
    ShortenCase{"999999999999.5", "999999999999"},
    ShortenCase{"12345678901.5", "12345678901."},
    ShortenCase{"-99999999999.5", "-99999999999"},
    // Integer parts beyond the line: exponent form, mantissa cut like other exponent texts.
    ShortenCase{"1000000000000", "1E+12"},
    ShortenCase{"-100000000000", "-1E+11"},
    ShortenCase{"-999999999999", "-9.99999E+11"},
    ShortenCase{"1999999999998", "1.999999E+12"},
    ShortenCase{"1000000000001", "1.000000E+12"},
    ShortenCase{"123456789012000", "1.234567E+14"},
    ShortenCase{"999999999999999", "9.999999E+14"},
    ShortenCase{"1234567890123.5", "1.234567E+12"},
    ShortenCase{"-999999999999.5", "-9.99999E+11"}));

// The ',' separator survives shortening, including where a plain text is converted to exponent
// form.
TEST(ShortenNumberText, KeepsTheRegionalSeparator) {
    const NumberFormat format(u',');
    EXPECT_EQ(Utf8(format.ShortenNumberText(u"0,666666666666667")), "0,6666666666");
    EXPECT_EQ(Utf8(format.ShortenNumberText(u"1,23456789012346E+15")), "1,234567E+15");
    EXPECT_EQ(Utf8(format.ShortenNumberText(u"1234567890123,5")), "1,234567E+12");
}

// Every result the engine can produce fits the number line and reads back as a number.
TEST(ShortenNumberText, AnyNumberTextFitsAndStaysANumber) {
    // A fixed seed makes every failing value reproducible.
    std::mt19937_64 random(12345);
    std::uniform_int_distribution<uint64_t> bits;
    for (char16_t regional : {u'.', u','}) {
        const NumberFormat format(regional);
        // Non-finite bit patterns are skipped, since NumberToText throws on them.
        const auto check = [&](double x) {
            if (!std::isfinite(x)) return;
            const std::u16string shortened = format.ShortenNumberText(format.NumberToText(x));
            ASSERT_LE(shortened.size(), 12u) << x;
            ASSERT_TRUE(format.IsNumber(shortened)) << x << " -> " << Utf8(shortened);
        };
        // Exponents from -330 to 310 run through subnormals, underflow to zero and overflow to
        // infinity, for five mantissas of both signs.
        for (int exponent = -330; exponent <= 310; ++exponent) {
            for (double mantissa : {1.0, 1.5, 9.99999999999999, 1.23456789012345, 5.0000000000001}) {
                check(mantissa * std::pow(10.0, exponent));
                check(-mantissa * std::pow(10.0, exponent));
            }
        }
        // 200000 random bit patterns per separator reach values the sweep above misses.
        for (int i = 0; i < 200000; ++i) {
            check(std::bit_cast<double>(bits(random)));
        }
    }
}

// The engine stages result texts by appending; the result must be the shortened text.
TEST(ShortenNumberText, AppendedShortTextMatchesShorteningTheFullText) {
    std::mt19937_64 random(777);
    std::uniform_int_distribution<uint64_t> bits;
    for (char16_t regional : {u'.', u','}) {
        const NumberFormat format(regional);
        for (int i = 0; i < 100000; ++i) {
            // The first 2000 values are 1 to 7 times 2 raised to i / 2 - 500, alternating in sign.
            // The rest are random bit patterns.
            const double x = i < 2000 ? std::ldexp(1.0 + i % 7, i / 2 - 500) * (i % 2 ? -1 : 1)
                                      : std::bit_cast<double>(bits(random));
            if (!std::isfinite(x)) continue;
            // The "12 + " prefix must stay untouched, with only the shortened number appended
            // after it.
            std::u16string out = u"12 + ";
            format.AppendShortNumberText(x, out);
            ASSERT_EQ(Utf8(out), "12 + " + Utf8(format.ShortenNumberText(format.NumberToText(x)))) << x;
        }
    }
}

// A length past the end returns the whole text and 0 returns empty. A negative length throws
// EngineFailure.
TEST(LeftOf, NegativeLengthIsAFailingStep) {
    EXPECT_EQ(LeftOf(u"12345", 2), u"12");
    EXPECT_EQ(LeftOf(u"12345", 0), u"");
    EXPECT_EQ(LeftOf(u"12", 5), u"12");
    EXPECT_THROW(LeftOf(u"12", -1), EngineFailure);
}

// Only the ends are trimmed: inner spaces stay, and all-space or empty input gives empty.
TEST(TrimSpaces, RemovesLeadingAndTrailingSpacesOnly) {
    EXPECT_EQ(TrimSpaces(u"  1 + 2  "), u"1 + 2");
    EXPECT_EQ(TrimSpaces(u"   "), u"");
    EXPECT_EQ(TrimSpaces(u""), u"");
}

}  // namespace
}  // namespace zorva
