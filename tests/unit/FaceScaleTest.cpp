// The face at a scale: snapping to the scales that have art, the face-size setting, and the
// scaled tables (every key of both keypads at every scale stays inside the face, apart from
// the display lines and from every other key, and 100 % is the identity).
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorWindow.h"
#include "window/FaceScale.h"
#include "window/RoundRegion.h"

namespace zorva {
namespace {

// One snapping row: the monitor's scale and the face size, both in percent, and the art scale
// expected for the two together.
struct SnapCase {
    int32_t monitor;
    int32_t faceSize;
    int32_t expected;
};

void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << c.monitor << "% x " << c.faceSize << "%";
}

class Snapping : public testing::TestWithParam<SnapCase> {};

// `SnapToArtScale` combines the two percentages and returns one of the scales that has art.
TEST_P(Snapping, PicksTheNearestScaleWithArt) {
    EXPECT_EQ(SnapToArtScale(GetParam().monitor, GetParam().faceSize), GetParam().expected);
}

// Worked rows: 150 × 150 % is 225 %, halfway between 200 and 250, and ties go up to 250. 120 × 150
// % is 180 %, 5 from 175 and 20 from 200, so 175. Products past 300 clamp to 300, and those under
// 100 rise to 100. A monitor scale of 0 or -5 leaves the face size as the result.
INSTANTIATE_TEST_SUITE_P(
    Scales, Snapping,
    testing::Values(SnapCase{100, 100, 100}, SnapCase{125, 100, 125}, SnapCase{150, 100, 150},
                    SnapCase{175, 100, 175}, SnapCase{200, 100, 200}, SnapCase{250, 100, 250},
                    SnapCase{300, 100, 300}, SnapCase{100, 150, 150}, SnapCase{100, 200, 200},
                    SnapCase{100, 300, 300},
                    SnapCase{150, 150, 250},  // 225 % lies halfway between 200 and 250: the larger scale
                    SnapCase{150, 200, 300}, SnapCase{200, 300, 300},  // beyond the largest: the largest
                    SnapCase{112, 100, 100}, SnapCase{113, 100, 125},  // 112 nearer 100, 113 nearer 125
                    SnapCase{90, 100, 100}, SnapCase{50, 100, 100},    // below the smallest
                    SnapCase{120, 150, 175}, SnapCase{0, 150, 150}, SnapCase{-5, 200, 200}));

struct FaceSizeTextCase {
    std::optional<std::u16string> text;
    int32_t expected;
};

// Copies the UTF-16 units one by one into a narrow string, which reads right only for ASCII text.
void PrintTo(const FaceSizeTextCase& c, std::ostream* os) {
    *os << (c.text ? "\"" + std::string(c.text->begin(), c.text->end()) + "\"" : std::string("absent"));
}

class FaceSizeSetting : public testing::TestWithParam<FaceSizeTextCase> {};

// Turns the optional owned string into an optional view, so that "absent" and "empty" reach
// `FaceSizeFromText` as different inputs.
TEST_P(FaceSizeSetting, ReadsOnlyTheListedSizes) {
    const auto& text = GetParam().text;
    EXPECT_EQ(FaceSizeFromText(text ? std::optional<std::u16string_view>(*text) : std::nullopt),
              GetParam().expected);
}

// Only the exact texts 100, 150, 200 and 300 are read. Every other text falls back to 100: absent,
// empty, art-only scales like 125 or 250, signs, suffixes, spaces, decimals, leading zeros, hex,
// overflow, letters.
INSTANTIATE_TEST_SUITE_P(Texts, FaceSizeSetting,
                         testing::Values(FaceSizeTextCase{u"100", 100}, FaceSizeTextCase{u"150", 150},
                                         FaceSizeTextCase{u"200", 200}, FaceSizeTextCase{u"300", 300},
                                         FaceSizeTextCase{std::nullopt, 100}, FaceSizeTextCase{u"", 100},
                                         FaceSizeTextCase{u"125", 100}, FaceSizeTextCase{u"250", 100},
                                         FaceSizeTextCase{u"0", 100}, FaceSizeTextCase{u"-150", 100},
                                         FaceSizeTextCase{u"150%", 100}, FaceSizeTextCase{u" 150", 100},
                                         FaceSizeTextCase{u"1.5", 100}, FaceSizeTextCase{u"0150", 100},
                                         FaceSizeTextCase{u"&H96", 100},
                                         FaceSizeTextCase{u"99999999999999999999", 100},
                                         FaceSizeTextCase{u"abc", 100}));

// Steps move one place along 100, 150, 200, 300 and clamp at both ends.
TEST(FaceSizeSteps, StepThroughTheListAndStopAtItsEnds) {
    EXPECT_EQ(StepFaceSize(100, 1), 150);
    EXPECT_EQ(StepFaceSize(150, 1), 200);
    EXPECT_EQ(StepFaceSize(200, 1), 300);
    EXPECT_EQ(StepFaceSize(300, 1), 300);
    EXPECT_EQ(StepFaceSize(300, -1), 200);
    EXPECT_EQ(StepFaceSize(150, -1), 100);
    EXPECT_EQ(StepFaceSize(100, -1), 100);
    EXPECT_EQ(StepFaceSize(125, 1), 150);  // an unlisted size counts as the smallest
}

// One keypad at one scale.
struct KeypadScale {
    KeypadType calcType;
    int32_t percent;
};

void PrintTo(const KeypadScale& c, std::ostream* os) {
    *os << (c.calcType == KeypadType::Full ? "full" : "compact") << " at " << c.percent << "%";
}

// The cross product of both keypads and every entry of `kArtScales`, so each scaled-keypad test
// runs at every scale that has art.
std::vector<KeypadScale> EveryKeypadAtEveryScale() {
    std::vector<KeypadScale> cases;
    for (KeypadType calcType : {KeypadType::Full, KeypadType::Compact}) {
        for (int32_t percent : kArtScales) cases.push_back({calcType, percent});
    }
    return cases;
}

// Treats rectangles as half-open, so two keys sharing an edge (`a.right == b.left`) do not count
// as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class ScaledKeypad : public testing::TestWithParam<KeypadScale> {};

// The `ASSERT`s on width and height stop the check of a key with no area before its corners are
// looked up.
TEST_P(ScaledKeypad, KeysStayInsideTheRegionApartFromEachOtherAndFromTheLines) {
    const auto [calcType, percent] = GetParam();
    const FaceGeometry face = ScaleFace(FaceGeometryFor(calcType), percent);
    const auto region = RoundRectRegionRows(face.window, face.cornerEllipse);
    const auto rects = KeyRectsFor(calcType);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect key = ScaleBox(rects[i], percent);
        SCOPED_TRACE("key " + std::to_string(i));
        ASSERT_GT(key.Width(), 0);
        ASSERT_GT(key.Height(), 0);
        // Every corner pixel of the key lies inside the window's rounded region.
        const int32_t lastX = key.right - 1, lastY = key.bottom - 1;
        // Uses `right - 1` and `bottom - 1` because right and bottom edges are exclusive; the last
        // pixel inside the key is what must lie in the region.
        for (const Point corner :
             {Point{key.left, key.top}, Point{lastX, key.top}, Point{key.left, lastY}, Point{lastX, lastY}}) {
            // The region holds one span per pixel row, indexed by y, so a corner outside the rows
            // would index past the vector; these asserts catch that first.
            ASSERT_GE(corner.y, 0);
            ASSERT_LT(corner.y, static_cast<int32_t>(region.size()));
            // A span covers x from `left` up to but not including `right`.
            const RegionSpan& span = region[static_cast<std::size_t>(corner.y)];
            EXPECT_TRUE(span.left <= corner.x && corner.x < span.right) << corner.x << "," << corner.y;
        }
        EXPECT_FALSE(Overlap(key, face.output));
        EXPECT_FALSE(Overlap(key, face.input));
        // Starting at `i + 1` checks each pair of keys once.
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(Overlap(key, ScaleBox(rects[j], percent))) << "and key " << j;
        }
    }
}

