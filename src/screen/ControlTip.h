// Where a control's tip text is kept for the program's own tooltips, and the switch of
// those tooltips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

// Switch of the program's own tooltips. Off, and nothing in the program turns it on.
inline constexpr bool TooltipsEnabled = false;

// A control as far as tip texts go. Each setter returns false when the control has no such
// property (or refuses the value); it never throws.
class TipControl {
public:
    virtual ~TipControl() = default;
    virtual bool SetDataField(std::u16string_view text) = 0;
    virtual bool SetTag(std::u16string_view text) = 0;
    virtual bool SetToolTipText(std::u16string_view text) = 0;
};

// A control given by the values of its properties; nothing for a property it lacks.
struct TipControlFields final : TipControl {
    std::optional<std::u16string> dataField;
    std::optional<std::u16string> tag;
    std::optional<std::u16string> toolTipText;

    bool SetDataField(std::u16string_view text) override { return Set(dataField, text); }
    bool SetTag(std::u16string_view text) override { return Set(tag, text); }
    bool SetToolTipText(std::u16string_view text) override { return Set(toolTipText, text); }

private:
    static bool Set(std::optional<std::u16string>& property, std::u16string_view text) {
        if (!property) return false;
        property->assign(text);
        return true;
    }
};

// Stores a control's tip text where the tooltip window looks for it ("DataField", else
// "Tag") and empties its standard "ToolTipText". With the tips switched off the stored text
// is empty, whatever was passed.
void SetControlTip(TipControl& control, std::u16string_view text, bool tooltipsEnabled = TooltipsEnabled);

}  // namespace zorva
