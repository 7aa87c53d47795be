// The focus mark's frames.
#include "access/FocusMark.h"

#include <algorithm>

#include "popup/KeypadPopup.h"

namespace zorva {
namespace {

constexpr Rgb kMarkEdge = MakeRgb(0, 0, 0);

int32_t MarkWidth(int32_t scale) {
    return std::max(1, 2 * scale / 100);
}

Rect Inset(const Rect& r, int32_t by) {
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

}  // namespace

Rect FocusMarkBounds(const Rect& mark, const FaceGeometry& face, int32_t scale) {
    // A line's control covers its rectangle: the mark goes around it, outside.
    if (mark == face.input || mark == face.output) return Inset(mark, -(MarkWidth(scale) + 1));
    return mark;
}

std::array<MarkFrame, 3> FocusMarkFrames(const Rect& mark, const FaceGeometry& face, int32_t scale) {
    const int32_t width = MarkWidth(scale);
    const Rect outer = FocusMarkBounds(mark, face, scale);
    return {{{outer, 1, kMarkEdge},
             {Inset(outer, 1), width, kHighlightColour},
             {Inset(outer, 1 + width), 1, kMarkEdge}}};
}

}  // namespace zorva
