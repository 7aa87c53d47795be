// The keypad-type pop-up: highlight, placement, picking and closing.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "popup/KeypadPopup.h"

namespace zorva {
namespace {

TEST(KeypadPopup, OpensWithTheCurrentKeypadHighlighted) {
    EXPECT_EQ(KeypadPopup(kFull).Highlight(), Rect::OfSize(6, 6, 84, 101));
    EXPECT_EQ(KeypadPopup(kCompact).Highlight(), Rect::OfSize(93, 5, 90, 101));
    EXPECT_EQ(KeypadPopup(KeypadTypeFromNumber(7)).Highlight(), KeypadPopup(kCompact).Highlight());
}

TEST(KeypadPopup, HighlightFollowsThePictureUnderThePointerAndStaysWhenLeaving) {
    KeypadPopup popup(kFull);
    popup.OnPointerMove({100, 50});
    EXPECT_EQ(popup.Highlight(), Rect::OfSize(93, 5, 90, 101));
    popup.OnPointerMove({90, 50});  // the gap between the pictures
    EXPECT_EQ(popup.Highlight(), Rect::OfSize(93, 5, 90, 101));
    popup.OnPointerMove({9, 9});
    EXPECT_EQ(popup.Highlight(), Rect::OfSize(6, 6, 84, 101));
}

TEST(KeypadPopup, AClickOnAPicturePicksItsKeypad) {
    KeypadPopup popup(kFull);
    EXPECT_FALSE(popup.OnClick({90, 50}));
    EXPECT_EQ(popup.CalcType(), kFull);
    EXPECT_TRUE(popup.OnClick({179, 102}));
    EXPECT_EQ(popup.CalcType(), kCompact);
    EXPECT_TRUE(popup.Picked());
}

TEST(KeypadPopup, OpensCentredOnThePointerAndAboveIt) {
    // 1650 twips for the pictures and 420 for the face-size row under them.
    EXPECT_EQ(KeypadPopup::PlaceUnderPointer({500, 400}, 15, 15),
              Rect::OfSize(7500 - 1410, 5700, 2820, 2070));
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
    const Rect form = Rect::OfSize(1500, 3000, 2820, 1650);  // pixels 100..288 by 200..310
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
    KeypadPopup popup(kCompact);
    const Rect form = Rect::OfSize(1500, 3000, 2820, 1650);
    EXPECT_FALSE(popup.OnMouseHook({150, 250}, form, 15, 15));
    EXPECT_TRUE(popup.OnMouseHook({10, 10}, form, 15, 15));
    EXPECT_EQ(popup.CalcType(), kCompact);
    EXPECT_FALSE(popup.Picked());
}

struct SizeClickCase {
    Point client;
    int32_t faceSize;  // what the pop-up leaves; 0: the click picks nothing
};

void PrintTo(const SizeClickCase& c, std::ostream* os) { *os << "click (" << c.client.x << ", " << c.client.y << ")"; }

class SizeRow : public testing::TestWithParam<SizeClickCase> {};

// The row of face sizes under the pictures: a click on a size picks it and closes the pop-up,
// the keypad stays as it was opened and the pictures' highlight does not move.
TEST_P(SizeRow, AClickOnASizePicksItAndLeavesTheKeypad) {
    KeypadPopup popup(kCompact, 100, 150);
    const Rect highlight = popup.Highlight();
    popup.OnPointerMove(GetParam().client);
    EXPECT_EQ(popup.Highlight(), highlight);
    EXPECT_EQ(popup.OnClick(GetParam().client), GetParam().faceSize != 0);
    EXPECT_EQ(popup.FaceSize(), GetParam().faceSize != 0 ? GetParam().faceSize : 150);
    EXPECT_EQ(popup.CalcType(), kCompact);
    EXPECT_FALSE(popup.Picked());
}

INSTANTIATE_TEST_SUITE_P(Choices, SizeRow, testing::Values(
    SizeClickCase{{3, 110}, 100}, SizeClickCase{{44, 131}, 100}, SizeClickCase{{45, 120}, 0},  // the gap
    SizeClickCase{{49, 110}, 150}, SizeClickCase{{120, 120}, 200}, SizeClickCase{{182, 131}, 300},
    SizeClickCase{{100, 108}, 0},  // between the pictures and the row
    SizeClickCase{{100, 132}, 0}, SizeClickCase{{2, 120}, 0}));

TEST(SizeRow, FitsUnderThePicturesInsideThePopupAtEveryScale) {
    for (int32_t percent : kArtScales) {
        const KeypadPopup popup(kFull, percent);
        const Rect form = KeypadPopup::PlaceUnderPointer({0, 0}, 15, 15, percent);
        int32_t picturesBottom = 0;
        for (const PopupPicture& p : PopupPictures()) {
            const Rect h = HighlightAround(popup.PictureBox(p), percent);
            picturesBottom = std::max(picturesBottom, h.bottom);
        }
        int32_t right = 0;
        for (const SizeChoice& c : SizeChoices()) {
            const Rect b = popup.ChoiceBox(c);
            EXPECT_GE(b.top, picturesBottom) << percent;
            EXPECT_GE(b.left, right) << percent;
            right = b.right;
            // Inside the client area: the outer size less a one-pixel border.
            EXPECT_LE(right, form.Width() / 15 - 2) << percent;
            EXPECT_LE(b.bottom, form.Height() / 15 - 2) << percent;
        }
    }
    EXPECT_EQ(SizeChoiceLabel(150), u"150%");
}

}  // namespace
}  // namespace zorva
