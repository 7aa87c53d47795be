// The key-down commands: which key with exactly which modifiers steps the face size, copies or
// pastes (taking nothing from the keyboard map), and the one key entry of the window: presses
// act once however long a key is held, releases go through the keyboard map.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FakeView.h"
#include "TestSupport.h"
#include "engine/KeyboardMap.h"
#include "window/CalculatorWindow.h"
#include "window/KeyCommands.h"

namespace zorva {
namespace {

using test::FakeKeystrokeLibrary;
using test::FakeView;
using test::Utf8;
using enum VirtualKey;
using enum WindowCommand;

// Modifier sets as the tables pass them. kCtrlAlt stands for AltGr as well.
constexpr Modifiers kCtrl = Modifier::Ctrl;
constexpr Modifiers kShift = Modifier::Shift;
constexpr Modifiers kAlt = Modifier::Alt;
constexpr Modifiers kCtrlShift = Modifier::Ctrl | Modifier::Shift;
constexpr Modifiers kCtrlAlt = Modifier::Ctrl | Modifier::Alt;

// A row of the key-down table. command holds either a window command or a KeyAction, and nullopt
// means the exact modifier set gives nothing.
struct CommandCase {
    const char* what;
    VirtualKey key;
    Modifiers held;
    std::optional<KeyCommand> command;
};

// Labels a failing row by its name in gtest output.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.what; }

class KeyDownCommands : public testing::TestWithParam<CommandCase> {};

// The whole optional is compared, so an extra modifier that still gave the command would fail.
// Ctrl+Shift+Up must give nothing, though Ctrl+Up grows the face.
TEST_P(KeyDownCommands, GiveTheirCommandWithExactlyTheirModifiers) {
    EXPECT_EQ(KeyDownCommand(GetParam().key, GetParam().held), GetParam().command);
}

// Keypad actions appear here as bare KeyAction values. Delete gives the PressClearKey window
// command rather than a keypad action.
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
    CommandCase{"Ctrl+L", L, kCtrl, KeyAction::MemoryClear},
    CommandCase{"Ctrl+R", R, kCtrl, KeyAction::MemoryRecall},
    CommandCase{"Ctrl+M", M, kCtrl, KeyAction::MemoryStore},
    CommandCase{"Ctrl+P", P, kCtrl, KeyAction::MemoryAdd},
    CommandCase{"R", R, {}, KeyAction::Reciprocal},
    CommandCase{"S", S, {}, KeyAction::SquareRoot},
    CommandCase{"F9", F9, {}, KeyAction::Negate},
    CommandCase{"Delete", Delete, {}, PressClearKey},
    CommandCase{"Ctrl+W", W, kCtrl, KeyAction::Close},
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

// The keyboard map acts on releases; no key-down command is a key of it, with any modifier.
TEST(KeyDownCommands, TakeNoKeyFromTheKeyboardMap) {
    // Codes 0 to 255 are tried with every modifier set. Only presses that give a command go on to
    // the map check.
    for (int32_t code = 0; code < 256; ++code) {
        const VirtualKey key = VirtualKeyFromCode(code);
        for (const Modifiers held : kEveryModifierSet) {
            if (!KeyDownCommand(key, held)) continue;
            for (const Modifiers mapHeld : kEveryModifierSet) {
                // For such a key, the keyboard map must return nothing under any modifier set, so
                // no key acts on both its press and its release.
                EXPECT_FALSE(KeyIndexForKeyUp(key, mapHeld)) << VirtualKeyName(key);
            }
        }
    }
}

// The window's key entry: a sequence of key events after "7" was clicked, and what it did.
struct EntryCase {
    // what labels the row; keys are played after the 7 typed in SetUp.
    const char* what;
    std::vector<KeyEvent> keys;
    // lastTaken is OnKey's result for the last event. faceSize starts at 100 and each acting
    // Ctrl+Up adds 50.
    bool lastTaken;
    int32_t faceSize;
    const char* number;
    // clipboardWrites counts SetClipboardText calls: one per acting copy, however often Ctrl+C
    // repeats.
    int clipboardWrites;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class KeyEntry : public testing::TestWithParam<EntryCase> {
protected:
    // Sets the language and the keypad type before BuildKeypad. It then types 7 by a release
    // alone, which the keyboard map acts on with no press seen. The clipboard is set to 5, so a
    // paste gives 75, and the recorded calls are cleared.
    void SetUp() override {
        LanguageState language;
        SetCurrentLanguage(language, 2057);
        window.SetLanguage(language);
        window.SetCalcType(KeypadType::Full);
        window.BuildKeypad();
        ASSERT_TRUE(window.OnKey(KeyEvent::Up(Digit7)));
        view.clipboard = u"5";
        view.calls.clear();
    }

    // Declared before window, so they are constructed first and already exist when window's
    // constructor receives them.
    FakeKeystrokeLibrary keystrokes;
    FakeView view;
    CalculatorWindow window{view, keystrokes, u'.'};
};

// Every event goes to OnKey, and taken ends as the result for the last one.
TEST_P(KeyEntry, ActsOncePerPressAndOnReleasesThroughTheKeyboardMap) {
    bool taken = false;
    for (const KeyEvent& key : GetParam().keys) taken = window.OnKey(key);
    EXPECT_EQ(taken, GetParam().lastTaken);
    EXPECT_EQ(window.FaceSize(), GetParam().faceSize);
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), GetParam().number);
    EXPECT_EQ(view.Count("SetClipboardText"), GetParam().clipboardWrites);
}

const KeyEvent kCtrlUp = KeyEvent::Down(Up, kCtrl);
const KeyEvent kCtrlV = KeyEvent::Down(V, kCtrl);

// Shift+8 released, then 3, leaves 3 on the number line: the product with 7 is pending and no
// Return follows, so 21 never appears. A repeated release is dropped. Comma has no entry in the
// map, so its release is not taken.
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
    EntryCase{"a release presses its key", {KeyEvent::Up(Digit2)}, true, 100, "72", 0},
    EntryCase{"its press does nothing", {KeyEvent::Down(Digit2)}, false, 100, "7", 0},
    EntryCase{"a repeated release does nothing", {KeyEvent::Up(Digit2).Repeated()}, false, 100, "7", 0},
    EntryCase{"Shift+8 multiplies", {KeyEvent::Up(Digit8, kShift), KeyEvent::Up(Digit3)}, true, 100, "3", 0},
    EntryCase{"a key the map does not know", {KeyEvent::Up(Comma)}, false, 100, "7", 0}));

