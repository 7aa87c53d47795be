// The program's own tooltip window, as far as this system uses it: a tip request returns at
// once while the tips are switched off, and the window is never loaded.
#pragma once

#include <optional>
#include <string_view>

#include "screen/ControlTip.h"

namespace zorva {

class TooltipWindow {
public:
    // A request for the tip of control (the control the pointer is over), with its text
    // when given. With TooltipsEnabled off it returns at once and changes nothing; it does
    // not load the window.
    void StartTooltip(const TipControl& control, std::optional<std::u16string_view> tip = std::nullopt);

    // The window's first use. Nothing in this system calls it.
    void Load() { loaded_ = true; }

    // Closes the window; does nothing when it was never loaded.
    void Unload() {
        loaded_ = false;
        showing_ = false;
    }

    bool IsLoaded() const { return loaded_; }

private:
    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace zorva
