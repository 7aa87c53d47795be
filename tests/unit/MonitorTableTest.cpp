// The monitor table: building it from what the system reports, its accessors, the monitor
// under the pointer, the monitor that holds most of a window or lies nearest to it, whether
// the monitors show all of a window; the display font factor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "ScreenFakes.h"
#include "base/Rounding.h"
#include "screen/MonitorTable.h"

namespace zorva {
namespace {

using test::FakeMonitorSource;

// The primary sits at the origin, 1920 x 1080 pixels. The other two rects lie flush against its
// right and left edges, and the left one is only 1024 high, so layouts built from them have
// negative origins and uneven heights.
constexpr Rect kPrimary{0, 0, 1920, 1080};
constexpr Rect kRightOfPrimary{1920, 0, 3840, 1080};
constexpr Rect kLeftOfPrimary{-1280, 0, 0, 1024};

// Builds a table from a fake source and returns it by value. Tests that later move the fake
// pointer and call MonitorFromPointer keep their own source alive for that.
MonitorTable Built(FakeMonitorSource& source) {
    MonitorTable table;
    table.Build(source);
    return table;
}

// ---- Rounding ----

struct RoundCase {
    double x;
    int32_t whole;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.x; }

class RoundHalfEvenRounds : public testing::TestWithParam<RoundCase> {};

// RoundHalfEven sends exact halves to the even neighbour, so 2.5 gives 2 and 1.5 gives 2.
TEST_P(RoundHalfEvenRounds, ToTheEvenNeighbour) { EXPECT_EQ(RoundHalfEven(GetParam().x), GetParam().whole); }

// 13102.5 gives 13102 and 6517.5 gives 6518. Values beyond the int32 range clamp to INT32_MAX or
// INT32_MIN, NaN gives 0 and infinity gives INT32_MAX.
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEvenRounds, testing::Values(
    RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
    RoundCase{-2.5, -2}, RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{-7.6, -8},
    RoundCase{13102.5, 13102}, RoundCase{6517.5, 6518},
    RoundCase{2147483647.5, 2147483647}, RoundCase{1e300, 2147483647},
    RoundCase{-2147483648.5, -2147483647 - 1}, RoundCase{-1e300, -2147483647 - 1},
    RoundCase{std::numeric_limits<double>::quiet_NaN(), 0},
    RoundCase{std::numeric_limits<double>::infinity(), 2147483647}));

// ---- The virtual screen ----

struct LayoutCase {
    // The test name, used both for printing and as the instantiation suffix.
    std::string name;
    std::vector<Rect> monitors;
    Rect virtualPx;     // left, top, right, bottom
    Size virtualSizePx;
    // The same rect in twips, at the 15 twips per pixel the fake source gives by default in these
    // tests.
    Rect virtualTwips;  // at 15 twips per pixel
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class VirtualScreen : public testing::TestWithParam<LayoutCase> {};

// Checks, for every layout, the monitor count, the virtual rect and size in pixels, the virtual
// area in twips, and each stored monitor rect in enumeration order. The twips width and height
// must be the pixel size times 15.
TEST_P(VirtualScreen, HoldsEveryMonitor) {
    const LayoutCase& c = GetParam();
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(c.monitors);
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorCount(), static_cast<int32_t>(c.monitors.size()));
    EXPECT_EQ(table.VirtualScreen(), c.virtualPx);
    EXPECT_EQ(table.VirtualSize(), c.virtualSizePx);
    const TwipsArea twips = table.VirtualTwips();
    EXPECT_EQ((Rect{twips.left, twips.top, twips.right, twips.bottom}), c.virtualTwips);
    EXPECT_EQ((Size{twips.width, twips.height}), (Size{c.virtualSizePx.width * 15, c.virtualSizePx.height * 15}));
    for (std::size_t i = 0; i < c.monitors.size(); ++i) {
        EXPECT_EQ(table.MonitorRect(static_cast<int32_t>(i)), c.monitors[i]) << "monitor " << i;
    }
}

// In SecondLeftOfPrimary the left edge is -1280 and the right is 1920, giving a width of 3200 and
// a twips left of -1280 * 15 = -19200. SecondAbovePrimary reaches 900 above and 1080 below, giving
// a height of 1980. With no monitors every value is zero.
INSTANTIATE_TEST_SUITE_P(Table, VirtualScreen, testing::Values(
    LayoutCase{"OneMonitor", {kPrimary}, {0, 0, 1920, 1080}, {1920, 1080}, {0, 0, 28800, 16200}},
    LayoutCase{"TwoSideBySide", {kPrimary, kRightOfPrimary}, {0, 0, 3840, 1080}, {3840, 1080},
               {0, 0, 57600, 16200}},
    LayoutCase{"SecondLeftOfPrimary", {kPrimary, kLeftOfPrimary}, {-1280, 0, 1920, 1080}, {3200, 1080},
               {-19200, 0, 28800, 16200}},
    LayoutCase{"SecondAbovePrimary", {kPrimary, {0, -900, 1600, 0}}, {0, -900, 1920, 1080}, {1920, 1980},
               {0, -13500, 28800, 16200}},
    LayoutCase{"NoMonitors", {}, {0, 0, 0, 0}, {0, 0}, {0, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(VirtualScreen, OriginIsTheSmallestEdgeNotTheSystemsOrigin) {
    // The system's virtual size is taken as it is; the right edge follows from the left.
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary, kLeftOfPrimary});
    // Deliberately larger than the union of the two monitors, which is 3200 x 1080.
    source.virtualSize = Size{4000, 2000};
    const MonitorTable table = Built(source);
    // The left edge is the smallest monitor left, -1280, and the width of 4000 comes from the
    // source, so right is 2720 and bottom 2000.
    EXPECT_EQ(table.VirtualScreen(), (Rect{-1280, 0, -1280 + 4000, 2000}));
}

// The single monitor's edges all start at 3000000 pixels or beyond, yet the expected left and top
// stay 0 rather than 3000000.
TEST(VirtualScreen, EdgesFromTheStartValueOnCountAsNone) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({{3000000, 3000000, 3001000, 3001000}});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.VirtualScreen().left, 0);
    EXPECT_EQ(table.VirtualScreen().top, 0);
}

// ---- Twips per pixel ----

struct DpiCase {
    double dpi;
    int32_t twipsPerPixel;
};

void PrintTo(const DpiCase& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class TwipsPerPixel : public testing::TestWithParam<DpiCase> {};

// TwipsPerPixelFor divides 1440 by the dpi and rounds halves to even.
TEST_P(TwipsPerPixel, IsRoundedHalvesToEven) { EXPECT_EQ(TwipsPerPixelFor(GetParam().dpi), GetParam().twipsPerPixel); }

// 1440 / 110 is about 13.09, giving 13. Zero, negative, 0.5, NaN and infinite dpi all fall back to
// 15, while 1 dpi is accepted and gives 1440.
INSTANTIATE_TEST_SUITE_P(Table, TwipsPerPixel, testing::Values(
    DpiCase{96, 15}, DpiCase{120, 12}, DpiCase{144, 10}, DpiCase{72, 20}, DpiCase{110, 13},
    DpiCase{192, 8},    // 7.5
    DpiCase{576, 2},    // 2.5
    DpiCase{1, 1440},
    DpiCase{2880, 1},   // 0.5 would round to 0; a pixel is at least one twip
    DpiCase{0, 15}, DpiCase{-96, 15}, DpiCase{0.5, 15},
    DpiCase{std::numeric_limits<double>::quiet_NaN(), 15},
    DpiCase{std::numeric_limits<double>::infinity(), 15}));

// Each direction gets its own factor: 96 dpi gives 15 horizontally and 120 dpi gives 12
// vertically. Horizontal twips use X and vertical twips use Y, so the left monitor is 1280 * 15 =
// 19200 twips wide and 1024 * 12 = 12288 high.
TEST(TwipsPerPixel, BuildSetsEachDirectionAndScalesTheTwipValuesByIt) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary, kLeftOfPrimary});
    source.dpiX = 96;
    source.dpiY = 120;
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.TwipsPerPixelX(), 15);
    EXPECT_EQ(table.TwipsPerPixelY(), 12);
    EXPECT_EQ(table.VirtualTwips().left, -1280 * 15);
    EXPECT_EQ(table.VirtualTwips().bottom, 1080 * 12);
    EXPECT_EQ(table.MonitorTwips(1).left, -1280 * 15);
    EXPECT_EQ(table.MonitorTwips(1).width, 1280 * 15);
    EXPECT_EQ(table.MonitorTwips(1).height, 1024 * 12);
}

