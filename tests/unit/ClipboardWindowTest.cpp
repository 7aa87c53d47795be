// Copy and paste with the keyboard in the window logic: what a paste types after what was
// pressed, under either face; what a copy puts on the clipboard; held keys and the keyboard
// map around them.
#include <gtest/gtest.h>

#include <string>

#include "FakeView.h"
#include "TestSupport.h"
#include "engine/KeyNames.h"
#include "window/CalculatorWindow.h"

namespace zorva {
namespace {

using test::FakeView;
using test::Utf8;

using enum VirtualKey;
constexpr Modifiers kCtrl = Modifier::Ctrl;
constexpr Modifiers kShift = Modifier::Shift;
constexpr Modifiers kCtrlShift = Modifier::Ctrl | Modifier::Shift;
constexpr int32_t kDotFace = 2057;    // English (United Kingdom): "." face
constexpr int32_t kCommaFace = 1053;  // Swedish: "," face

class ClipboardFixture : public testing::Test, protected test::KeypadWindow {
protected:
    void Start(KeypadType calcType, int32_t lcid = kDotFace) { KeypadWindow::Start(calcType, lcid); }
    // Clicks keys named in a space-separated list on the face.
    void Click(std::string_view names) {
        KeypadWindow::Click(names);
        view.calls.clear();
    }
    bool Press(VirtualKey key, Modifiers held, bool repeated = false) {
        const KeyEvent press = KeyEvent::Down(key, held);
        return window.OnKey(repeated ? press.Repeated() : press);
    }
    void Release(VirtualKey key, Modifiers held) { window.OnKey(KeyEvent::Up(key, held)); }
    std::string Number() const { return Utf8(view.number); }
    std::string Expression() const { return Utf8(view.expression); }
};

// A paste types its number as the keys would: the lines afterwards.
struct PasteCase {
    KeypadType calcType;
    int32_t lcid;
    const char* before;  // keys clicked first
    std::u16string_view text;
    const char* number;
    const char* expression;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << "keypad " << c.calcType << ", LCID " << c.lcid << ", after \"" << c.before << "\": \""
        << Utf8(c.text) << "\"";
}

class Pasting : public ClipboardFixture, public testing::WithParamInterface<PasteCase> {};

TEST_P(Pasting, TypesTheNumberAsItsKeysWould) {
    const PasteCase& c = GetParam();
    Start(c.calcType, c.lcid);
    Click(c.before);
    view.clipboard = c.text;
    EXPECT_TRUE(Press(V, kCtrl));
    EXPECT_EQ(Number(), c.number);
    EXPECT_EQ(Expression(), c.expression);
    EXPECT_EQ(view.Count("SetClipboardText"), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, Pasting, testing::Values(
    PasteCase{kFull, kDotFace, "C", u"12.5", "12.5", "12.5"},
    PasteCase{kFull, kDotFace, "C", u" -3 ", "-3", "-3"},
    PasteCase{kFull, kDotFace, "C", u"0,25", "0.25", "0.25"},     // the decimal key types the face's
    PasteCase{kFull, kCommaFace, "C", u"0,25", "0,25", "0,25"},   // separator
    PasteCase{kFull, kCommaFace, "C", u"1.5", "1,5", "1,5"},
    PasteCase{kCompact, kCommaFace, "C", u"0.25", "0,25", "0,25"},
    // After an operator the number is the next operand; after a result a new number, as typed.
    PasteCase{kFull, kDotFace, "2 +", u"40", "40", "2 + 40"},
    PasteCase{kFull, kDotFace, "5 x", u"-2", "-2", "5 x -2"},
    PasteCase{kCompact, kDotFace, "9 /", u"3", "3", "9 ÷ 3"},
    PasteCase{kFull, kDotFace, "2 + 3 =", u"7", "7", "2 + 3 = 5 7"},
    // In a number being typed the digits extend it, up to the number line's 12 characters.
    PasteCase{kFull, kDotFace, "1", u"5", "15", "15"},
    PasteCase{kFull, kDotFace, "1 2 3 4 5 6 7 8 9 0", u"123", "123456789012", "123456789012"},
    PasteCase{kFull, kDotFace, "C", u"-12345678901", "-12345678901", "-12345678901"},
    // Refused: nothing changes.
    PasteCase{kFull, kDotFace, "2 +", u"1e5", "2", "2 + "},
    PasteCase{kFull, kDotFace, "2 +", u"5+3", "2", "2 + "},
    PasteCase{kFull, kDotFace, "2 +", u"", "2", "2 + "},
    PasteCase{kFull, kDotFace, "8", u"-123456789012", "8", "8"},
    PasteCase{kCompact, kDotFace, "8", u"-3", "8", "8"}));

TEST_F(ClipboardFixture, ARefusedPasteShowsNothingNew) {
    Start(KeypadType::Full);
    Click("4 +");
    view.clipboard = u"1 234";
    EXPECT_TRUE(Press(Insert, kShift));
    EXPECT_EQ(view.calls, std::vector<std::string>{"ClipboardText"});
}

TEST_F(ClipboardFixture, APasteEndsWithTheResultOfItsKeysThenEqualsGoesOn) {
    Start(KeypadType::Full);
    Click("6 x");
    view.clipboard = u"\r\n0.5\r\n";
    Press(Insert, kShift);
    Click("=");
    EXPECT_EQ(Number(), "3");
    EXPECT_EQ(Expression(), "6 x 0.5 = 3 ");
}

// A copy puts a line on the clipboard and changes nothing.
struct CopyCase {
    const char* before;
    VirtualKey key;
    Modifiers held;
    std::u16string_view copied;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << "after \"" << c.before << "\" key " << VirtualKeyName(c.key); }

class Copying : public ClipboardFixture, public testing::WithParamInterface<CopyCase> {};

TEST_P(Copying, PutsTheLineOnTheClipboard) {
    Start(KeypadType::Full);
    Click(GetParam().before);
    const std::string number = Number(), expression = Expression();
    view.clipboard = u"before";
    EXPECT_TRUE(Press(GetParam().key, GetParam().held));
    EXPECT_EQ(Utf8(view.clipboard), Utf8(GetParam().copied));
    EXPECT_EQ(view.calls, std::vector<std::string>{"SetClipboardText"});
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), number);
    EXPECT_EQ(Utf8(window.Engine().ExpressionLine()), expression);
}

INSTANTIATE_TEST_SUITE_P(Rows, Copying, testing::Values(
    CopyCase{"2 / 3 =", C, kCtrl, u"2 ÷ 3 = 0.666666666666667 "},
    CopyCase{"2 / 3 =", Insert, kCtrl, u"2 ÷ 3 = 0.666666666666667 "},
    CopyCase{"2 / 3 =", C, kCtrlShift, u"0.6666666666"},
    CopyCase{"1 2 +", C, kCtrl, u"12 + "},   // the spaces as the drag gives them
    CopyCase{"C", C, kCtrl, u"0"}));

TEST_F(ClipboardFixture, ACopiedNumberPastesBackAsTheSameNumber) {
    Start(KeypadType::Full);
    Click("2 / 3 =");
    Press(C, kCtrlShift);
    Click("C");
    Press(V, kCtrl);
    EXPECT_EQ(Number(), "0.6666666666");
}

// A held Ctrl+V pastes once; its releases and the keyboard map's modifier keys act as before.
TEST_F(ClipboardFixture, AHeldKeyPastesOnceAndTheKeyboardMapIsUntouched) {
    Start(KeypadType::Full);
    Click("C");
    view.clipboard = u"5";
    EXPECT_TRUE(Press(V, kCtrl));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Press(V, kCtrl, true));
    Release(V, kCtrl);
    Release(Control, {});
    EXPECT_EQ(Number(), "5");
    // Ctrl+8 multiplies and Ctrl+= adds, on their releases; their presses are no clipboard keys.
    EXPECT_FALSE(Press(Digit8, kCtrl));
    Release(Digit8, kCtrl);
    EXPECT_FALSE(Press(Digit2, {}));
    Release(Digit2, {});
    EXPECT_FALSE(Press(Equals, kCtrl));
    Release(Equals, kCtrl);
    EXPECT_EQ(Number(), "10");
    EXPECT_EQ(Expression(), "5 x 2 + ");
}

TEST_F(ClipboardFixture, OtherKeyPressesLeaveTheClipboardAlone) {
    Start(KeypadType::Full);
    Click("7");
    for (const auto& [key, held] : {std::pair{C, Modifiers{}}, std::pair{V, Modifier::Ctrl | Modifier::Alt},
                                    std::pair{Insert, Modifiers{}}, std::pair{Return, kCtrl}}) {
        EXPECT_FALSE(Press(key, held)) << VirtualKeyName(key);
    }
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace zorva
