// Keeping a window inside one monitor, the pointer's monitor or the monitors of the virtual
// screen, and centring it on the monitor that holds most of it.
#pragma once

#include <cstdint>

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

}  // namespace zorva