// Only left-to-right neighbours are compared. The check demands that edges shared at 1x stay
// shared after scaling, which rounding each key's width separately could break. Widths may stray
// from the exact scaled value by at most one pixel.
TEST_P(ScaledKeypad, KeysThatTouchAt1xTouchAtEveryScaleAndTheirSizesFollowTheScale) {
    const auto [calcType, percent] = GetParam();
    const auto rects = KeyRectsFor(calcType);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = 0; j < rects.size(); ++j) {
            const bool touchAt1x = rects[i].right == rects[j].left;
            const bool touchScaled = ScaleBox(rects[i], percent).right == ScaleBox(rects[j], percent).left;
            EXPECT_EQ(touchAt1x, touchScaled) << i << " beside " << j;
        }
        const Rect key = ScaleBox(rects[i], percent);
        EXPECT_NEAR(key.Width(), rects[i].Width() * percent / 100.0, 1.0) << "key " << i;
    }
}

// The scaled key's corner pixels and middle find it; the pixels just past its right and bottom
// edges do not.
TEST_P(ScaledKeypad, TheHitTestFindsEachKeyAtItsScaledMiddleAndCornersAndNotPastThem) {
    // `HitTest` takes the unscaled rectangles and the percent, so it must scale them the same way
    // `ScaleBox` does.
    const auto [calcType, percent] = GetParam();
    const auto rects = KeyRectsFor(calcType);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect r = ScaleBox(rects[i], percent);
        const int key = static_cast<int>(i);
        for (const Point p : {r.Middle(), Point{r.left, r.top}, Point{r.right - 1, r.bottom - 1}}) {
            EXPECT_EQ(HitTest(rects, p, percent), key) << p.x << "," << p.y;
        }
        // The pixels just past the right edge, just past the bottom, and one left of the left edge
        // must not find this key; they may find a neighbour.
        for (const Point p : {Point{r.right, r.top}, Point{r.left, r.bottom}, Point{r.left - 1, r.top}}) {
            EXPECT_NE(HitTest(rects, p, percent), key) << p.x << "," << p.y;
        }
    }
}

