// The rules of a pointer's gestures on the face, for the mouse, a finger and a pen alike: when a
// press held down becomes a move (past the drag distance), how long a touch is held before it
// opens the pop-up, the steps of a pinch and how many points at once make a palm.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Geometry.h"

namespace zorva {

// What the platform says about pointers: the distance (face pixels) a pointer moves with its
// button still down before a drag starts, and how long a touch is held before it counts as a
// press and hold. The shell reads both from the system.
struct PointerSettings {
    int32_t dragDistance = 4;
    int32_t holdMilliseconds = 800;
};

// True once a pointer that went down at `start` and is still down at `now` has moved past the
// drag distance: further than it along either axis.
bool PastDragDistance(Point start, Point now, int32_t dragDistance);

// Points on the face at once that make a palm: it presses nothing.
inline constexpr int kPalmPoints = 3;

// A pinch steps the face size each time the distance between the two fingers has grown by
// this ratio (in percent) since the last step, or shrunk by its inverse.
inline constexpr int32_t kPinchStepPercent = 140;

// The steps of one pinch: begun at the fingers' first distance, then fed each later distance.
class PinchSteps {
public:
    void Begin(int32_t distance);
    // +1 (grow) when the distance has grown by the step ratio since the last step, -1 (shrink)
    // when it has shrunk by it, else 0; the next step counts from the distance of this one.
    int32_t Update(int32_t distance);

private:
    int32_t base_ = 0;  // 0: no pinch begun (or its first distance was 0)
};

// One point of a finger or a pen as the shell sees it: its id (unique while it is down), where
// it is on the face (face pixels) and on the screen (the shell's screen coordinates), and whether
// this is its lift.
struct TouchPoint {
    int32_t id = 0;
    Point face;
    Point screen;
    bool lifted = false;
};

// What a touch means for the window, in the order it happens.
enum class TouchActionKind {
    Press,    // a single point went down: a press of the primary button at `face`
    Drag,     // that point moved past the drag distance (and on): it is at `screen` now
    Release,  // that point lifted without a hold: the release of the press
    Hold,     // that point was held still for the hold time: the press is called off, and it
              // becomes a secondary press at `face` (the pop-up, at `screen`)
    Cancel,   // more points came down: the press is called off, nothing is carried out
    Pinch,    // two points moved apart (`step` +1) or together (-1) by a pinch step
};

struct TouchAction {
    TouchActionKind kind;
    Point face;
    Point screen;
    int32_t step = 0;
    friend bool operator==(const TouchAction&, const TouchAction&) = default;
};

// The points of a finger or a pen from first down to last lift: a single point taps, holds or
// drags; a second point calls the first off and pinches; a palm (kPalmPoints or more at once)
// does nothing at all until every point has lifted.
class TouchTracker {
public:
    // Reads the settings as they are at each event (the window's, which the shell sets once it
    // knows the platform's).
    explicit TouchTracker(const PointerSettings& settings) : settings_(settings) {}

    // One event's points: those that went down, moved, stayed or lifted. Points not named keep
    // their place.
    std::vector<TouchAction> OnPoints(std::span<const TouchPoint> points);
    // The hold time has passed since the last single press (the shell's timer, started on a
    // Press): a Hold while that point is still down and has not moved past the drag distance.
    std::optional<TouchAction> OnHoldTime();
    // The platform took the points away (a system gesture): everything is called off.
    std::vector<TouchAction> OnCancel();

private:
    enum class Mode { Idle, Single, Dragging, Held, Pinching, Done };
    struct Down {
        int32_t id;
        Point face;
        Point screen;
    };
    Down* Find(int32_t id);
    int32_t PinchDistance() const;

    const PointerSettings& settings_;
    Mode mode_ = Mode::Idle;
    std::vector<Down> down_;
    Down first_{};  // the single point where it went down
    PinchSteps pinch_;
};

}  // namespace zorva
