// The table of the system's monitors and the virtual screen that holds them, in pixels, with
// the one conversion of its areas to the twips a window's place is measured in; which monitor
// holds the pointer, which holds most of a window or lies nearest to it, and whether the
// monitors show all of a window.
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

// A monitor or the virtual screen in twips, as placement measures a window's place: each value
// its pixels times the twips per pixel of its direction, saturated to 32 bits.
struct TwipsArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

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
    // The virtual screen in pixels: its left and top are the smallest monitor edges (0 when
    // there are none), its right and bottom those plus the size the system reports.
    Rect VirtualScreen() const { return virtual_; }
    Size VirtualSize() const { return virtualSize_; }

    int32_t TwipsPerPixelX() const { return twipsPerPixelX_; }
    int32_t TwipsPerPixelY() const { return twipsPerPixelY_; }
    // A monitor in twips: its left and top, and its width and height from there (the distance
    // between its edges, whichever way round the system reported them); zeros for an index
    // outside the table.
    TwipsArea MonitorTwips(int32_t index) const;
    TwipsArea VirtualTwips() const;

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
    // The one conversion from the table's pixels to twips.
    TwipsArea InTwips(int32_t left, int32_t top, int64_t width, int64_t height, int64_t right,
                      int64_t bottom) const;

    std::vector<std::intptr_t> handles_;
    std::vector<Rect> rects_;
    Rect virtual_;
    Size virtualSize_;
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
