// The calculator window's behaviour: hit-testing, the pressed look, pointer and keyboard
// input (the mouse, a finger, a pen), the keypad switch, and placement in twips.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "FakeView.h"
#include "TestSupport.h"
#include "engine/KeyNames.h"
#include "window/CalculatorWindow.h"

namespace zorva {
namespace {

using test::FakeHost;
using test::FakeView;
using test::Utf8;

class WindowFixture : public testing::Test, protected test::KeypadWindow {
protected:
    void Start(KeypadType calcType, int32_t lcid = test::kEnglishUk) {
        window.SetCloseHandler([this] { ++closes; });
        KeypadWindow::Start(calcType, lcid);
    }

    int closes = 0;
};

// A view made for the logic, as the shells make theirs, holds that logic from its start: the
// maker runs once with the logic that then drives the view, and a close request the view passes
// on takes the same way as the close key's.
TEST(ViewMadeForTheLogic, IsDrivenByTheLogicItWasMadeWith) {
    FakeHost host;
    std::optional<FakeView> made;
    std::vector<const CalculatorWindow*> madeFor;
    CalculatorWindow window(
        [&](CalculatorWindow& logic) -> CalculatorView& {
            madeFor.push_back(&logic);
            return made.emplace();
        },
        host.relay, u'.');
    ASSERT_EQ(madeFor, std::vector<const CalculatorWindow*>{&window});
    EXPECT_EQ(&window.View(), &*made);
    window.SizeKeyImageBuffer();
    window.BuildKeypad();
    EXPECT_FALSE(made->facesLoaded.empty());
    int closes = 0;
    window.SetCloseHandler([&closes] { ++closes; });
    window.OnCloseRequest();
    EXPECT_EQ(closes, 1);
}

// Hit-testing: a key's last column and row belong to it, the next ones to the next key or to
// none; gaps belong to none.
struct HitCase {
    KeypadType calcType;
    Point point;
    int expectedKey;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "keypad " << c.calcType << " at (" << c.point.x << ", " << c.point.y << ")";
}

class HitTesting : public testing::TestWithParam<HitCase> {};

TEST_P(HitTesting, FindsTheFirstKeyHoldingThePoint) {
    EXPECT_EQ(HitTest(KeyRectsFor(GetParam().calcType), GetParam().point), GetParam().expectedKey);
}

INSTANTIATE_TEST_SUITE_P(BothKeypads, HitTesting, testing::Values(
    HitCase{kFull, {34, 97}, 1},     // top-left pixel of "7"
    HitCase{kFull, {59, 122}, 1},    // its bottom-right pixel
    HitCase{kFull, {60, 122}, 2},    // the next column is "8"
    HitCase{kFull, {59, 123}, 5},    // the next row is "4"
    HitCase{kFull, {164, 21}, 0},    // close key's corner
    HitCase{kFull, {165, 21}, -1},
    HitCase{kFull, {33, 96}, -1},
    HitCase{kCompact, {51, 133}, 1},    // compact "7" bottom-right pixel
    HitCase{kCompact, {52, 120}, -1},   // the two-pixel gap between "7" and "8"
    HitCase{kCompact, {53, 120}, -1},
    HitCase{kCompact, {54, 120}, 2},
    HitCase{kCompact, {201, 133}, 4},   // clear key's corner
    HitCase{KeypadTypeFromNumber(3), {201, 133}, 4},  // any other type is the compact keypad
    HitCase{kCompact, {0, 0}, -1}));

// The pressed look: what is saved, moved and restored for each keypad's margin.
TEST(PressedLook, FullKeypadShiftsTheKeyImageByOnePixel) {
    const auto c = KeyImageCopiesFor({34, 97, 60, 123}, 1);
    EXPECT_EQ(c.save, Rect::OfSize(34, 97, 26, 26));
    EXPECT_EQ(c.pressedSource, Rect::OfSize(34, 97, 25, 25));
    EXPECT_EQ(c.pressedDestination, (Point{35, 98}));
    EXPECT_EQ(c.restoreSize, (Size{26, 26}));
    EXPECT_EQ(c.restoreDestination, (Point{34, 97}));
}

TEST(PressedLook, CompactKeypadMovesTheRowAboveAndColumnLeftIn) {
    const auto c = KeyImageCopiesFor({20, 102, 52, 134}, 2);
    EXPECT_EQ(c.save, Rect::OfSize(20, 102, 33, 33));
    EXPECT_EQ(c.pressedSource, Rect::OfSize(19, 101, 32, 32));
    EXPECT_EQ(c.pressedDestination, (Point{20, 102}));
    EXPECT_EQ(c.restoreSize, (Size{33, 33}));
    EXPECT_EQ(c.restoreDestination, (Point{20, 102}));
}

TEST(PressedLook, TheLargestKeyFitsTheBuffer) {
    for (const KeypadType type : {kFull, kCompact}) {
        for (const Rect& key : KeyRectsFor(type)) {
            const auto c = KeyImageCopiesFor(key, FaceGeometryFor(type).keyImageMargin);
            EXPECT_LE(c.save.Width(), kKeyImageBufferSize.width);
            EXPECT_LE(c.save.Height(), kKeyImageBufferSize.height);
        }
    }
}

TEST_F(WindowFixture, APressDrawsTheKeyAndOnlyTheReleaseCarriesItOut) {
    Start(kFull);
    window.OnPointerPress(PointerButton::Primary, CentreOf("7"));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"CapturePointer", "CopyWindowToBuffer", "CopyWithinWindow"}));
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "0");
    // Released far outside the window: still the key that was pressed.
    window.OnPointerRelease(PointerButton::Primary, {-500, 900});
    EXPECT_EQ(Utf8(view.number), "7");
    EXPECT_EQ(view.restores.size(), 1u);
    EXPECT_EQ(view.restores[0].second, (Point{34, 97}));
    EXPECT_FALSE(view.captured);
}

