// The window's rounded shape as rows of pixel spans, cut the way the system's rounded-rectangle
// region cuts it, so that every shell shows the same pixels of the face.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Geometry.h"

namespace zorva {

// One pixel row of a region: the columns left <= x < right of row y.
struct RegionSpan {
    int32_t y = 0;
    int32_t left = 0;
    int32_t right = 0;
    friend bool operator==(const RegionSpan&, const RegionSpan&) = default;
};

// The rounded-rectangle region from (0, 0) to (size.width, size.height) with the given corner
// ellipse, one span per row, top to bottom. Like the system's region it leaves out the right
// column and the bottom row: the rows are 0 .. height - 2 and the columns 0 .. width - 2.
// The ellipse is clamped to that rectangle; an ellipse narrower or lower than 2 pixels gives
// square corners. In a corner, a pixel belongs to the region when its top-left corner (x, y)
// lies inside the ellipse of radii (ew + 1) / 2 and (eh + 1) / 2 centred at (ew / 2, eh / 2);
// the other three corners are mirror images of the top-left one.
std::vector<RegionSpan> RoundRectRegionRows(Size size, Size ellipse);

}  // namespace zorva
