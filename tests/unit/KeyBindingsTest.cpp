// The key bindings: which key with exactly which modifiers steps the face size, copies or pastes
// as it goes down, which keypad key each key presses as it comes up in either keypad, the
// shortcut read for each keypad key, and the one key entry of the window: presses act once
// however long a key is held, a release acts with the modifiers of its press and only when the
// window saw that press.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FakeView.h"
#include "TestSupport.h"
#include "engine/Keypad.h"
#include "window/CalculatorWindow.h"
#include "window/KeyBindings.h"

namespace zorva {
namespace {

using test::FakeView;
using test::Utf8;
using enum VirtualKey;
using enum WindowCommand;

// Modifier sets the tables pass as held. kCtrlAlt also stands for AltGr, and the tables expect it
// to give no command with C or P.
constexpr Modifiers kCtrl = Modifier::Ctrl;
constexpr Modifiers kShift = Modifier::Shift;
constexpr Modifiers kAlt = Modifier::Alt;
constexpr Modifiers kCtrlShift = Modifier::Ctrl | Modifier::Shift;
constexpr Modifiers kCtrlAlt = Modifier::Ctrl | Modifier::Alt;

// One row of the key-down table. what names the row in test output, and an empty command means the
// key with exactly these modifiers must give nothing.
struct CommandCase {
    const char* what;
    VirtualKey key;
    Modifiers held;
    std::optional<KeyCommand> command;
};

// gtest calls this to show a failing parameter, so a failure names the row, such as
// "Ctrl+Shift+C", rather than dumping the struct's bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.what; }

class KeyDownCommands : public testing::TestWithParam<CommandCase> {};

// Comparing the whole optional checks presence and value together. Ctrl+Up must give GrowFace,
// while Ctrl+Shift+Up, which only adds a modifier, must give nullopt. A binding that looked for
// Ctrl among the held keys, instead of matching the exact set, fails here.
TEST_P(KeyDownCommands, GiveTheirCommandWithExactlyTheirModifiers) {
    EXPECT_EQ(KeyDownCommand(GetParam().key, GetParam().held), GetParam().command);
}

// Delete carries two actions, ClearAll then Clear, and ActionIn picks one for the keypad in use;
// the shortcut table below reads Delete for ClearAll on the full keypad and for Clear on the
// compact one. R gives Reciprocal bare but MemoryRecall with Ctrl, so one key reaches two keypad
// keys through its modifier set.
INSTANTIATE_TEST_SUITE_P(Table, KeyDownCommands, testing::Values(
    CommandCase{"Ctrl+Up", Up, kCtrl, GrowFace},
    CommandCase{"Ctrl+Down", Down, kCtrl, ShrinkFace},
    CommandCase{"Up", Up, {}, std::nullopt},
    CommandCase{"Shift+Down", Down, kShift, std::nullopt},
    CommandCase{"Ctrl+Shift+Up", Up, kCtrlShift, std::nullopt},
    CommandCase{"Ctrl+Shift+Down", Down, kCtrlShift, std::nullopt},
    CommandCase{"Ctrl+Alt+Up", Up, kCtrlAlt, std::nullopt},
    CommandCase{"Ctrl+C", C, kCtrl, CopyExpression},
    CommandCase{"Ctrl+Insert", Insert, kCtrl, CopyExpression},
    CommandCase{"Ctrl+Shift+C", C, kCtrlShift, CopyNumber},
    CommandCase{"Ctrl+V", V, kCtrl, Paste},
    CommandCase{"Shift+Insert", Insert, kShift, Paste},
    CommandCase{"C", C, {}, std::nullopt},
    CommandCase{"Shift+C", C, kShift, std::nullopt},
    CommandCase{"AltGr+C (Ctrl+Alt)", C, kCtrlAlt, std::nullopt},
    CommandCase{"Ctrl+Alt+Shift+C", C, kCtrlShift | kAlt, std::nullopt},
    CommandCase{"V", V, {}, std::nullopt},
    CommandCase{"Ctrl+Shift+V", V, kCtrlShift, std::nullopt},
    CommandCase{"Alt+V", V, kAlt, std::nullopt},
    CommandCase{"Insert", Insert, {}, std::nullopt},
    CommandCase{"Ctrl+Shift+Insert", Insert, kCtrlShift, std::nullopt},
    CommandCase{"Ctrl+X", X, kCtrl, std::nullopt},
    CommandCase{"Ctrl+8", Digit8, kCtrl, std::nullopt},
    CommandCase{"Ctrl+=", Equals, kCtrl, std::nullopt},
    CommandCase{"Ctrl+numeric-pad 0", Numpad0, kCtrl, std::nullopt},
    CommandCase{"Ctrl+L", L, kCtrl, KeypadKey{KeyAction::MemoryClear}},
    CommandCase{"Ctrl+R", R, kCtrl, KeypadKey{KeyAction::MemoryRecall}},
    CommandCase{"Ctrl+M", M, kCtrl, KeypadKey{KeyAction::MemoryStore}},
    CommandCase{"Ctrl+P", P, kCtrl, KeypadKey{KeyAction::MemoryAdd}},
    CommandCase{"R", R, {}, KeypadKey{KeyAction::Reciprocal}},
    CommandCase{"S", S, {}, KeypadKey{KeyAction::SquareRoot}},
    CommandCase{"F9", F9, {}, KeypadKey{KeyAction::Negate}},
    CommandCase{"Delete", Delete, {}, KeypadKey{KeyAction::ClearAll, 0, KeyAction::Clear}},
    CommandCase{"Ctrl+W", W, kCtrl, KeypadKey{KeyAction::Close}},
    CommandCase{"Shift+F10", F10, kShift, OpenKeypadPopup},
    CommandCase{"Menu", ContextMenu, {}, OpenKeypadPopup},
    CommandCase{"L", L, {}, std::nullopt},
    CommandCase{"Ctrl+Shift+M", M, kCtrlShift, std::nullopt},
    CommandCase{"AltGr+P (Ctrl+Alt)", P, kCtrlAlt, std::nullopt},
    CommandCase{"Shift+R", R, kShift, std::nullopt},
    CommandCase{"Ctrl+S", S, kCtrl, std::nullopt},
    CommandCase{"Alt+F9", F9, kAlt, std::nullopt},
    CommandCase{"Ctrl+Delete", Delete, kCtrl, std::nullopt},
    CommandCase{"W", W, {}, std::nullopt},
    CommandCase{"F10", F10, {}, std::nullopt},
    CommandCase{"Ctrl+F10", F10, kCtrl, std::nullopt},
    CommandCase{"Shift+Menu", ContextMenu, kShift, std::nullopt}));

// The keypad key a key coming up presses, by its index in each keypad's key table, with no
// modifier held at its press and with Shift, Ctrl or Alt (alone or together). The two keypads'
// tables agree index for index but at 4 (backspace, or the compact keypad's C); indices the
// compact keypad does not reach (CE, %) press nothing there.
constexpr int kNone = -1;

// One row of the key-up table. indexPlain applies when no modifier is held and indexModified to
// every non-empty set, so Digit8 must press index 2 bare and 13 with Shift, Ctrl, Alt or any mix
// of them. kNone means the release presses no key.
struct UpCase {
    VirtualKey key;
    int indexPlain;
    int indexModified;
};

// Unnamed keys have an empty name, so the label falls back to the numeric code and such rows stay
// distinguishable in test output.
void PrintTo(const UpCase& c, std::ostream* os) {
    const std::string_view name = VirtualKeyName(c.key);
    if (name.empty()) {
        *os << "virtual key " << Code(c.key);
    } else {
        *os << name;
    }
}

// Resolves a release to a keypad index. A missing command, or one holding anything but a
// KeypadKey, gives kNone. Otherwise ActionIn chooses the action for this keypad, and FindKeyIndex
// looks it up with the digit narrowed to int16_t. For Digit2 bare, the table below expects this to
// land on index 11 in both keypads.
int UpIndex(KeypadType keypad, VirtualKey key, Modifiers held) {
    const auto command = KeyUpCommand(key, held);
    const auto* typed = command ? std::get_if<KeypadKey>(&*command) : nullptr;
    if (typed == nullptr) return kNone;
    return FindKeyIndex(keypad, typed->ActionIn(keypad), static_cast<int16_t>(typed->digit));
}

class KeyUpBindings : public testing::TestWithParam<UpCase> {};

TEST_P(KeyUpBindings, PressTheKeyAtTheIndexInBothKeypads) {
    // The compact table's length bounds its indices. Because both tables agree index for index, an
    // expected index at or past this count must find nothing on the compact keypad, and the test
    // expects FindKeyIndex to report that as kNone through UpIndex.
    const int compactKeys = static_cast<int>(KeypadRows(KeypadType::Compact).size());
    // Each row is checked under every modifier set. A row with one index in both columns, such as
    // Return at 17, asserts that no modifier changes that key; Equals must press 17 bare and 8,
    // plus, under any non-empty held set.
    for (const Modifiers held : kEveryModifierSet) {
        const int index = held.Empty() ? GetParam().indexPlain : GetParam().indexModified;
        EXPECT_EQ(UpIndex(KeypadType::Full, GetParam().key, held), index);
        EXPECT_EQ(UpIndex(KeypadType::Compact, GetParam().key, held), index < compactKeys ? index : kNone);
    }
}

// Back sits at 4 in both tables, where the full keypad has backspace and the compact one C, so one
// row covers both. Numpad5 and Numpad8 keep their digits under modifiers, unlike Digit5 and
// Digit8. Subtract and Minus, Decimal and Period, and Divide and Slash each reach the same key.
INSTANTIATE_TEST_SUITE_P(Table, KeyUpBindings, testing::Values(
    UpCase{Back, 4, 4},
    UpCase{Return, 17, 17},
    UpCase{Escape, 19, 19},
    UpCase{Digit0, 15, 15}, UpCase{Numpad0, 15, 15},
    UpCase{Digit1, 10, 10}, UpCase{Numpad1, 10, 10},
    UpCase{Digit2, 11, 11}, UpCase{Numpad2, 11, 11},
    UpCase{Digit3, 12, 12}, UpCase{Numpad3, 12, 12},
    UpCase{Digit4, 5, 5}, UpCase{Numpad4, 5, 5},
    UpCase{Digit5, 6, 21},  // 5, or percent
    UpCase{Numpad5, 6, 6},
    UpCase{Digit6, 7, 7}, UpCase{Numpad6, 7, 7},
    UpCase{Digit7, 1, 1}, UpCase{Numpad7, 1, 1},
    UpCase{Digit8, 2, 13},  // 8, or multiply
    UpCase{Numpad8, 2, 2},
    UpCase{Digit9, 3, 3}, UpCase{Numpad9, 3, 3},
    UpCase{Multiply, 13, 13}, UpCase{Add, 8, 8},
    UpCase{Subtract, 9, 9}, UpCase{Minus, 9, 9},
    UpCase{Decimal, 16, 16}, UpCase{Period, 16, 16},
    UpCase{Divide, 14, 14}, UpCase{Slash, 14, 14},
    UpCase{Equals, 17, 8},  // equals, or plus
    // Keys that press nothing as they come up.
    UpCase{Comma, kNone, kNone},
    UpCase{Delete, kNone, kNone},
    UpCase{Insert, kNone, kNone},   // numeric-pad 0 with Num Lock off
    UpCase{End, kNone, kNone},      // numeric-pad 1 with Num Lock off
    UpCase{Clear, kNone, kNone},    // numeric-pad 5 with Num Lock off
    UpCase{Shift, kNone, kNone},    // Shift itself
    UpCase{A, kNone, kNone}));

// No key acts both as it goes down and as it comes up; codes of no named key act on neither, nor
// do named keys' codes beyond 16 bits (which agree with a key's code in their low bits); no
// release presses the close key.
TEST(KeyBindings, EachKeyActsOnceAndOnlyNamedKeysAct) {
    // Codes run from -1, the code the focus-lost marker below uses, up to 511, past the byte
    // range. Each code is tried with every modifier set held at its press.
    for (int32_t code = -1; code < 512; ++code) {
        const VirtualKey key = VirtualKeyFromCode(code);
        for (const Modifiers held : kEveryModifierSet) {
            // acts records whether this press gives a command. If it does, the inner loop demands
            // that no release of the same key, under any modifier set, gives one too.
            const bool acts = KeyDownCommand(key, held).has_value();
            for (const Modifiers upHeld : kEveryModifierSet) {
                if (acts) EXPECT_FALSE(KeyUpCommand(key, upHeld)) << VirtualKeyName(key);
                // Close is reached only through Ctrl+W's key-down command, so index 0 of the full
                // table must stay out of reach of every release, under every modifier set.
                EXPECT_NE(UpIndex(KeypadType::Full, key, upHeld), 0) << code;
            }
            // A code that VirtualKeyName cannot name must give neither a down nor an up command,
            // whatever is held.
            if (VirtualKeyName(key).empty()) {
                EXPECT_FALSE(acts) << code;
                EXPECT_FALSE(KeyUpCommand(key, held)) << code;
            }
            // Adding 65536 keeps the low 16 bits of the code, so a binding that looked only at
            // those bits would act here. For -1 the sum is 65535.
            EXPECT_FALSE(KeyDownCommand(VirtualKeyFromCode(code + 65536), held)) << code;
            EXPECT_FALSE(KeyUpCommand(VirtualKeyFromCode(code + 65536), held)) << code;
        }
    }
}

// The shortcut a screen reader is told for a keypad key: the first binding that reaches it.
struct ShortcutCase {
    // digit is 0 for every action but Digit. shortcut is the expected text, or nullopt where the
    // keypad lacks the key or no key has that digit.
    KeypadType keypad;
    KeyAction action;
    char16_t digit;
    std::optional<std::u16string_view> shortcut;
};

// Prints the keypad through its stream operator, and the action and digit as plain numbers.
void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << "keypad " << c.keypad << ", action " << static_cast<int>(c.action) << ", digit " << static_cast<int>(c.digit);
}

class Shortcuts : public testing::TestWithParam<ShortcutCase> {};

TEST_P(Shortcuts, NameTheKeyThatPressesTheKey) {
    // ASSERT_EQ stops the test when presence differs, so the dereferences below never touch an
    // empty optional. Both sides go through UTF-8 so that a mismatch prints readable text.
    const auto shortcut = ShortcutFor(GetParam().action, GetParam().keypad, GetParam().digit);
    ASSERT_EQ(shortcut.has_value(), GetParam().shortcut.has_value());
    if (shortcut) EXPECT_EQ(Utf8(*shortcut), Utf8(*GetParam().shortcut));
}

// Short names for the keypad column of the shortcut table.
constexpr KeypadType kFull = KeypadType::Full;
constexpr KeypadType kCompact = KeypadType::Compact;

// Percent reads Shift+5 because Digit5 with a modifier presses it, while the digit 5 itself reads
// 5. ClearAll on the full keypad and Clear on the compact one both read Delete, matching the two
// actions Delete carries. The compact keypad has no square root or backspace key, so those rows
// expect nothing.
INSTANTIATE_TEST_SUITE_P(Table, Shortcuts, testing::Values(
    ShortcutCase{kFull, KeyAction::Digit, u'7', u"7"},
    ShortcutCase{kCompact, KeyAction::Digit, u'0', u"0"},
    ShortcutCase{kFull, KeyAction::Digit, u'5', u"5"},
    ShortcutCase{kFull, KeyAction::Percent, 0, u"Shift+5"},
    ShortcutCase{kFull, KeyAction::Add, 0, u"+"},
    ShortcutCase{kFull, KeyAction::Multiply, 0, u"*"},
    ShortcutCase{kCompact, KeyAction::Divide, 0, u"/"},
    ShortcutCase{kFull, KeyAction::DecimalPoint, 0, u"."},
    ShortcutCase{kFull, KeyAction::Equals, 0, u"Enter"},
    ShortcutCase{kFull, KeyAction::Backspace, 0, u"Backspace"},
    ShortcutCase{kFull, KeyAction::ClearAll, 0, u"Delete"},
    ShortcutCase{kCompact, KeyAction::Clear, 0, u"Delete"},
    ShortcutCase{kFull, KeyAction::ClearEntry, 0, u"Esc"},
    ShortcutCase{kFull, KeyAction::MemoryStore, 0, u"Ctrl+M"},
    ShortcutCase{kFull, KeyAction::SquareRoot, 0, u"S"},
    ShortcutCase{kFull, KeyAction::Negate, 0, u"F9"},
    ShortcutCase{kCompact, KeyAction::Close, 0, u"Ctrl+W"},
    // Keys the keypad does not have, and digits of no key.
    ShortcutCase{kCompact, KeyAction::SquareRoot, 0, std::nullopt},
    ShortcutCase{kCompact, KeyAction::Backspace, 0, std::nullopt},
    ShortcutCase{kFull, KeyAction::Clear, 0, std::nullopt},
    ShortcutCase{kFull, KeyAction::Digit, u'a', std::nullopt}));

// The window's key entry: a sequence of key events after "7" was typed, and what it did.
struct EntryCase {
    // what labels the row. keys is played after the 7 typed in SetUp, with kFocusLost standing for
    // a focus loss.
    const char* what;
    std::vector<KeyEvent> keys;
    // lastTaken is what OnKey returned for the last event passed to it; focus-lost markers do not
    // change it.
    bool lastTaken;
    // faceSize starts at 100 and each Ctrl+Up that acts adds 50: one press gives 150, two separate
    // presses give 200, and repeats of one press add nothing.
    int32_t faceSize;
    const char* number;
    // clipboardWrites counts SetClipboardText calls. Pasting only reads the clipboard, so a paste
    // writes none, while a held Ctrl+C writes exactly once.
    int clipboardWrites;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

// test::KeypadWindow supplies window, view and Start; inheriting it alongside TestWithParam puts
// them into the fixture.
class KeyEntry : public testing::TestWithParam<EntryCase>, protected test::KeypadWindow {
protected:
    // Types 7 as a press then a release, so the release has a seen press and acts. The fake
    // clipboard is then set to 5, so a paste gives 75, and the view's recorded calls are cleared
    // so clipboardWrites counts only the sequence.
    void SetUp() override {
        Start(kFull);
        window.OnKey(KeyEvent::Down(Digit7));
        ASSERT_TRUE(window.OnKey(KeyEvent::Up(Digit7)));
        view.clipboard = u"5";
        view.calls.clear();
    }
};

// Stands in a sequence for the window losing the keyboard focus.
const KeyEvent kFocusLost = KeyEvent::Down(VirtualKeyFromCode(-1));

// Replays the sequence. The focus-lost marker calls OnFocusLost instead of OnKey and leaves taken
// as it was, so taken ends as OnKey's result for the last real event.
TEST_P(KeyEntry, ActsOncePerPressAndOnReleasesOfPressesSeen) {
    bool taken = false;
    for (const KeyEvent& key : GetParam().keys) {
        if (key == kFocusLost) {
            window.OnFocusLost();
        } else {
            taken = window.OnKey(key);
        }
    }
    EXPECT_EQ(taken, GetParam().lastTaken);
    EXPECT_EQ(window.FaceSize(), GetParam().faceSize);
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), GetParam().number);
    EXPECT_EQ(view.Count("SetClipboardText"), GetParam().clipboardWrites);
}

