// Both keypad tables as the face shows them: rectangles, actions, digit codes, captions,
// the language rules for two captions, and the indices the keyboard relies on.
#include <gtest/gtest.h>

#include <string>

#include "KeySession.h"
#include "engine/KeyNames.h"
#include "engine/Keypad.h"
#include "window/FaceGeometry.h"

namespace zorva {
namespace {

using test::Utf8;
using A = KeyAction;

// One expected row of a keypad table; rect is braced as left, top, right, bottom, so full key 0's
// {152, 9, 165, 22} is 13 by 13. keyCode is the digit's character code (55 for the 7 key) and 0
// for every other action.
struct KeyCase {
    KeypadType calcType;
    int index;
    Rect rect;
    KeyAction action;
    int16_t keyCode;
    std::string_view caption;  // UTF-8, under English (United Kingdom)
};

// Names each case in test output by keypad and index, so a failing row can be found in the tables
// below without reading a printed struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << "keypad " << c.calcType << " key " << c.index; }

class KeyTable : public testing::TestWithParam<KeyCase> {};

// Builds the table under LCID 2057 because the expected captions are the English (United Kingdom)
// ones. Both size checks are ASSERTs so that a short key table or a rectangle table of another
// length stops the test before either is indexed out of range.
TEST_P(KeyTable, HoldsTheKey) {
    const KeyCase& c = GetParam();
    LanguageState language;
    SetCurrentLanguage(language, 2057);
    const auto keys = BuildKeyTable(c.calcType, language);
    ASSERT_LT(static_cast<std::size_t>(c.index), keys.size());
    const CalculatorKey& key = keys[static_cast<std::size_t>(c.index)];
    ASSERT_EQ(KeyRectsFor(c.calcType).size(), keys.size());
    EXPECT_EQ(KeyRectsFor(c.calcType)[static_cast<std::size_t>(c.index)], c.rect);
    EXPECT_EQ(key.action, c.action);
    EXPECT_EQ(key.keyCode, c.keyCode);
    EXPECT_EQ(Utf8(key.caption), c.caption);
}

// All 28 keys of the full keypad, indices 0 to 27. Key 4 (Backspace) is the only double-width key:
// 60 - 8 = 52 pixels wide.
INSTANTIATE_TEST_SUITE_P(Full, KeyTable, testing::Values(
    KeyCase{kFull, 0, {152, 9, 165, 22}, A::Close, 0, ""},
    KeyCase{kFull, 1, {34, 97, 60, 123}, A::Digit, 55, ""},
    KeyCase{kFull, 2, {60, 97, 86, 123}, A::Digit, 56, ""},
    KeyCase{kFull, 3, {86, 97, 112, 123}, A::Digit, 57, ""},
    KeyCase{kFull, 4, {8, 63, 60, 89}, A::Backspace, 0, ""},
    KeyCase{kFull, 5, {34, 123, 60, 149}, A::Digit, 52, ""},
    KeyCase{kFull, 6, {60, 123, 86, 149}, A::Digit, 53, ""},
    KeyCase{kFull, 7, {86, 123, 112, 149}, A::Digit, 54, ""},
    KeyCase{kFull, 8, {112, 175, 138, 201}, A::Add, 0, "+"},
    KeyCase{kFull, 9, {112, 149, 138, 175}, A::Subtract, 0, "-"},
    KeyCase{kFull, 10, {34, 149, 60, 175}, A::Digit, 49, ""},
    KeyCase{kFull, 11, {60, 149, 86, 175}, A::Digit, 50, ""},
    KeyCase{kFull, 12, {86, 149, 112, 175}, A::Digit, 51, ""},
    KeyCase{kFull, 13, {112, 123, 138, 149}, A::Multiply, 0, "x"},
    KeyCase{kFull, 14, {112, 97, 138, 123}, A::Divide, 0, "\u00F7"},
    KeyCase{kFull, 15, {34, 175, 60, 201}, A::Digit, 48, ""},
    KeyCase{kFull, 16, {86, 175, 112, 201}, A::DecimalPoint, 0, ""},
    KeyCase{kFull, 17, {138, 175, 164, 201}, A::Equals, 0, "="},
    KeyCase{kFull, 18, {8, 149, 34, 175}, A::MemoryStore, 0, ""},
    KeyCase{kFull, 19, {112, 63, 138, 89}, A::ClearEntry, 0, ""},
    KeyCase{kFull, 20, {8, 97, 34, 123}, A::MemoryClear, 0, ""},
    KeyCase{kFull, 21, {138, 123, 164, 149}, A::Percent, 0, "%"},
    KeyCase{kFull, 22, {138, 97, 164, 123}, A::SquareRoot, 0, "Sqrt"},
    KeyCase{kFull, 23, {8, 123, 34, 149}, A::MemoryRecall, 0, "MR"},
    KeyCase{kFull, 24, {138, 149, 164, 175}, A::Reciprocal, 0, "1/x"},
    KeyCase{kFull, 25, {8, 175, 34, 201}, A::MemoryAdd, 0, ""},
    KeyCase{kFull, 26, {60, 175, 86, 201}, A::Negate, 0, ""},
    KeyCase{kFull, 27, {138, 63, 164, 89}, A::ClearAll, 0, ""}));

// The 18 compact keys, then three numbers that are not compact's own; only index 4 is checked for
// them, as Clear there is where the two keypads differ.
INSTANTIATE_TEST_SUITE_P(Compact, KeyTable, testing::Values(
    KeyCase{kCompact, 0, {190, 19, 206, 35}, A::Close, 0, ""},
    KeyCase{kCompact, 1, {20, 102, 52, 134}, A::Digit, 55, ""},
    KeyCase{kCompact, 2, {54, 102, 86, 134}, A::Digit, 56, ""},
    KeyCase{kCompact, 3, {88, 102, 120, 134}, A::Digit, 57, ""},
    KeyCase{kCompact, 4, {135, 101, 202, 134}, A::Clear, 0, ""},
    KeyCase{kCompact, 5, {20, 136, 52, 168}, A::Digit, 52, ""},
    KeyCase{kCompact, 6, {54, 136, 86, 168}, A::Digit, 53, ""},
    KeyCase{kCompact, 7, {88, 136, 120, 168}, A::Digit, 54, ""},
    KeyCase{kCompact, 8, {136, 136, 168, 168}, A::Add, 0, "+"},
    KeyCase{kCompact, 9, {170, 136, 211, 168}, A::Subtract, 0, "-"},
    KeyCase{kCompact, 10, {20, 170, 52, 202}, A::Digit, 49, ""},
    KeyCase{kCompact, 11, {54, 170, 86, 202}, A::Digit, 50, ""},
    KeyCase{kCompact, 12, {88, 170, 120, 202}, A::Digit, 51, ""},
    KeyCase{kCompact, 13, {136, 170, 168, 202}, A::Multiply, 0, "x"},
    KeyCase{kCompact, 14, {170, 170, 202, 202}, A::Divide, 0, "\u00F7"},
    KeyCase{kCompact, 15, {20, 204, 84, 236}, A::Digit, 48, ""},
    KeyCase{kCompact, 16, {88, 204, 120, 236}, A::DecimalPoint, 0, ""},
    KeyCase{kCompact, 17, {135, 204, 202, 236}, A::Equals, 0, "="},
    // Every number read for the keypad but 0 and 1 is the compact keypad.
    KeyCase{KeypadTypeFromNumber(7), 4, {135, 101, 202, 134}, A::Clear, 0, ""},
    KeyCase{KeypadTypeFromNumber(3), 4, {135, 101, 202, 134}, A::Clear, 0, ""},
    KeyCase{KeypadTypeFromNumber(-1), 4, {135, 101, 202, 134}, A::Clear, 0, ""}));

// The number of keys a calculator started with a keypad type should hold.
struct CountCase {
    KeypadType calcType;
    int keyCount;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "keypad " << c.calcType; }

class KeyCount : public testing::TestWithParam<CountCase> {};

// Goes through a whole KeySession so the count and type are read back from the Calculator, not
// just from the built table; the INT32_MAX and INT32_MIN rows show the extremes still fall to the
// compact keypad.
TEST_P(KeyCount, FollowsTheKeypadType) {
    test::KeySession session(GetParam().calcType);
    EXPECT_EQ(session.calc.KeyCount(), GetParam().keyCount);
    EXPECT_EQ(session.calc.CalcType(), GetParam().calcType);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyCount, testing::Values(
    CountCase{kFull, 28}, CountCase{kCompact, 18}, CountCase{KeypadTypeFromNumber(7), 18},
    CountCase{KeypadTypeFromNumber(3), 18}, CountCase{KeypadTypeFromNumber(-1), 18},
    CountCase{KeypadTypeFromNumber(INT32_MAX), 18}, CountCase{KeypadTypeFromNumber(INT32_MIN), 18}));

// The two captions that change with the language: division at index 14 and square root at index
// 22.
struct CaptionCase {
    int32_t lcid;
    std::string_view division;
    std::string_view squareRoot;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << "LCID " << c.lcid; }

class KeyCaptions : public testing::TestWithParam<CaptionCase> {};

// Square root is only read from the full table: the compact table has 18 keys, so index 22 does
// not exist there, while index 14 (division) exists in both.
TEST_P(KeyCaptions, FollowTheLanguageInBothKeypads) {
    LanguageState language;
    SetCurrentLanguage(language, GetParam().lcid);
    const auto full = BuildKeyTable(KeypadType::Full, language);
    const auto compact = BuildKeyTable(KeypadType::Compact, language);
    EXPECT_EQ(Utf8(full[14].caption), GetParam().division);
    EXPECT_EQ(Utf8(compact[14].caption), GetParam().division);
    EXPECT_EQ(Utf8(full[22].caption), GetParam().squareRoot);
}

// Division shows as U+00F7 or as an ASCII slash depending on the LCID; of these rows only 1036 and
// 3084 give "Rac" for square root.
INSTANTIATE_TEST_SUITE_P(Table, KeyCaptions, testing::Values(
    CaptionCase{2057, "\u00F7", "Sqrt"},   // index 0
    CaptionCase{1033, "\u00F7", "Sqrt"},   // index 1
    CaptionCase{1036, "\u00F7", "Rac"},    // index 2
    CaptionCase{3084, "\u00F7", "Rac"},    // index 8
    CaptionCase{1049, "/", "Sqrt"},        // 5
    CaptionCase{1025, "/", "Sqrt"},        // 6
    CaptionCase{2052, "/", "Sqrt"},        // 9
    CaptionCase{1041, "/", "Sqrt"},        // 10
    CaptionCase{1087, "/", "Sqrt"},        // 20
    CaptionCase{1042, "/", "Sqrt"},        // 21
    CaptionCase{1037, "/", "Sqrt"},        // 33
    CaptionCase{3076, "/", "Sqrt"},        // Hong Kong flag, index 0
    CaptionCase{1032, "\u00F7", "Sqrt"},   // Greek: U+00F7, not the code page's byte 247
    CaptionCase{1028, "\u00F7", "Sqrt"},   // 24
    CaptionCase{1053, "\u00F7", "Sqrt"},   // Swedish
    CaptionCase{1066, "\u00F7", "Sqrt"})); // 32

// No language is set here, so these checks rest on codes alone. Index 15 must be '0' (48), every
// Digit key lies in '0'..'9', and any other action must carry 0.
TEST(KeyTable, DigitKeyCodesAreTheDigitsThemselves) {
    LanguageState language;
    for (KeypadType calcType : {KeypadType::Full, KeypadType::Compact}) {
        const auto keys = BuildKeyTable(calcType, language);
        EXPECT_EQ(static_cast<char16_t>(keys[15].keyCode), u'0');
        for (const CalculatorKey& key : keys) {
            if (key.action == KeyAction::Digit) {
                EXPECT_GE(key.keyCode, '0');
                EXPECT_LE(key.keyCode, '9');
            } else {
                EXPECT_EQ(key.keyCode, 0);
            }
        }
    }
}

// Walks only the compact table's 18 indices; indices 18 to 27 exist only in the full keypad. Index
// 4 is skipped and checked separately below, since it is Backspace in one and Clear in the other.
TEST(KeyTable, SharedIndicesNameTheSameKeyInBothKeypads) {
    LanguageState language;
    const auto full = BuildKeyTable(KeypadType::Full, language);
    const auto compact = BuildKeyTable(KeypadType::Compact, language);
    for (std::size_t i = 0; i < compact.size(); ++i) {
        if (i == 4) continue;  // backspace in the full keypad, clear in the compact one
        EXPECT_EQ(full[i].action, compact[i].action) << "index " << i;
        EXPECT_EQ(full[i].keyCode, compact[i].keyCode) << "index " << i;
        EXPECT_EQ(full[i].caption, compact[i].caption) << "index " << i;
    }
    EXPECT_EQ(full[4].action, KeyAction::Backspace);
    EXPECT_EQ(compact[4].action, KeyAction::Clear);
}

// Extent is the rectangle's width and height. The full keypad is 26 by 26 except close (13) and
// Backspace (52 wide); compact keys are 32 by 32 except five, e.g. key 4 at {135, 101, 202, 134}
// is 202 - 135 = 67 by 134 - 101 = 33.
TEST(KeyTable, KeySizes) {
    const auto full = KeyRectsFor(KeypadType::Full);
    for (std::size_t i = 0; i < full.size(); ++i) {
        const Size expected = i == 0 ? Size{13, 13} : i == 4 ? Size{52, 26} : Size{26, 26};
        EXPECT_EQ(full[i].Extent(), expected) << "full key " << i;
    }
    const auto compact = KeyRectsFor(KeypadType::Compact);
    for (std::size_t i = 0; i < compact.size(); ++i) {
        Size expected{32, 32};
        if (i == 0) expected = {16, 16};
        if (i == 9) expected = {41, 32};
        if (i == 15) expected = {64, 32};
        if (i == 4) expected = {67, 33};
        if (i == 17) expected = {67, 32};
        EXPECT_EQ(compact[i].Extent(), expected) << "compact key " << i;
    }
}

// Counts keys by KeyAction's underlying value, treating 0 as Digit. Of codes 0 to 19, Clear must
// be absent and the other 18 appear once each, so 10 digits + 18 = 28, the full keypad's key
// count.
TEST(KeyTable, EveryActionOfTheFullKeypadButClearOnceAndTenDigits) {
    LanguageState language;
    const auto full = BuildKeyTable(KeypadType::Full, language);
    int digits = 0;
    for (int code = 0; code < 20; ++code) {
        int count = 0;
        for (const CalculatorKey& key : full) count += static_cast<int>(key.action) == code;
        if (code == 0) digits = count;
        else if (code == static_cast<int>(KeyAction::Clear)) EXPECT_EQ(count, 0);
        else EXPECT_EQ(count, 1) << "action " << code;
    }
    EXPECT_EQ(digits, 10);
}

// Copies the keys first so the comparison is against the table as it stood before the rebuild. The
// presses leave entered digits and, the second time, a pending operation, to show a rebuild resets
// both lines to "0" and drops pendingOp.
TEST(BuildKeypad, RebuildingGivesTheSameTableAndClearsEachTime) {
    test::KeySession session(KeypadType::Full);
    const std::vector<CalculatorKey> before(session.calc.Keys().begin(), session.calc.Keys().end());
    session.Press("12 + 3");
    session.calc.BuildKeypad(KeypadType::Full, session.language);
    ASSERT_EQ(session.calc.Keys().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(session.calc.Keys()[i].action, before[i].action);
        EXPECT_EQ(session.calc.Keys()[i].caption, before[i].caption);
    }
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.Expression(), "0");
    session.Press("7 +");
    session.calc.BuildKeypad(KeypadType::Full, session.language);
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.calc.State().pendingOp, std::nullopt);
}

