// Small geometry value types shared by the core: points and rectangles in pixels or twips.
#pragma once

#include <cstdint>

namespace zorva {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle with the Windows RECT convention: left/top inclusive; whether right/bottom
// belong to it is up to the user of the rectangle (key rectangles include them, monitor
// rectangles do not).
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace zorva
