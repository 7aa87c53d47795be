// KeepOnScreen: the bounds check, monitors that leave strips and gaps in the virtual screen,
// the centring policies and the last check, on fake monitors at 15 twips per pixel with the
// full keypad window (2595 x 3165 twips).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ScreenFakes.h"
#include "screen/Placement.h"

namespace zorva {
namespace {

using test::FakeMonitorSource;
using test::FakeWindow;

constexpr Rect kPrimary{0, 0, 1920, 1080};
constexpr Rect kRightOfPrimary{1920, 0, 3840, 1080};
constexpr Rect kLeftOfPrimary{-1280, 0, 0, 1024};
// Side by side and of different heights: the strip below the primary, right of x = 0, is
// inside the virtual screen (-800, 0)-(640, 600) but on no monitor.
constexpr Rect kSmallPrimary{0, 0, 640, 360};
constexpr Rect kTallLeft{-800, 0, 0, 600};
// An L: the quarter right of the third and below the second is on no monitor.
constexpr Rect kBelowPrimary{0, 1080, 1920, 2160};
// A monitor set apart, with a gap from 1920 to 2400 pixels.
constexpr Rect kApart{2400, 0, 4320, 1080};
constexpr int32_t kWidth = 2595;
constexpr int32_t kHeight = 3165;

const std::vector<Rect> kOne{kPrimary};
const std::vector<Rect> kTwo{kPrimary, kRightOfPrimary};
const std::vector<Rect> kUneven{kSmallPrimary, kTallLeft};
const std::vector<Rect> kL{kPrimary, kRightOfPrimary, kBelowPrimary};
const std::vector<Rect> kGap{kPrimary, kApart};

struct PlaceCase {
    std::string name;
    std::vector<Rect> monitors;
    Rect window;
    BoundsMode mode;
    int32_t monitorIn;
    int32_t policy;
    Point pointer;
    Point end;
    bool moved;
    int32_t monitorOut;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

Rect Keypad(int32_t left, int32_t top) {
    return Rect::OfSize(left, top, kWidth, kHeight);
}

// One monitor, virtual screen bounds, centre if moved: the usual start-up call.
PlaceCase StartUp(std::string name, Rect window, Point end, bool moved, int32_t policy = CentreIfMoved) {
    return {std::move(name), kOne, window, BoundsMode::VirtualScreen, 0, policy, {}, end, moved, 0};
}

class KeepOnScreenPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(KeepOnScreenPlaces, TheWindow) {
    const PlaceCase& c = GetParam();
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(c.monitors);
    source.pointer = c.pointer;
    MonitorTable table;
    table.Build(source);
    FakeWindow window(c.window);
    int32_t monitor = c.monitorIn;
    const bool moved = KeepOnScreen(window, table, source, c.mode, monitor, c.policy);
    EXPECT_EQ((Point{window.bounds.left, window.bounds.top}), c.end)
        << "ended at " << window.bounds.left << ", " << window.bounds.top;
    EXPECT_EQ(moved, c.moved);
    EXPECT_EQ(monitor, c.monitorOut);
    EXPECT_EQ(window.bounds.Width(), c.window.Width());
    EXPECT_EQ(window.bounds.Height(), c.window.Height());
}

INSTANTIATE_TEST_SUITE_P(
    OneMonitor, KeepOnScreenPlaces,
    testing::Values(
        StartUp("Inside", Keypad(1000, 1000), {1000, 1000}, false),
        StartUp("RightEdgeExactlyAtTheBounds", Keypad(26205, 0), {26205, 0}, false),
        StartUp("OneTwipTooFarRightIsCentred", Keypad(26206, 0), {13102, 6518}, true),
        StartUp("AboveAndLeftIsCentred", Keypad(-5000, -5000), {13102, 6518}, true),
        StartUp("ClampOnlyStaysAtTheEdge", Keypad(-5000, -5000), {0, 0}, true, ClampOnly),
        StartUp("AlwaysCentreMovesButReportsNoMove", Keypad(1000, 1000), {13102, 6518}, false, AlwaysCentre),
        StartUp("MinusOneAlsoAlwaysCentres", Keypad(1000, 1000), {13102, 6518}, false, AlwaysCentreAlso),
        StartUp("OtherPolicyNeverCentres", Keypad(-5000, -5000), {0, 0}, true, 3),
        StartUp("BottomEdgeExactlyAtTheBounds", Keypad(0, 16200 - kHeight), {0, 16200 - kHeight}, false),
        StartUp("OneTwipTooLowClampOnly", Keypad(0, 16200 - kHeight + 1), {0, 16200 - kHeight - 1}, true,
                ClampOnly),
        // Saved on a monitor to the right or below that is gone.
        StartUp("SavedOnAMissingMonitor", Keypad(40000, 20000), {13102, 6518}, true),
        StartUp("SavedOnAMissingMonitorClampOnly", Keypad(40000, 20000), {26204, 13034}, true, ClampOnly),
        StartUp("SavedOnAMissingMonitorToTheLeft", Keypad(-20000, 500), {13102, 6518}, true),
        // Larger than the screen: one twip inside the right edge, the left edge outside.
        StartUp("WiderThanTheScreenClampOnly", Rect::OfSize(100, 100, 30000, kHeight), {-1201, 100}, true,
                ClampOnly),
        StartUp("WiderThanTheScreenCentred", Rect::OfSize(100, 100, 30000, kHeight), {-600, 6518}, true),
        StartUp("TallerThanTheScreenClampOnly", Rect::OfSize(100, 100, kWidth, 17000), {100, -801}, true,
                ClampOnly),
        StartUp("HugeWindowNeverOverflows", Rect::OfSize(0, 0, 2147483647, 2147483647),
                {-1073727424, -1073733724}, true)),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(SeveralMonitors, KeepOnScreenPlaces, testing::Values(
    // The tip of the tooltip design: the pointer's monitor, clamp only.
    PlaceCase{"PointerMonitorPullsOntoTheFirst", kTwo, Keypad(30000, 1000), BoundsMode::PointerMonitor, 5,
              ClampOnly, {100, 100}, {26204, 1000}, true, 0},
    PlaceCase{"PointerOnTheBoundaryIsOnTheSecond", kTwo, Keypad(1000, 1000), BoundsMode::PointerMonitor, 0,
              ClampOnly, {1920, 0}, {28800, 1000}, true, 1},
    PlaceCase{"PointerOffEveryMonitorKeepsTheFirst", kTwo, Keypad(1000, 1000), BoundsMode::PointerMonitor, 7,
              ClampOnly, {-50, -50}, {1000, 1000}, false, 0},
    PlaceCase{"VirtualScreenSpansBoth", kTwo, Keypad(30000, 1000), BoundsMode::VirtualScreen, 0,
              CentreIfMoved, {}, {30000, 1000}, false, 0},
    PlaceCase{"CentredOnTheMonitorHoldingMost", kTwo, Keypad(60000, 1000), BoundsMode::VirtualScreen, 0,
              CentreIfMoved, {}, {41902, 6518}, true, 0},
    // Centring looks at where the bounds check put the window, not where it was.
    PlaceCase{"CentredWhereTheCheckPutIt", kTwo, Keypad(40000, 1000), BoundsMode::Monitor, 0, CentreIfMoved,
              {}, {13102, 6518}, true, 0},
    PlaceCase{"ChosenMonitorBounds", kTwo, Keypad(1000, 1000), BoundsMode::Monitor, 1, ClampOnly, {},
              {28800, 1000}, true, 1},
    PlaceCase{"MonitorNotInTheTableTakesTheVirtualScreen", kTwo, Keypad(1000, 1000), BoundsMode::Monitor, 5,
              CentreIfMoved, {}, {1000, 1000}, false, 5},
    PlaceCase{"UnknownModeTakesTheVirtualScreen", kTwo, Keypad(-100, 1000), static_cast<BoundsMode>(7), 0,
              ClampOnly, {}, {0, 1000}, true, 0},
    // A monitor to the left of the primary: the virtual screen starts at -1280 pixels.
    PlaceCase{"LeftMonitorInsideStays", {kPrimary, kLeftOfPrimary}, Keypad(-10000, 1000),
              BoundsMode::VirtualScreen, 0, CentreIfMoved, {}, {-10000, 1000}, false, 0},
    PlaceCase{"FarLeftCentresOnTheLeftMonitor", {kPrimary, kLeftOfPrimary}, Keypad(-30000, 1000),
              BoundsMode::VirtualScreen, 0, CentreIfMoved, {}, {-10898, 6098}, true, 0}),
    [](const auto& info) { return info.param.name; });

// The virtual screen with monitors that do not fill it: a window must lie wholly on monitors.
// Centred windows on the small primary stand at (3502, 1118), on the tall monitor at
// (-7298, 2918), on the L's lower monitor at (13102, 22718).
PlaceCase OnMonitors(std::string name, const std::vector<Rect>& monitors, Rect window, Point end, bool moved,
                     int32_t policy = CentreIfMoved) {
    return {std::move(name), monitors, window, BoundsMode::VirtualScreen, 0, policy, {}, end, moved, 0};
}

INSTANTIATE_TEST_SUITE_P(MonitorsNotFillingTheScreen, KeepOnScreenPlaces, testing::Values(
    // Pixels (200, 380)-(373, 591): on neither monitor; 20 pixels below the primary, 200
    // right of the tall one.
    OnMonitors("InTheStripIsCentredOnTheNearest", kUneven, Keypad(3000, 5700), {3502, 1118}, true),
    OnMonitors("InTheStripClampOnlyPushesOntoTheNearest", kUneven, Keypad(3000, 5700), {3000, 2234}, true,
               ClampOnly),
    OnMonitors("InTheStripAlwaysCentreReportsTheMove", kUneven, Keypad(3000, 5700), {3502, 1118}, true,
               AlwaysCentre),
    OnMonitors("MostlyInTheStripRestOnThePrimary", kUneven, Keypad(3000, 4000), {3000, 2234}, true, ClampOnly),
    OnMonitors("HalfInTheStripHalfOnTheTallMonitor", kUneven, Keypad(-1300, 5000), {-7298, 2918}, true),
    OnMonitors("HalfInTheStripHalfOnTheTallMonitorClampOnly", kUneven, Keypad(-1300, 5000), {-2596, 5000}, true,
               ClampOnly),
    // Below the strip's reach the bounds check pulls it up first, still half in the strip.
    OnMonitors("BelowTheScreenAcrossTheEdge", kUneven, Keypad(-1300, 9500), {-2596, 5834}, true, ClampOnly),
    OnMonitors("AcrossTheCommonEdgeWhollyOnBothStays", kUneven, Keypad(-1300, 1000), {-1300, 1000}, false),
    OnMonitors("LowOnTheTallMonitorStays", kUneven, Keypad(-5000, 5500), {-5000, 5500}, false),
    OnMonitors("ExactlyAtThePrimarysCornerStays", kUneven, Keypad(9600 - kWidth, 5400 - kHeight),
               {9600 - kWidth, 5400 - kHeight}, false),
    OnMonitors("OneTwipIntoTheStripIsCentred", kUneven, Keypad(9600 - kWidth, 5400 - kHeight + 1), {3502, 1118},
               true),
    // The L: the lower monitor is 2200 twips away, the right one 10800.
    OnMonitors("InTheMissingQuarterGoesToTheNearest", kL, Keypad(31000, 27000), {13102, 22718}, true),
    OnMonitors("EquallyNearTwoTakesTheEarlier", kL, Keypad(28950, 16350), {41902, 6518}, true),
    // Over the inner corner: the lower monitor holds the largest part.
    OnMonitors("OverTheInnerCornerGoesToTheLargestPart", kL, Keypad(27000, 15000), {26204, 16200}, true,
               ClampOnly),
    OnMonitors("AcrossTwoArmsOfTheLStays", kL, Keypad(1000, 15000), {1000, 15000}, false),
    // A gap between monitors.
    OnMonitors("InTheGapNearerTheFirst", kGap, Keypad(30000, 1000), {13102, 6518}, true),
    OnMonitors("InTheGapNearerTheSecond", kGap, Keypad(33000, 1000), {49102, 6518}, true),
    OnMonitors("PartlyInTheGapStaysOnItsMonitor", kGap, Keypad(27000, 1000), {26204, 1000}, true, ClampOnly),
    OnMonitors("OnTheMonitorSetApartStays", kGap, Keypad(40000, 1000), {40000, 1000}, false),
    // Only the virtual screen asks for monitors under every part.
    PlaceCase{"TheChosenMonitorsBoundsIgnoreTheStrip", kUneven, Keypad(3000, 5700), BoundsMode::Monitor, 1,
              ClampOnly, {}, {-2596, 5700}, true, 1}),
    [](const auto& info) { return info.param.name; });

TEST(KeepOnScreenMonitors, OneMonitorIsTheWholeVirtualScreen) {
    // Its information call fails: its rectangle ends one pixel short of the virtual screen,
    // and a window touching the screen's right edge stays where it is.
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(kOne);
    source.rects.clear();
    MonitorTable table;
    table.Build(source);
    ASSERT_EQ(table.MonitorRect(0), (Rect{0, 0, 1919, 1079}));
    FakeWindow window(Keypad(28800 - kWidth, 0));
    int32_t monitor = 0;
    EXPECT_FALSE(KeepOnScreen(window, table, source, BoundsMode::VirtualScreen, monitor, CentreIfMoved));
    EXPECT_EQ((Point{window.bounds.left, window.bounds.top}), (Point{28800 - kWidth, 0}));
}

TEST(KeepOnScreenMoves, CentringFirstMovesToTheCheckedPlace) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(kOne);
    MonitorTable table;
    table.Build(source);
    FakeWindow window(Keypad(26206, 0));
    int32_t monitor = 0;
    KeepOnScreen(window, table, source, BoundsMode::VirtualScreen, monitor, CentreIfMoved);
    EXPECT_EQ(window.moves, (std::vector<Point>{{26204, 0}, {13102, 6518}}));
}

// ---- The last check: a window wholly outside the virtual screen ----

TEST(KeepOnScreenLastCheck, CentresOnTheMonitorThatHoldsMostOfTheWindow) {
    // The system reports a virtual screen as large as the primary monitor only; the second
    // monitor lies outside it.
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(kTwo);
    source.virtualSize = Size{1920, 1080};
    MonitorTable table;
    table.Build(source);
    FakeWindow window(Keypad(40000, 1000));
    int32_t monitor = 1;
    EXPECT_TRUE(KeepOnScreen(window, table, source, BoundsMode::Monitor, monitor, ClampOnly));
    EXPECT_EQ((Point{window.bounds.left, window.bounds.top}), (Point{41902, 6518}));
}

TEST(KeepOnScreenLastCheck, SingleMonitorCentresOnThePrimary) {
    // A virtual screen of no size: the bounds check pushes the window out of it, and no
    // monitor holds any of it.
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(kOne);
    source.virtualSize = Size{0, 0};
    MonitorTable table;
    table.Build(source);
    FakeWindow window(Keypad(1000, 1000));
    int32_t monitor = 0;
    EXPECT_TRUE(KeepOnScreen(window, table, source, BoundsMode::VirtualScreen, monitor, ClampOnly));
    EXPECT_EQ(window.moves.front(), (Point{-2596, -3166}));
    EXPECT_EQ((Point{window.bounds.left, window.bounds.top}), (Point{13102, 6518}));
}

TEST(KeepOnScreenLastCheck, NoMonitorsCentresOnTheVirtualScreen) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({});
    MonitorTable table;
    table.Build(source);
    ASSERT_EQ(table.MonitorCount(), 0);
    FakeWindow window(Keypad(1000, 1000));
    int32_t monitor = 0;
    EXPECT_TRUE(KeepOnScreen(window, table, source, BoundsMode::VirtualScreen, monitor, ClampOnly));
    EXPECT_EQ((Point{window.bounds.left, window.bounds.top}), (Point{-1298, -1582}));  // -1297.5, -1582.5
}

TEST(KeepOnScreenLastCheck, NoMonitorsWithAVirtualScreenCentresOnIt) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({});
    source.virtualSize = Size{1920, 1080};
    MonitorTable table;
    table.Build(source);
    FakeWindow window(Keypad(-5000, -5000));
    int32_t monitor = 0;
    EXPECT_TRUE(KeepOnScreen(window, table, source, BoundsMode::VirtualScreen, monitor, CentreIfMoved));
    EXPECT_EQ((Point{window.bounds.left, window.bounds.top}), (Point{13102, 6518}));
}

// PullOntoMonitor on several monitors: a part (a number line of 150 x 30 pixels) across two
// monitors that show all of it stays; one in a gap or a strip no monitor shows comes onto the
// monitor holding most of it, else the nearest, by the least move.
struct PullCase {
    std::string name;
    std::vector<Rect> monitors;
    Point part;  // top-left, pixels
    Point by;    // pixels
};

void PrintTo(const PullCase& c, std::ostream* os) {
    *os << c.name;
}

class PullOnto : public testing::TestWithParam<PullCase> {};

TEST_P(PullOnto, MovesThePartWhollyOntoAMonitorByTheLeast) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(GetParam().monitors);
    MonitorTable table;
    table.Build(source);
    const Point at = GetParam().part;
    const Point by = PullOntoMonitor(table, Rect::OfSize(at.x * 15, at.y * 15, 150 * 15, 30 * 15));
    EXPECT_EQ(by, (Point{GetParam().by.x * 15, GetParam().by.y * 15}));
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, PullOnto,
    testing::Values(PullCase{"across two monitors side by side", kTwo, {1850, 100}, {0, 0}},
                    PullCase{"above two monitors", kTwo, {1850, -100}, {0, 100}},
                    PullCase{"partly in the gap", kGap, {1850, 100}, {-80, 0}},
                    PullCase{"wholly in the gap, nearer the first", kGap, {2000, 100}, {-230, 0}},
                    PullCase{"wholly in the gap, nearer the second", kGap, {2240, 100}, {160, 0}},
                    PullCase{"in the strip below the smaller monitor, nearer the taller one",
                             kUneven,
                             {100, 500},
                             {-250, 0}},
                    PullCase{"no monitors", {}, {-5000, -5000}, {0, 0}}),
    [](const auto& info) {
        std::string name;
        for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace zorva