// switch:2 goes to the compact keypad (18 keys, Clear at 4) and switch:1 back to the full one;
// index 27 (ClearAll) exists only in the full table, so reading it shows the whole table was
// replaced.
TEST(BuildKeypad, SwitchingReplacesTheWholeTable) {
    test::KeySession session(KeypadType::Full);
    session.Press("switch:2");
    EXPECT_EQ(session.calc.KeyCount(), 18);
    EXPECT_EQ(session.calc.Keys()[4].action, KeyAction::Clear);
    session.Press("switch:1");
    EXPECT_EQ(session.calc.KeyCount(), 28);
    EXPECT_EQ(session.calc.Keys()[27].action, KeyAction::ClearAll);
}

// A key name, the keypad it is looked up in, and the index expected, -1 when that keypad has no
// such key.
struct NameCase {
    KeypadType calcType;
    std::string_view name;
    int index;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << "keypad " << c.calcType << " name \"" << c.name << "\""; }

class KeyNames : public testing::TestWithParam<NameCase> {};

// The name is streamed too, so the empty-name case is told apart from the others in a failure.
TEST_P(KeyNames, SelectTheKeyOfTheKeypad) {
    EXPECT_EQ(KeyIndexByName(GetParam().calcType, GetParam().name), GetParam().index) << GetParam().name;
}

