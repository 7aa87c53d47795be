// Command-line fields, reading fields and saved values as numbers, the LCID a start asks
// for, and the one rule for keypad types.
#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <optional>
#include <string>

#include "TestSupport.h"
#include "app/CommandLine.h"

namespace zorva {
namespace {

using test::Utf8;

// The bounds that out-of-range input clamps to: ReadNumber, SplitCommandLine and ReadSavedNumber
// give kMax or kMin instead of wrapping, as the rows below expect.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// ---- NextToken ----

struct TokenCase {
    // The string NextToken is given; field is what it should return and rest is what should be
    // left in the string afterwards.
    std::u16string_view text;
    std::u16string_view field;
    std::u16string_view rest;
};

void PrintTo(const TokenCase& c, std::ostream* os) { *os << "\"" << test::Utf8(c.text) << "\""; }

class NextTokenSplits : public testing::TestWithParam<TokenCase> {};

// NextToken shortens its argument in place, so the view is copied into a mutable string first, and
// both the returned field and the shortened text are checked.
TEST_P(NextTokenSplits, TakesTheFieldOffTheFront) {
    std::u16string text(GetParam().text);
    const std::u16string field = NextToken(text);
    EXPECT_EQ(Utf8(field), Utf8(GetParam().field));
    EXPECT_EQ(Utf8(text), Utf8(GetParam().rest));
}

// Only the first "#" is taken off with the field: "a##b" gives "a" and leaves "#b". Text with no
// "#" is returned whole and leaves the string empty.
INSTANTIATE_TEST_SUITE_P(Table, NextTokenSplits, testing::Values(
    TokenCase{u"a#b", u"a", u"b"},
    TokenCase{u"2#300#400", u"2", u"300#400"},
    TokenCase{u"abc", u"abc", u""},
    TokenCase{u"", u"", u""},
    TokenCase{u"#x", u"", u"x"},
    TokenCase{u"a#", u"a", u""},
    TokenCase{u"a##b", u"a", u"#b"},
    TokenCase{u" a #b", u" a ", u"b"}));  // nothing is trimmed

// ---- ReadNumber ----

struct NumberCase {
    std::u16string_view field;
    int32_t number;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << Utf8(c.field) << '"'; }

class ReadNumberReads : public testing::TestWithParam<NumberCase> {};

// ReadNumber reads a leading number and stops at the first character it cannot use: "12abc" is 12,
// and "abc" or an empty field is 0.
TEST_P(ReadNumberReads, AsTheCommandLineDoes) { EXPECT_EQ(ReadNumber(GetParam().field), GetParam().number); }

INSTANTIATE_TEST_SUITE_P(Plain, ReadNumberReads, testing::Values(
    NumberCase{u"", 0},
    NumberCase{u"5", 5},
    NumberCase{u"+7", 7},
    NumberCase{u"-42", -42},
    NumberCase{u"0000000000000000000000000042", 42},
    NumberCase{u"12abc", 12},
    NumberCase{u"abc", 0},
    NumberCase{u"2#300", 2},     // "#" ends the number
    NumberCase{u"1,5", 1},       // "," is no decimal point, whatever the locale
    NumberCase{u"1.2.3", 1},
    NumberCase{u"-", 0},
    NumberCase{u"--7", 0},
    NumberCase{u".", 0},
    NumberCase{u"\uFF11", 0}));  // a full-width digit is another character

// Spaces, tabs and newlines are skipped anywhere, even between sign and digits, so "\t-\n4\t2"
// reads -42 and "1 . 5" reads 1.5, which rounds to 2. A carriage return is not skipped: it ends
// the number.
INSTANTIATE_TEST_SUITE_P(Blanks, ReadNumberReads, testing::Values(
    NumberCase{u" 2 ", 2},
    NumberCase{u"1 2 3", 123},
    NumberCase{u"\t-\n4\t2", -42},
    NumberCase{u"1 . 5", 2},
    NumberCase{u"1 E 3", 1000},
    NumberCase{u"\r5", 0},       // carriage return is not skipped
    NumberCase{u"5\r9", 5},
    NumberCase{u" \t\n", 0}));

// The fraction rounds half to even. So 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while anything
// past a half rounds away from zero, as .51 gives 1.
INSTANTIATE_TEST_SUITE_P(HalvesToEven, ReadNumberReads, testing::Values(
    NumberCase{u"1.5", 2},
    NumberCase{u"2.5", 2},
    NumberCase{u"3.5", 4},
    NumberCase{u"-2.5", -2},
    NumberCase{u"-1.5", -2},
    NumberCase{u"0.5", 0},
    NumberCase{u".5", 0},
    NumberCase{u".51", 1},
    NumberCase{u"2.4999", 2},
    NumberCase{u"-0.4", 0}));

// The exponent is applied before rounding, so 15E-1 is 1.5, which rounds to 2, and 25E-1 is 2.5,
// which rounds to 2. An E with no digits after it is dropped, and a point in the exponent ends it:
// "1E3.5" is 1000.
INSTANTIATE_TEST_SUITE_P(Exponent, ReadNumberReads, testing::Values(
    NumberCase{u"1E3", 1000},
    NumberCase{u"1e3", 1000},
    NumberCase{u"1E+3", 1000},
    NumberCase{u"15E-1", 2},
    NumberCase{u"25E-1", 2},
    NumberCase{u"2.5E-1", 0},
    NumberCase{u"1E", 1},
    NumberCase{u"1E+", 1},
    NumberCase{u"1E3.5", 1000},
    NumberCase{u"E5", 0},
    NumberCase{u"0.000000000000000000000000001E27", 1}));

// &H reads hex and &O reads octal, in either case and with blanks skipped. The first digit outside
// the base ends the number, a sign before the "&" gives 0, and large values clamp rather than turn
// negative: &H80000000 is 2147483648, which becomes kMax.
INSTANTIATE_TEST_SUITE_P(Prefixed, ReadNumberReads, testing::Values(
    NumberCase{u"&H1F", 31},
    NumberCase{u"&h1f", 31},
    NumberCase{u" & H 1 F ", 31},
    NumberCase{u"&H409#5", 1033},
    NumberCase{u"&O17", 15},
    NumberCase{u"&o17", 15},
    NumberCase{u"&O8", 0},
    NumberCase{u"&O178", 15},
    NumberCase{u"&H", 0},
    NumberCase{u"&", 0},
    NumberCase{u"&Z1", 0},
    NumberCase{u"-&H1F", 0},
    NumberCase{u"&H7FFFFFFF", kMax},
    NumberCase{u"&H80000000", kMax},   // read as a non-negative number, then clamped
    NumberCase{u"&HFFFFFFFFFFFFFFFFFFFFFFFF", kMax},
    NumberCase{u"&O7777777777777777777777777", kMax}));

// Clamping comes after rounding: 2147483647.5 would round up past the range and stays kMax.
// Exponents far past any double's range still clamp, and 1E-400 underflows to 0.
INSTANTIATE_TEST_SUITE_P(OutOfRangeClamps, ReadNumberReads, testing::Values(
    NumberCase{u"2147483647", kMax},
    NumberCase{u"2147483647.4", kMax},
    NumberCase{u"2147483647.5", kMax},
    NumberCase{u"2147483648", kMax},
    NumberCase{u"-2147483648", kMin},
    NumberCase{u"-2147483648.5", kMin},
    NumberCase{u"-2147483649", kMin},
    NumberCase{u"99999999999999999999999999", kMax},
    NumberCase{u"-1E400", kMin},
    NumberCase{u"1E999999999999999999999", kMax},
    NumberCase{u"1E-400", 0},
    NumberCase{u"1E-999999999999999999999", 0},
    NumberCase{u"0E999999999", 0}));

// Inputs a million characters long must still give a clamped or exact result. A seven followed by
// a million zeros, with the exponent -1000000, is exactly 7, so the digit count and the exponent
// have to cancel.
TEST(ReadNumberHuge, LongDigitRunsStillRead) {
    EXPECT_EQ(ReadNumber(std::u16string(1'000'000, u'9')), kMax);
    EXPECT_EQ(ReadNumber(u"-" + std::u16string(1'000'000, u'9')), kMin);
    EXPECT_EQ(ReadNumber(u"0." + std::u16string(1'000'000, u'0') + u"1"), 0);
    EXPECT_EQ(ReadNumber(u"7" + std::u16string(1'000'000, u'0') + u"E-1000000"), 7);
    EXPECT_EQ(ReadNumber(std::u16string(1'000'000, u' ') + u"3"), 3);
}

// ---- SplitCommandLine ----

struct SplitCase {
    // The expected values of the five "#"-separated fields: keypad type, left, top, text, flag.
    std::u16string_view commandLine;
    int32_t calcType;
    int32_t left;
    int32_t top;
    std::u16string_view text;
    bool flag;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << Utf8(c.commandLine) << '"'; }

class SplitCommandLineFields : public testing::TestWithParam<SplitCase> {};

// Each field goes through NextToken in turn. Fields 1 to 3 are read by ReadNumber, field 4 is kept
// as it stands, and field 5 is a flag that is true when its number is nonzero.
TEST_P(SplitCommandLineFields, GivesTheFiveFields) {
    const SplitCase& c = GetParam();
    const CommandLine line = SplitCommandLine(c.commandLine);
    EXPECT_EQ(line.calcType, c.calcType);
    EXPECT_EQ(line.left, c.left);
    EXPECT_EQ(line.top, c.top);
    EXPECT_EQ(Utf8(line.text), Utf8(c.text));
    EXPECT_EQ(line.flag, c.flag);
}

// Keypad type 0 becomes 1, while other values such as 1036 or 3 are kept and only later mapped by
// KeypadTypeFromNumber. "1.5" rounds to 2, and "-1" in the flag field counts as true.
INSTANTIATE_TEST_SUITE_P(Table, SplitCommandLineFields, testing::Values(
    SplitCase{u"", 1, 0, 0, u"", false},
    SplitCase{u"#1200#900", 1, 1200, 900, u"", false},   // empty field 1 reads 0, becomes 1
    SplitCase{u"2#300#400", 2, 300, 400, u"", false},
    SplitCase{u"2", 2, 0, 0, u"", false},
    SplitCase{u"1.5#0#0", 2, 0, 0, u"", false},
    SplitCase{u" 2 #100#100", 2, 100, 100, u"", false},
    SplitCase{u"1#100#100#anything#1#more", 1, 100, 100, u"anything", true},
    SplitCase{u"0#5", 1, 5, 0, u"", false},
    SplitCase{u"#####", 1, 0, 0, u"", false},
    SplitCase{u"1036", 1036, 0, 0, u"", false},          // read by KeypadTypeFromNumber
    SplitCase{u"3#-50#-60", 3, -50, -60, u"", false},
    SplitCase{u"1#2#3# a b #-1", 1, 2, 3, u" a b ", true},
    SplitCase{u"1#2#3#x#0.4", 1, 2, 3, u"x", false},     // the flag's number rounds to 0
    SplitCase{u"1#2#3#x#0.6", 1, 2, 3, u"x", true},
    SplitCase{u"1#2#3#x#abc", 1, 2, 3, u"x", false},
    SplitCase{u"x#y#z", 1, 0, 0, u"", false},
    SplitCase{u"1#99999999999#-99999999999", 1, kMax, kMin, u"", false}));

// ---- LcidFromCommandLine (a number in field 1 counts as an LCID only if it is supported) ----

struct LcidCase {
    // The LCID the machine's user has as default, which is returned when field 1 names no
    // supported LCID.
    std::u16string_view commandLine;
    int32_t userDefault;
    int32_t lcid;
};

void PrintTo(const LcidCase& c, std::ostream* os) { *os << '"' << Utf8(c.commandLine) << '"'; }

class LcidFromCommandLineChooses : public testing::TestWithParam<LcidCase> {};

TEST_P(LcidFromCommandLineChooses, TheAskedOrTheUsersLcid) {
    EXPECT_EQ(LcidFromCommandLine(GetParam().commandLine, GetParam().userDefault), GetParam().lcid);
}

// Field 1 is read by ReadNumber, so "1033.4" and "&H409" both name 1033. The result is kept only
// if a language lists it: 1050, 2 and 99999 fall back to the user's default.
INSTANTIATE_TEST_SUITE_P(Table, LcidFromCommandLineChooses, testing::Values(
    LcidCase{u"", 1031, 1031},
    LcidCase{u"#1200#900", 1031, 1031},
    LcidCase{u"2#300#400", 1036, 1036},     // keypad type 2 is no LCID: the user's language
    LcidCase{u"1#100#100", 1036, 1036},
    LcidCase{u"2", 1031, 1031},
    LcidCase{u"1.5#0#0", 1031, 1031},
    LcidCase{u"0", 1031, 1031},
    LcidCase{u" ", 1031, 1031},
    LcidCase{u"1036", 1031, 1036},          // a supported LCID keeps working
    LcidCase{u"1036#0#0", 1031, 1036},
    LcidCase{u"2057#5", 1036, 2057},
    LcidCase{u" 1 0 3 6 ", 1031, 1036},
    LcidCase{u"1033.4", 1031, 1033},
    LcidCase{u"&H409", 1036, 1033},
    LcidCase{u"99999", 1036, 1036},
    LcidCase{u"-1036", 1031, 1031},
    LcidCase{u"1050", 1036, 1036},          // a real LCID no language lists
    LcidCase{u"2", 1050, 1050}));           // the user's default is passed on as it is

// ---- ReadSavedNumber ----

struct SavedCase {
    // An absent optional stands for a value that was never saved; the expected number assumes the
    // default 7.
    std::optional<std::u16string_view> saved;
    int32_t number;  // with default 7
};

void PrintTo(const SavedCase& c, std::ostream* os) {
    *os << (c.saved ? '"' + Utf8(*c.saved) + '"' : std::string("absent"));
}

class ReadSavedNumberReads : public testing::TestWithParam<SavedCase> {};

TEST_P(ReadSavedNumberReads, OrGivesTheDefault) {
    std::optional<std::u16string> saved;
    if (GetParam().saved) saved = std::u16string(*GetParam().saved);
    EXPECT_EQ(ReadSavedNumber(saved, 7), GetParam().number);
}

// Saved values allow blanks, CR and LF only around the number, plus a sign, a point and an
// exponent. Rounding is half to even and out-of-range values clamp, as ReadNumber does.
INSTANTIATE_TEST_SUITE_P(Readable, ReadSavedNumberReads, testing::Values(
    SavedCase{u"1200", 1200},
    SavedCase{u"-300", -300},
    SavedCase{u"+300", 300},
    SavedCase{u"  -300 ", -300},
    SavedCase{u"\t42\r\n", 42},
    SavedCase{u"0", 0},
    SavedCase{u"2.5", 2},
    SavedCase{u"3.5", 4},
    SavedCase{u"-2.5", -2},
    SavedCase{u".5", 0},
    SavedCase{u"5.", 5},
    SavedCase{u"1.2E3", 1200},
    SavedCase{u"1e3", 1000},
    SavedCase{u"99999999999", kMax},
    SavedCase{u"-1E20", kMin},
    SavedCase{u"1E-20", 0}));

// Anything ReadNumber would read only in part gives the default here: inner blanks, &H, a trailing
// "E" or ".", "," and "#" all give 7.
INSTANTIATE_TEST_SUITE_P(Unreadable, ReadSavedNumberReads, testing::Values(
    SavedCase{std::nullopt, 7},
    SavedCase{u"", 7},
    SavedCase{u"   ", 7},
    SavedCase{u"abc", 7},
    SavedCase{u"12px", 7},
    SavedCase{u"1 2", 7},
    SavedCase{u"&H10", 7},
    SavedCase{u"1E", 7},
    SavedCase{u"+", 7},
    SavedCase{u".", 7},
    SavedCase{u"1,5", 7},
    SavedCase{u"1.5.", 7},
    SavedCase{u"inf", 7},
    SavedCase{u"nan", 7},
    SavedCase{u"3#4", 7}));

// Absent and unreadable values both give nullopt, so a saved "0" can be told apart from a failure.
TEST(TryReadSavedNumber, TellsAnAbsentOrUnreadableValueFromANumber) {
    EXPECT_EQ(TryReadSavedNumber(std::nullopt), std::nullopt);
    EXPECT_EQ(TryReadSavedNumber(u"x"), std::nullopt);
    EXPECT_EQ(TryReadSavedNumber(u"0"), 0);
}

// ---- KeypadTypeFromNumber ----

struct TypeCase {
    int32_t given;
    KeypadType used;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << "type " << c.given; }

class KeypadTypeRule : public testing::TestWithParam<TypeCase> {};

// The numbers 0 and 1 give the full keypad and every other value, negative or huge, gives the
// compact one.
TEST_P(KeypadTypeRule, ZeroAndOneAreFullEveryOtherTypeCompact) {
    EXPECT_EQ(KeypadTypeFromNumber(GetParam().given), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(Table, KeypadTypeRule, testing::Values(
    TypeCase{1, kFull}, TypeCase{2, kCompact}, TypeCase{0, kFull}, TypeCase{3, kCompact},
    TypeCase{-1, kCompact}, TypeCase{1036, kCompact}, TypeCase{kMax, kCompact}, TypeCase{kMin, kCompact}));

// The settings and the command line keep writing the keypads as 1 and 2.
TEST(KeypadTypeRule, WritesTheFullKeypadAsOneAndTheCompactAsTwo) {
    // KeypadNumber writes 1 and 2, and reading those numbers back gives the same type, so a saved
    // setting keeps its keypad.
    EXPECT_EQ(KeypadNumber(KeypadType::Full), 1);
    EXPECT_EQ(KeypadNumber(KeypadType::Compact), 2);
    for (const KeypadType type : {KeypadType::Full, KeypadType::Compact}) {
        EXPECT_EQ(KeypadTypeFromNumber(KeypadNumber(type)), type);
    }
}

}  // namespace
}  // namespace zorva
