// The table of the system's monitors and the virtual screen that holds them, in pixels and
// twips; which monitor holds the pointer and which holds most of a window.
#include "screen/MonitorTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "screen/Rounding.h"

namespace zorva {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kStandardDpi = 96.0;

// Dots per inch below 1 (or not a finite number) are no measurement: count them as 96.
double UsableDpi(double dotsPerInch) {
    return std::isfinite(dotsPerInch) && dotsPerInch >= 1.0 ? dotsPerInch : kStandardDpi;
}

int32_t Scaled(int32_t pixels, int32_t factor) {
    return ClampToInt32(static_cast<int64_t>(pixels) * factor);
}

// The overlap of two rectangles; empty (all zeros) when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b) {
    const Rect overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    if (overlap.left >= overlap.right || overlap.top >= overlap.bottom) return Rect{};
    return overlap;
}

}  // namespace

int32_t TwipsPerPixelFor(double dotsPerInch) {
    return std::max(1, RoundHalfEven(kTwipsPerInch / UsableDpi(dotsPerInch)));
}

float FontScaleFor(Size primaryScreen, double dotsPerInchY) {
    if (primaryScreen == Size{640, 480}) return 1.0f;
    return static_cast<float>(kTwipsPerInch / UsableDpi(dotsPerInchY) / 15.0);
}

// Step by step as the system builds it. What the source reports is taken as given; only
// values that would break the table are made safe: a negative count is 0, a count above
// kMaxMonitors is kMaxMonitors, sums beyond 32 bits saturate.
void MonitorTable::Build(MonitorSource& source) {
    // 1. Start the search for the smallest edges.
    std::size_t enumIndex = 0;
    virtualLeftPx_ = kVirtualEdgeStart;
    virtualTopPx_ = kVirtualEdgeStart;

    // 2, 3. The count, and tables of exactly that many entries; earlier contents go.
    const int32_t count = std::clamp(source.MonitorCount(), 0, kMaxMonitors);
    handles_.assign(static_cast<std::size_t>(count), std::intptr_t{0});
    rects_.assign(static_cast<std::size_t>(count), Rect{});

    // 4. Handles in enumeration order; monitors beyond the count are not stored, entries
    // the enumeration does not reach stay null handles.
    for (std::intptr_t handle : source.EnumerateMonitors()) {
        if (enumIndex >= handles_.size()) break;
        handles_[enumIndex++] = handle;
    }

    // 5. The virtual screen's size.
    const Size virtualSize = source.VirtualScreenSize();
    virtualWidthPx_ = virtualSize.width;
    virtualHeightPx_ = virtualSize.height;

    // 6. One buffer for every information call: a failing call leaves what the previous
    // call put there, and that is what the entry gets.
    Rect buffer{};
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (const std::optional<Rect> rect = source.MonitorRect(handles_[i])) buffer = *rect;
        Rect& entry = rects_[i];
        entry = buffer;
        virtualLeftPx_ = std::min(virtualLeftPx_, entry.left);
        virtualTopPx_ = std::min(virtualTopPx_, entry.top);
        if (entry.right == 0 && entry.left == 0) {  // no information came back
            entry.right = ClampToInt32(int64_t{virtualWidthPx_} - 1);
            entry.bottom = ClampToInt32(int64_t{virtualHeightPx_} - 1);
        }
    }

    // 7, 8. The origin is the smallest edge found, 0 when none was.
    if (virtualLeftPx_ == kVirtualEdgeStart) virtualLeftPx_ = 0;
    if (virtualTopPx_ == kVirtualEdgeStart) virtualTopPx_ = 0;
    virtualRightPx_ = ClampToInt32(int64_t{virtualLeftPx_} + virtualWidthPx_);
    virtualBottomPx_ = ClampToInt32(int64_t{virtualTopPx_} + virtualHeightPx_);

    // 9. Twips per pixel.
    twipsPerPixelX_ = TwipsPerPixelFor(source.DotsPerInchX());
    twipsPerPixelY_ = TwipsPerPixelFor(source.DotsPerInchY());

    // 10. The virtual screen in twips.
    virtualLeft_ = Scaled(virtualLeftPx_, twipsPerPixelX_);
    virtualWidth_ = Scaled(virtualWidthPx_, twipsPerPixelX_);
    virtualRight_ = Scaled(virtualRightPx_, twipsPerPixelX_);
    virtualTop_ = Scaled(virtualTopPx_, twipsPerPixelY_);
    virtualHeight_ = Scaled(virtualHeightPx_, twipsPerPixelY_);
    virtualBottom_ = Scaled(virtualBottomPx_, twipsPerPixelY_);
}

Rect MonitorTable::MonitorRect(int32_t index) const {
    if (index < 0 || index >= MonitorCount()) return Rect{};
    return rects_[static_cast<std::size_t>(index)];
}

// An index outside the table is a caller's mistake; it reads as a zero rectangle, so every
// accessor gives 0.
int32_t MonitorTable::MonitorLeft(int32_t index, bool twips) const {
    return Scaled(MonitorRect(index).left, twips ? twipsPerPixelX_ : 1);
}

int32_t MonitorTable::MonitorTop(int32_t index, bool twips) const {
    return Scaled(MonitorRect(index).top, twips ? twipsPerPixelY_ : 1);
}

int32_t MonitorTable::MonitorWidth(int32_t index, bool twips) const {
    const Rect rect = MonitorRect(index);
    const int64_t width = std::llabs(int64_t{rect.right} - rect.left);
    return ClampToInt32(width * (twips ? twipsPerPixelX_ : 1));
}

int32_t MonitorTable::MonitorHeight(int32_t index, bool twips) const {
    const Rect rect = MonitorRect(index);
    const int64_t height = std::llabs(int64_t{rect.bottom} - rect.top);
    return ClampToInt32(height * (twips ? twipsPerPixelY_ : 1));
}

void MonitorTable::MonitorFromPointer(MonitorSource& source) {
    const Point pointer = source.PointerPosition();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const Rect& r = rects_[i];
        // Right and bottom edges belong to the next monitor.
        if (pointer.x >= r.left && pointer.x < r.right && pointer.y >= r.top && pointer.y < r.bottom) {
            pointerMonitor_ = static_cast<int32_t>(i);
            return;
        }
    }
}

bool MonitorTable::MonitorOfWindow(const TwipsRect& window) {
    const double left = window.left;
    const double top = window.top;
    const Rect pixels{RoundHalfEven(left / twipsPerPixelX_), RoundHalfEven(top / twipsPerPixelY_),
                      RoundHalfEven((left + window.width) / twipsPerPixelX_),
                      RoundHalfEven((top + window.height) / twipsPerPixelY_)};
    int64_t largest = 0;
    bool found = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const Rect overlap = Intersection(pixels, rects_[i]);
        const int64_t area =
            (int64_t{overlap.right} - overlap.left) * (int64_t{overlap.bottom} - overlap.top);
        if (area > largest) {  // a tie keeps the earlier monitor
            largest = area;
            windowMonitor_ = static_cast<int32_t>(i);
            found = true;
        }
    }
    return found;
}

}  // namespace zorva