// "C" selects ClearAll (27) in the full keypad but Clear (4) in the compact one. Lookup is exact:
// "X" fails where "x" works, and "00" is no name even though KeySession splits such runs into
// digits before looking them up.
INSTANTIATE_TEST_SUITE_P(Table, KeyNames, testing::Values(
    NameCase{kFull, "0", 15}, NameCase{kFull, "7", 1}, NameCase{kFull, ".", 16}, NameCase{kFull, "/", 14},
    NameCase{kFull, "x", 13}, NameCase{kFull, "=", 17}, NameCase{kFull, "C", 27}, NameCase{kFull, "BS", 4},
    NameCase{kFull, "CE", 19}, NameCase{kFull, "sqrt", 22}, NameCase{kFull, "%", 21}, NameCase{kFull, "1/x", 24},
    NameCase{kFull, "+/-", 26}, NameCase{kFull, "MS", 18}, NameCase{kFull, "MR", 23}, NameCase{kFull, "MC", 20},
    NameCase{kFull, "M+", 25}, NameCase{kFull, "close", 0},
    NameCase{kCompact, "C", 4}, NameCase{kCompact, "BS", -1}, NameCase{kCompact, "sqrt", -1}, NameCase{kCompact, "%", -1},
    NameCase{kCompact, "CE", -1}, NameCase{kCompact, "MR", -1}, NameCase{kCompact, "0", 15}, NameCase{kCompact, "close", 0},
    NameCase{kFull, "", -1}, NameCase{kFull, "00", -1}, NameCase{kFull, "X", -1}));

}  // namespace
}  // namespace zorva
