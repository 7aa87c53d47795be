// Which window takes the relay's keys, and above which window the calculator keeps itself.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "window/OtherWindows.h"

namespace zorva {
namespace {

// The kinds of windows a desktop shows, as a shell reads them.
constexpr WindowFacts kNormal{.hasTypeList = true, .typeListHasNormal = true};
// All facts are false here. The host rule still accepts it, and the tracking and keep-above
// stories pair it with window 0 to stand for a moment with no active window.
constexpr WindowFacts kUntyped{};
// A frameless board program: its list names a window manager's own type first, then NORMAL.
constexpr WindowFacts kBoard{
    .hasTypeList = true, .typeListHasNormal = true, .fullScreen = true, .stackedAbove = true};
// A full-screen window that the window manager stacks below the calculator (which stays on top).
constexpr WindowFacts kBoardBelow{.hasTypeList = true, .typeListHasNormal = true, .fullScreen = true};
// A board that left full-screen (a window again) while it stays active.
constexpr WindowFacts kBoardWindowed{.hasTypeList = true, .typeListHasNormal = true};
// A type list without NORMAL, so it is refused as a host, and activating it never replaces the
// host already tracked.
constexpr WindowFacts kPanel{.hasTypeList = true};
// Marks the calculator's own windows. They are never a host, and activating them keeps whichever
// window is already kept above.
constexpr WindowFacts kOurs{.ours = true, .hasTypeList = true, .typeListHasNormal = true};
constexpr WindowFacts kMinimised{.hasTypeList = true, .typeListHasNormal = true, .hidden = true};
// A program's modal dialog over its window (Qt lists it as a dialog, then NORMAL).
constexpr WindowFacts kModalDialog{.hasTypeList = true, .typeListHasNormal = true, .modal = true};

// One host-rule case: the window's facts and whether MayHostKeys should accept them, with a name
// for the test output.
struct HostCase {
    std::string_view name;
    WindowFacts facts;
    bool mayHost;
};

// Lets gtest print the case's name instead of a byte dump when a case fails.
void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.name;
}

class HostRule : public testing::TestWithParam<HostCase> {};

TEST_P(HostRule, TakesOtherProgramsOrdinaryShownWindows) {
    EXPECT_EQ(MayHostKeys(GetParam().facts), GetParam().mayHost);
}

INSTANTIATE_TEST_SUITE_P(Windows, HostRule,
                         testing::Values(HostCase{"normal", kNormal, true},
                                         HostCase{"no type list", kUntyped, true},
                                         HostCase{"normal after another type", kBoard, true},
                                         HostCase{"other types only", kPanel, false},
                                         HostCase{"the calculator or its pop-up", kOurs, false},
                                         HostCase{"minimised", kMinimised, false},
                                         HostCase{"a modal dialog", kModalDialog, false}));

struct Activation {
    WindowId window;
    WindowFacts facts;
};

// A sequence of activations fed in order, and the host expected afterwards, where 0 means none.
struct TrackCase {
    std::string_view story;
    std::vector<Activation> activations;
    WindowId host;
};

void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << c.story;
}

class HostTracking : public testing::TestWithParam<TrackCase> {};

TEST_P(HostTracking, IsTheWindowWorkedInLastBeforeTheCalculator) {
    RelayHostTracker tracker;
    // Each activation goes through OnActiveWindow in order, so the result depends on the whole
    // sequence and not only the last window.
    for (const Activation& a : GetParam().activations) tracker.OnActiveWindow(a.window, a.facts);
    EXPECT_EQ(tracker.Host(), GetParam().host);
}

// For example, in "the editor, the board, the calculator, the panel", 5 and then 7 become the
// host. Window 9 (ours) and window 3 (panel) are refused, so Host() stays 7.
INSTANTIATE_TEST_SUITE_P(
    Stories, HostTracking,
    testing::Values(
        TrackCase{"nothing active yet", {}, 0},
        TrackCase{"an editor, then the board", {{5, kNormal}, {7, kBoard}}, 7},
        TrackCase{"the board, then the calculator", {{7, kBoard}, {9, kOurs}}, 7},
        TrackCase{"the editor, the board, the calculator, the panel",
                  {{5, kNormal}, {7, kBoard}, {9, kOurs}, {3, kPanel}},
                  7},
        TrackCase{"back to the editor", {{7, kBoard}, {9, kOurs}, {5, kNormal}}, 5},
        TrackCase{"no active window in between", {{5, kNormal}, {0, kUntyped}}, 5},
        TrackCase{"only the calculator", {{9, kOurs}}, 0},
        TrackCase{"the board, then its modal dialog", {{7, kBoard}, {8, kModalDialog}, {9, kOurs}}, 7}));

// Forgetting window 7, which is not the host, leaves host 5. Forgetting 5 clears the host to 0.
TEST(HostTracking, ForgetsAClosedHostOnly) {
    RelayHostTracker tracker;
    tracker.OnActiveWindow(5, kNormal);
    tracker.Forget(7);
    EXPECT_EQ(tracker.Host(), 5u);
    tracker.Forget(5);
    EXPECT_EQ(tracker.Host(), 0u);
}

// current is the window kept above before the call, and above is the expected result, where 0
// means none.
struct AboveCase {
    std::string_view story;
    WindowId active;
    WindowFacts facts;
    WindowId current;
    WindowId above;
};

void PrintTo(const AboveCase& c, std::ostream* os) {
    *os << c.story;
}

class KeepAbove : public testing::TestWithParam<AboveCase> {};

TEST_P(KeepAbove, FollowsTheActiveFullScreenWindow) {
    const AboveCase& c = GetParam();
    EXPECT_EQ(KeepAboveWindow(c.active, c.facts, c.current), c.above);
}

// For example, kBoardBelow with current 0 yields 0 because it is not stacked above. With current 7
// it stays 7. kBoardWindowed, which is no longer full-screen, releases 7 to 0.
INSTANTIATE_TEST_SUITE_P(
    Stories, KeepAbove,
    testing::Values(AboveCase{"the board becomes active", 7, kBoard, 0, 7},
                    AboveCase{"another board replaces it", 8, kBoard, 7, 8},
                    AboveCase{"a tap on the calculator keeps it", 9, kOurs, 7, 7},
                    AboveCase{"an ordinary window releases it", 5, kNormal, 7, 0},
                    AboveCase{"no active window for a moment keeps it", 0, kUntyped, 7, 7},
                    AboveCase{"an ordinary window alone asks nothing", 5, kNormal, 0, 0},
                    AboveCase{"a board stacked below the calculator asks nothing", 7, kBoardBelow, 0, 0},
                    AboveCase{"the board kept above stays so", 7, kBoardBelow, 7, 7},
                    AboveCase{"the board leaving full-screen releases it", 7, kBoardWindowed, 7, 0}));

}  // namespace
}  // namespace zorva
