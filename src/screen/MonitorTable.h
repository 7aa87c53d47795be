// The table of the system's monitors and the virtual screen that holds them, in pixels and
// twips; which monitor holds the pointer, which holds most of a window or lies nearest to it,
// and whether the monitors show all of a window.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "screen/MonitorSource.h"
#include "screen/MovableWindow.h"

namespace zorva {

// Start value of the search for the smallest monitor edge.
inline constexpr int32_t kVirtualEdgeStart = 3000000;
// Twips per pixel when the screen reports no usable dots per inch (96 dpi).
inline constexpr int32_t kDefaultTwipsPerPixel = 15;
// The most monitors the table holds; a larger reported count is taken as this.
inline constexpr int32_t kMaxMonitors = 256;

class MonitorTable {
public:
    // Rebuilds the table from scratch: count, handles, rectangles, virtual screen, twips per
    // pixel. PointerMonitor and WindowMonitor keep their values.
    void Build(MonitorSource& source);

    int32_t MonitorCount() const { return static_cast<int32_t>(rects_.size()); }
    std::span<const std::intptr_t> MonitorHandles() const { return handles_; }
    // The monitor rectangle of an entry in pixels (right and bottom exclusive); a zero
    // rectangle for an index outside the table.
    Rect MonitorRect(int32_t index) const;

    // Each in pixels, or in twips when twips is true; 0 for an index outside the table.
    int32_t MonitorLeft(int32_t index, bool twips) const;
    int32_t MonitorTop(int32_t index, bool twips) const;
    int32_t MonitorWidth(int32_t index, bool twips) const;
    int32_t MonitorHeight(int32_t index, bool twips) const;

    int32_t VirtualLeftPx() const { return virtualLeftPx_; }
    int32_t VirtualTopPx() const { return virtualTopPx_; }
    int32_t VirtualWidthPx() const { return virtualWidthPx_; }
    int32_t VirtualHeightPx() const { return virtualHeightPx_; }
    int32_t VirtualRightPx() const { return virtualRightPx_; }
    int32_t VirtualBottomPx() const { return virtualBottomPx_; }

    int32_t VirtualLeft() const { return virtualLeft_; }
    int32_t VirtualTop() const { return virtualTop_; }
    int32_t VirtualWidth() const { return virtualWidth_; }
    int32_t VirtualHeight() const { return virtualHeight_; }
    int32_t VirtualRight() const { return virtualRight_; }
    int32_t VirtualBottom() const { return virtualBottom_; }

    int32_t TwipsPerPixelX() const { return twipsPerPixelX_; }
    int32_t TwipsPerPixelY() const { return twipsPerPixelY_; }

    // Index found by the last MonitorFromPointer / MonitorOfWindow; 0 until then.
    int32_t PointerMonitor() const { return pointerMonitor_; }
    int32_t WindowMonitor() const { return windowMonitor_; }

    // Sets PointerMonitor to the first monitor whose rectangle holds the pointer; keeps it
    // when none does.
    void MonitorFromPointer(MonitorSource& source);

    // Sets WindowMonitor to the monitor that holds the largest part of a window given in
    // twips (the earlier one on a tie). Returns false, keeping WindowMonitor, when no
    // monitor overlaps the window.
    bool MonitorOfWindow(const Rect& window);

    // The monitor nearest to a window given in twips: the one whose rectangle lies at the
    // smallest straight-line distance from the window's rectangle, measured in twips between
    // their closest points (0 when they touch or overlap); the earlier one on a tie. -1 when
    // the table holds no monitor.
    int32_t NearestMonitor(const Rect& window) const;

    // True when every part of a window given in twips that lies inside the virtual screen
    // also lies on some monitor; false when some of it is in a strip or gap of the virtual
    // screen that no monitor shows. A table without monitors shows nothing.
    bool MonitorsShowAll(const Rect& window) const;

private:
    std::vector<std::intptr_t> handles_;
    std::vector<Rect> rects_;
    int32_t virtualLeftPx_ = 0;
    int32_t virtualTopPx_ = 0;
    int32_t virtualWidthPx_ = 0;
    int32_t virtualHeightPx_ = 0;
    int32_t virtualRightPx_ = 0;
    int32_t virtualBottomPx_ = 0;
    int32_t virtualLeft_ = 0;
    int32_t virtualTop_ = 0;
    int32_t virtualWidth_ = 0;
    int32_t virtualHeight_ = 0;
    int32_t virtualRight_ = 0;
    int32_t virtualBottom_ = 0;
    int32_t twipsPerPixelX_ = kDefaultTwipsPerPixel;
    int32_t twipsPerPixelY_ = kDefaultTwipsPerPixel;
    int32_t pointerMonitor_ = 0;
    int32_t windowMonitor_ = 0;
};

// Screen twips per pixel, 1440 / dots per inch, rounded halves to even. Dots per inch that
// are not a positive number give 15; at least 1.
int32_t TwipsPerPixelFor(double dotsPerInch);

// Factor for the display fonts: exactly 1 on a 640 x 480 primary screen, otherwise the
// unrounded vertical twips per pixel divided by 15 (120 dpi gives 0.8). Dots per inch that
// are not a positive number count as 96.
float FontScaleFor(Size primaryScreen, double dotsPerInchY);

}  // namespace zorva
