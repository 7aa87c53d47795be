// The Enter press into the host: at start-up and at every clear of the compact keypad, until the
// first keypad switch; never in the full keypad. The engine reports the clear, the window passes
// it on, the host relay presses Enter.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "engine/KeyNames.h"
#include "window/CalculatorWindow.h"

namespace zorva {
namespace {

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

// The window logic started with a keypad, driven by names: a face key ("7", "C", "close"),
// "#N" (the key at index N), "vk:NAME" or "vk:NAME:mod" (a keyboard
// key pressed and released, Shift held for :mod) and "switch:N" (the pop-up picking keypad N).
class EnterSession : public test::KeypadWindow {
public:
    explicit EnterSession(KeypadType calcType) : KeypadWindow(calcType) {}

    void Press(std::string_view keys) {
        while (!keys.empty()) {
            const auto space = keys.find(' ');
            const std::string_view key = keys.substr(0, space);
            if (!key.empty()) PressOne(key);
            if (space == std::string_view::npos) break;
            keys.remove_prefix(space + 1);
        }
    }

private:
    void PressOne(std::string_view key) {
        if (key.starts_with("#")) {
            window.PressEngineKey(std::stoi(std::string(key.substr(1))));
        } else if (key.starts_with("vk:")) {
            std::string_view name = key.substr(3);
            const bool shift = name.ends_with(":mod");
            if (shift) name.remove_suffix(4);
            const auto virtualKey = VirtualKeyByName(name);
            ASSERT_TRUE(virtualKey) << name;
            const Modifiers held = shift ? Modifiers{Modifier::Shift} : Modifiers{};
            window.OnKey(KeyEvent::Down(*virtualKey, held));
            window.OnKey(KeyEvent::Up(*virtualKey, held));
        } else if (key.starts_with("switch:")) {
            view.popupChoice = KeypadTypeFromNumber(std::stoi(std::string(key.substr(7))));
            window.OnPointerPress(PointerButton::Secondary, {0, 0});
        } else {
            const int index = KeyIndexByName(window.CalcType(), key);
            ASSERT_GE(index, 0) << "no key " << key << " in this keypad";
            window.PressEngineKey(index);
        }
    }
};

struct RelayCase {
    KeypadType calcType;
    std::string_view keys;
    int enterPresses;
};

void PrintTo(const RelayCase& c, std::ostream* os) {
    *os << c.calcType << ", keys \"" << c.keys << "\"";
}

class EnterOnClear : public testing::TestWithParam<RelayCase> {};

TEST_P(EnterOnClear, PressesEnterExactlyWhenTheCompactKeypadClears) {
    EnterSession session(GetParam().calcType);
    session.Press(GetParam().keys);
    EXPECT_EQ(session.host.keys.sent, EnterPresses(GetParam().enterPresses));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnterOnClear,
    testing::Values(
        RelayCase{KeypadType::Compact, "", 1},  // start-up
        RelayCase{KeypadType::Full, "", 0},
        // Any other number read for the keypad is the compact keypad, its Enter included.
        RelayCase{KeypadTypeFromNumber(3), "", 1}, RelayCase{KeypadTypeFromNumber(7), "C", 2},
        RelayCase{KeypadType::Compact, "C", 2}, RelayCase{KeypadType::Compact, "C C C", 4},
        RelayCase{KeypadType::Compact, "#4", 2},
        RelayCase{KeypadType::Compact, "vk:Back", 2},  // keyboard Backspace is the clear key here
        RelayCase{KeypadType::Compact, "1 2 + 3 = 4 x 5 / 6 - 7 . 8 9 0", 1},
        RelayCase{KeypadType::Compact, "vk:Escape vk:Digit5:mod vk:Return vk:Equals:mod", 1},
        RelayCase{KeypadType::Compact, "#18 #19 #21 #27 #-1", 1}, RelayCase{KeypadType::Compact, "close", 1},
        RelayCase{KeypadType::Full, "C C", 0},
        RelayCase{KeypadType::Full, "1 2 + 3 = CE BS MS MR MC M+ +/- sqrt 1/x % vk:Back vk:Escape", 0},
        RelayCase{KeypadType::Compact, "switch:1", 1}, RelayCase{KeypadType::Compact, "switch:1 C", 1},
        // The pop-up left on the keypad shown switches nothing: its clears still press Enter.
        RelayCase{KeypadType::Compact, "switch:2 C", 2},
        RelayCase{KeypadType::Compact, "switch:1 switch:2", 1},
        RelayCase{KeypadType::Compact, "switch:1 switch:2 C vk:Back", 1},
        RelayCase{KeypadType::Full, "switch:2", 0}, RelayCase{KeypadType::Full, "switch:2 C C", 0}));

TEST(EnterOnClear, RebuildingTheCompactKeypadBeforeAnySwitchPressesEnterAgain) {
    EnterSession session(KeypadType::Compact);
    session.window.BuildKeypad();
    EXPECT_EQ(session.host.keys.sent, EnterPresses(2));
}

}  // namespace
}  // namespace zorva