// A press on no key moves the window only once the pointer has travelled past the drag distance
// with the button down; a tap, or a wobble within the distance, leaves it where it is.
struct FaceDragCase {
    const char* name;
    std::vector<Point> moves;  // pointer positions between press and release, the press at (52, 120)
    bool moves_window;
    bool upBeforeTheMoves = false;  // the button is already up as the moves come in (their
                                    // release still queued behind them)
};

void PrintTo(const FaceDragCase& c, std::ostream* os) { *os << c.name; }

class FaceDrag : public WindowFixture, public testing::WithParamInterface<FaceDragCase> {};

TEST_P(FaceDrag, StartsTheMoveOnlyPastTheDragDistance) {
    Start(kCompact);
    window.SetPointerSettings({.dragDistance = 4, .holdMilliseconds = 500});
    Click("8");
    window.OnPointerPress(PointerButton::Primary, {52, 120});
    view.primaryDown = !GetParam().upBeforeTheMoves;
    for (const Point p : GetParam().moves) window.OnPointerMove(p);
    window.OnPointerRelease(PointerButton::Primary, GetParam().moves.empty() ? Point{52, 120} : GetParam().moves.back());
    // The release the system's move leaves behind carries out nothing either.
    window.OnPointerRelease(PointerButton::Primary, {52, 120});
    const std::vector<Point> grabbed = GetParam().moves_window ? std::vector<Point>{{52, 120}} : std::vector<Point>{};
    EXPECT_EQ(view.movesGrabbedAt, grabbed);
    EXPECT_FALSE(view.captured);
    // The press went to no key: a double click's second press there repeats nothing.
    window.OnPointerDoubleClick(PointerButton::Primary, {52, 120});
    window.OnPointerRelease(PointerButton::Primary, {52, 120});
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "8");
}

