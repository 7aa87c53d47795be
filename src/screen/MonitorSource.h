// What the system tells about its monitors and screen, as the monitor table needs it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Geometry.h"

namespace zorva {

class MonitorSource {
public:
    virtual ~MonitorSource() = default;
    // The number of monitors the system reports.
    virtual int32_t MonitorCount() = 0;
    // Opaque monitor handles in enumeration order (may differ in number from MonitorCount).
    virtual std::vector<std::intptr_t> EnumerateMonitors() = 0;
    // The monitor rectangle in screen pixels (right and bottom exclusive), or nothing when the
    // information call fails.
    virtual std::optional<Rect> MonitorRect(std::intptr_t monitor) = 0;
    // Width and height of the virtual screen in pixels.
    virtual Size VirtualScreenSize() = 0;
    // Dots per inch of the screen, horizontally and vertically.
    virtual double DotsPerInchX() = 0;
    virtual double DotsPerInchY() = 0;
    // Size of the primary screen in pixels.
    virtual Size PrimaryScreenSize() = 0;
    // The pointer position in screen pixels.
    virtual Point PointerPosition() = 0;
};

}  // namespace zorva
