// The geometry value types every room shares: points, sizes and the one rectangle, in pixels
// or twips.
#pragma once

#include <cstdint>

#include "base/Rounding.h"

namespace zorva {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its four edges, as a Windows RECT: left and top are the first column and row
// inside it, right and bottom the first outside (a monitor, a face box, a key, a window's
// bounds).
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // The rectangle of this size whose top-left corner is (left, top); an edge beyond the
    // 32-bit range stops at its end.
    static constexpr Rect OfSize(int32_t left, int32_t top, int32_t width, int32_t height) {
        return {left, top, ClampToInt32(int64_t{left} + width), ClampToInt32(int64_t{top} + height)};
    }

    // Right minus left (bottom minus top), kept within the 32-bit range.
    constexpr int32_t Width() const { return ClampToInt32(int64_t{right} - left); }
    constexpr int32_t Height() const { return ClampToInt32(int64_t{bottom} - top); }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Size Extent() const { return {Width(), Height()}; }

    // Right and bottom edges outside the rectangle.
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // The pixel in the middle (of an even width or height, the one left of or above the middle
    // line); the top-left corner of an empty rectangle.
    constexpr Point Middle() const {
        return {left + (Width() > 0 ? (Width() - 1) / 2 : 0), top + (Height() > 0 ? (Height() - 1) / 2 : 0)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace zorva
