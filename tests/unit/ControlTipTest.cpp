// SetControlTip: where the tip text goes, with the tips off (as always) and on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestSupport.h"
#include "screen/ControlTip.h"

namespace zorva {
namespace {

using Property = std::optional<std::u16string>;

// One table row: the control's fields before the call, whether tips are on, and the three fields
// expected after it.
struct TipCase {
    std::string name;
    TipControlFields before;
    bool enabled;
    Property dataField;
    Property tag;
    Property toolTipText;
};

// Lets gtest name a failing row by its `name` instead of dumping the struct's bytes.
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

// An absent (`nullopt`) property stands for a control that lacks it, which the table relies on to
// pick where the text goes.
TipControlFields Control(Property dataField, Property tag, Property toolTipText) {
    TipControlFields control;
    control.dataField = std::move(dataField);
    control.tag = std::move(tag);
    control.toolTipText = std::move(toolTipText);
    return control;
}

// An image control (it has a "DataField"), and a control without one.
const TipControlFields kImage = Control(u"old data", u"old tag", u"old tip");
const TipControlFields kNoDataField = Control(std::nullopt, u"old tag", u"old tip");

class SetControlTipStores : public testing::TestWithParam<TipCase> {};

// Each row starts from a copy of its control, so the shared constants stay unchanged between rows.
TEST_P(SetControlTipStores, TheTextWhereTheTooltipLooks) {
    const TipCase& c = GetParam();
    TipControlFields control = c.before;
    SetControlTip(control, u"Send to page", c.enabled);
    EXPECT_EQ(control.dataField, c.dataField);
    EXPECT_EQ(control.tag, c.tag);
    EXPECT_EQ(control.toolTipText, c.toolTipText);
}

// Per the rows: `toolTipText`, when present, always ends empty. The text goes to `dataField` if
// the control has one, else to `tag`, and the other is left alone. With tips off, that target is
// emptied instead. An absent property stays absent.
INSTANTIATE_TEST_SUITE_P(Table, SetControlTipStores, testing::Values(
    TipCase{"OffImageEmptiesDataField", kImage, false, u"", u"old tag", u""},
    TipCase{"OffNoDataFieldEmptiesTag", kNoDataField, false, std::nullopt, u"", u""},
    TipCase{"OnImageGetsDataField", kImage, true, u"Send to page", u"old tag", u""},
    TipCase{"OnNoDataFieldGetsTag", kNoDataField, true, std::nullopt, u"Send to page", u""},
    TipCase{"NeitherPropertyKeepsNoText", Control(std::nullopt, std::nullopt, u"old tip"), true,
            std::nullopt, std::nullopt, u""},
    TipCase{"NoToolTipTextStillStores", Control(u"old", std::nullopt, std::nullopt), true, u"Send to page",
            std::nullopt, std::nullopt},
    TipCase{"NoPropertiesAtAll", Control(std::nullopt, std::nullopt, std::nullopt), true, std::nullopt,
            std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Called without the switch, the result matches the off row: `dataField` is emptied, not filled.
TEST(SetControlTipSwitch, IsOffUnlessTold) {
    TipControlFields control = kImage;
    SetControlTip(control, u"Send to page");
    EXPECT_EQ(control.dataField, std::u16string());
    EXPECT_EQ(control.toolTipText, std::u16string());
}

}  // namespace
}  // namespace zorva