// Ctrl+Up and Ctrl+V presses, reused with Repeated() in the held-key rows.
const KeyEvent kCtrlUp = KeyEvent::Down(Up, kCtrl);
const KeyEvent kCtrlV = KeyEvent::Down(V, kCtrl);

// Shift+8, 3 and Return give 7×3 = 21. Equals pressed with Shift and released after Shift goes up
// gives 7+3 = 10, and 8 pressed bare but released with Shift still types 8. A second press of 8
// without Shift replaces the first press's modifiers, giving 78. ContextMenu going down drops the
// presses of keys still held, so their releases do nothing, yet a fresh press of the same key
// acts.
INSTANTIATE_TEST_SUITE_P(Sequences, KeyEntry, testing::Values(
    EntryCase{"Ctrl+Up", {kCtrlUp}, true, 150, "7", 0},
    EntryCase{"Ctrl+Up held: once", {kCtrlUp, kCtrlUp.Repeated(), kCtrlUp.Repeated()}, true, 150, "7", 0},
    EntryCase{"Ctrl+Up twice", {kCtrlUp, KeyEvent::Up(Up, kCtrl), kCtrlUp}, true, 200, "7", 0},
    EntryCase{"Ctrl+Shift+Up", {KeyEvent::Down(Up, kCtrlShift)}, false, 100, "7", 0},
    EntryCase{"Ctrl+Up released", {KeyEvent::Up(Up, kCtrl)}, false, 100, "7", 0},
    EntryCase{"Ctrl+V held: one paste", {kCtrlV, kCtrlV.Repeated(), KeyEvent::Up(V, kCtrl)}, false, 100, "75", 0},
    EntryCase{"Ctrl+Shift+V", {KeyEvent::Down(V, kCtrlShift)}, false, 100, "7", 0},
    EntryCase{"Ctrl+C held: one copy", {KeyEvent::Down(C, kCtrl), KeyEvent::Down(C, kCtrl).Repeated()}, true, 100,
              "7", 1},
    EntryCase{"a release presses its key", {KeyEvent::Down(Digit2), KeyEvent::Up(Digit2)}, true, 100, "72", 0},
    EntryCase{"its press does nothing", {KeyEvent::Down(Digit2)}, false, 100, "7", 0},
    EntryCase{"a release without its press does nothing", {KeyEvent::Up(Digit2)}, false, 100, "7", 0},
    EntryCase{"a screen reader's number-pad command: its release only",
              {KeyEvent::Up(Subtract), KeyEvent::Down(Digit3), KeyEvent::Up(Digit3)}, true, 100, "73", 0},
    EntryCase{"a second release of one press does nothing",
              {KeyEvent::Down(Digit2), KeyEvent::Up(Digit2), KeyEvent::Up(Digit2)}, false, 100, "72", 0},
    EntryCase{"a repeated release does nothing", {KeyEvent::Down(Digit2), KeyEvent::Up(Digit2).Repeated()}, false,
              100, "7", 0},
    EntryCase{"auto-repeated presses: one key",
              {KeyEvent::Down(Digit2), KeyEvent::Down(Digit2).Repeated(), KeyEvent::Down(Digit2).Repeated(),
               KeyEvent::Up(Digit2)},
              true, 100, "72", 0},
    EntryCase{"a press first seen as its repeat counts",
              {KeyEvent::Down(Digit2).Repeated(), KeyEvent::Up(Digit2)}, true, 100, "72", 0},
    EntryCase{"Shift+8 multiplies",
              {KeyEvent::Down(Digit8, kShift), KeyEvent::Up(Digit8, kShift), KeyEvent::Down(Digit3),
               KeyEvent::Up(Digit3), KeyEvent::Down(Return), KeyEvent::Up(Return)},
              true, 100, "21", 0},
    EntryCase{"Shift let go before =: still plus",
              {KeyEvent::Down(Shift, kShift), KeyEvent::Down(Equals, kShift), KeyEvent::Up(Shift),
               KeyEvent::Up(Equals), KeyEvent::Down(Digit3), KeyEvent::Up(Digit3), KeyEvent::Down(Return),
               KeyEvent::Up(Return)},
              true, 100, "10", 0},
    EntryCase{"Shift pressed while 8 is down: still 8",
              {KeyEvent::Down(Digit8), KeyEvent::Down(Shift, kShift), KeyEvent::Up(Digit8, kShift),
               KeyEvent::Up(Shift)},
              false, 100, "78", 0},
    EntryCase{"the focus lost while a key is down",
              {KeyEvent::Down(Digit2), kFocusLost, KeyEvent::Up(Digit2)}, false, 100, "7", 0},
    EntryCase{"the focus lost: keys pressed afterwards act",
              {kFocusLost, KeyEvent::Down(Digit2), KeyEvent::Up(Digit2)}, true, 100, "72", 0},
    EntryCase{"a key pressed again without Shift, its release lost: its own modifiers",
              {KeyEvent::Down(Digit8, kShift), KeyEvent::Down(Digit8), KeyEvent::Up(Digit8)}, true, 100, "78", 0},
    EntryCase{"a key held as the pop-up opens, then pressed without Shift: the digit",
              {KeyEvent::Down(Digit8, kShift), KeyEvent::Down(ContextMenu), KeyEvent::Up(Digit8, kShift),
               KeyEvent::Down(Digit8), KeyEvent::Up(Digit8)},
              true, 100, "78", 0},
    EntryCase{"a key held as the pop-up opens: its release does nothing",
              {KeyEvent::Down(Digit2), KeyEvent::Down(ContextMenu), KeyEvent::Up(Digit2)}, false, 100, "7", 0},
    EntryCase{"a key no binding knows", {KeyEvent::Down(Comma), KeyEvent::Up(Comma)}, false, 100, "7", 0}));

