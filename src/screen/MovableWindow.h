// A window that placement can read and move, in twips.
#pragma once

#include <cstdint>

#include "base/Geometry.h"

namespace zorva {

class MovableWindow {
public:
    virtual ~MovableWindow() = default;
    // The window's rectangle in twips.
    virtual Rect Bounds() const = 0;
    // Moves the window's top-left corner, in twips; the size stays.
    virtual void Move(int32_t left, int32_t top) = 0;
};

}  // namespace zorva