// ---- A monitor in twips ----

struct AccessorCase {
    // May lie outside 0 .. MonitorCount - 1, to test out-of-range lookups.
    int32_t index;
    int32_t left, top, width, height;  // twips
};

void PrintTo(const AccessorCase& c, std::ostream* os) { *os << "monitor " << c.index; }

class MonitorTwips : public testing::TestWithParam<AccessorCase> {};

// Uses the default 15 twips per pixel for both directions.
TEST_P(MonitorTwips, ArePixelsTimesTheTwipsPerPixel) {
    const AccessorCase& c = GetParam();
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary, kLeftOfPrimary});
    const MonitorTable table = Built(source);
    const TwipsArea twips = table.MonitorTwips(c.index);
    EXPECT_EQ(twips.left, c.left);
    EXPECT_EQ(twips.top, c.top);
    EXPECT_EQ(twips.width, c.width);
    EXPECT_EQ(twips.height, c.height);
}

// Monitor 1 is the one left of the primary: left -1280 * 15 = -19200, width 19200 and height 1024
// * 15 = 15360. Every index outside 0..1, including the int32 extremes, yields an all-zero area.
INSTANTIATE_TEST_SUITE_P(Table, MonitorTwips, testing::Values(
    AccessorCase{0, 0, 0, 28800, 16200},
    AccessorCase{1, -19200, 0, 19200, 15360},
    AccessorCase{2, 0, 0, 0, 0},  // no such monitor
    AccessorCase{-1, 0, 0, 0, 0},
    AccessorCase{std::numeric_limits<int32_t>::max(), 0, 0, 0, 0},
    AccessorCase{std::numeric_limits<int32_t>::min(), 0, 0, 0, 0}));

