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
    KeypadType calcType;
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
    RelayCase{KeypadType::Compact, "", 1},  // start-up
    RelayCase{KeypadType::Full, "", 0},
    // Any other number read for the keypad is the compact keypad, its Enter included.
    RelayCase{KeypadTypeFromNumber(3), "", 1},
    RelayCase{KeypadTypeFromNumber(7), "C", 2},
    RelayCase{KeypadType::Compact, "C", 2},
    RelayCase{KeypadType::Compact, "C C C", 4},
    RelayCase{KeypadType::Compact, "#4", 2},
    RelayCase{KeypadType::Compact, "vk:Back", 2},  // keyboard Backspace is the clear key here
    RelayCase{KeypadType::Compact, "12 + 3 = 4 x 5 / 6 - 7 . 8 9 0", 1},
    RelayCase{KeypadType::Compact, "vk:Escape vk:Digit5:mod vk:Return vk:Equals:mod", 1},
    RelayCase{KeypadType::Compact, "#18 #19 #21 #27 #-1", 1},
    RelayCase{KeypadType::Full, "C C", 0},
    RelayCase{KeypadType::Full, "12 + 3 = CE BS MS MR MC M+ +/- sqrt 1/x % vk:Back vk:Escape", 0},
    RelayCase{KeypadType::Compact, "switch:1", 1},
    RelayCase{KeypadType::Compact, "switch:1 C", 1},
    RelayCase{KeypadType::Compact, "switch:2", 1},  // switched, even to the same keypad
    RelayCase{KeypadType::Compact, "switch:1 switch:2", 1},
    RelayCase{KeypadType::Compact, "switch:1 switch:2 C vk:Back", 1},
    RelayCase{KeypadType::Full, "switch:2", 0},
    RelayCase{KeypadType::Full, "switch:2 C C", 0}));

TEST(EnterOnClear, RebuildingTheCompactKeypadBeforeAnySwitchPressesEnterAgain) {
    KeySession session(KeypadType::Compact);
    session.calc.BuildKeypad(KeypadType::Compact, session.language);
    EXPECT_EQ(session.keystrokes.sent, EnterPresses(2));
}

TEST(EnterOnClear, CloseKeySendsNothing) {
    KeySession session(KeypadType::Compact);
    session.Press("close");
    EXPECT_EQ(session.keystrokes.sent, EnterPresses(1));
}

}  // namespace
}  // namespace zorva