INSTANTIATE_TEST_SUITE_P(PressesOnNoKey, FaceDrag, testing::Values(
    FaceDragCase{"Tap", {}, false},
    FaceDragCase{"WithinTheDistance", {{56, 116}, {48, 124}, {52, 120}}, false},
    FaceDragCase{"PastItToTheRight", {{54, 120}, {57, 120}}, true},
    FaceDragCase{"PastItUpwards", {{52, 115}}, true},
    FaceDragCase{"PastItAndBack", {{40, 120}, {52, 120}, {30, 140}}, true},
    FaceDragCase{"PastItWithTheButtonAlreadyUp", {{58, 126}, {90, 160}}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowFixture, AReleaseNoPressBeganCarriesOutNothing) {
    Start(kFull);
    window.OnKey(KeyEvent::Down(VirtualKey::Digit5));  // the keyboard's press went to "5"
    window.OnKey(KeyEvent::Up(VirtualKey::Digit5));
    view.calls.clear();
    window.OnPointerRelease(PointerButton::Primary, CentreOf("5"));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "5");
}

TEST_F(WindowFixture, ADoubleClickCountsTwiceButDrawsOnce) {
    Start(kFull);
    window.OnPointerPress(PointerButton::Primary, CentreOf("8"));
    window.OnPointerRelease(PointerButton::Primary, CentreOf("8"));
    window.OnPointerDoubleClick(PointerButton::Primary, CentreOf("8"));
    window.OnPointerRelease(PointerButton::Primary, CentreOf("8"));
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "88");
    EXPECT_EQ(view.Count("CopyWithinWindow"), 1);
    EXPECT_EQ(view.Count("CopyBufferToWindow"), 2);
}

TEST_F(WindowFixture, TheDisplayLinesTakePressesThemselves) {
    Start(kFull);
    Click("4");
    view.calls.clear();
    const FaceGeometry& face = window.Face();
    window.OnPointerPress(PointerButton::Primary, {face.input.left + 3, face.input.top + 3});
    EXPECT_TRUE(view.calls.empty());  // the number line: nothing at all
    window.OnPointerPress(PointerButton::Secondary, {face.output.left + 3, face.output.top + 3});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"StartTextDrag", "FocusFocusHolder"}));
    EXPECT_EQ(Utf8(view.drags.at(0)), "4");  // the right button drags; no pop-up
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "4");
}

TEST_F(WindowFixture, PickingTheSameKeypadChangesNothing) {
    Start(kCompact);
    Click("7");
    view.calls.clear();
    window.OnPointerPress(PointerButton::Middle, {5, 240});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowKeypadPopup"}));
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "7");
    EXPECT_FALSE(window.Relay().KeypadSwitched());
}

TEST_F(WindowFixture, SwitchingKeypadsRebuildsClearsAndReshapesInOrder) {
    Start(kCompact);
    EXPECT_EQ(host.keys.sent.size(), 2u);  // Enter at start in the compact keypad
    Click("7");
    view.calls.clear();
    const Rect before = view.windowRect;
    view.popupChoice = kFull;
    window.OnPointerPress(PointerButton::Secondary, {5, 240});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowKeypadPopup", "ShowLines", "LayoutDisplayControls",
                                                    "LoadFaceResources", "SizeKeyImageBuffer", "ApplyFaceShape"}));
    EXPECT_EQ(window.CalcType(), kFull);
    EXPECT_EQ(window.Engine().KeyCount(), 28);
    EXPECT_EQ(view.faceShape, (Size{173, 211}));
    EXPECT_EQ(view.windowRect.left, before.left);
    EXPECT_EQ(view.windowRect.top, before.top);
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "0");
    // Back to the compact keypad: its clear presses Enter no more.
    view.popupChoice = kCompact;
    window.OnPointerPress(PointerButton::Secondary, {5, 205});
    Click("C");
    EXPECT_EQ(host.keys.sent.size(), 2u);
}

TEST_F(WindowFixture, KeyboardIndicesBeyondTheKeypadAreIgnored) {
    Start(kCompact);
    Click("9");
    const auto type = [this](VirtualKey key, Modifiers held = {}) {
        window.OnKey(KeyEvent::Down(key, held));
        window.OnKey(KeyEvent::Up(key, held));
    };
    type(VirtualKey::Escape);                   // CE exists only in the full keypad
    type(VirtualKey::Digit5, Modifier::Shift);  // percent, full keypad only
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "9");
    type(VirtualKey::Back);  // Backspace is the compact keypad's clear
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "0");
    EXPECT_EQ(host.keys.sent.size(), 4u);
}

TEST_F(WindowFixture, TheCloseKeyRunsTheCloseHandlerOnce) {
    Start(kFull);
    Click("close");
    EXPECT_EQ(closes, 1);
}

