// Fakes of the screen ports: a monitor source described by plain data, and a window that
// records its moves. Free of GoogleTest, so the fuzz targets use them too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "screen/MonitorSource.h"
#include "screen/MovableWindow.h"

namespace zorva::test {

// Reports exactly what its fields say. A handle without an entry in rects fails its
// information call.
class FakeMonitorSource final : public MonitorSource {
public:
    int32_t monitorCount = 0;
    std::vector<std::intptr_t> enumerated;
    std::map<std::intptr_t, Rect> rects;
    Size virtualSize;
    double dpiX = 96.0;
    double dpiY = 96.0;
    Size primarySize;
    Point pointer;
    std::vector<std::intptr_t> infoCalls;  // handles asked for, in order

    // Monitors with handles 1, 2, ... in the given order; the virtual screen is the size of
    // the box around them, the primary screen the size of the first.
    static FakeMonitorSource WithMonitors(const std::vector<Rect>& monitors) {
        FakeMonitorSource source;
        source.monitorCount = static_cast<int32_t>(monitors.size());
        Rect box = monitors.empty() ? Rect{} : monitors.front();
        for (std::size_t i = 0; i < monitors.size(); ++i) {
            const auto handle = static_cast<std::intptr_t>(i + 1);
            source.enumerated.push_back(handle);
            source.rects[handle] = monitors[i];
            box = Rect{std::min(box.left, monitors[i].left), std::min(box.top, monitors[i].top),
                       std::max(box.right, monitors[i].right), std::max(box.bottom, monitors[i].bottom)};
        }
        source.virtualSize = Size{box.right - box.left, box.bottom - box.top};
        if (!monitors.empty()) source.primarySize = Size{monitors[0].Width(), monitors[0].Height()};
        return source;
    }

    int32_t MonitorCount() override { return monitorCount; }
    std::vector<std::intptr_t> EnumerateMonitors() override { return enumerated; }
    std::optional<Rect> MonitorRect(std::intptr_t monitor) override {
        infoCalls.push_back(monitor);
        const auto found = rects.find(monitor);
        if (found == rects.end()) return std::nullopt;
        return found->second;
    }
    Size VirtualScreenSize() override { return virtualSize; }
    double DotsPerInchX() override { return dpiX; }
    double DotsPerInchY() override { return dpiY; }
    Size PrimaryScreenSize() override { return primarySize; }
    Point PointerPosition() override { return pointer; }
};

// A window at a twips rectangle; Move places its corner, keeps its size and is recorded.
class FakeWindow final : public MovableWindow {
public:
    Rect bounds;
    Size size;
    std::vector<Point> moves;

    explicit FakeWindow(Rect start = {}) : bounds(start), size(start.Extent()) {}

    Rect Bounds() const override { return bounds; }
    void Move(int32_t left, int32_t top) override {
        bounds = Rect::OfSize(left, top, size.width, size.height);
        moves.push_back(Point{left, top});
    }
};

}  // namespace zorva::test
