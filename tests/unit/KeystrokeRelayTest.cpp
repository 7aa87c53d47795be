// The Enter press through the keystroke library: at start-up and at every clear of the
// compact keypad, until the first keypad switch; never in the full keypad.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "KeySession.h"

namespace zorva {
namespace {

using test::KeySession;
using Sent = std::vector<std::pair<int16_t, uint8_t>>;

Sent EnterPresses(int count) {
    Sent sent;
    const auto enter = static_cast<int16_t>(Code(VirtualKey::Return));
    for (int i = 0; i < count; ++i) {
        sent.emplace_back(enter, 0);
        sent.emplace_back(enter, 1);
    }
    return sent;
}

struct RelayCase {
    int32_t calcType;
    std::string_view keys;
    int enterPresses;
};

void PrintTo(const RelayCase& c, std::ostream* os) {
    *os << "keypad " << c.calcType << ", keys \"" << c.keys << "\"";
}

class EnterOnClear : public testing::TestWithParam<RelayCase> {};

TEST_P(EnterOnClear, PressesEnterExactlyWhenTheCompactKeypadClears) {
    KeySession session(GetParam().calcType);
    session.Press(GetParam().keys);
    EXPECT_EQ(session.keystrokes.sent, EnterPresses(GetParam().enterPresses));
}

INSTANTIATE_TEST_SUITE_P(Table, EnterOnClear, testing::Values(
    RelayCase{kCompactKeypad, "", 1},  // start-up
    RelayCase{kFullKeypad, "", 0},
    RelayCase{3, "", 0},  // drawn as the compact keypad, but only type 2 presses Enter
    RelayCase{0, "C", 0},
    RelayCase{kCompactKeypad, "C", 2},
    RelayCase{kCompactKeypad, "C C C", 4},
    RelayCase{kCompactKeypad, "#4", 2},
    RelayCase{kCompactKeypad, "vk:Back", 2},  // keyboard Backspace is the clear key here
    RelayCase{kCompactKeypad, "12 + 3 = 4 x 5 / 6 - 7 . 8 9 0", 1},
    RelayCase{kCompactKeypad, "vk:Escape vk:Digit5:mod vk:Return vk:Equals:mod", 1},
    RelayCase{kCompactKeypad, "#18 #19 #21 #27 #-1", 1},
    RelayCase{kFullKeypad, "C C", 0},
    RelayCase{kFullKeypad, "12 + 3 = CE BS MS MR MC M+ +/- sqrt 1/x % vk:Back vk:Escape", 0},
    RelayCase{kCompactKeypad, "switch:1", 1},
    RelayCase{kCompactKeypad, "switch:1 C", 1},
    RelayCase{kCompactKeypad, "switch:2", 1},  // switched, even to the same keypad
    RelayCase{kCompactKeypad, "switch:1 switch:2", 1},
    RelayCase{kCompactKeypad, "switch:1 switch:2 C vk:Back", 1},
    RelayCase{kFullKeypad, "switch:2", 0},
    RelayCase{kFullKeypad, "switch:2 C C", 0}));

TEST(EnterOnClear, RebuildingTheCompactKeypadBeforeAnySwitchPressesEnterAgain) {
    KeySession session(kCompactKeypad);
    session.calc.BuildKeypad(kCompactKeypad, session.language);
    EXPECT_EQ(session.keystrokes.sent, EnterPresses(2));
}

TEST(EnterOnClear, CloseKeySendsNothing) {
    KeySession session(kCompactKeypad);
    session.Press("close");
    EXPECT_EQ(session.keystrokes.sent, EnterPresses(1));
}

}  // namespace
}  // namespace zorva
