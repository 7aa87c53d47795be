// The face size in the window and the program: the scale the window draws at, the ways to
// change it (Ctrl + wheel, Ctrl+Up/Down, the pop-up's size row), what a change keeps (the
// top-left corner, the calculation, the keypad) and the "Scale" setting read and saved.
#include <gtest/gtest.h>

#include "FakeView.h"
#include "ScreenFakes.h"
#include "TestSupport.h"
#include "app/CalculatorApp.h"
#include "engine/KeyNames.h"
#include "window/FaceScale.h"

namespace zorva {
namespace {

using test::FakeHost;
using test::FakeMonitorSource;
using test::FakeSettingsStore;
using test::FakeView;
using test::Utf8;

constexpr KeyEvent kCtrlUp = KeyEvent::Down(VirtualKey::Up, Modifier::Ctrl);
constexpr KeyEvent kCtrlDown = KeyEvent::Down(VirtualKey::Down, Modifier::Ctrl);

class FaceSizeFixture : public testing::Test {
protected:
    CalculatorApp& App() {
        if (!app)
            app = std::make_unique<CalculatorApp>(
                PlatformPorts{host.relay, settings, monitors, view, 2057, u'.'});
        return *app;
    }
    CalculatorWindow& Window() { return App().Window(); }
    void Save(std::u16string_view name, std::u16string_view value) { settings.SaveCalc(name, value); }
    std::string Saved(std::u16string_view name) const { return settings.SavedCalc(name); }
    // A press and release at a key's centre at the face's present scale.
    void Click(const char* name) {
        const Point centre = Window().KeyRect(KeyIndexByName(Window().CalcType(), name)).Middle();
        Window().OnPointerPress(PointerButton::Primary, centre);
        Window().OnPointerRelease(PointerButton::Primary, centre);
    }
    Size WindowSize() const { return {view.windowRect.Width(), view.windowRect.Height()}; }

