// The table of the system's monitors and the virtual screen that holds them, in pixels, with
// the one conversion of its areas to the twips a window's place is measured in; which monitor
// holds the pointer, which holds most of a window or lies nearest to it, and whether the
// monitors show all of a window.
#include "screen/MonitorTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "base/Rounding.h"

namespace zorva {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kStandardDpi = 96.0;

// Dots per inch below 1 (or not a finite number) are no measurement: count them as 96.
double UsableDpi(double dotsPerInch) {
    return std::isfinite(dotsPerInch) && dotsPerInch >= 1.0 ? dotsPerInch : kStandardDpi;
}

int32_t Scaled(int64_t pixels, int32_t factor) {
    return ClampToInt32(pixels * factor);
}

// The overlap of two rectangles; empty (all zeros) when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b) {
    const Rect overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    if (overlap.left >= overlap.right || overlap.top >= overlap.bottom) return Rect{};
    return overlap;
}

// A rectangle in twips by its edges, right and bottom exclusive; 64-bit so that no sum
// overflows.
struct Edges {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    bool Holds(const Edges& inner) const {
        return left <= inner.left && top <= inner.top && right >= inner.right && bottom >= inner.bottom;
    }
};

Edges EdgesOf(const Rect& window) {
    return {window.left, window.top, window.right, window.bottom};
}

Edges Overlap(const Edges& a, const Edges& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// A monitor of the table in twips, as placement takes it: its left and top, and its width and
// height from there.
Edges MonitorEdges(const MonitorTable& table, int32_t index) {
    const TwipsArea twips = table.MonitorTwips(index);
    return {twips.left, twips.top, int64_t{twips.left} + twips.width, int64_t{twips.top} + twips.height};
}

// How far apart two ranges lie on one axis; 0 when they touch or overlap.
int64_t Gap(int64_t firstStart, int64_t firstEnd, int64_t secondStart, int64_t secondEnd) {
    return std::max({int64_t{0}, secondStart - firstEnd, firstStart - secondEnd});
}

void SortUnique(std::vector<int64_t>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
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
    int32_t virtualLeft = kVirtualEdgeStart;
    int32_t virtualTop = kVirtualEdgeStart;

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
    virtualSize_ = source.VirtualScreenSize();

    // 6. One buffer for every information call: a failing call leaves what the previous
    // call put there, and that is what the entry gets.
    Rect buffer{};
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (const std::optional<Rect> rect = source.MonitorRect(handles_[i])) buffer = *rect;
        Rect& entry = rects_[i];
        entry = buffer;
        virtualLeft = std::min(virtualLeft, entry.left);
        virtualTop = std::min(virtualTop, entry.top);
        if (entry.right == 0 && entry.left == 0) {  // no information came back
            entry.right = ClampToInt32(int64_t{virtualSize_.width} - 1);
            entry.bottom = ClampToInt32(int64_t{virtualSize_.height} - 1);
        }
    }

    // 7, 8. The origin is the smallest edge found, 0 when none was.
    if (virtualLeft == kVirtualEdgeStart) virtualLeft = 0;
    if (virtualTop == kVirtualEdgeStart) virtualTop = 0;
    virtual_ = {virtualLeft, virtualTop, ClampToInt32(int64_t{virtualLeft} + virtualSize_.width),
                ClampToInt32(int64_t{virtualTop} + virtualSize_.height)};

    // 9. Twips per pixel.
    twipsPerPixelX_ = TwipsPerPixelFor(source.DotsPerInchX());
    twipsPerPixelY_ = TwipsPerPixelFor(source.DotsPerInchY());
}

TwipsArea MonitorTable::InTwips(int32_t left, int32_t top, int64_t width, int64_t height, int64_t right,
                                int64_t bottom) const {
    return {Scaled(left, twipsPerPixelX_),   Scaled(top, twipsPerPixelY_),   Scaled(width, twipsPerPixelX_),
            Scaled(height, twipsPerPixelY_), Scaled(right, twipsPerPixelX_), Scaled(bottom, twipsPerPixelY_)};
}