// This rect has right < left and bottom < top. MonitorRect returns it unchanged, while the twips
// width and height are |50 - 100| = 50 and |20 - 80| = 60 pixels times 15.
TEST(MonitorTwips, WidthAndHeightAreAbsolute) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({{100, 80, 50, 20}});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorRect(0), (Rect{100, 80, 50, 20}));
    EXPECT_EQ(table.MonitorTwips(0).width, 50 * 15);
    EXPECT_EQ(table.MonitorTwips(0).height, 60 * 15);
}

// Twips beyond 32 bits saturate, as the window's place does.
TEST(MonitorTwips, SaturateAt32Bits) {
    // In twips the left edge is -2e9 * 15 = -3e10, which saturates to INT32_MIN. The width is 4e9
    // * 15, which saturates to INT32_MAX. The height, 100 * 15 = 1500, fits.
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({{-2000000000, 0, 2000000000, 100}});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorTwips(0).left, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(table.MonitorTwips(0).width, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(table.MonitorTwips(0).height, 1500);
}

// ---- Failing steps of the build ----

class FailingInformation : public testing::Test {
protected:
    // Three monitors side by side; the information call fails for the handles erased.
    FakeMonitorSource Source(std::initializer_list<std::intptr_t> failing) {
        // The fake's handles number the monitors from 1 in order, so erasing handle 1 fails the
        // call for monitor 0, handle 2 for monitor 1 and handle 3 for monitor 2.
        FakeMonitorSource source =
            FakeMonitorSource::WithMonitors({kPrimary, kRightOfPrimary, {3840, 0, 5120, 1024}});
        for (std::intptr_t handle : failing) source.rects.erase(handle);
        return source;
    }
};

// A failing monitor 0 gets (0, 0) to one less than the virtual size: the three monitors span 5120
// x 1080, giving (0, 0, 5119, 1079). Monitor 1 is unaffected.
TEST_F(FailingInformation, FirstMonitorFallsBackToTheVirtualScreenSize) {
    FakeMonitorSource source = Source({1});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorRect(0), (Rect{0, 0, 5119, 1079}));
    EXPECT_EQ(table.MonitorRect(1), kRightOfPrimary);
}