// The keys that reach the keypad's keys no key-up binding presses, on both keypads: a
// sequence of key presses (each pressed and released) and the lines it leaves. The compact
// keypad has no memory, sign, square root or 1/x key and ignores those keys.
struct ReachCase {
    // what labels the row. keys are presses, each followed by its release in the test; number and
    // expression are the engine's two lines afterwards.
    const char* what;
    KeypadType keypad;
    std::vector<KeyEvent> keys;
    const char* number;
    const char* expression;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.what; }

class KeyboardReach : public testing::TestWithParam<ReachCase> {};

TEST_P(KeyboardReach, PressesTheKeypadsKeyOnce) {
    // A fresh window per row, built with the row's keypad, so no state carries over between rows.
    test::KeypadWindow reach(GetParam().keypad);
    for (const KeyEvent& key : GetParam().keys) {
        // Each press is followed by a release with the same key and modifiers. A release built
        // this way is never marked as repeated, even after a Repeated press.
        reach.window.OnKey(key);
        reach.window.OnKey(KeyEvent::Up(key.key, key.held));
    }
    // In the second row, 4 with MS then M+ makes the memory 8; C then MR shows 8, and MC then MR
    // shows 0. The third row takes 4 through square root to 2, reciprocal to 0.5 and negate to
    // -0.5. In the held-keys row, the repeated F9 follows a release yet does not negate again, so
    // -9 stays.
    EXPECT_EQ(Utf8(reach.window.Engine().NumberLine()), GetParam().number);
    EXPECT_EQ(Utf8(reach.window.Engine().ExpressionLine()), GetParam().expression);
    // None of these keys may ask for the pop-up, which Shift+F10 and the menu key do.
    EXPECT_TRUE(reach.view.popupRequests.empty());
}

