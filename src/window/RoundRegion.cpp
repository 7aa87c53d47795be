// The rounded-rectangle region as rows of spans.
#include "window/RoundRegion.h"

#include <algorithm>
#include <cstdlib>

namespace zorva {
namespace {

// How many pixels of row `row` (counted from the nearer top or bottom edge) the corner cuts
// off at the left (and, mirrored, at the right). All arithmetic in whole numbers, in doubled
// coordinates: the test (ew - 2x)^2 (eh + 1)^2 + (eh - 2y)^2 (ew + 1)^2 <= (ew + 1)^2 (eh + 1)^2.
int32_t CornerInset(int32_t row, int32_t ew, int32_t eh) {
    if (2 * row >= eh) return 0;
    const int64_t a2 = int64_t{ew + 1} * (ew + 1);
    const int64_t b2 = int64_t{eh + 1} * (eh + 1);
    const int64_t dy = eh - 2 * int64_t{row};
    int32_t inset = 0;
    while (2 * inset < ew) {
        const int64_t dx = ew - 2 * int64_t{inset};
        if (dx * dx * b2 + dy * dy * a2 <= a2 * b2) break;
        ++inset;
    }
    return inset;
}

}  // namespace

std::vector<RegionSpan> RoundRectRegionRows(Size size, Size ellipse) {
    // The right column and the bottom row are not part of the region.
    const int32_t width = size.width - 1;
    const int32_t height = size.height - 1;
    std::vector<RegionSpan> rows;
    if (width <= 0 || height <= 0) return rows;
    const int32_t ew = std::min(std::abs(ellipse.width), width);
    const int32_t eh = std::min(std::abs(ellipse.height), height);
    const bool square = ew < 2 || eh < 2;
    rows.reserve(static_cast<std::size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const int32_t fromEdge = std::min(y, height - 1 - y);
        const int32_t inset = square ? 0 : CornerInset(fromEdge, ew, eh);
        rows.push_back({y, inset, width - inset});
    }
    return rows;
}

}  // namespace zorva