// The keys that reach the keypad's keys the keyboard map has none for, on both keypads: a
// sequence of key presses (each pressed and released) and the lines it leaves. The compact
// keypad has no memory, sign, square root or 1/x key and ignores those keys.
struct ReachCase {
    const char* what;
    KeypadType keypad;
    std::vector<KeyEvent> keys;
    const char* number;
    const char* expression;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.what; }

// A window with a keypad built, in English.
class ReachWindow {
public:
    // Same setup order as the KeyEntry fixture: language, then keypad type, then BuildKeypad.
    explicit ReachWindow(KeypadType keypad) {
        LanguageState language;
        SetCurrentLanguage(language, 2057);
        window.SetLanguage(language);
        window.SetCalcType(keypad);
        window.BuildKeypad();
    }

    // Declared before window so they exist when window's constructor receives them.
    FakeKeystrokeLibrary keystrokes;
    FakeView view;
    CalculatorWindow window{view, keystrokes, u'.'};
};

class KeyboardReach : public testing::TestWithParam<ReachCase> {};

TEST_P(KeyboardReach, PressesTheKeypadsKeyOnce) {
    // A fresh window per row, so no state carries over between rows.
    ReachWindow reach(GetParam().keypad);
    for (const KeyEvent& key : GetParam().keys) {
        reach.window.OnKey(key);
        // Every press is followed by its plain release, which the keyboard map may act on. The
        // memory, sign, square root and 1/x keys act on their press only.
        reach.window.OnKey(KeyEvent::Up(key.key, key.held));
    }
    EXPECT_EQ(Utf8(reach.window.Engine().NumberLine()), GetParam().number);
    EXPECT_EQ(Utf8(reach.window.Engine().ExpressionLine()), GetParam().expression);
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

// Shift+F10 and the menu key are taken and each asks for one pop-up. Bare F10 is not taken, so
// exactly two requests follow, each with a position.
TEST(KeyboardReach, ShiftF10AndTheMenuKeyOpenThePopupAtTheFace) {
    ReachWindow reach(KeypadType::Full);
    EXPECT_TRUE(reach.window.OnKey(KeyEvent::Down(F10, kShift)));
    EXPECT_TRUE(reach.window.OnKey(KeyEvent::Down(ContextMenu)));
    EXPECT_FALSE(reach.window.OnKey(KeyEvent::Down(F10)));
    ASSERT_EQ(reach.view.popupRequests.size(), 2u);
    for (const PopupRequest& request : reach.view.popupRequests) EXPECT_TRUE(request.at.has_value());
}

// One Ctrl+W press on the compact keypad must call the close handler, set beforehand, exactly
// once.
TEST(KeyboardReach, CtrlWClosesAsTheCloseKeyDoes) {
    ReachWindow reach(KeypadType::Compact);
    int closes = 0;
    reach.window.SetCloseHandler([&closes] { ++closes; });
    reach.window.OnKey(KeyEvent::Down(W, kCtrl));
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace zorva
