// Keeping a window inside one monitor, the pointer's monitor or the monitors of the virtual
// screen, and centring it on the monitor that holds most of it.
#include "screen/Placement.h"

#include <algorithm>

#include "base/Rounding.h"

namespace zorva {
namespace {

// A rectangle in twips as left, top, width, height; 64-bit so that sums cannot overflow.
struct Bounds {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

bool InTable(const MonitorTable& table, int32_t index) {
    return index >= 0 && index < table.MonitorCount();
}

Bounds BoundsOf(const TwipsArea& twips) {
    return {twips.left, twips.top, twips.width, twips.height};
}

Bounds VirtualBounds(const MonitorTable& table) {
    return BoundsOf(table.VirtualTwips());
}

// A monitor of the table in twips; the virtual screen for an index the table does not hold
// (a table without monitors, or a stale index), so no monitor that does not exist is used.
Bounds MonitorOrVirtualBounds(const MonitorTable& table, int32_t index) {
    if (!InTable(table, index)) return VirtualBounds(table);
    return BoundsOf(table.MonitorTwips(index));
}

// Where a window of this size stands centred in bounds, halves to the even neighbour.
Point CentredIn(const Bounds& bounds, int64_t width, int64_t height) {
    return {
        RoundHalfEven(static_cast<double>(bounds.left) + static_cast<double>(bounds.width - width) / 2.0),
        RoundHalfEven(static_cast<double>(bounds.top) + static_cast<double>(bounds.height - height) / 2.0)};
}

// Pushes a window standing at left, top back inside bounds. Right and bottom come last, so a
// window larger than the bounds ends one twip inside their right (bottom) edge and sticks out
// on the left (top). True when it had to move.
bool PushInside(const Bounds& bounds, int64_t& left, int64_t& top, int64_t width, int64_t height) {
    bool moved = false;
    if (left < bounds.left) {
        left = bounds.left;
        moved = true;
    }
    if (top < bounds.top) {
        top = bounds.top;
        moved = true;
    }
    if (left + width > bounds.left + bounds.width) {
        left = bounds.left + bounds.width - width - 1;
        moved = true;
    }
    if (top + height > bounds.top + bounds.height) {
        top = bounds.top + bounds.height - height - 1;
        moved = true;
    }
    return moved;
}

}  // namespace

// Mode values other than the three take the virtual screen.
bool KeepOnScreen(MovableWindow& window, MonitorTable& table, MonitorSource& source, BoundsMode mode,
                  int32_t& monitor, int32_t policy) {
    // 1. The pointer's monitor.
    if (mode == BoundsMode::PointerMonitor) {
        table.MonitorFromPointer(source);
        monitor = table.PointerMonitor();
    }

    // 2. The bounds.
    const bool monitorBounds = mode == BoundsMode::Monitor || mode == BoundsMode::PointerMonitor;
    const Bounds bounds = monitorBounds ? MonitorOrVirtualBounds(table, monitor) : VirtualBounds(table);

    // 3. The window as it stands.
    const Rect start = window.Bounds();
    int64_t left = start.left;
    int64_t top = start.top;
    const int64_t width = start.Width();
    const int64_t height = start.Height();

    // 4. The bounds check.
    bool moved = PushInside(bounds, left, top, width, height);

    // 4a. On the virtual screen every part of the window must also lie on a monitor: a window
    // reaching into a strip or gap that no monitor shows (monitors of different sizes, or set
    // apart) is pushed onto the monitor that holds most of it, else onto the nearest one, and
    // centring then takes that monitor. One monitor is the whole virtual screen (a rectangle
    // the system did not report falls one pixel short of it), so this needs two or more.
    int32_t chosen = -1;
    if (!monitorBounds && table.MonitorCount() > 1) {
        const Rect checked =
            Rect::OfSize(ClampToInt32(left), ClampToInt32(top), start.Width(), start.Height());
        if (!table.MonitorsShowAll(checked)) {
            chosen = table.MonitorOfWindow(checked) ? table.WindowMonitor() : table.NearestMonitor(checked);
            PushInside(MonitorOrVirtualBounds(table, chosen), left, top, width, height);
            moved = true;
        }
    }

    // 5. Centring on the monitor chosen in 4a, else on the one that holds most of the window
    // where it now stands.
    if (policy == AlwaysCentre || policy == AlwaysCentreAlso || (policy == CentreIfMoved && moved)) {
        window.Move(ClampToInt32(left), ClampToInt32(top));
        if (chosen < 0) {
            table.MonitorOfWindow(window.Bounds());
            chosen = table.WindowMonitor();
        }
        const Point centre = CentredIn(MonitorOrVirtualBounds(table, chosen), width, height);
        left = centre.x;
        top = centre.y;
    }

    // 6.
    window.Move(ClampToInt32(left), ClampToInt32(top));

    // 7. A window wholly outside the virtual screen is centred on the monitor that holds most
    // of it, else on the primary monitor; with no monitor in the table, on the virtual screen.
    // Move takes whole twips, so the centre is rounded as in step 5.
    const Rect now = window.Bounds();
    const TwipsArea screen = table.VirtualTwips();
    if (left + now.Width() < screen.left || left > screen.right || top + now.Height() < screen.top ||
        top > screen.bottom) {
        const int32_t target = table.MonitorOfWindow(now) ? table.WindowMonitor() : 0;
        const Point centre = CentredIn(MonitorOrVirtualBounds(table, target), width, height);
        window.Move(centre.x, centre.y);
        moved = true;
    }

    // 8.
    return moved;
}

Point PullOntoMonitor(MonitorTable& table, const Rect& part) {
    if (table.MonitorCount() == 0) return {};
    // Into bounds along each axis by the least move; a part larger than them keeps its top-left
    // inside.
    const auto into = [&](const Bounds& bounds) {
        const auto axis = [](int64_t from, int64_t length, int64_t first, int64_t extent) {
            return ClampToInt32(std::max(first, std::min(from, first + extent - length)) - from);
        };
        return Point{axis(part.left, part.Width(), bounds.left, bounds.width),
                     axis(part.top, part.Height(), bounds.top, bounds.height)};
    };
    // Into the virtual screen first: enough where the monitors show all of it there (also
    // across two of them).
    const Point least = into(VirtualBounds(table));
    const Rect moved{ClampToInt32(int64_t{part.left} + least.x), ClampToInt32(int64_t{part.top} + least.y),
                     ClampToInt32(int64_t{part.right} + least.x),
                     ClampToInt32(int64_t{part.bottom} + least.y)};
    if (table.MonitorsShowAll(moved)) return least;
    const int32_t chosen = table.MonitorOfWindow(part) ? table.WindowMonitor() : table.NearestMonitor(part);
    return into(MonitorOrVirtualBounds(table, chosen));
}

Point ResizeCorner::Place(const Rect& before, Size size, const Rect& monitor) {
    // Moved since the last change (or never changed): where it stands now is where the teacher
    // put it.
    if (std::find(leftAt_.begin(), leftAt_.end(), before.TopLeft()) == leftAt_.end()) {
        home_ = before;
        leftAt_.assign(1, before.TopLeft());
    }
    // Each edge of that place stays where the face fits on the monitor from it: the left and
    // top ones as always, else the right or bottom one.
    const auto from = [](int32_t near, int32_t far, int32_t extent, int32_t monitorFar) {
        return int64_t{near} + extent <= monitorFar ? near : ClampToInt32(int64_t{far} - extent);
    };
    return {from(home_.left, home_.right, size.width, monitor.right),
            from(home_.top, home_.bottom, size.height, monitor.bottom)};
}

void ResizeCorner::Settled(const Rect& window) {
    // A few places at most: one a face size, and they repeat as the face shrinks back.
    if (std::find(leftAt_.begin(), leftAt_.end(), window.TopLeft()) == leftAt_.end())
        leftAt_.push_back(window.TopLeft());
}

}  // namespace zorva