// A failing monitor 1 copies monitor 0's rect, and the monitor after it still gets its own.
TEST_F(FailingInformation, LaterMonitorRepeatsTheOneBefore) {
    FakeMonitorSource source = Source({2});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorRect(1), kPrimary);
    EXPECT_EQ(table.MonitorRect(2), (Rect{3840, 0, 5120, 1024}));
}

// The last monitor copies kRightOfPrimary. Nothing moves the virtual origin off 0.
TEST_F(FailingInformation, LastMonitorRepeatsTheOneBefore) {
    FakeMonitorSource source = Source({3});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorRect(2), kRightOfPrimary);
    EXPECT_EQ(table.VirtualScreen().left, 0);
}

// Monitor 1 copies monitor 0's fallback rect, so the copy is taken from the stored previous entry,
// not recomputed.
TEST_F(FailingInformation, FirstTwoBothFallBack) {
    FakeMonitorSource source = Source({1, 2});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorRect(0), (Rect{0, 0, 5119, 1079}));
    EXPECT_EQ(table.MonitorRect(1), (Rect{0, 0, 5119, 1079}));
    EXPECT_EQ(table.MonitorRect(2), (Rect{3840, 0, 5120, 1024}));
}

// With no rect known, the origin stays 0 and the right edge is 0 + 5120, the source's virtual
// width. Monitor 0 falls back and the others copy it in turn.
TEST_F(FailingInformation, EveryCallFailingLeavesTheOriginAtZero) {
    FakeMonitorSource source = Source({1, 2, 3});
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.VirtualScreen().left, 0);
    EXPECT_EQ(table.VirtualScreen().right, 5120);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(table.MonitorRect(i), (Rect{0, 0, 5119, 1079}));
}

// ---- Handles: exactly MonitorCount entries ----

TEST(MonitorHandles, ExtraEnumeratedMonitorsAreDropped) {
    // Three monitors are enumerated but the count is 2. Only handles 1 and 2 are kept and queried,
    // so kLeftOfPrimary never pulls the left edge to -1280.
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary, kRightOfPrimary, kLeftOfPrimary});
    source.monitorCount = 2;
    const MonitorTable table = Built(source);
    ASSERT_EQ(table.MonitorCount(), 2);
    EXPECT_EQ(std::vector<std::intptr_t>(table.MonitorHandles().begin(), table.MonitorHandles().end()),
              (std::vector<std::intptr_t>{1, 2}));
    EXPECT_EQ(source.infoCalls, (std::vector<std::intptr_t>{1, 2}));
    EXPECT_EQ(table.VirtualScreen().left, 0);  // the dropped monitor at -1280 counts for nothing
}

// The count asks for three monitors but only two are enumerated. The third handle stays 0 and its
// rect repeats monitor 1.
TEST(MonitorHandles, MissingMonitorsStayNullAndRepeatTheOneBefore) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary, kRightOfPrimary});
    source.monitorCount = 3;
    const MonitorTable table = Built(source);
    ASSERT_EQ(table.MonitorCount(), 3);
    EXPECT_EQ(table.MonitorHandles()[2], 0);
    EXPECT_EQ(table.MonitorRect(2), kRightOfPrimary);
}

// A negative count builds no entries and makes no information calls. The virtual right edge of
// 1920 comes from the source's virtual size.
TEST(MonitorHandles, NegativeCountIsAnEmptyTable) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary});
    source.monitorCount = -3;
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorCount(), 0);
    EXPECT_TRUE(source.infoCalls.empty());
    EXPECT_EQ(table.VirtualScreen().left, 0);
    EXPECT_EQ(table.VirtualScreen().right, 1920);
}

// INT32_MAX monitors are not allocated; the count stops at kMaxMonitors.
TEST(MonitorHandles, AnAbsurdCountIsCapped) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary});
    source.monitorCount = std::numeric_limits<int32_t>::max();
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorCount(), kMaxMonitors);
}

