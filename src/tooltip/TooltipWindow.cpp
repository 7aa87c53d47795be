// The program's own tooltip window, as far as this system uses it: a tip request returns at
// once while the tips are switched off, and the window is never loaded.
#include "tooltip/TooltipWindow.h"

namespace zorva {

// The tip's delay, show and hide timers are not built: with the switch off no request gets
// past the first two steps. Switching the tips on needs them first.
static_assert(!TooltipsEnabled, "the tooltip window's tip display is not built");

void TooltipWindow::StartTooltip(const TipControl& /*control*/, std::optional<std::u16string_view> /*tip*/) {
    if (showing_) return;
    if (!TooltipsEnabled) return;
}

}  // namespace zorva
