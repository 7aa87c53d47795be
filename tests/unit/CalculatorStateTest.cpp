// The engine's calculation state behind the display: what survives a clear, what a failing
// step leaves, and when a new number starts.
#include <gtest/gtest.h>

#include <string>

#include "KeySession.h"

namespace zorva {
namespace {

using test::KeySession;

// Short names for the operators that pendingOp and lastOp are compared with in the tests below.
constexpr BinaryOp kAdd = BinaryOp::Add;
constexpr BinaryOp kMultiply = BinaryOp::Multiply;
constexpr BinaryOp kDivide = BinaryOp::Divide;

// Reaches an accumulator near 1E+300, one more factor of 10^12 from overflowing.
constexpr std::string_view kNearOverflow =
    "999999999999 x = x = x = x = x 999999999999 = = = = = = = = =";

TEST(CalculatorState, StartsCleared) {
    KeySession session;
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.Expression(), "0");
    // A fresh session already expects a new number, the same state the NewNumber table shows after
    // any key other than a digit, decimal point, sign or backspace.
    EXPECT_TRUE(session.calc.State().startNewNumber);
    EXPECT_FALSE(session.calc.State().signToggled);
    EXPECT_EQ(session.calc.State().pendingOp, std::nullopt);
    EXPECT_EQ(session.calc.State().accumulator, 0);
    EXPECT_EQ(session.calc.State().memory, 0);
}

TEST(CalculatorState, DivisionByZeroLeavesTheDivisionPending) {
    KeySession session;
    session.Press("12 / 0 =");
    // The failed division still records Divide and the 0 as lastOp and lastOperand, while the
    // accumulator keeps the 12 and the division stays pending.
    EXPECT_EQ(session.calc.State().lastOp, kDivide);
    EXPECT_EQ(session.calc.State().lastOperand, 0);
    EXPECT_EQ(session.calc.State().accumulator, 12);
    EXPECT_EQ(session.calc.State().pendingOp, kDivide);
    EXPECT_TRUE(session.calc.State().startNewNumber);
    // A second = retries the same division and fails the same way, so repeated presses leave the
    // state unchanged.
    session.Press("=");
    EXPECT_EQ(session.calc.State().pendingOp, kDivide);
    EXPECT_EQ(session.calc.State().accumulator, 12);
}

TEST(CalculatorState, FailingReciprocalOnlyStartsANewNumber) {
    KeySession session;
    session.Press("5 + 0");
    EXPECT_FALSE(session.calc.State().startNewNumber);
    // Captured before 1/x so the test can show that the failing reciprocal of the typed 0 leaves
    // lastOperand untouched.
    const double lastOperand = session.calc.State().lastOperand;
    session.Press("1/x");
    EXPECT_TRUE(session.calc.State().startNewNumber);
    EXPECT_EQ(session.calc.State().pendingOp, kAdd);
    EXPECT_EQ(session.calc.State().accumulator, 5);
    EXPECT_EQ(session.calc.State().lastOperand, lastOperand);
    // Only startNewNumber changes; awaitingOperand stays false, so the pending add still has an
    // operand slot to fill.
    EXPECT_FALSE(session.calc.State().awaitingOperand);
}

TEST(CalculatorState, OverflowingEqualsKeepsTheLastFiniteResult) {
    KeySession session;
    session.Press(kNearOverflow);
    EXPECT_EQ(session.Number(), "9.99998E+299");
    const std::string expression = session.Expression();
    const double accumulator = session.calc.State().accumulator;
    // This = multiplies the accumulator near 1E+300 by about 1E+12 again, past the range of a
    // double, so the display, expression and accumulator keep their last finite values.
    session.Press("=");
    EXPECT_EQ(session.Number(), "9.99998E+299");
    EXPECT_EQ(session.Expression(), expression);
    EXPECT_EQ(session.calc.State().accumulator, accumulator);
    EXPECT_EQ(session.calc.State().pendingOp, kMultiply);
}

TEST(CalculatorState, OverflowingChainedOperatorIsNotApplied) {
    KeySession session;
    session.Press(kNearOverflow);
    session.Press("x 999999999999");
    const std::string expression = session.Expression();
    const double accumulator = session.calc.State().accumulator;
    // The + would first apply the pending multiply, which overflows, so the typed operand stays on
    // the number line and the multiply stays pending.
    session.Press("+");
    EXPECT_EQ(session.Number(), "999999999999");
    EXPECT_EQ(session.Expression(), expression);
    EXPECT_EQ(session.calc.State().accumulator, accumulator);
    EXPECT_EQ(session.calc.State().pendingOp, kMultiply);  // the + never replaced it
}

TEST(CalculatorState, OverflowingPercentChangesNothing) {
    KeySession session;
    session.Press(kNearOverflow);
    session.Press("x 999999999999");
    const std::string expression = session.Expression();
    const double lastOperand = session.calc.State().lastOperand;
    // The failing % keeps the number, expression, lastOperand and pending multiply, yet still
    // starts a new number.
    session.Press("%");
    EXPECT_EQ(session.Number(), "999999999999");
    EXPECT_EQ(session.Expression(), expression);
    EXPECT_EQ(session.calc.State().lastOperand, lastOperand);
    EXPECT_EQ(session.calc.State().pendingOp, kMultiply);
    EXPECT_TRUE(session.calc.State().startNewNumber);
}

TEST(CalculatorState, OverflowingMemorySumKeepsTheMemory) {
    KeySession session;
    session.Press(kNearOverflow);
    // 9.99998E+299 times 99999999 is about 1.0E+308, so memory holds a value above 1E+307, which
    // the ASSERT confirms.
    session.Press("x 99999999 = MS");
    const double memory = session.calc.State().memory;
    ASSERT_GT(memory, 1e307);
    // As the next test shows, M+ adds the shown number, here the recalled memory, so the sum is
    // about 2E+308 and overflows; memory and the pending add are kept.
    session.Press("5 + MR M+");
    EXPECT_EQ(session.calc.State().memory, memory);
    EXPECT_EQ(session.calc.State().pendingOp, kAdd);  // the failing sum drops nothing
}

TEST(CalculatorState, ClearKeepsMemoryLastOpAndAwaitingOperand) {
    KeySession session;
    session.Press("7 MS 2 + 3 = 5 +");
    // C resets the accumulator, lastOperand and pendingOp, but memory, lastOp and awaitingOperand
    // remain as the 5 + left them.
    session.Press("C");
    EXPECT_EQ(session.calc.State().memory, 7);
    EXPECT_EQ(session.calc.State().lastOp, kAdd);
    EXPECT_TRUE(session.calc.State().awaitingOperand);
    EXPECT_EQ(session.calc.State().accumulator, 0);
    EXPECT_EQ(session.calc.State().lastOperand, 0);
    EXPECT_EQ(session.calc.State().pendingOp, std::nullopt);
    // Still awaiting an operand: the sign key and CE do nothing.
    session.Press("+/- CE");
    EXPECT_FALSE(session.calc.State().signToggled);
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.Expression(), "0");
}

TEST(CalculatorState, MemoryAddDropsThePendingOperation) {
    KeySession session;
    // M+ stores the shown 3, makes it the accumulator and drops the pending add instead of
    // computing 8.
    session.Press("5 + 3 M+");
    EXPECT_EQ(session.calc.State().memory, 3);
    EXPECT_EQ(session.calc.State().accumulator, 3);
    EXPECT_EQ(session.calc.State().pendingOp, std::nullopt);
}

TEST(CalculatorState, FunctionKeyCompletesAPendingOperation) {
    KeySession session;
    // sqrt turns the typed 16 into 4 and completes the pending 9 + 4 = 13, leaving lastOperand at
    // 4 and lastOp cleared.
    session.Press("9 + 16 sqrt");
    EXPECT_EQ(session.calc.State().pendingOp, std::nullopt);
    EXPECT_TRUE(session.calc.State().awaitingOperand);
    EXPECT_EQ(session.calc.State().lastOperand, 4);
    EXPECT_EQ(session.calc.State().lastOp, std::nullopt);
    EXPECT_EQ(session.calc.State().accumulator, 13);
}

TEST(CalculatorState, OperatorReplacementRemembersTheReplacedOne) {
    KeySession session;
    // Pressing x right after + swaps the pending operator and keeps the replaced + in lastOp.
    session.Press("12 + x");
    EXPECT_EQ(session.calc.State().pendingOp, kMultiply);
    EXPECT_EQ(session.calc.State().lastOp, kAdd);
}

TEST(CalculatorState, OperatorAfterEqualsReadsTheShortenedText) {
    KeySession session;
    session.Press("2 / 3 = x");
    // 2 / 3 = shows a shortened result, and the following x reads that shown text back, so the
    // accumulator is the ten-digit 0.6666666666 rather than 2/3.
    EXPECT_EQ(session.calc.State().accumulator, 0.6666666666);
    session.Press("3 =");
    EXPECT_EQ(session.calc.State().lastOperand, 3);
    // 3 = then multiplies the shortened value by 3, which is exactly the double product expected
    // here.
    EXPECT_EQ(session.calc.State().accumulator, 0.6666666666 * 3);
}