// The second Build replaces the first entirely: index 1 now returns an empty Rect, and the left
// edge goes back to 0 from -1280.
TEST(MonitorHandles, RebuildDropsTheEarlierTable) {
    FakeMonitorSource two = FakeMonitorSource::WithMonitors({kPrimary, kLeftOfPrimary});
    FakeMonitorSource one = FakeMonitorSource::WithMonitors({kPrimary});
    MonitorTable table;
    table.Build(two);
    table.Build(one);
    EXPECT_EQ(table.MonitorCount(), 1);
    EXPECT_EQ(table.MonitorRect(1), Rect{});
    EXPECT_EQ(table.VirtualScreen().left, 0);
}

// ---- MonitorFromPointer ----

struct PointerCase {
    Point pointer;
    int32_t monitor;  // after a first call that found monitor 1
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << "pointer (" << c.pointer.x << ", " << c.pointer.y << ")"; }

class PointerMonitor : public testing::TestWithParam<PointerCase> {};

// Build leaves the pointer monitor at 0. A first lookup at (2000, 10) moves it to 1, so rows
// expecting 1 show whether the earlier answer was kept rather than found again.
TEST_P(PointerMonitor, IsTheFirstMonitorHoldingThePointer) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary, kRightOfPrimary});
    MonitorTable table = Built(source);
    EXPECT_EQ(table.PointerMonitor(), 0);
    source.pointer = Point{2000, 10};
    table.MonitorFromPointer(source);
    ASSERT_EQ(table.PointerMonitor(), 1);
    source.pointer = GetParam().pointer;
    table.MonitorFromPointer(source);
    EXPECT_EQ(table.PointerMonitor(), GetParam().monitor);
}

// Monitor rects are half-open: x 1920 belongs to monitor 1, and y 1080 and x 3840 are on no
// monitor. A pointer on no monitor keeps the previous index 1.
INSTANTIATE_TEST_SUITE_P(Table, PointerMonitor, testing::Values(
    PointerCase{{100, 100}, 0},
    PointerCase{{1919, 1079}, 0},
    PointerCase{{1920, 0}, 1},     // the right edge of monitor 0 belongs to monitor 1
    PointerCase{{3839, 1079}, 1},
    PointerCase{{0, 0}, 0},
    PointerCase{{3840, 10}, 1},    // off every monitor: kept
    PointerCase{{100, 1080}, 1},
    PointerCase{{-1, 10}, 1}));

// The 1280 x 1024 monitor lies inside the 1920 x 1080 one. (10, 10) is on both, and the lower
// index wins.
TEST(PointerMonitorOverlap, MirroredMonitorsGiveTheEarlierOne) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({{0, 0, 1280, 1024}, kPrimary});
    MonitorTable table = Built(source);
    source.pointer = Point{10, 10};
    table.MonitorFromPointer(source);
    EXPECT_EQ(table.PointerMonitor(), 0);
}

// ---- MonitorOfWindow ----

struct WindowCase {
    std::string name;
    // Built with Rect::OfSize as left, top, width, height in twips.
    Rect window;
    bool found;
    int32_t monitor;  // after a first call that found monitor 1
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowMonitor : public testing::TestWithParam<WindowCase> {};

// The first window starts at twips x 40000, inside monitor 1's 28800 to 57600, and sets
// WindowMonitor to 1. Rows that return false expect it to stay 1.
TEST_P(WindowMonitor, HoldsTheLargestPart) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({kPrimary, kRightOfPrimary});
    MonitorTable table = Built(source);
    EXPECT_EQ(table.WindowMonitor(), 0);
    ASSERT_TRUE(table.MonitorOfWindow(Rect::OfSize(40000, 1000, 2595, 3165)));
    ASSERT_EQ(table.WindowMonitor(), 1);
    EXPECT_EQ(table.MonitorOfWindow(GetParam().window), GetParam().found);
    EXPECT_EQ(table.WindowMonitor(), GetParam().monitor);
}

