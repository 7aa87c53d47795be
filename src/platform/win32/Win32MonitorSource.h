// The monitors and the screen as the system reports them.
#pragma once

#include "screen/MonitorSource.h"

namespace zorva::win32 {

class Win32MonitorSource final : public MonitorSource {
public:
    int32_t MonitorCount() override;
    std::vector<std::intptr_t> EnumerateMonitors() override;
    std::optional<Rect> MonitorRect(std::intptr_t monitor) override;
    Size VirtualScreenSize() override;
    double DotsPerInchX() override;
    double DotsPerInchY() override;
    Size PrimaryScreenSize() override;
    Point PointerPosition() override;
};

}  // namespace zorva::win32
