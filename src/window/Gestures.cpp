// The rules of a pointer's gestures on the face.
#include "window/Gestures.h"

#include <algorithm>
#include <cmath>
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

TouchTracker::Down* TouchTracker::Find(int32_t id) {
    const auto it = std::ranges::find(down_, id, &Down::id);
    return it == down_.end() ? nullptr : &*it;
}

int32_t TouchTracker::PinchDistance() const {
    if (down_.size() < 2) return 0;
    const double dx = down_[1].screen.x - down_[0].screen.x;
    const double dy = down_[1].screen.y - down_[0].screen.y;
    return static_cast<int32_t>(std::lround(std::hypot(dx, dy)));
}

std::vector<TouchAction> TouchTracker::OnPoints(std::span<const TouchPoint> points) {
    std::vector<TouchAction> actions;
    // Where the points are now; their lifts are taken after the moves they carry.
    for (const TouchPoint& point : points) {
        if (Down* known = Find(point.id)) {
            known->face = point.face;
            known->screen = point.screen;
        } else if (!point.lifted) {
            down_.push_back({point.id, point.face, point.screen});
        }
    }
    const bool single = mode_ == Mode::Single || mode_ == Mode::Dragging;
    const std::size_t count = down_.size();
    if (count >= static_cast<std::size_t>(kPalmPoints)) {
        // A palm: the press is called off and nothing more happens until every point has lifted.
        if (single) actions.push_back({TouchActionKind::Cancel, first_.face, first_.screen});
        mode_ = Mode::Done;
    } else if (count == 2) {
        // A second point calls the first one's press off (two fingers on two keys press
        // neither) and the two pinch.
        if (single) actions.push_back({TouchActionKind::Cancel, first_.face, first_.screen});
        if (single || mode_ == Mode::Idle) {
            mode_ = Mode::Pinching;
            pinch_.Begin(PinchDistance());
        } else if (mode_ == Mode::Pinching) {
            if (const int32_t step = pinch_.Update(PinchDistance()); step != 0) {
                actions.push_back({TouchActionKind::Pinch, down_[0].face, down_[0].screen, step});
            }
        }
    } else if (count == 1) {
        if (mode_ == Mode::Idle) {
            first_ = down_[0];
            mode_ = Mode::Single;
            actions.push_back({TouchActionKind::Press, first_.face, first_.screen});
        }
        if (mode_ == Mode::Single && PastDragDistance(first_.face, down_[0].face, settings_.dragDistance)) {
            mode_ = Mode::Dragging;
        }
        if (mode_ == Mode::Dragging)
            actions.push_back({TouchActionKind::Drag, down_[0].face, down_[0].screen});
    }

    for (const TouchPoint& point : points) {
        if (!point.lifted || Find(point.id) == nullptr) continue;
        std::erase_if(down_, [&](const Down& d) { return d.id == point.id; });
        if (mode_ == Mode::Single || mode_ == Mode::Dragging) {
            actions.push_back({TouchActionKind::Release, point.face, point.screen});
        }
        // A lift ends a pinch; the points left do nothing until they have lifted too.
        if (mode_ != Mode::Idle) mode_ = Mode::Done;
    }
    if (down_.empty()) mode_ = Mode::Idle;
    return actions;
}

std::optional<TouchAction> TouchTracker::OnHoldTime() {
    if (mode_ != Mode::Single || down_.size() != 1) return std::nullopt;
    mode_ = Mode::Held;
    return TouchAction{TouchActionKind::Hold, down_[0].face, down_[0].screen};
}

std::vector<TouchAction> TouchTracker::OnCancel() {
    std::vector<TouchAction> actions;
    if (mode_ == Mode::Single || mode_ == Mode::Dragging) {
        actions.push_back({TouchActionKind::Cancel, first_.face, first_.screen});
    }
    down_.clear();
    mode_ = Mode::Idle;
    return actions;
}

}  // namespace zorva
