// The engine's calculation state behind the display: what survives a clear, what a failing
// step leaves, and when a new number starts.
#include <gtest/gtest.h>

#include <string>

#include "KeySession.h"

namespace zorva {
namespace {

using test::KeySession;

constexpr int32_t kAdd = 12;
constexpr int32_t kMultiply = 13;
constexpr int32_t kDivide = 15;

// Reaches an accumulator near 1E+300, one more factor of 10^12 from overflowing.
constexpr std::string_view kNearOverflow =
    "999999999999 x = x = x = x = x 999999999999 = = = = = = = = =";

TEST(CalculatorState, StartsCleared) {
    KeySession session;
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.Expression(), "0");
    EXPECT_TRUE(session.calc.StartNewNumber());
    EXPECT_FALSE(session.calc.SignToggled());
    EXPECT_EQ(session.calc.PendingOpCode(), 0);
    EXPECT_EQ(session.calc.Accumulator(), 0);
    EXPECT_EQ(session.calc.Memory(), 0);
}

TEST(CalculatorState, DivisionByZeroLeavesTheDivisionPending) {
    KeySession session;
    session.Press("12 / 0 =");
    EXPECT_EQ(session.calc.LastOpCode(), kDivide);
    EXPECT_EQ(session.calc.LastOperand(), 0);
    EXPECT_EQ(session.calc.Accumulator(), 12);
    EXPECT_EQ(session.calc.PendingOpCode(), kDivide);
    EXPECT_TRUE(session.calc.StartNewNumber());
    session.Press("=");
    EXPECT_EQ(session.calc.PendingOpCode(), kDivide);
    EXPECT_EQ(session.calc.Accumulator(), 12);
}

TEST(CalculatorState, FailingReciprocalOnlyStartsANewNumber) {
    KeySession session;
    session.Press("5 + 0");
    EXPECT_FALSE(session.calc.StartNewNumber());
    const double lastOperand = session.calc.LastOperand();
    session.Press("1/x");
    EXPECT_TRUE(session.calc.StartNewNumber());
    EXPECT_EQ(session.calc.PendingOpCode(), kAdd);
    EXPECT_EQ(session.calc.Accumulator(), 5);
    EXPECT_EQ(session.calc.LastOperand(), lastOperand);
    EXPECT_FALSE(session.calc.AwaitingOperand());
}

TEST(CalculatorState, OverflowingEqualsKeepsTheLastFiniteResult) {
    KeySession session;
    session.Press(kNearOverflow);
    EXPECT_EQ(session.Number(), "9.99998E+299");
    const std::string expression = session.Expression();
    const double accumulator = session.calc.Accumulator();
    session.Press("=");
    EXPECT_EQ(session.Number(), "9.99998E+299");
    EXPECT_EQ(session.Expression(), expression);
    EXPECT_EQ(session.calc.Accumulator(), accumulator);
    EXPECT_EQ(session.calc.PendingOpCode(), kMultiply);
}

TEST(CalculatorState, OverflowingChainedOperatorIsNotApplied) {
    KeySession session;
    session.Press(kNearOverflow);
    session.Press("x 999999999999");
    const std::string expression = session.Expression();
    const double accumulator = session.calc.Accumulator();
    session.Press("+");
    EXPECT_EQ(session.Number(), "999999999999");
    EXPECT_EQ(session.Expression(), expression);
    EXPECT_EQ(session.calc.Accumulator(), accumulator);
    EXPECT_EQ(session.calc.PendingOpCode(), kMultiply);  // the + never replaced it
}

TEST(CalculatorState, OverflowingPercentChangesNothing) {
    KeySession session;
    session.Press(kNearOverflow);
    session.Press("x 999999999999");
    const std::string expression = session.Expression();
    const double lastOperand = session.calc.LastOperand();
    session.Press("%");
    EXPECT_EQ(session.Number(), "999999999999");
    EXPECT_EQ(session.Expression(), expression);
    EXPECT_EQ(session.calc.LastOperand(), lastOperand);
    EXPECT_EQ(session.calc.PendingOpCode(), kMultiply);
    EXPECT_TRUE(session.calc.StartNewNumber());
}

TEST(CalculatorState, OverflowingMemorySumKeepsTheMemory) {
    KeySession session;
    session.Press(kNearOverflow);
    session.Press("x 99999999 = MS");
    const double memory = session.calc.Memory();
    ASSERT_GT(memory, 1e307);
    session.Press("5 + MR M+");
    EXPECT_EQ(session.calc.Memory(), memory);
    EXPECT_EQ(session.calc.PendingOpCode(), kAdd);  // the failing sum drops nothing
}

TEST(CalculatorState, ClearKeepsMemoryLastOpAndAwaitingOperand) {
    KeySession session;
    session.Press("7 MS 2 + 3 = 5 +");
    session.Press("C");
    EXPECT_EQ(session.calc.Memory(), 7);
    EXPECT_EQ(session.calc.LastOpCode(), kAdd);
    EXPECT_TRUE(session.calc.AwaitingOperand());
    EXPECT_EQ(session.calc.Accumulator(), 0);
    EXPECT_EQ(session.calc.LastOperand(), 0);
    EXPECT_EQ(session.calc.PendingOpCode(), 0);
    // Still awaiting an operand: the sign key and CE do nothing.
    session.Press("+/- CE");
    EXPECT_FALSE(session.calc.SignToggled());
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.Expression(), "0");
}

TEST(CalculatorState, MemoryAddDropsThePendingOperation) {
    KeySession session;
    session.Press("5 + 3 M+");
    EXPECT_EQ(session.calc.Memory(), 3);
    EXPECT_EQ(session.calc.Accumulator(), 3);
    EXPECT_EQ(session.calc.PendingOpCode(), 0);
}

TEST(CalculatorState, FunctionKeyCompletesAPendingOperation) {
    KeySession session;
    session.Press("9 + 16 sqrt");
    EXPECT_EQ(session.calc.PendingOpCode(), 0);
    EXPECT_TRUE(session.calc.AwaitingOperand());
    EXPECT_EQ(session.calc.LastOperand(), 4);
    EXPECT_EQ(session.calc.LastOpCode(), 0);
    EXPECT_EQ(session.calc.Accumulator(), 13);
}

TEST(CalculatorState, OperatorReplacementRemembersTheReplacedOne) {
    KeySession session;
    session.Press("12 + x");
    EXPECT_EQ(session.calc.PendingOpCode(), kMultiply);
    EXPECT_EQ(session.calc.LastOpCode(), kAdd);
}

TEST(CalculatorState, OperatorAfterEqualsReadsTheShortenedText) {
    KeySession session;
    session.Press("2 / 3 = x");
    EXPECT_EQ(session.calc.Accumulator(), 0.6666666666);
    session.Press("3 =");
    EXPECT_EQ(session.calc.LastOperand(), 3);
    EXPECT_EQ(session.calc.Accumulator(), 0.6666666666 * 3);
}

struct StartCase {
    std::string_view keys;
    bool startNewNumber;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "keys \"" << c.keys << "\""; }

class NewNumber : public testing::TestWithParam<StartCase> {};

TEST_P(NewNumber, StartsAfterEveryKeyButDigitsDecimalSignAndBackspace) {
    KeySession session;
    session.Press(GetParam().keys);
    EXPECT_EQ(session.calc.StartNewNumber(), GetParam().startNewNumber);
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
    EXPECT_TRUE(session.calc.SignToggled());
    session.Press("+/-");
    EXPECT_FALSE(session.calc.SignToggled());
    session.Press("+/- + 3");
    EXPECT_FALSE(session.calc.SignToggled());
    session.Press("+/- CE");
    EXPECT_FALSE(session.calc.SignToggled());
    session.Press("4 +/- C");
    EXPECT_FALSE(session.calc.SignToggled());
}

TEST(CalculatorState, CloseKeyAsksToCloseAndChangesNothingElse) {
    KeySession session;
    session.Press("12 + 3");
    session.Press("close");
    EXPECT_EQ(session.closeRequests, 1);
    EXPECT_EQ(session.Number(), "3");
    EXPECT_EQ(session.Expression(), "12 + 3");
    EXPECT_FALSE(session.calc.StartNewNumber());  // DispatchKey ends at once
    EXPECT_EQ(session.calc.PendingOpCode(), kAdd);
}

TEST(CalculatorState, CloseKeyOfTheCompactKeypad) {
    KeySession session(kCompactKeypad);
    session.Press("close");
    EXPECT_EQ(session.closeRequests, 1);
}

TEST(CalculatorState, RebuildingTheKeypadClearsButKeepsTheMemory) {
    KeySession session;
    session.Press("7 MS 12 + 3");
    session.calc.BuildKeypad(kFullKeypad, session.language);
    EXPECT_EQ(session.Number(), "0");
    EXPECT_EQ(session.Expression(), "0");
    EXPECT_EQ(session.calc.PendingOpCode(), 0);
    EXPECT_EQ(session.calc.Memory(), 7);
    EXPECT_TRUE(session.calc.StartNewNumber());
}

// The number line reads back as a number after every key of a long mixed sequence.
TEST(CalculatorState, NumberLineStaysANumberWithinTwelveCharacters) {
    KeySession session;
    const std::string_view keys[] = {"9", "+/-", "BS", ".", "BS", "BS", "sqrt", "1/x", "%", "MR", "M+", "MS",
                                     "MC", "CE", "=", "x", "/", "-", "+", "0", "5", "."};
    for (int round = 0; round < 40; ++round) {
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            session.Press(keys[(i * 7 + static_cast<std::size_t>(round) * 3) % std::size(keys)]);
            ASSERT_LE(session.calc.NumberLine().size(), 12u) << session.Number();
            ASSERT_TRUE(session.calc.Format().IsNumber(session.calc.NumberLine())) << session.Number();
        }
    }
}

}  // namespace
}  // namespace zorva
