// Qt key events to the calculator's key events: the virtual key of the main row, the numeric
// pad, the shifted digit row by its physical key, and keys the calculator ignores; the modifiers,
// presses and releases, and the auto-repeat of a held key, marked by Qt or not.
#include <gtest/gtest.h>

#include <Qt>
#include <vector>

#include "QtKeyMap.h"

namespace zorva::qt {
namespace {

struct KeyCase {
    const char* what;
    int qtKey;
    bool keypad;
    uint32_t scanCode;
    std::optional<VirtualKey> virtualKey;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

class QtKey : public testing::TestWithParam<KeyCase> {};

TEST_P(QtKey, MapsToItsVirtualKey) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(VirtualKeyFor(c.qtKey, c.keypad, c.scanCode), c.virtualKey);
}

using enum VirtualKey;

INSTANTIATE_TEST_SUITE_P(
    Keys, QtKey,
    testing::Values(
        KeyCase{"main 0", Qt::Key_0, false, 0, Digit0}, KeyCase{"main 9", Qt::Key_9, false, 0, Digit9},
        KeyCase{"pad 0", Qt::Key_0, true, 0, Numpad0}, KeyCase{"pad 5", Qt::Key_5, true, 0, Numpad5},
        KeyCase{"pad 9", Qt::Key_9, true, 0, Numpad9}, KeyCase{"pad *", Qt::Key_Asterisk, true, 0, Multiply},
        KeyCase{"pad +", Qt::Key_Plus, true, 0, Add}, KeyCase{"pad -", Qt::Key_Minus, true, 0, Subtract},
        KeyCase{"pad .", Qt::Key_Period, true, 0, Decimal},
        KeyCase{"pad , (decimal key of a comma layout)", Qt::Key_Comma, true, 0, Decimal},
        KeyCase{"pad /", Qt::Key_Slash, true, 0, Divide},
        KeyCase{"pad Enter", Qt::Key_Enter, true, 0, Return},
        KeyCase{"Return", Qt::Key_Return, false, 36, Return},
        KeyCase{"BackSpace", Qt::Key_Backspace, false, 22, Back},
        KeyCase{"Escape", Qt::Key_Escape, false, 9, Escape},
        KeyCase{"main =", Qt::Key_Equal, false, 21, Equals},
        KeyCase{"Shift+= (+)", Qt::Key_Plus, false, 21, Equals},
        KeyCase{"main -", Qt::Key_Minus, false, 20, Minus},
        KeyCase{"main .", Qt::Key_Period, false, 60, Period},
        KeyCase{"main /", Qt::Key_Slash, false, 61, Slash},
        // The digit row by its physical key, whatever the layout makes of it.
        KeyCase{"Shift+5 (%) on key 14", Qt::Key_Percent, false, 14, Digit5},
        KeyCase{"Shift+8 on a German layout ('(') on key 17", Qt::Key_ParenLeft, false, 17, Digit8},
        KeyCase{"AZERTY 1 key ('&') on key 10", Qt::Key_Ampersand, false, 10, Digit1},
        KeyCase{"main 0 on key 19", Qt::Key_0, false, 19, Digit0},
        // Without a physical key code, the US layout's shifted digits.
        KeyCase{"Shift+5 (%) without key code", Qt::Key_Percent, false, 0, Digit5},
        KeyCase{"Shift+8 (*) without key code", Qt::Key_Asterisk, false, 0, Digit8},
        // The clipboard keys' letters and Insert, the numeric pad's too.
        KeyCase{"letter C", Qt::Key_C, false, 54, C}, KeyCase{"letter V", Qt::Key_V, false, 55, V},
        KeyCase{"Insert", Qt::Key_Insert, false, 118, Insert},
        KeyCase{"pad 0 with Num Lock off (Insert)", Qt::Key_Insert, true, 90, Insert},
        KeyCase{"Russian ES (U+0421) on the C key", 0x0421, false, 54, C},
        KeyCase{"Russian EM (U+041C) on the V key", 0x041C, false, 55, V},
        KeyCase{"Dvorak C elsewhere", Qt::Key_C, false, 31, C},
        KeyCase{"Dvorak J on the US C key", Qt::Key_J, false, 54, std::nullopt},
        // The keys that reach the memory, 1/x, square root, sign, clear, close and the pop-up;
        // on a Russian layout the letters by their places.
        KeyCase{"Delete", Qt::Key_Delete, false, 119, Delete},
        KeyCase{"pad . with Num Lock off (Delete)", Qt::Key_Delete, true, 91, Delete},
        KeyCase{"F9", Qt::Key_F9, false, 75, F9}, KeyCase{"F10", Qt::Key_F10, false, 76, F10},
        KeyCase{"Menu", Qt::Key_Menu, false, 135, ContextMenu}, KeyCase{"letter L", Qt::Key_L, false, 46, L},
        KeyCase{"letter M", Qt::Key_M, false, 58, M}, KeyCase{"letter P", Qt::Key_P, false, 33, P},
        KeyCase{"letter R", Qt::Key_R, false, 27, R}, KeyCase{"letter S", Qt::Key_S, false, 39, S},
        KeyCase{"letter W", Qt::Key_W, false, 25, W},
        KeyCase{"Russian DE (U+0414) on the L key", 0x0414, false, 46, L},
        KeyCase{"Russian YI (U+042B) on the S key", 0x042B, false, 39, S},
        // Keys the calculator has no use for.
        KeyCase{"main comma", Qt::Key_Comma, false, 59, std::nullopt},
        KeyCase{"pad 7 with Num Lock off (Home)", Qt::Key_Home, true, 79, std::nullopt},
        KeyCase{"letter A", Qt::Key_A, false, 38, std::nullopt}));

// A run of Qt key events of the letter V on X11 key 55, each read in turn.
struct QtEvent {
    QEvent::Type type;
    Qt::KeyboardModifiers modifiers;
    quint64 timestamp;
    bool autoRepeat;
};

struct ReadCase {
    const char* what;
    std::vector<QtEvent> events;
    std::vector<std::optional<KeyEvent>> read;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

std::vector<std::optional<KeyEvent>> ReadAll(const std::vector<QtEvent>& events) {
    KeyReader reader;
    std::vector<std::optional<KeyEvent>> read;
    for (const QtEvent& e : events) {
        QKeyEvent event(e.type, Qt::Key_V, e.modifiers, 55, 0, 0, QString(), e.autoRepeat);
        event.setTimestamp(e.timestamp);
        read.push_back(reader.Read(event));
    }
    return read;
}

class KeyReading : public testing::TestWithParam<ReadCase> {};

TEST_P(KeyReading, GivesTheKeyEvents) {
    EXPECT_EQ(ReadAll(GetParam().events), GetParam().read);
}

constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;
const KeyEvent kCtrlV = KeyEvent::Down(VirtualKey::V, Modifier::Ctrl);
const KeyEvent kCtrlVUp = KeyEvent::Up(VirtualKey::V, Modifier::Ctrl);

INSTANTIATE_TEST_SUITE_P(
    Runs, KeyReading,
    testing::Values(
        ReadCase{"press and release",
                 {{kPress, {}, 100, false}, {kRelease, {}, 180, false}},
                 {KeyEvent::Down(VirtualKey::V), KeyEvent::Up(VirtualKey::V)}},
        ReadCase{"Shift, Ctrl and Alt; no other modifier counts",
                 {{kPress, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, 100,
                   false}},
                 {KeyEvent::Down(VirtualKey::V, Modifier::Ctrl | Modifier::Alt | Modifier::Shift)}},
        // X11's auto-repeat: a release and a press with one timestamp.
        ReadCase{"a held key, the pairs marked by Qt",
                 {{kPress, Qt::ControlModifier, 100, false},
                  {kRelease, Qt::ControlModifier, 800, true},
                  {kPress, Qt::ControlModifier, 800, true},
                  {kRelease, Qt::ControlModifier, 830, false}},
                 {kCtrlV, kCtrlVUp.Repeated(), kCtrlV.Repeated(), kCtrlVUp}},
        ReadCase{"a held key, a pair Qt did not recognise",
                 {{kPress, Qt::ControlModifier, 100, false},
                  {kRelease, Qt::ControlModifier, 760, false},
                  {kPress, Qt::ControlModifier, 760, false},
                  {kRelease, Qt::ControlModifier, 830, false},
                  {kPress, Qt::ControlModifier, 1500, false}},
                 {kCtrlV, kCtrlVUp, kCtrlV.Repeated(), kCtrlVUp, kCtrlV}},
        ReadCase{"no timestamps: every press is a press",
                 {{kRelease, {}, 0, false}, {kPress, {}, 0, false}},
                 {KeyEvent::Up(VirtualKey::V), KeyEvent::Down(VirtualKey::V)}}));

// With XKB's detectable auto-repeat a held key repeats as presses alone: every release is real,
// even one Qt marks as a repeat (a release and a press in one millisecond).
class KeyReadingPressesAlone : public testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override { KeyReader::SetRepeatsArePressesAlone(true); }
    void TearDown() override { KeyReader::SetRepeatsArePressesAlone(false); }
};

TEST_P(KeyReadingPressesAlone, GivesTheKeyEvents) {
    EXPECT_EQ(ReadAll(GetParam().events), GetParam().read);
}

const KeyEvent kV = KeyEvent::Down(VirtualKey::V);
const KeyEvent kVUp = KeyEvent::Up(VirtualKey::V);

INSTANTIATE_TEST_SUITE_P(Runs, KeyReadingPressesAlone,
                         testing::Values(ReadCase{"a held key",
                                                  {{kPress, {}, 100, false},
                                                   {kPress, {}, 760, false},
                                                   {kPress, {}, 800, false},
                                                   {kRelease, {}, 830, false}},
                                                  {kV, kV.Repeated(), kV.Repeated(), kVUp}},
                                         ReadCase{"typed twice in one millisecond, marked by Qt or not",
                                                  {{kPress, {}, 100, false},
                                                   {kRelease, {}, 100, true},
                                                   {kPress, {}, 100, true},
                                                   {kRelease, {}, 100, false},
                                                   {kPress, {}, 100, false},
                                                   {kRelease, {}, 100, false}},
                                                  {kV, kVUp, kV, kVUp, kV, kVUp}},
                                         ReadCase{"a press long after one whose release went elsewhere",
                                                  {{kPress, {}, 100, false}, {kPress, {}, 5000, false}},
                                                  {kV, kV}}));

// Key events passed on by the accessibility bridge (a screen reader running) have no time.
TEST(KeyReading, APressAfterTheKeyboardWentElsewhereIsNewWhereEventsHaveNoTime) {
    KeyReader::SetRepeatsArePressesAlone(true);
    KeyReader reader;
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, 55, 0, 0);
    EXPECT_EQ(reader.Read(press), kV);
    EXPECT_EQ(reader.Read(press), kV.Repeated());  // held: its release has not come
    reader.Forget();                               // released in the pop-up
    EXPECT_EQ(reader.Read(press), kV);
    KeyReader::SetRepeatsArePressesAlone(false);
}

TEST(KeyReading, KeysOfNoUseAndOtherEventsGiveNothing) {
    KeyReader reader;
    const QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier, 110, 0, 0);
    EXPECT_EQ(reader.Read(home), std::nullopt);
    const QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_V, Qt::ControlModifier, 55, 0, 0);
    EXPECT_EQ(reader.Read(shortcut), std::nullopt);
}

}  // namespace
}  // namespace zorva::qt
