// The pointer's gestures: the drag distance, the pinch steps and what a finger's or a pen's
// points mean (tap, hold, drag, second finger, palm, pinch).
#include <gtest/gtest.h>

#include <sstream>

#include "window/Gestures.h"

namespace zorva {
namespace {

// A pointer position, and whether it should count as past a drag distance of 4 from the start at
// {100, 100}.
struct DistanceCase {
    Point now;
    bool past;
};

class DragDistance : public testing::TestWithParam<DistanceCase> {};

// Passing needs more than the distance on either axis: {104, 96} is exactly 4 away on both axes
// and stays a press, while {95, 104} is 5 away on x alone and passes.
TEST_P(DragDistance, IsPassedOnlyFurtherThanItAlongAnAxis) {
    EXPECT_EQ(PastDragDistance({100, 100}, GetParam().now, 4), GetParam().past);
}

INSTANTIATE_TEST_SUITE_P(FromOneHundredOneHundred, DragDistance,
                         testing::Values(DistanceCase{{100, 100}, false},
                                         DistanceCase{{104, 96}, false},  // at the distance on both axes
                                         DistanceCase{{105, 100}, true}, DistanceCase{{100, 95}, true},
                                         DistanceCase{{96, 104}, false}, DistanceCase{{95, 104}, true}));

// Steps come from ratios against the distance at the last step, not at the start. 140 from 100 and
// 196 from 140 each give +1, and 190 from 140 gives none. Then 140 from 196, 100 from 140 and 71
// from 100 each give -1.
TEST(PinchSteps, StepOncePerRatioFromTheLastStepEitherWay) {
    PinchSteps pinch;
    pinch.Begin(100);
    // Below the ratio nothing; at it one step, and the next counts from there.
    const std::pair<int32_t, int32_t> steps[] = {{130, 0},  {140, 1},  {190, 0}, {196, 1}, {150, 0},
                                                 {140, -1}, {100, -1}, {80, 0},  {71, -1}};
    for (const auto& [distance, step] : steps) EXPECT_EQ(pinch.Update(distance), step) << distance;
}

// Begin(0) leaves no base to compare against, so 50 becomes the base with no step, and 70, which
// is 1.4 times 50, steps once.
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
    // Only one of the two is used: a null `special` means the points are fed to the tracker,
    // otherwise the event is named by `special` alone.
    std::vector<TouchPoint> points;
    const char* special = nullptr;
};

// A touching point whose second position is the first shifted by 1000 and 500, so the two
// positions never coincide; Lift below builds the same point marked as lifted.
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

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the kinds' names with single spaces, adding +1 or -1 after each Pinch by the sign of its
// step. kNames is indexed by the kind's value, so its order must follow TouchActionKind. No
// actions give an empty string.
std::string Describe(const std::vector<TouchAction>& actions) {
    static constexpr const char* kNames[] = {"Press", "Drag", "Release", "Hold", "Cancel", "Pinch"};
    std::ostringstream out;
    for (const TouchAction& action : actions) {
        // A space is written only once something precedes it, so the string never starts with a
        // space.
        if (out.tellp() > 0) out << ' ';
        out << kNames[static_cast<int>(action.kind)];
        if (action.kind == TouchActionKind::Pinch) out << (action.step > 0 ? "+1" : "-1");
    }
    return out.str();
}

class TouchMeaning : public testing::TestWithParam<TouchCase> {};

// Each event feeds the tracker in turn: points go to OnPoints, "hold" goes to OnHoldTime, which
// may return no action, and any other special goes to OnCancel. Every action returned is appended,
// so the whole script is checked as one string.
TEST_P(TouchMeaning, GivesTheActions) {
    // The same drag distance of 4 as above; the hold time is reached only through the scripted
    // "hold" event, not by waiting.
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

// The generator at the end turns each case's name into the test's name, so names must stay unique
// and use only letters, digits and underscores.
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

}  // namespace
}  // namespace zorva
