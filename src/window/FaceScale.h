// The face at a scale: the scales that have art, how a monitor's scale and the user's face
// size snap to one of them, and the functions that turn the 1x tables (key rectangles,
// display-line boxes, corner ellipse, key-image margin, pop-up boxes, line fonts) into that scale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/Geometry.h"
#include "window/FaceGeometry.h"

namespace zorva {

// Scales in whole percent. Every image exists at each of these; 100 is the 1x art.
inline constexpr int32_t kArtScales[] = {100, 125, 150, 175, 200, 250, 300};
// The face sizes a user can choose, smallest first; 100 is the default.
inline constexpr int32_t kFaceSizes[] = {100, 150, 200, 300};
inline constexpr int32_t kDefaultFaceSize = 100;

// The art scale nearest to monitor percent x face size percent / 100 (a tie goes to the larger
// scale); below the smallest or above the largest, the end of the list. A monitor scale of 0
// or less counts as 100.
int32_t SnapToArtScale(int32_t monitorPercent, int32_t faceSizePercent);

// The face size a saved text names: one of kFaceSizes as plain decimal text, else nothing.
std::optional<int32_t> TryFaceSizeFromText(std::optional<std::u16string_view> text);
// As TryFaceSizeFromText, with the default face size for an absent or unreadable text.
int32_t FaceSizeFromText(std::optional<std::u16string_view> text);
// The next larger (step +1) or smaller (step -1) face size, kept within the list.
int32_t StepFaceSize(int32_t faceSizePercent, int32_t step);

// A face length at a scale: round(value x percent / 100), halves away from zero.
int32_t ScaleLength(int32_t value, int32_t percent);
Size ScaleSize(Size size, int32_t percent);
// A box by its edges (a key, a display line's box): each edge scales like any length, so boxes
// that touch at 1x touch at every scale and boxes apart at 1x never overlap.
Rect ScaleBox(const Rect& box, int32_t percent);
// A point in face pixels at a scale, or back to 1x face pixels (rounding down).
Point ScalePoint(Point p, int32_t percent);
Point UnscalePoint(Point p, int32_t percent);

// The whole face geometry at a scale: window, corner ellipse, both lines' boxes and fonts,
// key-image margin (in whole pressed shifts). The identity at 100.
FaceGeometry ScaleFace(const FaceGeometry& face, int32_t percent);

// How far the pressed look shifts a key's image at a scale (one face pixel at 1x).
int32_t PressedShift(int32_t percent);

// The buffer that holds the pixels under a pressed key at a scale.
Size KeyImageBufferSize(int32_t percent);

// The file name stem of a face image at a scale: "face-full-dot" at 100, "face-full-dot@150"
// at 150 (the same rule for every image of the art folder).
std::u16string ScaledImageName(std::u16string_view stem, int32_t percent);

}  // namespace zorva
