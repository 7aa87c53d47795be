// The rounded window shape as pixel rows: the same rows as the system's rounded-rectangle
// region (CreateRoundRectRgn, read back span by span on this machine) for both faces and for a
// spread of other sizes, the right column and bottom row left out, degenerate ellipses.
#include <gtest/gtest.h>

#include <vector>

#include "window/FaceGeometry.h"
#include "window/RoundRegion.h"

namespace zorva {
namespace {

// A region measured from the system: its size, its corner ellipse, and how many pixels each
// row cuts off at the left, from the top row down to the first row that cuts nothing. The
// bottom rows mirror the top ones and every right edge mirrors its left edge.
struct MeasuredRegion {
    Size size;
    Size ellipse;
    std::vector<int32_t> topInsets;
};

void PrintTo(const MeasuredRegion& r, std::ostream* os) {
    *os << r.size.width << "x" << r.size.height << " ellipse " << r.ellipse.width << "x" << r.ellipse.height;
}

class SystemRegion : public testing::TestWithParam<MeasuredRegion> {};

TEST_P(SystemRegion, RowsMatchTheSystemRegionPixelForPixel) {
    const MeasuredRegion& m = GetParam();
    const auto rows = RoundRectRegionRows(m.size, m.ellipse);
    const int32_t height = m.size.height - 1;
    const int32_t width = m.size.width - 1;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const int32_t fromEdge = std::min(y, height - 1 - y);
        const int32_t inset = fromEdge < static_cast<int32_t>(m.topInsets.size()) ? m.topInsets[fromEdge] : 0;
        EXPECT_EQ(rows[y], (RegionSpan{y, inset, width - inset})) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, SystemRegion,
    testing::Values(MeasuredRegion{kFullFace.window, kFullFace.cornerEllipse, {5, 3, 2, 1, 1}},
                    MeasuredRegion{kCompactFace.window, kCompactFace.cornerEllipse, {6, 4, 3, 2, 1, 1}}));

INSTANTIATE_TEST_SUITE_P(
    OtherSizes, SystemRegion,
    testing::Values(
        MeasuredRegion{{40, 40}, {3, 3}, {1}}, MeasuredRegion{{40, 40}, {6, 6}, {2, 1}},
        MeasuredRegion{{40, 40}, {9, 9}, {3, 1, 1}}, MeasuredRegion{{40, 40}, {10, 10}, {3, 2, 1}},
        MeasuredRegion{{40, 40}, {13, 13}, {4, 3, 2, 1}},
        MeasuredRegion{{40, 40}, {20, 20}, {7, 5, 4, 3, 2, 1, 1}},
        MeasuredRegion{{40, 40}, {22, 22}, {8, 6, 4, 3, 2, 2, 1, 1}}, MeasuredRegion{{40, 40}, {4, 5}, {1}},
        MeasuredRegion{{40, 40}, {4, 13}, {2, 1, 1}}, MeasuredRegion{{40, 40}, {10, 5}, {2, 1}},
        MeasuredRegion{{40, 40}, {10, 21}, {4, 3, 2, 1, 1, 1}}, MeasuredRegion{{40, 40}, {13, 9}, {4, 2, 1}},
        MeasuredRegion{{40, 40}, {19, 5}, {4, 1}}, MeasuredRegion{{40, 40}, {19, 13}, {6, 4, 2, 1, 1}},
        MeasuredRegion{{40, 40}, {16, 21}, {6, 4, 3, 2, 2, 1, 1}},
        // An ellipse larger than the rectangle is cut down to it.
        MeasuredRegion{{10, 10}, {30, 30}, {3, 1, 1}},
        // Below 2 pixels in either direction the corners stay square.
        MeasuredRegion{{40, 40}, {0, 0}, {}}, MeasuredRegion{{40, 40}, {1, 21}, {}},
        MeasuredRegion{{40, 40}, {2, 2}, {}}, MeasuredRegion{{40, 40}, {22, 1}, {}}));

TEST(RoundRegion, LeavesOutTheRightColumnAndTheBottomRow) {
    const auto rows = RoundRectRegionRows({173, 211}, {14, 14});
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().y, 209);
    int32_t widest = 0;
    for (const RegionSpan& row : rows) widest = std::max(widest, row.right);
    EXPECT_EQ(widest, 172);
}

TEST(RoundRegion, EmptySizeGivesNoRows) {
    EXPECT_TRUE(RoundRectRegionRows({1, 40}, {4, 4}).empty());
    EXPECT_TRUE(RoundRectRegionRows({40, 0}, {4, 4}).empty());
    EXPECT_TRUE(RoundRectRegionRows({-5, -5}, {4, 4}).empty());
}

}  // namespace
}  // namespace zorva
