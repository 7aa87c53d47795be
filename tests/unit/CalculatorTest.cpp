// What a person sees on both display lines after pressing keys: typing, chaining, repeated
// equals, the function and memory keys, editing keys, shortened results and failing steps.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "KeySession.h"

namespace zorva {
namespace {

using test::KeySession;

// Keys pressed (space separated, digit runs typed one by one), then the number line and the
// expression line exactly as shown, trailing spaces included, on the keypad the calculator
// starts with.
struct KeysCase {
    std::string_view keys;
    std::string_view number;
    std::string_view expression;
    KeypadType keypad = kFull;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.keypad << ", keys \"" << c.keys << "\""; }

class Keypad : public testing::TestWithParam<KeysCase> {};

TEST_P(Keypad, ShowsBothLines) {
    KeySession session(GetParam().keypad);
    session.Press(GetParam().keys);
    EXPECT_EQ(session.Number(), GetParam().number);
    EXPECT_EQ(session.Expression(), GetParam().expression);
}

INSTANTIATE_TEST_SUITE_P(Typing, Keypad, testing::Values(
    KeysCase{"", "0", "0"},
    KeysCase{"7", "7", "7"},
    KeysCase{"0 0 7", "7", "7"},
    KeysCase{"0 0 . 5", "0.5", "0.5"},
    KeysCase{"1 + 0 0 7", "7", "1 + 007"},  // only the start of the expression is stripped
    KeysCase{"123456789012", "123456789012", "123456789012"},
    KeysCase{"1234567890123", "123456789012", "123456789012"},  // 13th digit refused
    KeysCase{"1 .", "1.", "1."},
    KeysCase{"1 . 25", "1.25", "1.25"},
    KeysCase{"1 . 5 .", "1.5", "1.5"},  // second separator refused
    KeysCase{"1 . 5 . 7", "1.57", "1.57"},
    KeysCase{".", "0.", "0."},
    KeysCase{"C .", "0.", "0."},
    KeysCase{". 5", "0.5", "0.5"},
    KeysCase{"5 + . 5 =", "5.5", "5 + 0.5 = 5.5 "},
    KeysCase{"2 + 3 = . 5", "0.5", "2 + 3 = 5 0.5"},
    KeysCase{"12345678901 . 5", "12345678901.", "12345678901."}));

INSTANTIATE_TEST_SUITE_P(Chaining, Keypad, testing::Values(
    KeysCase{"2 + 3 =", "5", "2 + 3 = 5 "},
    KeysCase{"2 + 3 x 4 =", "20", "2 + 3 x 4 = 20 "},
    KeysCase{"2 + 3 x", "5", "2 + 3 x "},
    KeysCase{"12 + =", "24", "12 +  = 24 "},
    KeysCase{"2 + 3 = =", "8", "2 + 3 = 5  = 8 "},
    KeysCase{"2 + 3 = 4 =", "8", "2 + 3 = 5 4 = 8 "},  // the 4 is not read
    KeysCase{"10 - 3 = =", "4", "10 - 3 = 7  = 4 "},
    KeysCase{"100 / 2 = =", "25", "100 \u00F7 2 = 50  = 25 "},
    KeysCase{"5 = =", "5", "5"},
    KeysCase{"2 + 3 = C =", "0", " = 0 "},  // LastOp survives the clear, with operand 0
    KeysCase{"2 + 3 = C = =", "0", " = 0  = 0 "},
    KeysCase{"12 + x", "12", "12 x "},
    KeysCase{"12 + x 3 =", "36", "12 x 3 = 36 "},
    KeysCase{"12 + +", "12", "12 + "},
    KeysCase{"2 + x =", "4", "2 x  = 4 "},
    // A replacing operator cuts the last two characters, whatever they are: after a key that
    // left the operator waiting, they are the end of the value shown.
    KeysCase{"200 + % x =", "160000", "200 +  % = 4x  = 160000 "},
    KeysCase{"+ 5 =", "5", " + 5 = 5 "},
    KeysCase{"2 + 3 = C + 5 =", "5", " + 5 = 5 "},
    KeysCase{"2 + 3 = + 1 =", "6", "2 + 3 = 5  + 1 = 6 "},
    KeysCase{"0 . 1 + 0 . 2 =", "0.3", "0.1 + 0.2 = 0.3 "},
    KeysCase{"7 / 2 =", "3.5", "7 \u00F7 2 = 3.5 "}));

INSTANTIATE_TEST_SUITE_P(Results, Keypad, testing::Values(
    KeysCase{"2 / 3 =", "0.6666666666", "2 \u00F7 3 = 0.666666666666667 "},
    KeysCase{"2 / 3 = x 3 =", "1.9999999998", "2 \u00F7 3 = 0.666666666666667  x 3 = 1.9999999998 "},
    KeysCase{"2 - 3 / 3 =", "-0.333333333", "2 - 3 \u00F7 3 = -0.333333333333333 "},
    KeysCase{"1 / 4 =", "0.25", "1 \u00F7 4 = 0.25 "},
    KeysCase{"1 / 10000 =", "0.0001", "1 \u00F7 10000 = 0.0001 "},
    KeysCase{"1 / 100000 =", "1E-05", "1 \u00F7 100000 = 1E-05 "},
    KeysCase{"1 / 300000 =", "3.333333E-06", "1 \u00F7 300000 = 3.33333333333333E-06 "},
    KeysCase{"123456789012 x 1000000000 =", "1.234567E+20", "123456789012 x 1000000000 = 1.23456789012E+20 "},
    KeysCase{"12345678901 +/- x 10000000000 =", "-1.23456E+20",
             "-12345678901 x 10000000000 = -1.2345678901E+20 "},
    KeysCase{"10000000000 x 10000000000 =", "1E+20", "10000000000 x 10000000000 = 1E+20 "},
    // Integer parts longer than the line are written in exponent form.
    KeysCase{"999999999999 + 1 =", "1E+12", "999999999999 + 1 = 1000000000000 "},
    KeysCase{"99999999999 +/- - 1 =", "-1E+11", "-99999999999 - 1 = -100000000000 "},
    KeysCase{"999999999999 + 999999999999 =", "1.999999E+12", "999999999999 + 999999999999 = 1999999999998 "},
    KeysCase{"123456789012 x 1000 =", "1.234567E+14", "123456789012 x 1000 = 123456789012000 "},
    KeysCase{"999999999999 + 1 = + 1 =", "1.000000E+12",
             "999999999999 + 1 = 1000000000000  + 1 = 1000000000001 "},
    KeysCase{"999999999999 + 1 = - 1 =", "999999999999",
             "999999999999 + 1 = 1000000000000  - 1 = 999999999999 "},
    // Twelve integer digits and a fraction: the separator and the fraction are cut.
    KeysCase{"999999999999 + . 5 =", "999999999999", "999999999999 + 0.5 = 999999999999.5 "},
    // Negative zero shows as 0.
    KeysCase{"5 +/- x 0 =", "0", "-5 x 0 = 0 "},
    KeysCase{"0 +/-", "0", "0"}));

INSTANTIATE_TEST_SUITE_P(Percent, Keypad, testing::Values(
    KeysCase{"200 + 10 %", "220", "200 + 10 % = 220"},
    KeysCase{"200 - 10 %", "180", "200 - 10 % = 180"},
    KeysCase{"200 x 10 %", "4000", "200 x 10 % = 4000"},
    KeysCase{"200 / 10 %", "2000", "200 \u00F7 10 % = 2000"},
    KeysCase{"50 %", "0", "50 % = 0"},  // nothing pending: 0
    KeysCase{"200 + %", "400", "200 +  % = 400"},
    KeysCase{"200 + % =", "800", "200 +  % = 400 = 800 "},  // the operation still waits
    KeysCase{"200 + 10 % + 5 =", "225", "200 + 10 % = 220 + 5 = 225 "},
    KeysCase{"200 + 10 % =", "220", "200 + 10 % = 220"}));  // no operation to repeat yet

INSTANTIATE_TEST_SUITE_P(SquareRootAndReciprocal, Keypad, testing::Values(
    KeysCase{"16 sqrt", "4", "16 Sqrt = 4"},
    KeysCase{"9 + 16 sqrt", "13", "9 + 16 Sqrt = 13"},
    KeysCase{"9 + 16 sqrt + 1 =", "14", "9 + 16 Sqrt = 13 + 1 = 14 "},
    KeysCase{"9 + sqrt", "3", "9 +  Sqrt = 3"},
    KeysCase{"9 + sqrt =", "6", "9 +  Sqrt = 3 = 6 "},
    KeysCase{"16 sqrt sqrt", "2", "16 Sqrt = 4 Sqrt = 2"},
    KeysCase{"2 sqrt", "1.4142135623", "2 Sqrt = 1.4142135623"},
    KeysCase{"16 sqrt 9", "9", "16 Sqrt = 4 9"},  // a new number starts after the key
    KeysCase{"4 1/x", "0.25", "4 1/x = 0.25"},
    KeysCase{"3 1/x", "0.3333333333", "3 1/x = 0.3333333333"},
    KeysCase{"8 - 4 1/x", "7.75", "8 - 4 1/x = 7.75"},
    KeysCase{"4 1/x 1/x", "4", "4 1/x = 0.25 1/x = 4"}));

INSTANTIATE_TEST_SUITE_P(SignChange, Keypad, testing::Values(
    KeysCase{"5 +/-", "-5", "-5"},
    KeysCase{"5 +/- +/-", "5", "5"},
    KeysCase{"5 +/- 3", "-53", "-53"},
    KeysCase{"5 +/- 3 +/-", "53", "53"},  // second press works on the text
    KeysCase{"0 . 50 +/-", "-0.5", "-0.5"},
    KeysCase{"0 . 50 +/- +/-", "0.5", "0.5"},
    KeysCase{"12 +/- 34", "-1234", "-1234"},
    KeysCase{"3 - 8 = +/-", "5", "3 - 8 = 5"},
    KeysCase{"3 - 8 = +/- +/-", "-5", "3 - 8 = -5"},
    KeysCase{"2 + 5 +/-", "-5", "2 + -5"},
    KeysCase{"2 + 5 +/- 3 +/- =", "55", "2 + 53 = 55 "},
    KeysCase{"5 + +/-", "5", "5 + "},  // right after an operator: nothing
    KeysCase{"123456789012 +/-", "123456789012", "123456789012"},  // 13 characters: refused
    KeysCase{"2 / 3 = +/-", "0.6666666666", "2 \u00F7 3 = 0.666666666666667 "},
    KeysCase{"16 sqrt +/-", "-4", "16 Sqrt = -4"},
    KeysCase{"9 + 16 sqrt +/-", "13", "9 + 16 Sqrt = 13"},
    KeysCase{"0 . 00001 +/-", "-1E-05", "-1E-05"},
    // Only the number shown is rewritten: a result kept by a clear entry stays as it is.
    KeysCase{"2 + 3 = CE +/-", "0", "2 + 3 = 5 "},
    KeysCase{"2 + 3 = CE +/- +/-", "0", "2 + 3 = 5 "},
    KeysCase{"16 sqrt CE +/-", "0", "16 Sqrt = 4"},
    KeysCase{"3 + 5 CE +/-", "0", "3 + "},
    KeysCase{"3 + 5 CE +/- 2 =", "5", "3 + 2 = 5 "},
    KeysCase{"3 + 5 CE 2 +/-", "-2", "3 + -2"},
    KeysCase{"3 + 5 CE 2 +/- +/-", "2", "3 + 2"},
    KeysCase{"123 CE +/-", "0", "0"},
    // After backspace cleared the entry the decimal key writes ".5" for 0.5.
    KeysCase{"+ BS BS 5 BS . 5 +/-", "-0.5", "+ -0.5"},
    KeysCase{"+ BS BS 5 BS . 5 +/- +/-", "0.5", "+ 0.5"},
    KeysCase{"5 + 1 BS . 5 +/-", "-0.5", "5 + -0.5"},
    // Zeros typed before the first digit stay in the expression and are rewritten with it.
    KeysCase{"8 x 0 0 0 8 +/-", "-8", "8 x -8"},
    KeysCase{"8 x 0 0 0 8 +/- +/-", "8", "8 x 8"},
    KeysCase{"8 x 0 0 8 0 +/-", "-80", "8 x -80"}));

INSTANTIATE_TEST_SUITE_P(Memory, Keypad, testing::Values(
    KeysCase{"MR", "0", " MR  0 "},
    KeysCase{"7 M+ C MR", "7", " MR  7 "},
    KeysCase{"7 MS C MR", "7", " MR  7 "},
    KeysCase{"7 MS", "7", "7"},
    KeysCase{"7 MS C 5 + MR =", "12", "5 +  MR  7  = 12 "},
    KeysCase{"5 + 3 M+ =", "3", "5 + 3"},  // M+ drops the waiting addition
    KeysCase{"5 + 3 M+ MR", "3", "5 + 3 MR  3 "},
    KeysCase{"2 + 3 = M+ M+ MR", "10", "2 + 3 = 5  MR  10 "},
    KeysCase{"7 MS MC MR", "0", " MR  0 "},
    KeysCase{"5 + 3 MC", "0", "5 + "},
    KeysCase{"2 / 3 = M+ C MR", "0.6666666666", " MR  0.6666666666 "},
    KeysCase{"123456789012 M+ M+ M+ M+ M+ M+ M+ M+ M+ MR", "1.111111E+12", "123456789012 MR  1111111101108 "},
    // The recalled number counts as typed: an operator or function key after it works on it.
    KeysCase{"3 MS C 5 + MR x 2 =", "16", "5 +  MR  3  x 2 = 16 "},
    KeysCase{"3 MS C 5 - MR + 1 =", "3", "5 -  MR  3  + 1 = 3 "},
    KeysCase{"3 MS C 5 x MR / 5 =", "3", "5 x  MR  3  \u00F7 5 = 3 "},
    KeysCase{"3 MS C 6 / MR - 1 =", "1", "6 \u00F7  MR  3  - 1 = 1 "},
    KeysCase{"7 MS C 5 + MR x =", "144", "5 +  MR  7  x  = 144 "},
    KeysCase{"3 MS C 5 + MR =", "8", "5 +  MR  3  = 8 "},
    KeysCase{"3 MS C 5 + MR = =", "11", "5 +  MR  3  = 8  = 11 "},
    KeysCase{"3 MS 2 + 3 = MR + 1 =", "4", "3 2 + 3 = 5  MR  3  + 1 = 4 "},
    KeysCase{"3 MS C 5 + MR sqrt", "6.7320508075", "5 +  MR  3  Sqrt = 6.7320508075"},
    KeysCase{"3 MS C 5 + MR 1/x", "5.3333333333", "5 +  MR  3  1/x = 5.3333333333"},
    KeysCase{"3 MS C 200 + MR %", "206", "200 +  MR  3  % = 206"},
    KeysCase{"3 MS C 5 + MR +/- =", "2", "5 +  MR  -3 = 2 "}));

// A new number never runs into what stands before it: after a result, a function or memory
// key or a failing step a space keeps them apart; a lone "0" is replaced.
INSTANTIATE_TEST_SUITE_P(NewNumberKeptApart, Keypad, testing::Values(
    KeysCase{"16 sqrt 7", "7", "16 Sqrt = 4 7"},
    KeysCase{"16 sqrt 7 + 1 =", "8", "16 Sqrt = 4 7 + 1 = 8 "},
    KeysCase{"16 sqrt .", "0.", "16 Sqrt = 4 0."},
    KeysCase{"16 sqrt . 5", "0.5", "16 Sqrt = 4 0.5"},
    KeysCase{"16 sqrt +/- 3", "3", "16 Sqrt = -4 3"},
    KeysCase{"200 + 10 % 5", "5", "200 + 10 % = 220 5"},
    KeysCase{"3 MS 2", "2", "3 2"},
    KeysCase{"3 MS 2 +", "2", "3 2 + "},
    KeysCase{"3 MS .", "0.", "3 0."},
    KeysCase{"7 M+ 2", "2", "7 2"},
    KeysCase{"2 + 3 = 7", "7", "2 + 3 = 5 7"},  // equals already wrote a space
    KeysCase{"5 + 2", "2", "5 + 2"},
    KeysCase{"123 CE 4", "4", "4"},  // the lone 0 is replaced
    KeysCase{"123 CE .", "0.", "0."},
    KeysCase{"5 + 3 CE .", "0.", "5 + 0."}));

INSTANTIATE_TEST_SUITE_P(ClearEntry, Keypad, testing::Values(
    KeysCase{"2 / 3 = CE", "0", "2 \u00F7 3 = 0.666666666666667 "},  // no matching tail: kept
    KeysCase{"2 + 3 = CE", "0", "2 + 3 = 5 "},
    KeysCase{"5 + 3 CE", "0", "5 + "},
    KeysCase{"5 + 3 CE 4 =", "9", "5 + 4 = 9 "},
    KeysCase{"5 + CE", "5", "5 + "},  // waiting for an operand: nothing
    KeysCase{"123 CE", "0", "0"},
    KeysCase{"123 CE 4", "4", "4"},
    // A function key's result is never cut, and the next number is kept apart from it.
    KeysCase{"16 sqrt CE", "0", "16 Sqrt = 4"},
    KeysCase{"16 sqrt CE 7", "7", "16 Sqrt = 4 7"},
    KeysCase{"16 sqrt CE 7 + 1 =", "8", "16 Sqrt = 4 7 + 1 = 8 "},
    KeysCase{"16 sqrt +/- CE", "0", "16 Sqrt = -4"},
    KeysCase{"200 + 10 % 5 CE", "0", "200 + 10 % = 220 "},
    KeysCase{"16 sqrt 7 CE 8", "8", "16 Sqrt = 4 8"},  // the typed 7 is cut
    KeysCase{"9 + 16 sqrt CE", "13", "9 + 16 Sqrt = 13"},  // the root completed the sum
    // A cleared entry left after a result is written, apart, once a key takes it as an operand.
    KeysCase{"2 + 3 = CE + 1 =", "1", "2 + 3 = 5 0 + 1 = 1 "},
    KeysCase{"16 sqrt CE + 2 =", "2", "16 Sqrt = 4 0 + 2 = 2 "},
    KeysCase{"16 sqrt CE sqrt", "0", "16 Sqrt = 4 0 Sqrt = 0"},
    KeysCase{"2 + 3 = CE %", "0", "2 + 3 = 5 0 % = 0"},
    KeysCase{"7 MS C 5 + MR CE =", "5", "5 +  MR  7 0 = 5 "},
    KeysCase{"7 MS C 5 + MR MC =", "5", "5 +  MR  7 0 = 5 "},
    KeysCase{"7 MS C 5 + MR CE x 2 =", "10", "5 +  MR  7 0 x 2 = 10 "},
    // ... and stays unwritten through keys that neither read it nor replace it.
    KeysCase{"2 + 3 = CE +/- + 1 =", "1", "2 + 3 = 5 0 + 1 = 1 "},
    KeysCase{"2 + 3 = CE M+ + 1 =", "1", "2 + 3 = 5 0 + 1 = 1 "},
    KeysCase{"16 sqrt CE 1/x + 2 =", "2", "16 Sqrt = 4 0 + 2 = 2 "},  // the failing 1/x wrote nothing
    // Keys that do not read it, or put another number there, write no 0.
    KeysCase{"2 + 3 = CE =", "8", "2 + 3 = 5  = 8 "},  // equals repeats with the last operand
    KeysCase{"2 + 3 = CE = + 1 =", "9", "2 + 3 = 5  = 8  + 1 = 9 "},
    KeysCase{"2 + 3 = CE 7 + 1 =", "8", "2 + 3 = 5 7 + 1 = 8 "},
    KeysCase{"7 MS C 5 + MR CE MR =", "12", "5 +  MR  7  MR  7  = 12 "},
    KeysCase{"2 + 3 = CE C + 1 =", "1", " + 1 = 1 "},
    KeysCase{"5 + 3 CE + 1 =", "6", "5 +  + 1 = 6 "}));  // the cut number needs no 0

INSTANTIATE_TEST_SUITE_P(Backspace, Keypad, testing::Values(
    KeysCase{"123 BS", "12", "12"},
    KeysCase{"123 BS BS BS", "0", "0"},
    KeysCase{"123 BS BS BS 4", "4", "4"},
    KeysCase{"1 . BS", "1", "1"},
    KeysCase{"1 . 5 BS", "1.", "1."},
    KeysCase{"5 + 3 BS", "0", "5 + "},
    KeysCase{"5 + 3 BS 2 =", "7", "5 + 2 = 7 "},
    KeysCase{"12 +/- BS", "-1", "-1"},
    // Nothing to edit while a new number is due.
    KeysCase{"C BS", "0", "0"},
    KeysCase{"5 + BS", "5", "5 + "},
    KeysCase{"2 + 3 = BS", "5", "2 + 3 = 5 "},
    KeysCase{"2 + 3 = BS 7", "7", "2 + 3 = 5 7"},
    KeysCase{"16 sqrt BS", "4", "16 Sqrt = 4"},
    KeysCase{"7 MS BS", "7", "7"},
    // Never a lone sign or a broken exponent: the entry is cleared instead.
    KeysCase{"5 +/- BS", "0", "0"},
    KeysCase{"2 + 5 +/- BS", "0", "2 + "},
    KeysCase{"0 . 00001 +/- BS", "-1E-0", "-1E-0"},
    KeysCase{"0 . 00001 +/- BS BS", "0", "0"},
    KeysCase{"5 + . BS", "0", "5 + 0"},
    KeysCase{"5 + . BS BS", "0", "5 + "}));

INSTANTIATE_TEST_SUITE_P(Failures, Keypad, testing::Values(
    KeysCase{"12 / 0 =", "0", "12 \u00F7 0"},
    KeysCase{"12 / 0 = =", "0", "12 \u00F7 0"},
    KeysCase{"12 / 0 = 4", "4", "12 \u00F7 0 4"},
    KeysCase{"12 / 0 = 4 =", "3", "12 \u00F7 0 4 = 3 "},
    KeysCase{"12 / 0 +", "0", "12 \u00F7 0"},
    KeysCase{"0 / 0 =", "0", " \u00F7 0"},
    KeysCase{"12 / 0 = C =", "0", "0"},
    KeysCase{"0 1/x", "0", "0"},
    KeysCase{"5 + 0 1/x 2 =", "7", "5 + 0 2 = 7 "},  // the next digit starts a new number
    KeysCase{"5 +/- sqrt", "-5", "-5"},
    KeysCase{"5 +/- sqrt 3", "3", "-5 3"}));

INSTANTIATE_TEST_SUITE_P(Keyboard, Keypad, testing::Values(
    KeysCase{"vk:Numpad0 vk:Numpad1 vk:Decimal vk:Numpad5", "1.5", "1.5"},
    KeysCase{"vk:Digit7 vk:Slash vk:Digit2 vk:Return", "3.5", "7 \u00F7 2 = 3.5 "},
    KeysCase{"vk:Digit7 vk:Divide vk:Numpad2 vk:Equals", "3.5", "7 \u00F7 2 = 3.5 "},
    KeysCase{"200 vk:Equals:mod 10 vk:Digit5:mod", "220", "200 + 10 % = 220"},
    KeysCase{"5 vk:Digit8:mod 3 vk:Return", "15", "5 x 3 = 15 "},
    KeysCase{"5 vk:Multiply 3 vk:Return", "15", "5 x 3 = 15 "},
    KeysCase{"9 vk:Minus 3 vk:Return", "6", "9 - 3 = 6 "},
    KeysCase{"9 vk:Subtract 3 vk:Add 1 vk:Return", "7", "9 - 3 + 1 = 7 "},
    KeysCase{"12 vk:Back", "1", "1"},
    KeysCase{"12 vk:Escape", "0", "0"},
    KeysCase{"1 vk:Comma 5", "15", "15"},  // the comma key selects nothing
    KeysCase{"1 vk:Delete", "1", "1"},
    KeysCase{"1 vk:Period 5", "1.5", "1.5"}));

INSTANTIATE_TEST_SUITE_P(OutOfRangeIndices, Keypad, testing::Values(
    KeysCase{"5 #28", "5", "5"},
    KeysCase{"5 #-1", "5", "5"},
    KeysCase{"5 #32767", "5", "5"},
    KeysCase{"5 #-32768", "5", "5"}));

INSTANTIATE_TEST_SUITE_P(Compact, Keypad, testing::Values(
    KeysCase{"", "0", "0", kCompact},
    KeysCase{"12 + 3 =", "15", "12 + 3 = 15 ", kCompact},
    KeysCase{"1 / 4 =", "0.25", "1 \u00F7 4 = 0.25 ", kCompact},
    KeysCase{"2 + 3 x 4 =", "20", "2 + 3 x 4 = 20 ", kCompact},
    KeysCase{"2 + 3 = C", "0", "0", kCompact},
    KeysCase{"1 . 5 .", "1.5", "1.5", kCompact},
    KeysCase{"12 vk:Back", "0", "0", kCompact},  // Backspace is the clear key here
    KeysCase{"5 #19", "5", "5", kCompact},
    KeysCase{"5 #18", "5", "5", kCompact},
    KeysCase{"5 vk:Escape", "5", "5", kCompact},  // Esc: no such key
    KeysCase{"5 vk:Digit5:mod", "5", "5", kCompact},  // Shift+5: no percent key
    KeysCase{"5 vk:Digit8:mod 2 vk:Return", "10", "5 x 2 = 10 ", kCompact},
    KeysCase{"5 switch:1", "0", "0", kCompact},
    KeysCase{"5 switch:1 16 sqrt", "4", "16 Sqrt = 4", kCompact}));

// Under another language or regional setting: the face separator, the captions, and the
// regional separator of results.
struct LanguageCase {
    int32_t lcid;
    char16_t regional;
    std::string_view keys;
    std::string_view number;
    std::string_view expression;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << "LCID " << c.lcid << ", regional '" << static_cast<char>(c.regional) << "', keys \"" << c.keys << "\"";
}

class Languages : public testing::TestWithParam<LanguageCase> {};

TEST_P(Languages, ShowBothLines) {
    KeySession session(KeypadType::Full, GetParam().lcid, GetParam().regional);
    session.Press(GetParam().keys);
    EXPECT_EQ(session.Number(), GetParam().number);
    EXPECT_EQ(session.Expression(), GetParam().expression);
}

INSTANTIATE_TEST_SUITE_P(SeparatorsAndCaptions, Languages, testing::Values(
    LanguageCase{1031, u',', "1 / 4 =", "0,25", "1 \u00F7 4 = 0,25 "},  // German
    LanguageCase{1031, u',', ".", "0,", "0,"},
    LanguageCase{1031, u',', "1 . 5 .", "1,5", "1,5"},
    LanguageCase{1031, u',', "1 . 5 + 1 =", "2,5", "1,5 + 1 = 2,5 "},
    LanguageCase{1031, u',', "1 . 5 + 1 = x 2 =", "5", "1,5 + 1 = 2,5  x 2 = 5 "},
    LanguageCase{1031, u',', "0 . 50 +/- +/-", "0,5", "0,5"},
    LanguageCase{1031, u',', "0 0 . 5", "0,5", "0,5"},
    LanguageCase{1031, u',', "16 sqrt", "4", "16 Sqrt = 4"},
    LanguageCase{1036, u',', "16 sqrt", "4", "16 Rac = 4"},  // French
    LanguageCase{3084, u',', "16 sqrt", "4", "16 Rac = 4"},  // French (Canada)
    LanguageCase{1036, u',', "1 / 4 =", "0,25", "1 \u00F7 4 = 0,25 "},
    LanguageCase{1049, u',', "1 / 4 =", "0,25", "1 / 4 = 0,25 "},  // Russian
    LanguageCase{1025, u'.', "1 / 4 =", "0.25", "1 / 4 = 0.25 "},  // Arabic
    LanguageCase{2052, u'.', "1 / 4 =", "0.25", "1 / 4 = 0.25 "},  // Chinese (Simplified)
    LanguageCase{1041, u'.', "1 / 4 =", "0.25", "1 / 4 = 0.25 "},  // Japanese
    LanguageCase{1087, u',', "1 / 4 =", "0,25", "1 / 4 = 0,25 "},  // Kazakh
    LanguageCase{1042, u'.', "1 / 4 =", "0.25", "1 / 4 = 0.25 "},  // Korean
    LanguageCase{1037, u'.', "1 / 4 =", "0.25", "1 / 4 = 0.25 "},  // Hebrew
    LanguageCase{3076, u'.', "1 / 4 =", "0.25", "1 / 4 = 0.25 "},  // Hong Kong
    LanguageCase{1033, u'.', "1 / 4 =", "0.25", "1 \u00F7 4 = 0.25 "},
    LanguageCase{1032, u',', "1 / 4 =", "0,25", "1 \u00F7 4 = 0,25 "},  // Greek: still the division sign
    LanguageCase{2058, u'.', "1 . 5 x 2 =", "3", "1.5 x 2 = 3 "},  // Spanish (Mexico): "." face
    LanguageCase{1053, u',', "1 . 5 x 2 =", "3", "1,5 x 2 = 3 "},  // Swedish: "," face
    LanguageCase{1053, u',', "1 / 4 =", "0,25", "1 \u00F7 4 = 0,25 "}));

// The face separator differs from the regional one: typed numbers carry the face's, results
// the region's, and both read back as numbers.
INSTANTIATE_TEST_SUITE_P(MixedSeparators, Languages, testing::Values(
    LanguageCase{2068, u',', "1 . 5", "1.5", "1.5"},  // Norwegian Nynorsk: "." face
    LanguageCase{2068, u',', "1 . 5 + 1 =", "2,5", "1.5 + 1 = 2,5 "},
    LanguageCase{2068, u',', "1 . 5 + 1 = + 1 . 5 =", "4", "1.5 + 1 = 2,5  + 1.5 = 4 "},
    LanguageCase{2068, u',', "1 / 4 =", "0,25", "1 \u00F7 4 = 0,25 "},
    LanguageCase{2068, u',', "1 . 5 +/-", "-1,5", "-1,5"},
    LanguageCase{2068, u',', "1 . 5 +/- .", "-1,5", "-1,5"},  // one separator per number
    LanguageCase{2068, u',', "1 . 5 +/- +/-", "1,5", "1,5"},
    LanguageCase{2068, u',', "1 . 5 MS C MR", "1,5", " MR  1,5 "},
    LanguageCase{1039, u',', "2 . 5 x 2 =", "5", "2.5 x 2 = 5 "},  // Icelandic
    LanguageCase{2077, u',', "2 . 5 x 2 =", "5", "2.5 x 2 = 5 "},  // Swedish (Finland)
    LanguageCase{3082, u'.', "1 . 5 + 1 =", "2.5", "1,5 + 1 = 2.5 "},  // Spanish: "," face
    LanguageCase{3082, u'.', "1 . 5 + 1 = + 1 . 5 =", "4", "1,5 + 1 = 2.5  + 1,5 = 4 "}));

// What one press tells the window: the lines changed, the close asked for, the calculation
// cleared. Keys before it (names), then the key pressed by its action and digit.
struct OutcomeCase {
    const char* what;
    KeypadType keypad;
    std::string_view before;
    KeyAction action;
    char16_t digit;
    KeyOutcome outcome;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.what;
}

class PressOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(PressOutcome, SaysWhatThePressDid) {
    KeySession session(GetParam().keypad);
    session.Press(GetParam().before);
    const std::string number = session.Number();
    const std::string expression = session.Expression();
    const KeyOutcome outcome = session.calc.Press(GetParam().action, GetParam().digit);
    EXPECT_EQ(outcome.linesChanged, GetParam().outcome.linesChanged);
    EXPECT_EQ(outcome.closeAsked, GetParam().outcome.closeAsked);
    EXPECT_EQ(outcome.cleared, GetParam().outcome.cleared);
    if (!outcome.linesChanged) {
        EXPECT_EQ(session.Number(), number);
        EXPECT_EQ(session.Expression(), expression);
    }
}

constexpr KeyOutcome kChanged{.linesChanged = true};
constexpr KeyOutcome kNothing{};
constexpr KeyOutcome kClose{.closeAsked = true};
constexpr KeyOutcome kClearedChanged{.linesChanged = true, .cleared = true};
constexpr KeyOutcome kClearedSame{.cleared = true};

INSTANTIATE_TEST_SUITE_P(
    Table, PressOutcome,
    testing::Values(
        OutcomeCase{"a digit", KeypadType::Full, "", KeyAction::Digit, u'7', kChanged},
        OutcomeCase{"a digit of the compact keypad", KeypadType::Compact, "1", KeyAction::Digit, u'0',
                    kChanged},
        OutcomeCase{"a 13th digit, refused", KeypadType::Full, "123456789012", KeyAction::Digit, u'3',
                    kNothing},
        OutcomeCase{"no digit key for this character", KeypadType::Full, "5", KeyAction::Digit, u'a',
                    kNothing},
        OutcomeCase{"the same operator again", KeypadType::Full, "5 +", KeyAction::Add, 0, kNothing},
        OutcomeCase{"memory store shows nothing new", KeypadType::Full, "5", KeyAction::MemoryStore, 0,
                    kNothing},
        OutcomeCase{"a key the compact keypad lacks", KeypadType::Compact, "5", KeyAction::SquareRoot, 0,
                    kNothing},
        OutcomeCase{"a failing step", KeypadType::Full, "0", KeyAction::Reciprocal, 0, kNothing},
        OutcomeCase{"close: only the close", KeypadType::Full, "12 + 3", KeyAction::Close, 0, kClose},
        OutcomeCase{"close of the compact keypad", KeypadType::Compact, "7", KeyAction::Close, 0, kClose},
        OutcomeCase{"C clears", KeypadType::Full, "12 +", KeyAction::ClearAll, 0, kClearedChanged},
        OutcomeCase{"C on a clear face", KeypadType::Full, "", KeyAction::ClearAll, 0, kClearedSame},
        OutcomeCase{"the compact keypad's C", KeypadType::Compact, "5", KeyAction::Clear, 0, kClearedChanged},
        OutcomeCase{"CE is no clear", KeypadType::Full, "5 + 3", KeyAction::ClearEntry, 0, kChanged}));

TEST(PressOutcome, TheKeypadBuildClears) {
    KeySession session(KeypadType::Full);
    session.Press("12 +");
    const KeyOutcome outcome = session.calc.BuildKeypad(KeypadType::Compact, session.language);
    EXPECT_TRUE(outcome.cleared);
    EXPECT_TRUE(outcome.linesChanged);
    EXPECT_FALSE(outcome.closeAsked);
}

}  // namespace
}  // namespace zorva