// A key sequence and the startNewNumber value expected after it.
struct StartCase {
    std::string_view keys;
    bool startNewNumber;
};

// Names each case by its keys in the test output.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "keys \"" << c.keys << "\""; }

class NewNumber : public testing::TestWithParam<StartCase> {};

TEST_P(NewNumber, StartsAfterEveryKeyButDigitsDecimalSignAndBackspace) {
    KeySession session;
    session.Press(GetParam().keys);
    EXPECT_EQ(session.calc.State().startNewNumber, GetParam().startNewNumber);
}

INSTANTIATE_TEST_SUITE_P(Table, NewNumber, testing::Values(
    StartCase{"12", false}, StartCase{"12 .", false}, StartCase{"12 +/-", false},
    StartCase{"123 BS", false}, StartCase{"1 BS", false}, StartCase{"12 +", true},
    StartCase{"12 + 3 =", true}, StartCase{"12 MS", true}, StartCase{"12 MR", true},
    StartCase{"12 M+", true}, StartCase{"12 MC", true}, StartCase{"12 CE", true},
    StartCase{"12 C", true}, StartCase{"12 sqrt", true}, StartCase{"12 %", true},
    StartCase{"12 1/x", true}, StartCase{"12 + 3 = +/-", true}, StartCase{"12 + .", false}));

TEST(CalculatorState, SignToggledIsClearedByTheNextNumberCeAndClear) {
    KeySession session;
    session.Press("5 +/-");
    EXPECT_TRUE(session.calc.State().signToggled);
    // A second +/- undoes the first; typing 3 after +, CE and C each clear the toggle as well.
    session.Press("+/-");
    EXPECT_FALSE(session.calc.State().signToggled);
    session.Press("+/- + 3");
    EXPECT_FALSE(session.calc.State().signToggled);
    session.Press("+/- CE");
    EXPECT_FALSE(session.calc.State().signToggled);
    session.Press("4 +/- C");
    EXPECT_FALSE(session.calc.State().signToggled);
}

TEST(CalculatorState, CloseKeyAsksToCloseAndChangesNothingElse) {
    KeySession session;
    session.Press("12 + 3");
    session.Press("close");
    EXPECT_EQ(session.closeRequests, 1);
    EXPECT_EQ(session.Number(), "3");
    EXPECT_EQ(session.Expression(), "12 + 3");
    // The close key only raises closeRequests once; the typed 3 stays open for more digits and the
    // add stays pending.
    EXPECT_FALSE(session.calc.State().startNewNumber);  // the press ends at once
    EXPECT_EQ(session.calc.State().pendingOp, kAdd);
}

TEST(CalculatorState, CloseKeyOfTheCompactKeypad) {
    // The compact keypad has its own close key, which raises the same request.
    KeySession session(KeypadType::Compact);
    session.Press("close");
    EXPECT_EQ(session.closeRequests, 1);
}

TEST(CalculatorState, RebuildingTheKeypadClearsButKeepsTheMemory) {
    KeySession session;
    session.Press("7 MS 12 + 3");
    // Rebuilding with the same Full type still resets the display and pending state; only memory
    // survives.
    session.calc.BuildKeypad(KeypadType::Full, session.language);
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.Expression(), "0");
    EXPECT_EQ(session.calc.State().pendingOp, std::nullopt);
    EXPECT_EQ(session.calc.State().memory, 7);
    EXPECT_TRUE(session.calc.State().startNewNumber);
}

// The number line reads back as a number after every key of a long mixed sequence.
TEST(CalculatorState, NumberLineStaysANumberWithinTwelveCharacters) {
    KeySession session;
    // 22 keys; each round indexes them as (i * 7 + round * 3) mod 22, and since 7 and 22 share no
    // factor each round presses every key once, starting at a different key.
    const std::string_view keys[] = {"9", "+/-", "BS", ".", "BS", "BS", "sqrt", "1/x", "%", "MR", "M+", "MS",
                                     "MC", "CE", "=", "x", "/", "-", "+", "0", "5", "."};
    for (int round = 0; round < 40; ++round) {
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            session.Press(keys[(i * 7 + static_cast<std::size_t>(round) * 3) % std::size(keys)]);
            // Both checks run after every single press, so the first key that leaves an over-long
            // or unreadable number line stops the test with the shown number in the message.
            ASSERT_LE(session.calc.NumberLine().size(), 12u) << session.Number();
            ASSERT_TRUE(session.calc.Format().IsNumber(session.calc.NumberLine())) << session.Number();
        }
    }
}

}  // namespace
}  // namespace zorva
