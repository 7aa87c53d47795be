// Qt key events to Windows virtual-key codes: the main row, the numeric pad, the shifted
// digit row by its physical key, and keys the calculator ignores.
#include <gtest/gtest.h>

#include <Qt>

#include "QtKeyMap.h"

namespace zorva::qt {
namespace {

struct KeyCase {
    const char* what;
    int qtKey;
    bool keypad;
    uint32_t scanCode;
    std::optional<int32_t> virtualKey;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

class QtKey : public testing::TestWithParam<KeyCase> {};

TEST_P(QtKey, MapsToItsVirtualKey) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(VirtualKeyFor(c.qtKey, c.keypad, c.scanCode), c.virtualKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtKey,
    testing::Values(
        KeyCase{"main 0", Qt::Key_0, false, 0, 48}, KeyCase{"main 9", Qt::Key_9, false, 0, 57},
        KeyCase{"pad 0", Qt::Key_0, true, 0, 96}, KeyCase{"pad 5", Qt::Key_5, true, 0, 101},
        KeyCase{"pad 9", Qt::Key_9, true, 0, 105}, KeyCase{"pad *", Qt::Key_Asterisk, true, 0, 106},
        KeyCase{"pad +", Qt::Key_Plus, true, 0, 107}, KeyCase{"pad -", Qt::Key_Minus, true, 0, 109},
        KeyCase{"pad .", Qt::Key_Period, true, 0, 110},
        KeyCase{"pad , (decimal key of a comma layout)", Qt::Key_Comma, true, 0, 110},
        KeyCase{"pad /", Qt::Key_Slash, true, 0, 111}, KeyCase{"pad Enter", Qt::Key_Enter, true, 0, 13},
        KeyCase{"Return", Qt::Key_Return, false, 36, 13},
        KeyCase{"BackSpace", Qt::Key_Backspace, false, 22, 8},
        KeyCase{"Escape", Qt::Key_Escape, false, 9, 27}, KeyCase{"main =", Qt::Key_Equal, false, 21, 187},
        KeyCase{"Shift+= (+)", Qt::Key_Plus, false, 21, 187},
        KeyCase{"main -", Qt::Key_Minus, false, 20, 189}, KeyCase{"main .", Qt::Key_Period, false, 60, 190},
        KeyCase{"main /", Qt::Key_Slash, false, 61, 191},
        // The digit row by its physical key, whatever the layout makes of it.
        KeyCase{"Shift+5 (%) on key 14", Qt::Key_Percent, false, 14, 53},
        KeyCase{"Shift+8 on a German layout ('(') on key 17", Qt::Key_ParenLeft, false, 17, 56},
        KeyCase{"AZERTY 1 key ('&') on key 10", Qt::Key_Ampersand, false, 10, 49},
        KeyCase{"main 0 on key 19", Qt::Key_0, false, 19, 48},
        // Without a physical key code, the US layout's shifted digits.
        KeyCase{"Shift+5 (%) without key code", Qt::Key_Percent, false, 0, 53},
        KeyCase{"Shift+8 (*) without key code", Qt::Key_Asterisk, false, 0, 56},
        // The clipboard keys' letters and Insert, the numeric pad's too.
        KeyCase{"letter C", Qt::Key_C, false, 54, 67}, KeyCase{"letter V", Qt::Key_V, false, 55, 86},
        KeyCase{"Insert", Qt::Key_Insert, false, 118, 45},
        KeyCase{"pad 0 with Num Lock off (Insert)", Qt::Key_Insert, true, 90, 45},
        KeyCase{"Russian ES (U+0421) on the C key", 0x0421, false, 54, 67},
        KeyCase{"Russian EM (U+041C) on the V key", 0x041C, false, 55, 86},
        KeyCase{"Dvorak C elsewhere", Qt::Key_C, false, 31, 67},
        KeyCase{"Dvorak J on the US C key", Qt::Key_J, false, 54, std::nullopt},
        // Keys the calculator has no use for.
        KeyCase{"main comma", Qt::Key_Comma, false, 59, std::nullopt},
        KeyCase{"Delete", Qt::Key_Delete, false, 119, std::nullopt},
        KeyCase{"pad 7 with Num Lock off (Home)", Qt::Key_Home, true, 79, std::nullopt},
        KeyCase{"pad . with Num Lock off (Delete)", Qt::Key_Delete, true, 91, std::nullopt},
        KeyCase{"letter A", Qt::Key_A, false, 38, std::nullopt}));

}  // namespace
}  // namespace zorva::qt
