// How the focus mark is drawn on the face, for every shell alike: in the pop-up's highlight
// style, a white frame edged in black, two pixels wide at 1x and growing with the face, inside a
// key and around a line (whose control covers its own rectangle).
#pragma once

#include <array>
#include <cstdint>

#include "base/Geometry.h"
#include "window/FaceGeometry.h"

namespace zorva {

// One frame of the mark: a band of this thickness just inside `outer`, in one colour.
struct MarkFrame {
    Rect outer;
    int32_t thickness;
    Rgb colour;
};

// The three frames of the mark around a part of the face (face pixels at the face's scale,
// right and bottom outside), outermost first: black, white, black.
std::array<MarkFrame, 3> FocusMarkFrames(const Rect& mark, const FaceGeometry& face, int32_t scale);

// The rectangle the mark covers, for repainting it.
Rect FocusMarkBounds(const Rect& mark, const FaceGeometry& face, int32_t scale);

}  // namespace zorva