TEST_F(WindowFixture, FaceResourcesFollowKeypadAndSeparator) {
    window.SetLanguage({});
    LanguageState french;
    SetCurrentLanguage(french, 1036);  // "," face
    window.SetLanguage(french);
    window.SetCalcType(kFull);
    window.BuildKeypad();
    EXPECT_EQ(window.Engine().DecimalSeparator(), u',');
    view.popupChoice = kCompact;
    window.OnPointerPress(PointerButton::Secondary, {5, 205});
    ASSERT_EQ(view.facesLoaded.size(), 2u);
    EXPECT_EQ(view.facesLoaded[0], (FaceResources{10010, 102}));
    EXPECT_EQ(view.facesLoaded[1], (FaceResources{10012, 101}));
}

TEST_F(WindowFixture, FontsAreScaled) {
    window.SetFontScale(0.8f);
    Start(kFull);
    view.popupChoice = kCompact;
    window.OnPointerPress(PointerButton::Secondary, {5, 205});
    EXPECT_FLOAT_EQ(view.inputFontPoints, 18 * 0.8f);
    EXPECT_FLOAT_EQ(view.outputFontPoints, 10 * 0.8f);
}

TEST_F(WindowFixture, TheSendToPageIconsStayHiddenAndParkBesideTheCompactDisplay) {
    Start(kCompact);
    EXPECT_FALSE(window.AddToPage(0).visible);
    EXPECT_EQ(window.AddToPage(1).position, (Point{184, 49}));
}

TEST_F(WindowFixture, PlacementIsInTwips) {
    Start(kFull);
    window.SetTwipsPerPixel(12, 15);
    view.windowRect = {100, 50, 273, 261};
    EXPECT_EQ(window.Bounds(), Rect::OfSize(1200, 750, 2076, 3165));
    window.Move(1206, 757);  // 100.5 and 50.47 pixels: halves go to the even neighbour
    EXPECT_EQ(view.windowRect.left, 100);
    EXPECT_EQ(view.windowRect.top, 50);
}

// A finger's points reach the window through the pointer's entry points.
class TouchWindow : public WindowFixture {
protected:
    void Start(KeypadType calcType) {
        WindowFixture::Start(calcType);
        window.SetPointerSettings({.dragDistance = 4, .holdMilliseconds = 650});
    }
    // A point on the face and on the screen, the window at its place in the fake view.
    TouchPoint Finger(int32_t id, Point face, bool lifted = false) const {
        return {id, face, {view.windowRect.left + face.x, view.windowRect.top + face.y}, lifted};
    }
    void Touch(std::initializer_list<TouchPoint> points) { window.OnTouchPoints(std::vector<TouchPoint>(points)); }
    void Tap(const char* name) {
        Touch({Finger(1, CentreOf(name))});
        Touch({Finger(1, CentreOf(name), true)});
    }
};

TEST_F(TouchWindow, ATapPressesTheKeyOnceWithThePressedLook) {
    Start(kFull);
    Tap("7");
    Tap("+");
    Tap("7");
    Tap("=");
    EXPECT_EQ(Utf8(view.number), "14");
    EXPECT_EQ(view.Count("CopyWithinWindow"), 4);
    EXPECT_EQ(view.Count("CopyBufferToWindow"), 4);
    EXPECT_EQ(view.holdTimers, (std::vector<int32_t>{650, 650, 650, 650}));
    EXPECT_TRUE(view.popupRequests.empty());
}

TEST_F(TouchWindow, AHoldOpensThePopUpAtThePointAndPressesNoKey) {
    Start(kFull);
    Tap("9");
    view.popupChoice = kCompact;
    const TouchPoint held = Finger(1, CentreOf("5"));
    Touch({held});
    EXPECT_EQ(view.Count("CopyWithinWindow"), 2);  // the pressed look while the hold runs
    window.OnHoldTime();
    ASSERT_EQ(view.popupRequests.size(), 1u);
    EXPECT_EQ(view.popupRequests[0].at, std::optional<Point>(held.screen));
    EXPECT_EQ(view.Count("CopyBufferToWindow"), 2);  // cleared as the pop-up opens
    EXPECT_EQ(window.CalcType(), kCompact);
    Touch({Finger(1, CentreOf("5"), true)});
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "0");  // the switch cleared; no 5 after it
}

TEST_F(TouchWindow, AHoldOnTheNumberLineAndAHoldTimeAfterTheLiftDoNothing) {
    Start(kFull);
    const FaceGeometry face = window.Face();
    Touch({Finger(1, {face.input.left + 3, face.input.top + 3})});
    window.OnHoldTime();
    Touch({Finger(1, {face.input.left + 3, face.input.top + 3}, true)});
    Tap("4");
    window.OnHoldTime();
    EXPECT_TRUE(view.popupRequests.empty());
    EXPECT_EQ(Utf8(view.number), "4");
}

TEST_F(TouchWindow, ADragOffTheKeysMovesTheWindowByThePointsOwnScreenPositions) {
    Start(kCompact);
    const Rect start = view.windowRect;
    const TouchPoint down{1, {52, 120}, {700, 400}};
    Touch({down});
    Touch({{1, {54, 121}, {702, 401}}});  // within the drag distance: the window stays
    EXPECT_EQ(view.windowRect, start);
    Touch({{1, {90, 150}, {740, 430}}});
    EXPECT_EQ((Point{view.windowRect.left, view.windowRect.top}), (Point{start.left + 40, start.top + 30}));
    Touch({{1, {60, 130}, {640, 300}, true}});
    EXPECT_EQ((Point{view.windowRect.left, view.windowRect.top}), (Point{start.left - 60, start.top - 100}));
    window.OnHoldTime();
    EXPECT_EQ(view.Count("BeginWindowMove"), 0);
    EXPECT_TRUE(view.popupRequests.empty());
    EXPECT_FALSE(view.captured);
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "0");
}

TEST_F(TouchWindow, TwoFingersOnTwoKeysPressNeitherAndAPalmPressesNothing) {
    Start(kFull);
    Touch({Finger(1, CentreOf("7"))});
    Touch({Finger(2, CentreOf("8"))});
    Touch({Finger(1, CentreOf("7"), true), Finger(2, CentreOf("8"), true)});
    Touch({Finger(3, CentreOf("1")), Finger(4, CentreOf("2")), Finger(5, CentreOf("3"))});
    Touch({Finger(3, CentreOf("1"), true)});
    Touch({Finger(4, CentreOf("2"), true), Finger(5, CentreOf("3"), true)});
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "0");
    EXPECT_EQ(view.Count("CopyWithinWindow"), 1);  // the first finger's press, called off
    EXPECT_EQ(view.Count("CopyBufferToWindow"), 1);
    EXPECT_FALSE(view.captured);
}

TEST_F(TouchWindow, APinchAndTheSystemsZoomStepTheFaceSizeFromTheTopLeftCorner) {
    Start(kFull);
    Tap("6");
    const Rect start = view.windowRect;
    Touch({{1, {20, 120}, {500, 500}}, {2, {120, 120}, {600, 500}}});
    Touch({{2, {160, 120}, {640, 500}}});
    EXPECT_EQ(window.FaceSize(), 150);
    Touch({{2, {216, 120}, {696, 500}}});
    EXPECT_EQ(window.FaceSize(), 200);
    EXPECT_EQ(view.windowRect.left, start.left);
    EXPECT_EQ(view.windowRect.top, start.top);
    Touch({{1, {20, 120}, {500, 500}, true}, {2, {216, 120}, {696, 500}, true}});
    window.OnZoomGesture(true, 300);
    window.OnZoomGesture(false, 214);
    EXPECT_EQ(window.FaceSize(), 150);
    window.OnZoomGesture(false, 150);
    EXPECT_EQ(window.FaceSize(), 100);
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "6");
}

TEST_F(TouchWindow, TheExpressionLineGivesATouchToTheMouseAndOnlyKeysShowThePressedLook) {
    Start(kFull);
    const FaceGeometry face = window.Face();
    struct Place {
        const char* name;
        Point point;
        bool dragsText, pressedLook;
    };
    const Place places[] = {
        {"expression line", {face.output.left + 2, face.output.top + 2}, true, false},
        {"number line", {face.input.left + 2, face.input.top + 2}, false, false},
        {"key", CentreOf("5"), false, true},
        {"off the keys", {80, 58}, false, false},
    };
    for (const Place& place : places) {
        EXPECT_EQ(window.TouchDragsText(place.point), place.dragsText) << place.name;
        EXPECT_EQ(window.ShowsPressedLookAt(place.point), place.pressedLook) << place.name;
    }
}

}  // namespace
}  // namespace zorva