// The boundary between the monitors is at 28800 twips. 27300 + 3000 puts 1500 on each side, and
// the tie keeps monitor 0. 28000 puts 800 on the first and 2200 on the second. A top of 16200 is
// 1080 * 15, just below both monitors. In ExtremeEdges the right edge is INT32_MIN + INT32_MAX =
// -1 twip, left of every monitor.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowMonitor,
    testing::Values(
        WindowCase{"WhollyOnFirst", Rect::OfSize(1000, 1000, 2595, 3165), true, 0},
        WindowCase{"HalfAndHalfTieKeepsTheEarlier", Rect::OfSize(27300, 1000, 3000, 3165), true, 0},
        WindowCase{"MostlyOnSecond", Rect::OfSize(28000, 1000, 3000, 3165), true, 1},
        WindowCase{"MostlyOnFirst", Rect::OfSize(26600, 1000, 3000, 3165), true, 0},
        WindowCase{"OverlapsNoMonitor", Rect::OfSize(-50000, -50000, 2595, 3165), false, 1},
        WindowCase{"BelowEveryMonitor", Rect::OfSize(1000, 16200, 2595, 3165), false, 1},
        WindowCase{"ZeroSize", Rect::OfSize(1000, 1000, 0, 0), false, 1},
        WindowCase{"NegativeSize", Rect::OfSize(1000, 1000, -500, -500), false, 1},
        WindowCase{"CoversBothEqually", Rect::OfSize(-1000000000, -1000000000, 2000000000, 2000000000), true,
                   0},
        WindowCase{"ExtremeEdges", Rect::OfSize(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647),
                   false, 1}),
    [](const auto& info) { return info.param.name; });

TEST(WindowMonitorRounding, PixelEdgesRoundHalvesToEven) {
    // At 10 twips per pixel, left 995 is 99.5 -> 100 and right 1005 is 100.5 -> 100: the
    // window has no width in pixels and overlaps nothing; rounding halves up would give it one.
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({{100, 0, 200, 100}});
    // 144 dpi gives 1440 / 144 = 10 twips per pixel in each direction.
    source.dpiX = source.dpiY = 144;
    MonitorTable table = Built(source);
    // Here the left edge of 995 and the right edge of 1005 both round to pixel 100, so the window
    // has no width in pixels.
    EXPECT_FALSE(table.MonitorOfWindow(Rect::OfSize(995, 0, 10, 500)));
    EXPECT_TRUE(table.MonitorOfWindow(Rect::OfSize(1005, 0, 10, 500)));  // 100.5 -> 100 ... 101.5 -> 102
}

// ---- NearestMonitor and MonitorsShowAll ----

// Side by side and of different heights, at 15 twips per pixel: in twips the primary is
// (0, 0)-(9600, 5400), the tall one (-12000, 0)-(0, 9000); the strip below the primary is on
// neither.
const std::vector<Rect> kUneven{{0, 0, 640, 360}, {-800, 0, 0, 600}};
// Four monitors in two rows of two: no strip anywhere.
const std::vector<Rect> kFour{{0, 0, 640, 360}, {640, 0, 1280, 360}, {0, 360, 640, 720}, {640, 360, 1280, 720}};
// Three of the four: the lower right quarter is on no monitor.
const std::vector<Rect> kThreeOfFour{kFour[0], kFour[1], kFour[2]};
// Seen from a window at pixels (0, 0)-(100, 100): a monitor straight to the right 400 pixels
// away, and monitors up and to the right with gaps of 300 x 300 (424 in a straight line) and
// 250 x 250 (354).
constexpr Rect kStraight400{500, 0, 600, 100};
// Its gap from the corner window is 300 pixels right and 300 up, about 424 in a straight line.
constexpr Rect kDiagonal300{400, -400, 500, -300};
// Its gap is 250 by 250, about 354 in a straight line: smaller than 400, though the two gaps sum
// to 500.
constexpr Rect kDiagonal250{350, -350, 450, -250};
// 1500 twips at 15 twips per pixel is the 100-pixel window at (0, 0) that the gaps are measured
// from.
constexpr Rect kCornerWindow = Rect::OfSize(0, 0, 1500, 1500);

struct NearestCase {
    std::string name;
    std::vector<Rect> monitors;
    Rect window;
    // -1 when the table has no monitors.
    int32_t nearest;
};

