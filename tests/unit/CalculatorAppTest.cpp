// The start and close sequences against fake ports: what is read, chosen, shown and saved,
// and in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "FakeView.h"
#include "ScreenFakes.h"
#include "TestSupport.h"
#include "app/CalculatorApp.h"
#include "engine/KeyNames.h"

namespace zorva {
namespace {

using test::FakeHost;
using test::FakeMonitorSource;
using test::FakeSettingsStore;
using test::FakeView;
using test::Utf8;

constexpr int32_t kFrench = 1036;

class StartFixture : public testing::Test {
protected:
    CalculatorApp& App() {
        if (!app) app = std::make_unique<CalculatorApp>(PlatformPorts{host.relay, settings, monitors, view, userLcid, u'.'});
        return *app;
    }
    bool Start(std::u16string_view commandLine) { return App().Start(commandLine); }
    void Save(std::u16string_view name, std::u16string_view value) { settings.SaveCalc(name, value); }
    std::string Saved(std::u16string_view name) const { return settings.SavedCalc(name); }
    Point WindowTopLeft() const { return {view.windowRect.left, view.windowRect.top}; }

    FakeHost host{false};
    FakeSettingsStore settings;
    FakeMonitorSource monitors = FakeMonitorSource::WithMonitors({{0, 0, 1920, 1080}});
    FakeView view;
    int32_t userLcid = kFrench;
    std::unique_ptr<CalculatorApp> app;
};

TEST_F(StartFixture, RunsTheLoadStepsInOrder) {
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(host.keys.initCalls, 1);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SizeKeyImageBuffer", "ShowLines", "LayoutDisplayControls",
                                                    "LoadFaceResources", "ApplyFaceShape", "SetAlwaysOnTop",
                                                    "MoveWindow", "MoveWindow", "Show", "HideFocusHolder"}));
    EXPECT_TRUE(view.topmost);
    EXPECT_EQ(Utf8(view.number), "0");
    EXPECT_EQ(Utf8(view.expression), "0");
}

TEST_F(StartFixture, AKeystrokeLibraryThatCannotStartEndsBeforeAnythingIsShown) {
    host.keys.initResult = false;
    EXPECT_FALSE(Start(u""));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(settings.reads, 0);
}

TEST_F(StartFixture, NothingSavedOpensTheFullKeypadCentredInTheUsersLanguage) {
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(settings.reads, 4);  // Left, Top, Type, Scale
    EXPECT_EQ(App().Window().FaceSize(), 100);
    EXPECT_EQ(App().CalcType(), kFull);
    EXPECT_EQ(App().Language().currentLcid, kFrench);
    EXPECT_EQ(App().Window().Engine().DecimalSeparator(), u',');
    // (28800 - 2595) / 2 = 13102.5 and (16200 - 3165) / 2 = 6517.5 twips, halves to even.
    EXPECT_EQ(App().CalcLeft(), 13102);
    EXPECT_EQ(App().CalcTop(), 6518);
    EXPECT_EQ(WindowTopLeft(), (Point{873, 435}));
    EXPECT_TRUE(host.keys.sent.empty());
}

struct CommandLineCase {
    std::u16string_view commandLine;
    KeypadType calcType;
    Point pixels;  // window position after placement, 15 twips per pixel
    int32_t lcid;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << "command line \"" << Utf8(c.commandLine) << "\""; }

class CommandLineStarts : public StartFixture, public testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineStarts, TakeKeypadPositionAndLanguage) {
    const CommandLineCase& c = GetParam();
    ASSERT_TRUE(Start(c.commandLine));
    EXPECT_EQ(settings.reads, 0);  // the saved settings are not read
    EXPECT_EQ(App().CalcType(), c.calcType);
    EXPECT_EQ(WindowTopLeft(), c.pixels);
    EXPECT_EQ(App().Language().currentLcid, c.lcid);
    EXPECT_EQ(host.keys.sent.size(), c.calcType == kCompact ? 2u : 0u);  // Enter at start, compact only
}

