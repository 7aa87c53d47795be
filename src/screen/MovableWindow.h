// A window that placement can read and move, in twips.
#pragma once

#include <cstdint>

namespace zorva {

struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

class MovableWindow {
public:
    virtual ~MovableWindow() = default;
    // Left, top, width and height in twips.
    virtual TwipsRect Bounds() const = 0;
    // Moves the window's top-left corner, in twips; the size stays.
    virtual void Move(int32_t left, int32_t top) = 0;
};

}  // namespace zorva
