// Keeping a window inside one monitor, the pointer's monitor or the monitors of the virtual
// screen, and centring it on the monitor that holds most of it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screen/MonitorSource.h"
#include "screen/MonitorTable.h"
#include "screen/MovableWindow.h"

namespace zorva {

// Which bounds KeepOnScreen keeps a window in.
enum class BoundsMode : int32_t {
    Monitor = 0,         // the table monitor whose index the caller passes
    PointerMonitor = 1,  // the table monitor under the pointer
    VirtualScreen = 2,   // the virtual screen, and of it only what the monitors show
};

inline constexpr BoundsMode BoundsMonitor = BoundsMode::Monitor;
inline constexpr BoundsMode BoundsPointerMonitor = BoundsMode::PointerMonitor;
inline constexpr BoundsMode BoundsVirtualScreen = BoundsMode::VirtualScreen;

// Centring policies: when KeepOnScreen centres the window after the bounds check.
inline constexpr int32_t ClampOnly = 0;          // never
inline constexpr int32_t CentreIfMoved = 1;      // only when the bounds check moved it
inline constexpr int32_t AlwaysCentre = 2;       // always
inline constexpr int32_t AlwaysCentreAlso = -1;  // always, as 2

// Keeps window (twips) inside the bounds of mode; with the virtual screen, also wholly on
// monitors where two or more leave strips or gaps in it. monitor is read for
// BoundsMode::Monitor and receives the pointer's monitor for BoundsMode::PointerMonitor.
// Returns true when the bounds check or the last check changed the position (not for a
// centring alone).
bool KeepOnScreen(MovableWindow& window, MonitorTable& table, MonitorSource& source, BoundsMode mode,
                  int32_t& monitor, int32_t policy);

// How far a window must move (twips) so that a part of it (its number line after a drag) lies
// on the monitors again: (0, 0) when every bit of it is on a monitor already; else the least
// move that puts it wholly on the monitor that holds most of it, or on the nearest one when
// none holds any. A table without monitors asks for no move.
Point PullOntoMonitor(MonitorTable& table, const Rect& part);

// Where a window stands after a change of its size (a face size picked): it grows and shrinks
// from the top-left corner of the place where the teacher put it, as it always did, where the
// face fits on its monitor from there; on an axis where it does not, from the right or bottom
// edge of that place instead, so that a window near the top-right corner grows leftwards and
// stays on the monitor. While the window stands where the changes left it, the place stays the
// one it had before the first change: shrinking back returns it there. All in twips.
class ResizeCorner {
public:
    // The top-left corner for a window that stood at `before` and now has `size`, on
    // `monitor` (the bounds of the monitor that held most of it).
    Point Place(const Rect& before, Size size, const Rect& monitor);
    // Where the window ended up after the change (brought back onto the screens).
    void Settled(const Rect& window);

private:
    Rect home_;  // where the window stood before the first of the changes
    // The top-left corners of that place and of every place the changes since have left the
    // window at. A window that reports one of them has not been moved by the teacher: an X
    // window manager's reports of the window's place trail the program's own moves, and on a
    // busy machine the window still reports an earlier place after a change.
    std::vector<Point> leftAt_;
};

}  // namespace zorva
