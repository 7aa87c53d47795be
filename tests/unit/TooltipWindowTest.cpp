// The tooltip window as this system uses it: tip requests change nothing, and unloading
// works whether or not the window was ever loaded.
#include <gtest/gtest.h>

#include "tooltip/TooltipWindow.h"

namespace zorva {
namespace {

TipControlFields TippedControl() {
    TipControlFields control;
    control.dataField = u"Send to page";
    control.tag = u"tag";
    control.toolTipText = u"";
    return control;
}

TEST(TooltipWindow, StartTooltipNeitherLoadsNorChangesAnything) {
    TooltipWindow tooltip;
    const TipControlFields control = TippedControl();
    tooltip.StartTooltip(control);
    tooltip.StartTooltip(control, u"a tip");
    tooltip.StartTooltip(control, u"");
    EXPECT_FALSE(tooltip.IsLoaded());
    EXPECT_EQ(control.dataField, u"Send to page");
}

TEST(TooltipWindow, StartTooltipOnALoadedWindowLeavesItAsItWas) {
    TooltipWindow tooltip;
    tooltip.Load();
    tooltip.StartTooltip(TippedControl(), u"a tip");
    EXPECT_TRUE(tooltip.IsLoaded());
}

TEST(TooltipWindow, UnloadWithoutLoadDoesNothing) {
    TooltipWindow tooltip;
    tooltip.Unload();
    tooltip.Unload();
    EXPECT_FALSE(tooltip.IsLoaded());
}

TEST(TooltipWindow, UnloadAfterLoadClosesIt) {
    TooltipWindow tooltip;
    tooltip.Load();
    tooltip.Unload();
    EXPECT_FALSE(tooltip.IsLoaded());
}

}  // namespace
}  // namespace zorva
