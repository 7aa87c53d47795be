// The rules of a pointer's gestures on the face.
#include "window/Gestures.h"

#include <cstdlib>

namespace zorva {

bool PastDragDistance(Point start, Point now, int32_t dragDistance) {
    return std::abs(now.x - start.x) > dragDistance || std::abs(now.y - start.y) > dragDistance;
}

void PinchSteps::Begin(int32_t distance) {
    base_ = distance > 0 ? distance : 0;
}

int32_t PinchSteps::Update(int32_t distance) {
    if (base_ <= 0) {
        Begin(distance);
        return 0;
    }
    // Distances are compared as whole numbers: distance / base against the step ratio.
    const int64_t scaled = int64_t{distance} * 100;
    if (scaled >= int64_t{base_} * kPinchStepPercent) {
        base_ = distance;
        return 1;
    }
    if (scaled * kPinchStepPercent <= int64_t{base_} * 100 * 100) {
        base_ = distance;
        return -1;
    }
    return 0;
}

}  // namespace zorva