INSTANTIATE_TEST_SUITE_P(Examples, CommandLineStarts, testing::Values(
    CommandLineCase{u"#1200#900", kFull, {80, 60}, kFrench},
    CommandLineCase{u"2#300#400", kCompact, {20, 27}, kFrench},   // 2 is no LCID: the user's language
    CommandLineCase{u"2", kCompact, {0, 0}, kFrench},
    CommandLineCase{u"1.5#0#0", kCompact, {0, 0}, kFrench},
    CommandLineCase{u" 2 #100#100", kCompact, {7, 7}, kFrench},
    CommandLineCase{u"1#100#100#anything#1#more", kFull, {7, 7}, kFrench},
    CommandLineCase{u"1033#150#150", kCompact, {10, 10}, 1033},    // a supported LCID is the language
    CommandLineCase{u"0#15#15", kFull, {1, 1}, kFrench},
    CommandLineCase{u"-7#30#30", kCompact, {2, 2}, kFrench},       // other keypad types are compact
    CommandLineCase{u"garbage", kFull, {0, 0}, kFrench}));

TEST_F(StartFixture, OpensWhereTheLastRunClosed) {
    Save(u"Left", u"3000");
    Save(u"Top", u"1500");
    Save(u"Type", u"2");
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(App().CalcType(), kCompact);
    EXPECT_EQ(WindowTopLeft(), (Point{200, 100}));
}

TEST_F(StartFixture, ASavedPlaceOnAMonitorThatIsGoneIsBroughtBackAndCentred) {
    Save(u"Left", u"40000");  // once on a second monitor to the right
    Save(u"Top", u"2000");
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(WindowTopLeft(), (Point{873, 435}));
}

