// The rules of a pointer's gestures on the face, for the mouse, a finger and a pen alike: when a
// press held down becomes a move (past the drag distance), how long a touch is held before it
// opens the pop-up, the steps of a pinch and how many points at once make a palm.
#pragma once

#include <cstdint>

#include "engine/Geometry.h"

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

}  // namespace zorva