// The pressed look saves an area around the key, then draws the key's image shifted by
// `PressedShift`. These checks keep that drawing inside the saved area, the buffer and the key's
// own bottom-right edge, so a restore undoes it exactly.
TEST_P(ScaledKeypad, ThePressedLookStaysWithinTheSavedArea) {
    const auto [calcType, percent] = GetParam();
    const FaceGeometry face = ScaleFace(FaceGeometryFor(calcType), percent);
    const Size buffer = KeyImageBufferSize(percent);
    for (const Rect& rect : KeyRectsFor(calcType)) {
        const Rect key = ScaleBox(rect, percent);
        const KeyImageCopies c = KeyImageCopiesFor(key, face.keyImageMargin, PressedShift(percent));
        // The moved image lands inside the saved area and ends at the key's right and bottom.
        EXPECT_GE(c.pressedDestination.x, c.save.left);
        EXPECT_EQ(c.pressedDestination.x + c.pressedSource.Width(), key.right);
        EXPECT_EQ(c.pressedDestination.y + c.pressedSource.Height(), key.bottom);
        EXPECT_EQ(c.pressedDestination.x - c.pressedSource.left, PressedShift(percent));
        EXPECT_LE(c.save.Width(), buffer.width);
        EXPECT_LE(c.save.Height(), buffer.height);
        EXPECT_EQ(c.restoreSize, (Size{c.save.Width(), c.save.Height()}));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScale, ScaledKeypad, testing::ValuesIn(EveryKeypadAtEveryScale()));

// The defaults must match 100 %: `KeyImageCopiesFor` without a shift must equal
// `PressedShift(100)`, and a `KeypadPopup` without a scale must behave as one at 100.
TEST(FaceScale, IsTheIdentityAt100) {
    for (KeypadType calcType : {KeypadType::Full, KeypadType::Compact}) {
        const FaceGeometry& face = FaceGeometryFor(calcType);
        const FaceGeometry scaled = ScaleFace(face, 100);
        EXPECT_EQ(scaled.window, face.window);
        EXPECT_EQ(scaled.cornerEllipse, face.cornerEllipse);
        EXPECT_EQ(scaled.output, face.output);
        EXPECT_EQ(scaled.input, face.input);
        EXPECT_EQ(scaled.outputFontPoints, face.outputFontPoints);
        EXPECT_EQ(scaled.inputFontPoints, face.inputFontPoints);
        EXPECT_EQ(scaled.keyImageMargin, face.keyImageMargin);
        for (const Rect& key : KeyRectsFor(calcType)) EXPECT_EQ(ScaleBox(key, 100), key);
        for (const Rect& key : KeyRectsFor(calcType)) {
            const KeyImageCopies a = KeyImageCopiesFor(key, face.keyImageMargin);
            const KeyImageCopies b = KeyImageCopiesFor(key, scaled.keyImageMargin, PressedShift(100));
            EXPECT_EQ(a.save, b.save);
            EXPECT_EQ(a.pressedSource, b.pressedSource);
            EXPECT_EQ(a.pressedDestination, b.pressedDestination);
        }
    }
    EXPECT_EQ(KeyImageBufferSize(100), kKeyImageBufferSize);
    EXPECT_EQ(KeypadPopup(kFull, 100).Highlight(), KeypadPopup(kFull).Highlight());
    EXPECT_EQ(KeypadPopup(kFull, 100).PlaceUnderPointer({50, 60}),
              KeypadPopup(kFull).PlaceUnderPointer({50, 60}));
}

// Expected scaled face values for one keypad at one scale; font sizes are checked from the 1x face
// instead.
struct ScaledFaceCase {
    KeypadType calcType;
    int32_t percent;
    Size window;
    Size ellipse;
    Rect output;
    Rect input;
    int32_t margin;
};

void PrintTo(const ScaledFaceCase& c, std::ostream* os) {
    PrintTo(KeypadScale{c.calcType, c.percent}, os);
}

class ScaledFaceValues : public testing::TestWithParam<ScaledFaceCase> {};

// Font points scale by the plain factor with no rounding, unlike the pixel lengths.
TEST_P(ScaledFaceValues, ScaleEveryLengthOfTheFace) {
    const ScaledFaceCase& c = GetParam();
    const FaceGeometry face = ScaleFace(FaceGeometryFor(c.calcType), c.percent);
    EXPECT_EQ(face.window, c.window);
    EXPECT_EQ(face.cornerEllipse, c.ellipse);
    EXPECT_EQ(face.output, c.output);
    EXPECT_EQ(face.input, c.input);
    EXPECT_EQ(face.keyImageMargin, c.margin);
    const float factor = c.percent / 100.0f;
    EXPECT_FLOAT_EQ(face.inputFontPoints, FaceGeometryFor(c.calcType).inputFontPoints * factor);
    EXPECT_FLOAT_EQ(face.outputFontPoints, FaceGeometryFor(c.calcType).outputFontPoints * factor);
}

// The 200 % rows give the 1x face: a full window of 173 × 211, and input from y 29 to 54. At 150
// %, 173 × 1.5 = 259.5 and 211 × 1.5 = 316.5 round up to 260 × 317. The input's edges go to 43.5 →
// 44 and 81, giving height 37 where 25 × 1.5 rounded would give 38. So edges are scaled, not
// sizes.
INSTANTIATE_TEST_SUITE_P(
    Faces, ScaledFaceValues,
    testing::Values(
        ScaledFaceCase{
            kFull, 200, {346, 422}, {28, 28}, Rect::OfSize(16, 10, 280, 44), Rect::OfSize(16, 58, 312, 50), 2},
        ScaledFaceCase{
            kCompact, 200, {442, 502}, {36, 36}, Rect::OfSize(28, 20, 332, 66), Rect::OfSize(28, 94, 330, 64), 4},
        ScaledFaceCase{
            kFull, 150, {260, 317}, {22, 22}, Rect::OfSize(12, 8, 210, 33), Rect::OfSize(12, 44, 234, 37), 2},
        ScaledFaceCase{
            kFull, 125, {216, 264}, {18, 18}, Rect::OfSize(10, 6, 175, 28), Rect::OfSize(10, 36, 195, 32), 1},
        ScaledFaceCase{
            kCompact, 300, {663, 753}, {54, 54}, Rect::OfSize(42, 30, 498, 99), Rect::OfSize(42, 141, 495, 96), 6}));

// Runs the pop-up at each art scale.
class ScaledPopup : public testing::TestWithParam<int32_t> {};

TEST_P(ScaledPopup, PicturesAndHighlightsStayInsideThePopupAndApart) {
    const int32_t percent = GetParam();
    KeypadPopup popup(kFull, percent);
    // The client area starts at the origin and has the pop-up's outer size.
    const Rect client = Rect::OfSize(0, 0, popup.OuterSize().width, popup.OuterSize().height);
    const auto pictures = PopupPictures();
    // `HighlightAround` grows a picture box by the scaled highlight margin, so the two highlights
    // may overlap by up to twice that margin.
    const Rect a = HighlightAround(popup.PictureBox(pictures[0]), percent);
    const Rect b = HighlightAround(popup.PictureBox(pictures[1]), percent);
    for (const Rect& h : {a, b}) {
        EXPECT_GE(h.left, client.left);
        EXPECT_GE(h.top, client.top);
        EXPECT_LE(h.right, client.Width());
        EXPECT_LE(h.bottom, client.Height());
    }
    EXPECT_LE(a.right, b.left + ScaleLength(kHighlightMargin, percent) * 2);
    // Picking follows the scaled boxes: the centre of the compact picture picks it.
    const Rect compact = popup.PictureBox(pictures[1]);
    // Moving the pointer to the compact picture's centre moves the highlight to it; a click on
    // that box's last pixel is taken and switches the choice to the compact keypad.
    popup.OnPointerMove({compact.left + compact.Width() / 2, compact.top + compact.Height() / 2});
    EXPECT_EQ(popup.Highlight(), b);
    EXPECT_TRUE(popup.OnClick({compact.right - 1, compact.bottom - 1}));
    EXPECT_EQ(popup.CalcType(), kCompact);
}

INSTANTIATE_TEST_SUITE_P(EveryScale, ScaledPopup, testing::ValuesIn(kArtScales));

// The 1x art keeps its bare name; every other scale appends "@" and its percent.
TEST(ScaledImageName, MarksEveryScaleButThe1xOne) {
    EXPECT_EQ(ScaledImageName(u"face-full-dot", 100), u"face-full-dot");
    EXPECT_EQ(ScaledImageName(u"face-full-dot", 150), u"face-full-dot@150");
    EXPECT_EQ(ScaledImageName(u"popup-compact", 300), u"popup-compact@300");
}

}  // namespace
}  // namespace zorva
