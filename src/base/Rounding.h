// Whole numbers from measured or read values: rounding halves to the even neighbour, and
// saturation into the 32-bit range.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorva {

inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

// A 64-bit intermediate brought into the 32-bit range.
constexpr int32_t ClampToInt32(int64_t value) {
    if (value > kInt32Max) return kInt32Max;
    if (value < kInt32Min) return kInt32Min;
    return static_cast<int32_t>(value);
}

// x rounded to the nearest whole number, halves to the even neighbour (1.5 -> 2, 2.5 -> 2,
// -2.5 -> -2). Values beyond the 32-bit range give its nearest end; NaN gives 0.
inline int32_t RoundHalfEven(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483648.0) return kInt32Max;
    if (x <= -2147483649.0) return kInt32Min;
    const double floor = std::floor(x);
    const double fraction = x - floor;  // exact for doubles
    double whole = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) whole = floor + 1.0;
    return ClampToInt32(static_cast<int64_t>(whole));
}

// A length or position in twips as whole pixels, halves to the even neighbour. A scale that is
// not positive counts as 15 twips per pixel (96 dots per inch).
inline int32_t PixelsFromTwips(int32_t twips, int32_t twipsPerPixel) {
    return RoundHalfEven(static_cast<double>(twips) / (twipsPerPixel > 0 ? twipsPerPixel : 15));
}

}  // namespace zorva
