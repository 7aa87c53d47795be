// The keypad-type pop-up: highlight, placement, picking and closing.
#include <gtest/gtest.h>

#include "popup/KeypadPopup.h"

namespace zorva {
namespace {

TEST(KeypadPopup, OpensWithTheCurrentKeypadHighlighted) {
    EXPECT_EQ(KeypadPopup(1).Highlight(), (Box{6, 6, 84, 101}));
    EXPECT_EQ(KeypadPopup(2).Highlight(), (Box{93, 5, 90, 101}));
    EXPECT_EQ(KeypadPopup(7).Highlight(), KeypadPopup(2).Highlight());
}

TEST(KeypadPopup, HighlightFollowsThePictureUnderThePointerAndStaysWhenLeaving) {
    KeypadPopup popup(1);
    popup.OnPointerMove({100, 50});
    EXPECT_EQ(popup.Highlight(), (Box{93, 5, 90, 101}));
    popup.OnPointerMove({90, 50});  // the gap between the pictures
    EXPECT_EQ(popup.Highlight(), (Box{93, 5, 90, 101}));
    popup.OnPointerMove({9, 9});
    EXPECT_EQ(popup.Highlight(), (Box{6, 6, 84, 101}));
}

TEST(KeypadPopup, AClickOnAPicturePicksItsKeypad) {
    KeypadPopup popup(1);
    EXPECT_FALSE(popup.OnClick({90, 50}));
    EXPECT_EQ(popup.CalcType(), 1);
    EXPECT_TRUE(popup.OnClick({179, 102}));
    EXPECT_EQ(popup.CalcType(), 2);
    EXPECT_TRUE(popup.Picked());
}

TEST(KeypadPopup, OpensCentredOnThePointerAndAboveIt) {
    EXPECT_EQ(KeypadPopup::PlaceUnderPointer({500, 400}, 15, 15), (TwipsRect{7500 - 1410, 5700, 2820, 1650}));
    // Near a screen edge it may lie partly off the screen.
    EXPECT_EQ(KeypadPopup::PlaceUnderPointer({0, 0}, 15, 15).left, -1410);
}

struct OverFormCase {
    Point pointer;
    bool over;
};

void PrintTo(const OverFormCase& c, std::ostream* os) { *os << "pointer (" << c.pointer.x << ", " << c.pointer.y << ")"; }

class OverFormEdges : public testing::TestWithParam<OverFormCase> {};

TEST_P(OverFormEdges, UsesStrictComparisonsInTwips) {
    const TwipsRect form{1500, 3000, 2820, 1650};  // pixels 100..288 by 200..310
    EXPECT_EQ(OverForm(GetParam().pointer, form, 15, 15), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(Edges, OverFormEdges, testing::Values(
    OverFormCase{{100, 250}, false},  // leftmost column: outside
    OverFormCase{{101, 250}, true},
    OverFormCase{{150, 200}, false},  // top row: outside
    OverFormCase{{287, 309}, true},   // 4305 < 4320 and 4635 < 4650
    OverFormCase{{288, 250}, false},
    OverFormCase{{150, 310}, false}));

TEST(KeypadPopup, MouseUseOutsideClosesWithoutAPick) {
    KeypadPopup popup(2);
    const TwipsRect form{1500, 3000, 2820, 1650};
    EXPECT_FALSE(popup.OnMouseHook({150, 250}, form, 15, 15));
    EXPECT_TRUE(popup.OnMouseHook({10, 10}, form, 15, 15));
    EXPECT_EQ(popup.CalcType(), 2);
    EXPECT_FALSE(popup.Picked());
}

}  // namespace
}  // namespace zorva
