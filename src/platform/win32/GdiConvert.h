// The Windows shell's conversions of the core's colours and rectangles.
#pragma once

#include <windows.h>

#include "base/Geometry.h"
#include "window/FaceGeometry.h"

namespace zorva::win32 {

inline COLORREF ToColorRef(Rgb rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Both keep right and bottom outside the rectangle.
inline RECT ToRect(const Rect& box) {
    return {box.left, box.top, box.right, box.bottom};
}

inline Rect FromRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace zorva::win32
