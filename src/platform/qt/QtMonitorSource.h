// The monitors as Qt sees them, for the core's monitor table: each screen is a monitor, the
// primary screen first.
#pragma once

#include <QList>
#include <QPointer>
#include <QScreen>

#include "screen/MonitorSource.h"

namespace zorva::qt {

class QtMonitorSource final : public MonitorSource {
public:
    int32_t MonitorCount() override;
    std::vector<std::intptr_t> EnumerateMonitors() override;
    std::optional<Rect> MonitorRect(std::intptr_t monitor) override;
    Size VirtualScreenSize() override;
    double DotsPerInchX() override;
    double DotsPerInchY() override;
    Size PrimaryScreenSize() override;
    Point PointerPosition() override;

private:
    // The screens of the last enumeration; a handle is an index into it.
    QList<QPointer<QScreen>> screens_;
};

}  // namespace zorva::qt