    FakeHost host{false};
    FakeSettingsStore settings;
    FakeMonitorSource monitors = FakeMonitorSource::WithMonitors({{0, 0, 1920, 1080}});
    FakeView view;
    std::unique_ptr<CalculatorApp> app;
};

struct SavedScaleCase {
    std::optional<std::u16string_view> saved;
    int32_t displayScale;
    int32_t faceSize;
    int32_t scale;
    Size window;
};

void PrintTo(const SavedScaleCase& c, std::ostream* os) {
    *os << "Scale " << (c.saved ? "\"" + Utf8(*c.saved) + "\"" : std::string("absent")) << " on a "
        << c.displayScale << "% display";
}

class SavedScale : public FaceSizeFixture, public testing::WithParamInterface<SavedScaleCase> {};

TEST_P(SavedScale, OpensTheFaceAtTheDisplayScaleTimesTheSavedSize) {
    if (GetParam().saved) Save(u"Scale", *GetParam().saved);
    Save(u"Type", u"1");
    view.displayScale = GetParam().displayScale;
    ASSERT_TRUE(App().Start(u""));
    EXPECT_EQ(Window().FaceSize(), GetParam().faceSize);
    EXPECT_EQ(Window().Scale(), GetParam().scale);
    EXPECT_EQ(WindowSize(), GetParam().window);
    EXPECT_EQ(view.bufferSize, KeyImageBufferSize(GetParam().scale));
    ASSERT_FALSE(view.facesLoaded.empty());
    EXPECT_EQ(view.facesLoaded.back().scale, GetParam().scale);
    EXPECT_EQ(view.facesLoaded.back().bitmapId, 10006);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SavedScale,
    testing::Values(SavedScaleCase{std::nullopt, 100, 100, 100, {173, 211}},
                    SavedScaleCase{u"150", 100, 150, 150, {260, 317}},
                    SavedScaleCase{u"200", 100, 200, 200, {346, 422}},
                    SavedScaleCase{u"300", 100, 300, 300, {519, 633}},
                    SavedScaleCase{u"250", 100, 100, 100, {173, 211}},  // not a listed size
                    SavedScaleCase{u"2OO", 100, 100, 100, {173, 211}},  // unreadable
                    SavedScaleCase{std::nullopt, 200, 100, 200, {346, 422}},
                    SavedScaleCase{
                        u"150", 125, 150, 200, {346, 422}},  // 187.5 % lies halfway: the larger scale
                    SavedScaleCase{u"150", 110, 150, 175, {303, 369}},  // 165 % snaps to 175
                    SavedScaleCase{u"300", 200, 300, 300, {519, 633}}));

TEST_F(FaceSizeFixture, ACommandLineStartKeepsTheDefaultFaceSize) {
    Save(u"Scale", u"200");
    ASSERT_TRUE(App().Start(u"1#300#300"));
    EXPECT_EQ(Window().FaceSize(), 100);
    EXPECT_EQ(WindowSize(), (Size{173, 211}));
}

// How each way of changing the face size steps it, from a start at 100 %.
struct WayCase {
    const char* name;
    std::function<bool(CalculatorWindow&)> act;
    int32_t faceSize;
};

void PrintTo(const WayCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeWays : public FaceSizeFixture, public testing::WithParamInterface<WayCase> {};

TEST_P(ChangeWays, StepTheFaceSizeFromTheTopLeftCornerKeepingTheCalculation) {
    ASSERT_TRUE(App().Start(u"1#1500#1500"));  // at (100, 100) pixels
    Click("7");
    Click("+");
    Click("2");
    const Point topLeft{view.windowRect.left, view.windowRect.top};
    const bool taken = GetParam().act(Window());
    EXPECT_EQ(Window().FaceSize(), GetParam().faceSize);
    const Size expected = ScaleSize(kFullFace.window, GetParam().faceSize);
    EXPECT_EQ(WindowSize(), expected);
    EXPECT_EQ((Point{view.windowRect.left, view.windowRect.top}), topLeft);
    // A plain wheel is left to others; a plain Up moves the keyboard focus instead.
    EXPECT_EQ(taken, GetParam().faceSize != 100 || std::string(GetParam().name) != "plain wheel");
    // The calculation goes on where it was, with the keys at their new places.
    EXPECT_EQ(Utf8(view.number), "2");
    Click("=");
    EXPECT_EQ(Utf8(view.number), "9");
    EXPECT_EQ(Window().CalcType(), kFull);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChangeWays,
    testing::Values(
        WayCase{"ctrl wheel up one notch", [](CalculatorWindow& w) { return w.OnPointerWheel(120, true); },
                150},
        WayCase{"ctrl wheel up two notches", [](CalculatorWindow& w) { return w.OnPointerWheel(240, true); },
                200},
        WayCase{"ctrl wheel in small steps",
                [](CalculatorWindow& w) {
                    for (int i = 0; i < 4; ++i) w.OnPointerWheel(30, true);
                    return true;
                },
                150},
        WayCase{"ctrl wheel short of a notch",
                [](CalculatorWindow& w) { return w.OnPointerWheel(119, true); }, 100},
        WayCase{"ctrl wheel down at the smallest",
                [](CalculatorWindow& w) { return w.OnPointerWheel(-120, true); }, 100},
        WayCase{"plain wheel", [](CalculatorWindow& w) { return w.OnPointerWheel(120, false); }, 100},
        WayCase{"ctrl up", [](CalculatorWindow& w) { return w.OnKey(kCtrlUp); }, 150},
        WayCase{"ctrl up up up up",
                [](CalculatorWindow& w) {
                    for (int i = 0; i < 4; ++i) w.OnKey(kCtrlUp);
                    return true;
                },
                300},
        WayCase{"ctrl down at the smallest", [](CalculatorWindow& w) { return w.OnKey(kCtrlDown); }, 100},
        WayCase{"plain up", [](CalculatorWindow& w) { return w.OnKey(KeyEvent::Down(VirtualKey::Up)); },
                100}));

TEST_F(FaceSizeFixture, ThePopupsSizeRowChangesTheSizeAndKeepsKeypadAndCalculation) {
    ASSERT_TRUE(App().Start(u"2#1500#1500"));
    Click("9");
    view.popupFaceSize = 200;
    Window().OnPointerPress(PointerButton::Secondary, {100, 220});
    ASSERT_EQ(view.popupRequests.size(), 1u);
    EXPECT_EQ(view.popupRequests[0].faceSize, 100);
    EXPECT_EQ(view.popupRequests[0].calcType, kCompact);
    EXPECT_EQ(Window().FaceSize(), 200);
    EXPECT_EQ(Window().CalcType(), kCompact);
    EXPECT_EQ(WindowSize(), (Size{442, 502}));
    EXPECT_EQ(Utf8(view.number), "9");
    // The pop-up opens at the face's scale with its size marked.
    view.popupFaceSize = 0;
    Window().OnPointerPress(PointerButton::Secondary, {100, 440});
    ASSERT_EQ(view.popupRequests.size(), 2u);
    EXPECT_EQ(view.popupRequests[1].faceSize, 200);
    EXPECT_EQ(view.popupRequests[1].scale, 200);
}

TEST_F(FaceSizeFixture, AFaceGrownOffTheScreenIsBroughtBack) {
    ASSERT_TRUE(App().Start(u"1#27000#14000"));  // near the bottom-right corner of 1920 x 1080
    ASSERT_LE(view.windowRect.right, 1920);
    Window().OnKey(kCtrlUp);
    Window().OnKey(kCtrlUp);
    EXPECT_EQ(WindowSize(), (Size{346, 422}));
    EXPECT_LE(view.windowRect.right, 1920);
    EXPECT_LE(view.windowRect.bottom, 1080);
    EXPECT_GE(view.windowRect.left, 0);
}

// Grown to 300 % one step at a time and shrunk back, wherever the teacher put it on the 1920 x
// 1080 monitor: the face keeps the corner nearest the monitor's edges, stays wholly on the
// monitor, and comes back to where it was.
struct CornerCase {
    const char* name;
    const char16_t* commandLine;
    bool right;   // the right edge stays where it was, else the left one
    bool bottom;  // the bottom edge stays, else the top one
};

void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizeCorners : public FaceSizeFixture, public testing::WithParamInterface<CornerCase> {};

TEST_P(ResizeCorners, GrowAndShrinkFromTheCornerThatKeepsTheFaceOnItsMonitor) {
    ASSERT_TRUE(App().Start(GetParam().commandLine));
    const Rect start = view.windowRect;
    for (int i = 0; i < 3; ++i) {
        Window().OnKey(kCtrlUp);
        EXPECT_GE(view.windowRect.left, 0);
        EXPECT_GE(view.windowRect.top, 0);
        EXPECT_LE(view.windowRect.right, 1920);
        EXPECT_LE(view.windowRect.bottom, 1080);
    }
    const Rect grown = view.windowRect;
    ASSERT_EQ(grown.Extent(), ScaleSize(kFullFace.window, 300));
    EXPECT_EQ(GetParam().right ? grown.right : grown.left, GetParam().right ? start.right : start.left);
    EXPECT_EQ(GetParam().bottom ? grown.bottom : grown.top, GetParam().bottom ? start.bottom : start.top);
    for (int i = 0; i < 3; ++i) Window().OnKey(kCtrlDown);
    EXPECT_EQ(view.windowRect, start);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, ResizeCorners,
    testing::Values(
        CornerCase{"near the top-left corner", u"1#1500#1500", false, false},
        CornerCase{"near the top-right corner", u"1#25905#300", true, false},            // (1727, 20)
        CornerCase{"near the bottom-right corner", u"1#25905#12735", true, true},        // (1727, 849)
        CornerCase{"near the bottom-left corner", u"1#300#12735", false, true},          // (20, 849)
        CornerCase{"at the right edge, halfway down", u"1#26055#6300", true, false},     // (1737, 420)
        CornerCase{"right of the middle and below it", u"1#15000#9000", false, true}));  // (1000, 600)

// An X window manager answers each move and resize of the program's with a report of where
// the window stands, and on a busy machine those reports trail the requests: after a change
// the window can still report the place it had before it, with its new size. Three quick
// steps near the top-right corner must still keep the right edge, and come back.
TEST_F(FaceSizeFixture, AWindowManagerReportingThePlaceLateMovesNoCornerOfTheFace) {
    ASSERT_TRUE(App().Start(u"1#25905#300"));  // (1727, 20), near the top-right corner
    const Rect start = view.windowRect;
    const auto stepReportedLate = [&](const KeyEvent& key) {
        const Point before = view.windowRect.TopLeft();
        Window().OnKey(key);
        const Size size = WindowSize();
        view.windowRect = Rect::OfSize(before.x, before.y, size.width, size.height);
    };
    for (int i = 0; i < 3; ++i) stepReportedLate(kCtrlUp);
    Window().OnKey(kCtrlDown);  // 200 %, read at the late place
    EXPECT_EQ(view.windowRect.right, start.right);
    EXPECT_EQ(view.windowRect.top, start.top);
    stepReportedLate(kCtrlDown);
    Window().OnKey(kCtrlDown);
    EXPECT_EQ(view.windowRect, start);
}

TEST_F(FaceSizeFixture, TheFaceSizeIsSavedAtClose) {
    ASSERT_TRUE(App().Start(u""));
    Window().OnPointerWheel(120, true);
    App().OnCloseRequest();
    EXPECT_EQ(Saved(u"Scale"), "150");
}

TEST_F(FaceSizeFixture, APressedKeyDrawsAndRestoresAtTheScale) {
    Save(u"Scale", u"200");
    ASSERT_TRUE(App().Start(u""));
    view.savedToBuffer.clear();
    Click("5");
    const Rect five = ScaleBox(KeyRectsFor(kFull)[static_cast<std::size_t>(KeyIndexByName(kFull, "5"))], 200);
    ASSERT_EQ(view.savedToBuffer.size(), 1u);
    EXPECT_EQ(view.savedToBuffer[0].left, five.left);
    ASSERT_EQ(view.copiesWithin.size(), 1u);
    EXPECT_EQ(view.copiesWithin[0].second.x - view.copiesWithin[0].first.left, 2);  // a 2-pixel shift
    ASSERT_EQ(view.restores.size(), 1u);
    EXPECT_EQ(Utf8(view.number), "5");
}

TEST_F(FaceSizeFixture, AScaleChangeWhileAKeyIsHeldRestoresNothingAndStillCarriesOutTheKey) {
    ASSERT_TRUE(App().Start(u""));
    const Point centre = Window().KeyRect(KeyIndexByName(kFull, "8")).Middle();
    Window().OnPointerPress(PointerButton::Primary, centre);
    Window().SetMonitorScale(200);
    EXPECT_EQ(WindowSize(), (Size{346, 422}));
    Window().OnPointerRelease(PointerButton::Primary, centre);
    EXPECT_TRUE(view.restores.empty());
    EXPECT_EQ(Utf8(view.number), "8");
}

}  // namespace
}  // namespace zorva
