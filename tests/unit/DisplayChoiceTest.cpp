// The display the Linux program runs on, from what the shell finds before the toolkit starts.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "app/DisplayChoice.h"

namespace zorva {
namespace {

struct DisplayCase {
    std::string_view name;
    DisplaySession session;
    DisplayAction action;
    std::string_view messageNames;  // what a Stop's message must name
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class ChooseDisplayFor : public testing::TestWithParam<DisplayCase> {};

TEST_P(ChooseDisplayFor, TakesXWhereverItIsReachable) {
    const DisplayCase& c = GetParam();
    const DisplayDecision decision = ChooseDisplay(c.session);
    EXPECT_EQ(decision.action, c.action);
    if (c.action == DisplayAction::Stop) {
        EXPECT_NE(decision.message.find(c.messageNames), std::string::npos) << decision.message;
        EXPECT_EQ(decision.message.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(decision.message.rfind("zorvacalc: ", 0), 0u) << decision.message;
    } else {
        EXPECT_TRUE(decision.message.empty()) << decision.message;
    }
}

constexpr bool kYes = true;
constexpr bool kNo = false;

// Fields: user chose a platform, DISPLAY, X reachable, Wayland session, X plugin present.
INSTANTIATE_TEST_SUITE_P(Table, ChooseDisplayFor, testing::Values(
    DisplayCase{"X11Session", {kNo, ":0", kYes, kNo, kYes}, DisplayAction::RunOnX, {}},
    DisplayCase{"WaylandWithXWayland", {kNo, ":0", kYes, kYes, kYes}, DisplayAction::RunOnX, {}},
    DisplayCase{"WaylandWithoutXWayland", {kNo, "", kNo, kYes, kYes}, DisplayAction::Stop, "XWayland"},
    DisplayCase{"NoDisplayAtAll", {kNo, "", kNo, kNo, kYes}, DisplayAction::Stop, "DISPLAY is not set"},
    DisplayCase{"XGone", {kNo, ":7", kNo, kNo, kYes}, DisplayAction::Stop, "X display :7"},
    DisplayCase{"XGoneUnderWayland", {kNo, ":7", kNo, kYes, kYes}, DisplayAction::Stop, "X display :7"},
    DisplayCase{"XPluginMissing", {kNo, ":0", kYes, kNo, kNo}, DisplayAction::Stop, "libqxcb.so"},
    // A platform the user named is theirs, whatever else is found.
    DisplayCase{"UserChoiceUnderWayland", {kYes, ":0", kYes, kYes, kYes}, DisplayAction::AsUserChose, {}},
    DisplayCase{"UserChoiceWithoutDisplay", {kYes, "", kNo, kNo, kNo}, DisplayAction::AsUserChose, {}}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorva
