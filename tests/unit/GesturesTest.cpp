// The pointer's gestures: the drag distance, the pinch steps, what a finger's or a pen's points
// mean (tap, hold, drag, second finger, palm, pinch), and what they do to the window through the
// pointer's own entry points.
#include <gtest/gtest.h>

#include <sstream>

#include "FakeView.h"
#include "TestSupport.h"
#include "engine/KeyNames.h"
#include "window/CalculatorWindow.h"
#include "window/Gestures.h"

namespace zorva {
namespace {

using test::FakeKeystrokeLibrary;
using test::FakeView;
using test::Utf8;

struct DistanceCase {
    Point now;
    bool past;
};

class DragDistance : public testing::TestWithParam<DistanceCase> {};

TEST_P(DragDistance, IsPassedOnlyFurtherThanItAlongAnAxis) {
    EXPECT_EQ(PastDragDistance({100, 100}, GetParam().now, 4), GetParam().past);
}

INSTANTIATE_TEST_SUITE_P(FromOneHundredOneHundred, DragDistance,
                         testing::Values(DistanceCase{{100, 100}, false},
                                         DistanceCase{{104, 96}, false},  // at the distance on both axes
                                         DistanceCase{{105, 100}, true}, DistanceCase{{100, 95}, true},
                                         DistanceCase{{96, 104}, false}, DistanceCase{{95, 104}, true}));

TEST(PinchSteps, StepOncePerRatioFromTheLastStepEitherWay) {
    PinchSteps pinch;
    pinch.Begin(100);
    // Below the ratio nothing; at it one step, and the next counts from there.
    const std::pair<int32_t, int32_t> steps[] = {{130, 0},  {140, 1},  {190, 0}, {196, 1}, {150, 0},
                                                 {140, -1}, {100, -1}, {80, 0},  {71, -1}};
    for (const auto& [distance, step] : steps) EXPECT_EQ(pinch.Update(distance), step) << distance;
}

TEST(PinchSteps, AZeroDistanceBeginsAgainAtTheNextOne) {
    PinchSteps pinch;
    pinch.Begin(0);
    EXPECT_EQ(pinch.Update(50), 0);
    EXPECT_EQ(pinch.Update(70), 1);
}

// ---- what points mean ----

// One event of a touch script: points (id, x, y, lifted), or the hold time running out ("hold"),
// or the platform calling the points off ("cancel").
struct ScriptEvent {
    std::vector<TouchPoint> points;
    const char* special = nullptr;
};

TouchPoint At(int32_t id, int32_t x, int32_t y) {
    return {id, {x, y}, {x + 1000, y + 500}, false};
}
TouchPoint Lift(int32_t id, int32_t x, int32_t y) {
    return {id, {x, y}, {x + 1000, y + 500}, true};
}
const ScriptEvent kHoldTime{{}, "hold"};
const ScriptEvent kCancel{{}, "cancel"};

struct TouchCase {
    const char* name;
    std::vector<ScriptEvent> script;
    const char* actions;  // the actions, in order: "Press Drag Release", "Pinch+1"
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Describe(const std::vector<TouchAction>& actions) {
    static constexpr const char* kNames[] = {"Press", "Drag", "Release", "Hold", "Cancel", "Pinch"};
    std::ostringstream out;
    for (const TouchAction& action : actions) {
        if (out.tellp() > 0) out << ' ';
        out << kNames[static_cast<int>(action.kind)];
        if (action.kind == TouchActionKind::Pinch) out << (action.step > 0 ? "+1" : "-1");
    }
    return out.str();
}

class TouchMeaning : public testing::TestWithParam<TouchCase> {};

TEST_P(TouchMeaning, GivesTheActions) {
    const PointerSettings settings{.dragDistance = 4, .holdMilliseconds = 500};
    TouchTracker tracker(settings);
    std::vector<TouchAction> actions;
    for (const ScriptEvent& event : GetParam().script) {
        std::vector<TouchAction> more;
        if (event.special == nullptr) {
            more = tracker.OnPoints(event.points);
        } else if (std::string_view(event.special) == "hold") {
            if (const auto hold = tracker.OnHoldTime()) more.push_back(*hold);
        } else {
            more = tracker.OnCancel();
        }
        actions.insert(actions.end(), more.begin(), more.end());
    }
    EXPECT_EQ(Describe(actions), GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TouchMeaning,
    testing::Values(
        TouchCase{"Tap", {{{At(1, 50, 50)}}, {{Lift(1, 50, 50)}}}, "Press Release"},
        TouchCase{"WobbleWithinTheDistance",
                  {{{At(1, 50, 50)}}, {{At(1, 54, 46)}}, {{Lift(1, 53, 50)}}},
                  "Press Release"},
        TouchCase{"Drag",
                  {{{At(1, 50, 50)}}, {{At(1, 55, 50)}}, {{At(1, 80, 60)}}, {{Lift(1, 80, 60)}}},
                  "Press Drag Drag Drag Release"},  // the lift's own position moves the window too
        TouchCase{"HeldStill",
                  {{{At(1, 50, 50)}}, {{At(1, 52, 50)}}, kHoldTime, {{Lift(1, 52, 50)}}},
                  "Press Hold"},
        TouchCase{"HoldTimeAfterADrag",
                  {{{At(1, 50, 50)}}, {{At(1, 60, 50)}}, kHoldTime, {{Lift(1, 60, 50)}}},
                  "Press Drag Drag Release"},
        TouchCase{
            "HoldTimeAfterTheLift", {{{At(1, 50, 50)}}, {{Lift(1, 50, 50)}}, kHoldTime}, "Press Release"},
        TouchCase{"TapsOneAfterAnother",
                  {{{At(1, 50, 50)}}, {{Lift(1, 50, 50)}}, {{At(2, 90, 90)}}, {{Lift(2, 90, 90)}}},
                  "Press Release Press Release"},
        TouchCase{
            "SecondFingerOnAnotherKey",
            {{{At(1, 50, 50)}}, {{At(1, 50, 50), At(2, 90, 90)}}, {{Lift(1, 50, 50)}}, {{Lift(2, 90, 90)}}},
            "Press Cancel"},
        TouchCase{
            "TwoFingersAtOnce", {{{At(1, 50, 50), At(2, 90, 90)}}, {{Lift(1, 50, 50), Lift(2, 90, 90)}}}, ""},
        TouchCase{"PalmAtOnce",
                  {{{At(1, 50, 50), At(2, 90, 90), At(3, 70, 120)}},
                   {{At(1, 80, 80)}},
                   kHoldTime,
                   {{Lift(1, 80, 80), Lift(2, 90, 90)}},
                   {{Lift(3, 70, 120)}}},
                  ""},
        TouchCase{"PalmPointByPoint",
                  {{{At(1, 50, 50)}},
                   {{At(2, 90, 90)}},
                   {{At(3, 70, 120)}},
                   {{Lift(2, 90, 90), Lift(3, 70, 120)}},
                   {{At(1, 50, 10)}},
                   {{Lift(1, 50, 10)}}},
                  "Press Cancel"},
        TouchCase{"PinchOutAndBack",
                  {{{At(1, 0, 0), At(2, 100, 0)}},
                   {{At(2, 140, 0)}},
                   {{At(2, 196, 0)}},
                   {{At(2, 140, 0)}},
                   {{Lift(1, 0, 0), Lift(2, 140, 0)}}},
                  "Pinch+1 Pinch+1 Pinch-1"},
        TouchCase{"PinchEndsAtTheFirstLift",
                  {{{At(1, 0, 0), At(2, 0, 100)}},
                   {{At(2, 0, 60)}},
                   {{Lift(2, 0, 60)}},
                   {{At(1, 0, 300)}},
                   {{Lift(1, 0, 300)}}},
                  "Pinch-1"},
        TouchCase{"CalledOffByThePlatform",
                  {{{At(1, 50, 50)}}, kCancel, {{At(2, 50, 50)}}, {{Lift(2, 50, 50)}}},
                  "Press Cancel Press Release"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what they do to the window ----

class TouchWindow : public testing::Test {
protected:
    void Start(int32_t calcType) {
        LanguageState language;
        SetCurrentLanguage(language, 2057);
        window.SetLanguage(language);
        window.SetCalcType(calcType);
        window.SetPointerSettings({.dragDistance = 4, .holdMilliseconds = 650});
        window.SizeKeyImageBuffer();
        window.BuildKeypad();
        window.ApplyFaceShape();
        view.calls.clear();
    }
    Point CentreOf(const char* name) const {
        const Rect r = window.Engine().Keys()[KeyIndexByName(window.CalcType(), name)].rect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // A point on the face and on the screen, the window at its place in the fake view.
    TouchPoint Finger(int32_t id, Point face, bool lifted = false) const {
        return {id, face, {view.windowRect.left + face.x, view.windowRect.top + face.y}, lifted};
    }
    void Touch(std::initializer_list<TouchPoint> points) {
        window.OnTouchPoints(std::vector<TouchPoint>(points));
    }
    void Tap(const char* name) {
        Touch({Finger(1, CentreOf(name))});
        Touch({Finger(1, CentreOf(name), true)});
    }

    FakeKeystrokeLibrary keystrokes;
    FakeView view;
    CalculatorWindow window{view, keystrokes, u'.'};
};

TEST_F(TouchWindow, ATapPressesTheKeyOnceWithThePressedLook) {
    Start(1);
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
    Start(1);
    Tap("9");
    view.popupChoice = 2;
    const TouchPoint held = Finger(1, CentreOf("5"));
    Touch({held});
    EXPECT_EQ(view.Count("CopyWithinWindow"), 2);  // the pressed look while the hold runs
    window.OnHoldTime();
    ASSERT_EQ(view.popupRequests.size(), 1u);
    EXPECT_EQ(view.popupRequests[0].at, std::optional<Point>(held.screen));
    EXPECT_EQ(view.Count("CopyBufferToWindow"), 2);  // cleared as the pop-up opens
    EXPECT_EQ(window.CalcType(), 2);
    Touch({Finger(1, CentreOf("5"), true)});
    EXPECT_EQ(Utf8(window.Engine().NumberLine()), "0");  // the switch cleared; no 5 after it
}

TEST_F(TouchWindow, AHoldOnTheNumberLineAndAHoldTimeAfterTheLiftDoNothing) {
    Start(1);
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
    Start(2);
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
    Start(1);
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
    Start(1);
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

TEST_F(TouchWindow, OnlyTheExpressionLineGivesATouchToTheMouse) {
    Start(1);
    const FaceGeometry face = window.Face();
    EXPECT_TRUE(window.TouchDragsText({face.output.left + 2, face.output.top + 2}));
    EXPECT_FALSE(window.TouchDragsText({face.input.left + 2, face.input.top + 2}));
    EXPECT_FALSE(window.TouchDragsText(CentreOf("5")));
}

}  // namespace
}  // namespace zorva