struct LayoutCase {
    std::string name;
    std::vector<Rect> monitors;
    std::u16string_view left, top;  // saved, in twips
    Point pixels;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class SavedPlacesOnSeveralMonitors : public StartFixture, public testing::WithParamInterface<LayoutCase> {};

TEST_P(SavedPlacesOnSeveralMonitors, OpenWhollyOnAMonitor) {
    monitors = FakeMonitorSource::WithMonitors(GetParam().monitors);
    Save(u"Left", GetParam().left);
    Save(u"Top", GetParam().top);
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(WindowTopLeft(), GetParam().pixels);
    // Every pixel of the window on some monitor.
    const Rect shown = view.windowRect;
    int32_t offScreen = 0;
    for (int32_t y = shown.top; y < shown.bottom; ++y) {
        for (int32_t x = shown.left; x < shown.right; ++x) {
            offScreen += std::ranges::none_of(GetParam().monitors, [&](const Rect& m) {
                return x >= m.left && x < m.right && y >= m.top && y < m.bottom;
            });
        }
    }
    EXPECT_EQ(offScreen, 0) << "pixels on no monitor";
}

// A primary of 640 x 360 with a taller monitor to its left leaves a strip below the primary
// that neither shows; the full keypad is 173 x 211 pixels.
const std::vector<Rect> kUneven{{0, 0, 640, 360}, {-800, 0, 0, 600}};
const std::vector<Rect> kL{{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}, {0, 1080, 1920, 2160}};
const std::vector<Rect> kGap{{0, 0, 1920, 1080}, {2400, 0, 4320, 1080}};

INSTANTIATE_TEST_SUITE_P(Layouts, SavedPlacesOnSeveralMonitors, testing::Values(
    LayoutCase{"InTheStripCentresOnTheNearerPrimary", kUneven, u"3000", u"5700", {233, 75}},
    LayoutCase{"HalfInTheStripCentresOnTheTallMonitor", kUneven, u"-1300", u"5000", {-487, 195}},
    LayoutCase{"AcrossTheCommonEdgeStays", kUneven, u"-1300", u"1000", {-87, 67}},
    LayoutCase{"InTheLsMissingQuarterCentresOnTheNearest", kL, u"31000", u"27000", {873, 1515}},
    LayoutCase{"InTheGapCentresOnTheNearest", kGap, u"33000", u"1000", {3273, 435}},
    LayoutCase{"OnTheMonitorSetApartStays", kGap, u"40000", u"1000", {2667, 67}}),
    [](const auto& info) { return info.param.name; });

struct SavedCase {
    std::u16string_view left, top, type;
    KeypadType calcType;
    Point pixels;
};

void PrintTo(const SavedCase& c, std::ostream* os) {
    *os << "Left \"" << Utf8(c.left) << "\" Top \"" << Utf8(c.top) << "\" Type \"" << Utf8(c.type) << "\"";
}

class BadSavedValues : public StartFixture, public testing::WithParamInterface<SavedCase> {};

TEST_P(BadSavedValues, NeverFailTheStart) {
    Save(u"Left", GetParam().left);
    Save(u"Top", GetParam().top);
    Save(u"Type", GetParam().type);
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(App().CalcType(), GetParam().calcType);
    EXPECT_EQ(WindowTopLeft(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Values, BadSavedValues, testing::Values(
    SavedCase{u"abc", u"", u"x", kFull, {873, 435}},                          // unreadable: defaults
    SavedCase{u"99999999999999", u"-99999999999", u"7", kCompact, {849, 415}},   // clamped, brought back, centred
    SavedCase{u" 150 ", u"150.5", u"1", kFull, {10, 10}},
    SavedCase{u"1.5E3", u"0", u"99999999999", kCompact, {100, 0}},
    SavedCase{u"150", u"150", u"0", kFull, {10, 10}}));                     // 0 is full, as on the command line

// Places at the ends of the 32-bit range of twips lie beyond it once the window stands on whole
// pixels; the window is read back there and, like any place off the screens, centred.
struct FarPlaceCase {
    std::u16string_view commandLine;
    std::u16string_view savedLeft;  // read when the command line is empty
    double dotsPerInch;
    Point pixels;  // centred
};

void PrintTo(const FarPlaceCase& c, std::ostream* os) {
    *os << "command line \"" << Utf8(c.commandLine) << "\", Left \"" << Utf8(c.savedLeft) << "\", "
        << c.dotsPerInch << " dpi";
}

class FarPlaces : public StartFixture, public testing::WithParamInterface<FarPlaceCase> {};

TEST_P(FarPlaces, AreCentred) {
    const FarPlaceCase& c = GetParam();
    monitors.dpiX = monitors.dpiY = c.dotsPerInch;
    if (c.commandLine.empty()) Save(u"Left", c.savedLeft);
    ASSERT_TRUE(Start(c.commandLine));
    EXPECT_EQ(WindowTopLeft(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(EndsOfTheRange, FarPlaces, testing::Values(
    FarPlaceCase{u"1#-2147483648#0", u"", 96, {873, 435}},
    FarPlaceCase{u"1#2147483647#0", u"", 96, {873, 435}},
    FarPlaceCase{u"1#2147483647#0", u"", 144, {874, 434}},   // 10 twips per pixel
    FarPlaceCase{u"1#-2147483648#-2147483648", u"", 144, {874, 434}},
    FarPlaceCase{u"", u"2147483647", 96, {873, 435}},
    FarPlaceCase{u"", u"-2147483648", 144, {874, 434}}));

TEST_F(StartFixture, TheBoundsOfAWindowBeyondTheRangeOfTwipsSaturate) {
    monitors.dpiX = monitors.dpiY = 144;
    ASSERT_TRUE(Start(u""));
    view.windowRect = {214748365, -214748365, 214748365 + 173, -214748365 + 211};
    // Each edge stops at the end of the range, the size kept.
    EXPECT_EQ(App().Window().Bounds(), (Rect{INT32_MAX - 1730, INT32_MIN, INT32_MAX, INT32_MIN + 2110}));
}

// Each value on its own: the user's own readable value, else the machine-wide default when it
// is readable, else the built-in default (full keypad, 100 %, centred). "-" is absent.
struct MachineDefaultCase {
    const char* name;
    std::u16string_view user[4];     // Type, Scale, Left, Top
    std::u16string_view machine[4];  // Type, Scale, Left, Top
    int32_t calcType;
    int32_t faceSize;
    Point pixels;
};

void PrintTo(const MachineDefaultCase& c, std::ostream* os) { *os << c.name; }

class MachineDefaults : public StartFixture, public testing::WithParamInterface<MachineDefaultCase> {};

TEST_P(MachineDefaults, FillInWhatTheUserHasNot) {
    static constexpr std::u16string_view kNames[] = {u"Type", u"Scale", u"Left", u"Top"};
    for (int i = 0; i < 4; ++i) {
        if (GetParam().user[i] != u"-") Save(kNames[i], GetParam().user[i]);
        if (GetParam().machine[i] != u"-") settings.SaveMachineDefault(kNames[i], GetParam().machine[i]);
    }
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(KeypadNumber(App().CalcType()), GetParam().calcType);
    EXPECT_EQ(App().Window().FaceSize(), GetParam().faceSize);
    EXPECT_EQ(WindowTopLeft(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Values, MachineDefaults, testing::Values(
    //                 user: Type, Scale, Left, Top     machine: Type, Scale, Left, Top
    MachineDefaultCase{"Neither", {u"-", u"-", u"-", u"-"}, {u"-", u"-", u"-", u"-"}, 1, 100, {873, 435}},
    MachineDefaultCase{"MachineOnly", {u"-", u"-", u"-", u"-"}, {u"2", u"200", u"1500", u"1200"}, 2, 200, {100, 80}},
    MachineDefaultCase{"UserOnly", {u"2", u"150", u"3000", u"600"}, {u"-", u"-", u"-", u"-"}, 2, 150, {200, 40}},
    MachineDefaultCase{"BothTheUserWins", {u"1", u"150", u"3000", u"600"}, {u"2", u"300", u"1500", u"1200"}, 1, 150,
                       {200, 40}},
    MachineDefaultCase{"EachValueOnItsOwn", {u"1", u"-", u"-", u"600"}, {u"2", u"200", u"1500", u"1200"}, 1, 200,
                       {100, 40}},
    MachineDefaultCase{"UnreadableUserValuesTakeTheMachines", {u"x", u"250", u"12px", u""},
                       {u"2", u"200", u"1500", u"1200"}, 2, 200, {100, 80}},
    MachineDefaultCase{"UnreadableMachineValuesAreNone", {u"-", u"-", u"-", u"-"}, {u"x", u"175", u"&H10", u" "}, 1,
                       100, {873, 435}},
    MachineDefaultCase{"UnreadableMachineValuesLeaveTheUsers", {u"2", u"150", u"3000", u"600"},
                       {u"x", u"175", u"&H10", u" "}, 2, 150, {200, 40}},
    MachineDefaultCase{"BothUnreadable", {u"x", u"2OO", u"abc", u"-"}, {u"y", u"-1", u"1e", u"-"}, 1, 100, {873, 435}},
    // A machine-wide type other than 1 and 2 is the compact keypad, as a user's is.
    MachineDefaultCase{"OtherMachineTypeIsCompact", {u"-", u"-", u"-", u"-"}, {u"7", u"-", u"-", u"-"}, 2, 100,
                       {849, 415}}));

TEST_F(StartFixture, ACommandLineOverridesTheMachineDefaults) {
    settings.SaveMachineDefault(u"Type", u"1");
    settings.SaveMachineDefault(u"Scale", u"300");
    settings.SaveMachineDefault(u"Left", u"1500");
    ASSERT_TRUE(Start(u"2#300#400"));
    EXPECT_EQ(App().CalcType(), kCompact);
    EXPECT_EQ(App().Window().FaceSize(), 100);
    EXPECT_EQ(WindowTopLeft(), (Point{20, 27}));
}

TEST_F(StartFixture, CloseSavesPositionAndTypeAsDecimalTextAndEnds) {
    ASSERT_TRUE(Start(u"2#300#450"));
    view.windowRect = {40, 50, 40 + 221, 50 + 251};
    App().OnCloseRequest();
    EXPECT_EQ(host.keys.uninitCalls, 1);
    EXPECT_EQ(Saved(u"Left"), "600");
    EXPECT_EQ(Saved(u"Top"), "750");
    EXPECT_EQ(Saved(u"Type"), "2");
    EXPECT_EQ(Saved(u"Scale"), "100");
    EXPECT_TRUE(view.ended);
    App().OnCloseRequest();  // the program is ending: nothing more
    EXPECT_EQ(host.keys.uninitCalls, 1);
    EXPECT_EQ(settings.writes, 4);
    EXPECT_EQ(settings.saves, 1);  // all four in one save
}

// A place read from the settings or the command line and written back at close, the window
// not moved: the same twips, at every screen density and on a monitor left of or above the
// primary one. The window stands at those twips in pixels.
struct RoundTripCase {
    const char* name;
    double dpiX, dpiY;
    std::vector<Rect> monitors;
    std::u16string_view left, top;  // twips
    bool fromCommandLine;
    Point pixels;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class PlaceRoundTrip : public StartFixture, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(PlaceRoundTrip, WritesBackTheTwipsItRead) {
    const RoundTripCase& c = GetParam();
    monitors = FakeMonitorSource::WithMonitors(c.monitors);
    monitors.dpiX = c.dpiX;
    monitors.dpiY = c.dpiY;
    if (c.fromCommandLine) {
        ASSERT_TRUE(Start(u"1#" + std::u16string(c.left) + u"#" + std::u16string(c.top)));
    } else {
        Save(u"Left", c.left);
        Save(u"Top", c.top);
        Save(u"Type", u"1");
        ASSERT_TRUE(Start(u""));
    }
    EXPECT_EQ(WindowTopLeft(), c.pixels);
    App().OnCloseRequest();
    EXPECT_EQ(Saved(u"Left"), Utf8(c.left));
    EXPECT_EQ(Saved(u"Top"), Utf8(c.top));
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceRoundTrip,
    testing::Values(
        RoundTripCase{"saved at 96 dpi", 96, 96, {{0, 0, 1920, 1080}}, u"1500", u"3000", false, {100, 200}},
        RoundTripCase{"saved at 120 dpi", 120, 120, {{0, 0, 1920, 1080}}, u"1200", u"2400", false, {100, 200}},
        RoundTripCase{"saved at 192 dpi", 192, 192, {{0, 0, 3840, 2160}}, u"800", u"1600", false, {100, 200}},
        RoundTripCase{"saved at 96 by 120 dpi", 96, 120, {{0, 0, 1920, 1080}}, u"1500", u"2400", false,
                      {100, 200}},
        RoundTripCase{"saved on a monitor left of and above the primary", 96, 96,
                      {{0, 0, 1920, 1080}, {-1280, -1024, 0, 0}}, u"-15000", u"-12000", false, {-1000, -800}},
        RoundTripCase{"from the command line at 120 dpi", 120, 120, {{0, 0, 1920, 1080}}, u"1200", u"2400", true,
                      {100, 200}},
        RoundTripCase{"from the command line on a monitor left of the primary", 96, 96,
                      {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}, u"-15000", u"1500", true, {-1000, 100}}),
    [](const auto& info) {
        std::string name;
        for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(StartFixture, CloseKeepsTheSavedPlaceWhereThePlatformHidesTheWindowsPlace) {
    Save(u"Left", u"3000");
    Save(u"Top", u"1500");
    ASSERT_TRUE(Start(u""));
    view.knowsScreenPlace = false;
    view.windowRect = {0, 0, 173, 211};  // what such a platform reports
    App().OnCloseRequest();
    EXPECT_EQ(Saved(u"Left"), "3000");
    EXPECT_EQ(Saved(u"Top"), "1500");
    EXPECT_EQ(Saved(u"Type"), "1");
    EXPECT_TRUE(view.ended);
}

TEST_F(StartFixture, TheCloseKeyUnloadsTheTooltipAndCloses) {
    ASSERT_TRUE(Start(u""));
    CalculatorWindow& window = App().Window();
    window.PressKey(KeyIndexByName(kFull, "close"));
    EXPECT_FALSE(App().Tooltip().IsLoaded());
    EXPECT_EQ(host.keys.uninitCalls, 1);
    EXPECT_EQ(Saved(u"Type"), "1");
    EXPECT_TRUE(view.ended);
}

TEST_F(StartFixture, ANextStartOpensWhereTheWindowWasClosed) {
    ASSERT_TRUE(Start(u"2#300#450"));
    view.windowRect = {40, 50, 40 + 221, 50 + 251};
    App().OnCloseRequest();
    app.reset();
    view = FakeView{};
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(WindowTopLeft(), (Point{40, 50}));
    EXPECT_EQ(App().CalcType(), kCompact);
}

TEST_F(StartFixture, FontScaleFollowsTheScreen) {
    monitors.dpiY = 120;
    ASSERT_TRUE(Start(u""));
    EXPECT_FLOAT_EQ(App().FontScale(), 0.8f);
    EXPECT_EQ(App().ScreenW(), 1920);
    EXPECT_EQ(App().ScreenH(), 1080);
}

TEST_F(StartFixture, ASmallScreenKeepsFontsUnscaledAtAnyDpi) {
    monitors = FakeMonitorSource::WithMonitors({{0, 0, 640, 480}});
    monitors.dpiY = 120;
    ASSERT_TRUE(Start(u""));
    EXPECT_FLOAT_EQ(App().FontScale(), 1.0f);
}

TEST_F(StartFixture, TheSendToPageTipStaysEmptyWithTipsOff) {
    ASSERT_TRUE(Start(u""));
    EXPECT_EQ(App().AddToPageTip().dataField, std::u16string());
    EXPECT_EQ(App().AddToPageTip().toolTipText, std::u16string());
}

// The face dragged towards or past an edge of the 1920 x 1080 monitor (the compact keypad, 221 x
// 251 pixels, its number line at (14, 47)-(179, 79) on the face): where the drag ends, the
// number line at least comes back onto the monitor by the least move, and that place is the
// one saved.
struct DragEndCase {
    const char* name;
    Point droppedAt;  // the window's top-left corner as the drag left it
    Point endsAt;
};

void PrintTo(const DragEndCase& c, std::ostream* os) {
    *os << c.name;
}

class DragEnd : public StartFixture, public testing::WithParamInterface<DragEndCase> {};

TEST_P(DragEnd, KeepsTheNumberLineOnTheMonitor) {
    ASSERT_TRUE(Start(u"2#7500#7500"));
    CalculatorWindow& window = App().Window();
    window.OnPointerPress(PointerButton::Primary, {52, 120});  // on no key
    window.OnPointerMove({90, 160});
    ASSERT_EQ(view.movesGrabbedAt.size(), 1u);
    view.MoveWindow(GetParam().droppedAt);  // the shell's window follows the pointer
    window.OnPointerRelease(PointerButton::Primary, {90, 160});
    window.OnWindowMoveEnded();
    EXPECT_EQ(WindowTopLeft(), GetParam().endsAt);
    App().OnCloseRequest();
    EXPECT_EQ(Saved(u"Left"), std::to_string(GetParam().endsAt.x * 15));
    EXPECT_EQ(Saved(u"Top"), std::to_string(GetParam().endsAt.y * 15));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DragEnd,
    testing::Values(DragEndCase{"up past the top: both lines off the screen", {600, -150}, {600, -47}},
                    DragEndCase{"up and left past the corner", {-400, -300}, {-14, -47}},
                    DragEndCase{"down past the bottom", {600, 1060}, {600, 1001}},
                    DragEndCase{"right past the edge", {1900, 300}, {1741, 300}},
                    DragEndCase{"up with the number line still on the screen", {600, -30}, {600, -30}},
                    DragEndCase{"well inside", {600, 300}, {600, 300}}));

}  // namespace
}  // namespace zorva