void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class NearestMonitor : public testing::TestWithParam<NearestCase> {};

// Distances are computed from the window in twips against each stored monitor.
TEST_P(NearestMonitor, IsAtTheSmallestDistance) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(GetParam().monitors);
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.NearestMonitor(GetParam().window), GetParam().nearest);
}

// With a larger-gap rule, Diagonal300 (300) would beat Straight400; by straight-line distance 424
// > 400, so index 1 wins. With a sum-of-gaps rule, Straight400 (400 < 500) would win; by
// straight-line distance Diagonal250's 354 wins. Top 5700 is 300 twips, or 20 pixels, below the
// primary's bottom of 5400. Touching both at distance 0 keeps the earlier monitor, and edges at
// the int32 limits still give a result.
INSTANTIATE_TEST_SUITE_P(
    Table, NearestMonitor,
    testing::Values(
        NearestCase{"TwentyPixelsBelowThePrimary", kUneven, Rect::OfSize(3000, 5700, 2595, 3165), 0},
        NearestCase{"CloserToTheTallOne", kUneven, Rect::OfSize(200, 6500, 2595, 3165),
                    1},  // 200 vs 1100 twips
        NearestCase{"TouchingBothTakesTheEarlier", kUneven, Rect::OfSize(0, 5400, 2595, 3165), 0},
        NearestCase{"OnTheTallOneOnly", kUneven, Rect::OfSize(-5000, 6000, 2595, 3165), 1},
        NearestCase{"StraightLineNotTheLargerGap", {kDiagonal300, kStraight400}, kCornerWindow, 1},
        NearestCase{"StraightLineNotTheSumOfGaps", {kStraight400, kDiagonal250}, kCornerWindow, 1},
        NearestCase{"FarAwayAtTheEdgesOfTheRange", kUneven, Rect::OfSize(2147483647, -2147483647 - 1, 0, 0),
                    0},
        NearestCase{"NoMonitors", {}, Rect::OfSize(0, 0, 2595, 3165), -1}),
    [](const auto& info) { return info.param.name; });

struct ShowAllCase {
    std::string name;
    std::vector<Rect> monitors;
    Rect window;
    bool shown;
};

void PrintTo(const ShowAllCase& c, std::ostream* os) { *os << c.name; }

class MonitorsShowAll : public testing::TestWithParam<ShowAllCase> {};

// A window shows in full when no part of it that lies inside the virtual screen falls outside
// every monitor.
TEST_P(MonitorsShowAll, WhenNoPartIsInAStrip) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors(GetParam().monitors);
    const MonitorTable table = Built(source);
    EXPECT_EQ(table.MonitorsShowAll(GetParam().window), GetParam().shown);
}

