// The focus mark's frames: inside a key, around a line, growing with the face.
#include <gtest/gtest.h>

#include "access/FocusMark.h"
#include "popup/KeypadPopup.h"

namespace zorva {
namespace {

struct MarkCase {
    const char* what;
    bool line;
    int32_t scale;
    Rect outer;  // the outermost frame
    int32_t width;
};

TEST(FocusMark, InsideAKeyAroundALineWiderOnALargerFace) {
    FaceGeometry face{};
    face.input = Rect{10, 30, 150, 50};
    const Rect key{34, 97, 60, 123};
    static constexpr MarkCase kCases[] = {
        {"key at 100%", false, 100, {34, 97, 60, 123}, 2}, {"key at 300%", false, 300, {34, 97, 60, 123}, 6},
        {"key at 125%", false, 125, {34, 97, 60, 123}, 2}, {"line at 100%", true, 100, {7, 27, 153, 53}, 2},
        {"line at 200%", true, 200, {5, 25, 155, 55}, 4},
    };
    for (const MarkCase& c : kCases) {
        const Rect mark = c.line ? face.input : key;
        const auto frames = FocusMarkFrames(mark, face, c.scale);
        EXPECT_EQ(FocusMarkBounds(mark, face, c.scale), c.outer) << c.what;
        EXPECT_EQ(frames[0].outer, c.outer) << c.what;
        EXPECT_EQ(frames[0].thickness, 1) << c.what;
        EXPECT_EQ(frames[0].colour, MakeRgb(0, 0, 0)) << c.what;
        EXPECT_EQ(frames[1].thickness, c.width) << c.what;
        EXPECT_EQ(frames[1].colour, kHighlightColour) << c.what;
        // The inner black edge lies just inside the white band.
        EXPECT_EQ(frames[2].outer.left, c.outer.left + 1 + c.width) << c.what;
        EXPECT_EQ(frames[2].outer.bottom, c.outer.bottom - 1 - c.width) << c.what;
    }
}

}  // namespace
}  // namespace zorva
