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

// Its outer rectangle in screen pixels, centred on the pointer and above it, at every art scale:
// 110 pixels of pictures and the face-size row under them, inside a one-pixel border.
struct PlaceCase {
    int32_t percent;
    Rect place;  // opened under the pointer at (500, 400)
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.percent << "%";
}

class PopupPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(PopupPlace, CentredOnThePointerAndAboveIt) {
    const KeypadPopup popup(kFull, GetParam().percent);
    EXPECT_EQ(popup.PlaceUnderPointer({500, 400}), GetParam().place);
    EXPECT_EQ(popup.OuterSize(), (Size{GetParam().place.Width(), GetParam().place.Height()}));
}

INSTANTIATE_TEST_SUITE_P(EveryScale, PopupPlace,
                         testing::Values(PlaceCase{100, Rect::OfSize(406, 380, 188, 138)},
                                         PlaceCase{125, Rect::OfSize(383, 375, 235, 173)},
                                         PlaceCase{150, Rect::OfSize(359, 370, 282, 207)},
                                         PlaceCase{175, Rect::OfSize(336, 365, 329, 242)},
                                         PlaceCase{200, Rect::OfSize(312, 360, 376, 276)},
                                         PlaceCase{250, Rect::OfSize(265, 350, 470, 345)},
                                         PlaceCase{300, Rect::OfSize(218, 340, 564, 414)}));

TEST(KeypadPopup, MayOpenPartlyOffTheScreen) {
    EXPECT_EQ(KeypadPopup(kFull).PlaceUnderPointer({0, 0}), Rect::OfSize(-94, -20, 188, 138));
}

// Qt lays it out in logical pixels that Qt scales itself, Windows in the monitor's pixels.
TEST(KeypadPopup, LaidOutAtTheFaceSizeInLogicalPixelsAndAtTheArtScaleInDevicePixels) {
    EXPECT_EQ(PopupLayoutPercent(PopupPixels::Logical, 150, 300), 150);
    EXPECT_EQ(PopupLayoutPercent(PopupPixels::Device, 150, 300), 300);
    EXPECT_EQ(PopupLayoutPercent(PopupPixels::Device, 150, 0), 100);
}

struct OverPopupCase {
    Point pointer;
    bool over;
};

void PrintTo(const OverPopupCase& c, std::ostream* os) {
    *os << "pointer (" << c.pointer.x << ", " << c.pointer.y << ")";
}

class OverPopupEdges : public testing::TestWithParam<OverPopupCase> {};

TEST_P(OverPopupEdges, StrictlyInside) {
    const Rect window = Rect::OfSize(100, 200, 188, 110);  // pixels 100..287 by 200..309
    EXPECT_EQ(OverPopup(GetParam().pointer, window), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(Edges, OverPopupEdges,
                         testing::Values(OverPopupCase{{100, 250}, false},  // leftmost column: outside
                                         OverPopupCase{{101, 250}, true},
                                         OverPopupCase{{150, 200}, false},  // top row: outside
                                         OverPopupCase{{287, 309}, true}, OverPopupCase{{288, 250}, false},
                                         OverPopupCase{{150, 310}, false}));

// Mouse use away from it closes it soon, picking nothing; from then on nothing it is handed
// picks or moves: not a click that arrives before it has gone, a key, or another notice.
TEST(KeypadPopup, MouseUseOutsideClosesSoonAndTakesNothingMore) {
    KeypadPopup popup(kFull);
    const Rect window = Rect::OfSize(100, 200, 188, 138);
    EXPECT_EQ(popup.OnMouseUse({150, 250}, window), PopupOutcome::None);
    EXPECT_FALSE(popup.Closing());
    EXPECT_EQ(popup.OnMouseUse({10, 10}, window), PopupOutcome::CloseSoon);
    EXPECT_TRUE(popup.Closing());
    EXPECT_FALSE(popup.OnClick({179, 102}));
    EXPECT_FALSE(popup.PickItem(1));
    EXPECT_EQ(popup.OnKey(KeyEvent::Up(VirtualKey::Return)), PopupOutcome::None);
    EXPECT_EQ(popup.OnMouseUse({10, 10}, window), PopupOutcome::None);
    EXPECT_EQ(popup.CalcType(), kFull);
    EXPECT_FALSE(popup.Picked());
}

// The keys' outcomes for the shell: a moved highlight to draw, a close, then nothing more.
TEST(KeypadPopup, KeysRedrawThenCloseOnce) {
    KeypadPopup popup(kFull);
    EXPECT_EQ(popup.OnKey(KeyEvent::Down(VirtualKey::Right)), PopupOutcome::Redraw);
    EXPECT_EQ(popup.OnKey(KeyEvent::Down(VirtualKey::Right)), PopupOutcome::None);   // the last picture
    EXPECT_EQ(popup.OnKey(KeyEvent::Down(VirtualKey::Return)), PopupOutcome::None);  // acts as it comes up
    EXPECT_EQ(popup.OnKey(KeyEvent::Up(VirtualKey::Return)), PopupOutcome::Close);
    EXPECT_EQ(popup.CalcType(), kCompact);
    EXPECT_EQ(popup.OnKey(KeyEvent::Down(VirtualKey::Left)), PopupOutcome::None);
    EXPECT_EQ(popup.Highlight(), HighlightAround(popup.PictureBox(PopupPictures()[1])));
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
        const Size outer = popup.OuterSize();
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
            EXPECT_LE(right, outer.width - 2 * kPopupBorder) << percent;
            EXPECT_LE(b.bottom, outer.height - 2 * kPopupBorder) << percent;
        }
    }
    EXPECT_EQ(SizeChoiceLabel(150), u"150%");
}

}  // namespace
}  // namespace zorva