// The lines are those of clicks on the same keys (calc-keys): "9 MS C MR" and so on.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardReach, testing::Values(
    ReachCase{"Ctrl+M, Delete, Ctrl+R: store, clear, recall", KeypadType::Full,
              {KeyEvent::Down(Digit9), KeyEvent::Down(M, kCtrl), KeyEvent::Down(Delete), KeyEvent::Down(R, kCtrl)},
              "9", " MR  9 "},
    ReachCase{"Ctrl+P adds, Ctrl+L clears the memory", KeypadType::Full,
              {KeyEvent::Down(Digit4), KeyEvent::Down(M, kCtrl), KeyEvent::Down(P, kCtrl), KeyEvent::Down(Delete),
               KeyEvent::Down(R, kCtrl), KeyEvent::Down(L, kCtrl), KeyEvent::Down(R, kCtrl)},
              "0", " MR  8  MR  0 "},
    ReachCase{"R, S and F9", KeypadType::Full,
              {KeyEvent::Down(Digit4), KeyEvent::Down(S), KeyEvent::Down(R), KeyEvent::Down(F9)}, "-0.5",
              "4 Sqrt = 2 1/x = -0.5"},
    ReachCase{"held keys act once", KeypadType::Full,
              {KeyEvent::Down(Digit9), KeyEvent::Down(F9), KeyEvent::Down(F9).Repeated()}, "-9", "-9"},
    ReachCase{"the compact keypad ignores what it has no key for", KeypadType::Compact,
              {KeyEvent::Down(Digit9), KeyEvent::Down(M, kCtrl), KeyEvent::Down(S), KeyEvent::Down(R),
               KeyEvent::Down(F9), KeyEvent::Down(R, kCtrl)},
              "9", "9"},
    ReachCase{"Delete is the compact keypad's C", KeypadType::Compact,
              {KeyEvent::Down(Digit9), KeyEvent::Down(Delete)}, "0", "0"}));

// Shift+F10 and the menu key are taken and each asks for one pop-up. Bare F10 is not taken and
// asks for none, so exactly two requests follow, and each must carry a position.
TEST(KeyboardReach, ShiftF10AndTheMenuKeyOpenThePopupAtTheFace) {
    test::KeypadWindow reach(kFull);
    EXPECT_TRUE(reach.window.OnKey(KeyEvent::Down(F10, kShift)));
    EXPECT_TRUE(reach.window.OnKey(KeyEvent::Down(ContextMenu)));
    EXPECT_FALSE(reach.window.OnKey(KeyEvent::Down(F10)));
    ASSERT_EQ(reach.view.popupRequests.size(), 2u);
    for (const PopupRequest& request : reach.view.popupRequests) EXPECT_TRUE(request.at.has_value());
}

// The handler is set before the key, and closes counts its calls: one Ctrl+W press on the compact
// keypad must call it exactly once.
TEST(KeyboardReach, CtrlWClosesAsTheCloseKeyDoes) {
    test::KeypadWindow reach(kCompact);
    int closes = 0;
    reach.window.SetCloseHandler([&closes] { ++closes; });
    reach.window.OnKey(KeyEvent::Down(W, kCtrl));
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace zorva