// The kUneven virtual screen spans x -12000..9600 and y 0..9000 twips. Its uncovered strip is x
// 0..9600, y 5400..9000. 2236 + 3165 ends at 5401, one twip past the primary. The middle-of-four
// window spans x 9000..10200 and y 5000..5800, crossing all four quarters, so dropping the lower
// right one makes it fail. The extreme window ends at x -1, so none of it is inside the screen.
INSTANTIATE_TEST_SUITE_P(
    Table, MonitorsShowAll,
    testing::Values(
        ShowAllCase{"OnOneMonitor", kUneven, Rect::OfSize(1000, 1000, 2595, 3165), true},
        ShowAllCase{"AcrossTheCommonEdge", kUneven, Rect::OfSize(-1300, 2000, 2595, 3165), true},
        ShowAllCase{"InTheStrip", kUneven, Rect::OfSize(3000, 5700, 2595, 3165), false},
        ShowAllCase{"OneTwipIntoTheStrip", kUneven, Rect::OfSize(1000, 2236, 2595, 3165), false},
        ShowAllCase{"FillingThePrimaryExactly", kUneven, Rect::OfSize(0, 0, 9600, 5400), true},
        ShowAllCase{"AcrossTheEdgeReachingIntoTheStrip", kUneven, Rect::OfSize(-1300, 5000, 2595, 3165),
                    false},
        ShowAllCase{"OutsideTheVirtualScreenHasNothingToShow", kUneven,
                    Rect::OfSize(20000, 20000, 2595, 3165), true},
        ShowAllCase{"PartOutsideTheVirtualScreenRestOnAMonitor", kUneven,
                    Rect::OfSize(8000, -1000, 2595, 3165), true},
        ShowAllCase{"NoSize", kUneven, Rect::OfSize(3000, 5700, 0, 0), true},
        ShowAllCase{"OverTheMiddleOfFour", kFour, Rect::OfSize(9000, 5000, 1200, 800), true},
        ShowAllCase{"OverTheMiddleOfThreeOfFour", kThreeOfFour, Rect::OfSize(9000, 5000, 1200, 800), false},
        ShowAllCase{"MirroredMonitors",
                    {{0, 0, 640, 360}, {0, 0, 640, 360}},
                    Rect::OfSize(1000, 1000, 2595, 3165),
                    true},
        ShowAllCase{"WholeVirtualScreenOfFour", kFour, Rect::OfSize(0, 0, 19200, 10800), true},
        ShowAllCase{"HugeOverThreeOfFour", kThreeOfFour,
                    Rect::OfSize(-1000000000, -1000000000, 2000000000, 2000000000), false},
        ShowAllCase{"ExtremeEdgesEndLeftOfTheScreen", kThreeOfFour,
                    Rect::OfSize(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647), true}),
    [](const auto& info) { return info.param.name; });

// The virtual size alone gives a 9600 x 5400 twip screen. The window lies inside it but on no
// monitor, so the answer is false.
TEST(MonitorsShowAllWithoutMonitors, ShowNothingOfTheVirtualScreen) {
    FakeMonitorSource source = FakeMonitorSource::WithMonitors({});
    source.virtualSize = Size{640, 360};
    const MonitorTable table = Built(source);
    EXPECT_FALSE(table.MonitorsShowAll(Rect::OfSize(1000, 1000, 2595, 3165)));
}

// ---- FontScale ----

struct FontScaleCase {
    Size screen;
    double dpiY;
    // The answer compared with EXPECT_FLOAT_EQ, so only near-exact matches pass.
    float scale;
};

void PrintTo(const FontScaleCase& c, std::ostream* os) { *os << c.screen.width << " x " << c.screen.height << " at " << c.dpiY << " dpi"; }

class FontScale : public testing::TestWithParam<FontScaleCase> {};

// FontScaleFor uses 1440 / dpi / 15 without the rounding of TwipsPerPixelFor.
TEST_P(FontScale, FollowsTheUnroundedTwipsPerPixel) {
    EXPECT_FLOAT_EQ(FontScaleFor(GetParam().screen, GetParam().dpiY), GetParam().scale);
}

// 1920 x 1080 at 120 dpi gives 1440 / 120 / 15 = 0.8. At 110 dpi the result is about 0.8727, not
// 13 / 15, about 0.8667, from the rounded factor. In these rows only exactly 640 x 480 stays 1 at
// every dpi: 640 x 400 and 480 x 640 scale like any other size. 0 dpi gives 1.
INSTANTIATE_TEST_SUITE_P(Table, FontScale, testing::Values(
    FontScaleCase{{640, 480}, 96, 1.0f},
    FontScaleCase{{640, 480}, 120, 1.0f},   // 640 x 480 is 1 at any dpi
    FontScaleCase{{640, 480}, 144, 1.0f},
    FontScaleCase{{1920, 1080}, 96, 1.0f},
    FontScaleCase{{1920, 1080}, 120, 0.8f},
    FontScaleCase{{1024, 768}, 120, 0.8f},
    FontScaleCase{{640, 400}, 120, 0.8f},
    FontScaleCase{{480, 640}, 120, 0.8f},
    FontScaleCase{{1024, 768}, 144, 1440.0f / 144 / 15},
    FontScaleCase{{1920, 1080}, 110, static_cast<float>(1440.0 / 110 / 15)},  // not 13 / 15
    FontScaleCase{{1920, 1080}, 0, 1.0f}));

}  // namespace
}  // namespace zorva