TwipsArea MonitorTable::VirtualTwips() const {
    return InTwips(virtual_.left, virtual_.top, virtualSize_.width, virtualSize_.height, virtual_.right,
                   virtual_.bottom);
}

// An index outside the table is a caller's mistake; it reads as a zero rectangle, so every
// value is 0.
TwipsArea MonitorTable::MonitorTwips(int32_t index) const {
    const Rect rect = MonitorRect(index);
    const int64_t width = std::llabs(int64_t{rect.right} - rect.left);
    const int64_t height = std::llabs(int64_t{rect.bottom} - rect.top);
    return InTwips(rect.left, rect.top, width, height, rect.left + width, rect.top + height);
}

Rect MonitorTable::MonitorRect(int32_t index) const {
    if (index < 0 || index >= MonitorCount()) return Rect{};
    return rects_[static_cast<std::size_t>(index)];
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

bool MonitorTable::MonitorOfWindow(const Rect& window) {
    const auto inPixels = [](int32_t twips, int32_t twipsPerPixel) {
        return RoundHalfEven(static_cast<double>(twips) / twipsPerPixel);
    };
    const Rect pixels{inPixels(window.left, twipsPerPixelX_), inPixels(window.top, twipsPerPixelY_),
                      inPixels(window.right, twipsPerPixelX_), inPixels(window.bottom, twipsPerPixelY_)};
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

// Squared distances in doubles: gaps can reach 2^33 twips, whose squares do not fit 64 bits;
// below 2^26 twips (about a kilometre of screen) they are exact.
int32_t MonitorTable::NearestMonitor(const Rect& window) const {
    const Edges target = EdgesOf(window);
    int32_t nearest = -1;
    double smallest = std::numeric_limits<double>::infinity();
    for (int32_t i = 0; i < MonitorCount(); ++i) {
        const Edges monitor = MonitorEdges(*this, i);
        const auto dx = static_cast<double>(Gap(target.left, target.right, monitor.left, monitor.right));
        const auto dy = static_cast<double>(Gap(target.top, target.bottom, monitor.top, monitor.bottom));
        const double distance = dx * dx + dy * dy;
        if (distance < smallest) {  // a tie keeps the earlier monitor
            smallest = distance;
            nearest = i;
        }
    }
    return nearest;
}

// The part of the window inside the virtual screen is cut into cells along every monitor edge
// that crosses it; each cell then lies wholly on a monitor or wholly off it.
bool MonitorTable::MonitorsShowAll(const Rect& window) const {
    const TwipsArea twips = VirtualTwips();
    const Edges screen{twips.left, twips.top, int64_t{twips.left} + twips.width,
                       int64_t{twips.top} + twips.height};
    const Edges area = Overlap(EdgesOf(window), screen);
    if (area.Empty()) return true;

    std::vector<Edges> shown;
    std::vector<int64_t> xs{area.left, area.right};
    std::vector<int64_t> ys{area.top, area.bottom};
    for (int32_t i = 0; i < MonitorCount(); ++i) {
        const Edges part = Overlap(area, MonitorEdges(*this, i));
        if (part.Empty()) continue;
        shown.push_back(part);
        xs.insert(xs.end(), {part.left, part.right});
        ys.insert(ys.end(), {part.top, part.bottom});
    }
    SortUnique(xs);
    SortUnique(ys);
    for (std::size_t x = 0; x + 1 < xs.size(); ++x) {
        for (std::size_t y = 0; y + 1 < ys.size(); ++y) {
            const Edges cell{xs[x], ys[y], xs[x + 1], ys[y + 1]};
            if (std::none_of(shown.begin(), shown.end(),
                             [&](const Edges& part) { return part.Holds(cell); })) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace zorva
