// Where a control's tip text is kept for the program's own tooltips, and the switch of
// those tooltips.
#include "screen/ControlTip.h"

namespace zorva {

// Each step stands on its own: a property the control lacks is skipped and the next step
// runs.
void SetControlTip(TipControl& control, std::u16string_view text, bool tooltipsEnabled) {
    // 1.
    const std::u16string_view tip = tooltipsEnabled ? text : std::u16string_view{};
    // 2, 3. "DataField", or "Tag" for a control without one.
    if (!control.SetDataField(tip)) static_cast<void>(control.SetTag(tip));
    // 4. The system's own tooltip stays silent.
    static_cast<void>(control.SetToolTipText(std::u16string_view{}));
}

}  // namespace zorva
