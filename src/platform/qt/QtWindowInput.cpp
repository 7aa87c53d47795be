// The calculator's Qt window: mouse, touch and pen input, and the window following the pointer.
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cmath>
#include <optional>

#include "QtCalculatorWindow.h"
#include "X11Pointer.h"

namespace zorva::qt {
namespace {

struct ButtonRow {
    Qt::MouseButton qtButton;
    PointerButton button;
};
constexpr ButtonRow kButtons[] = {
    {Qt::LeftButton, PointerButton::Primary},
    {Qt::RightButton, PointerButton::Secondary},
    {Qt::MiddleButton, PointerButton::Middle},
};

// The point id a pen's tip has among a finger's points.
constexpr int32_t kPenPointId = -1;

std::optional<PointerButton> ButtonOf(Qt::MouseButton qtButton) {
    for (const ButtonRow& row : kButtons) {
        if (row.qtButton == qtButton) return row.button;
    }
    return std::nullopt;
}

Point FacePoint(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

Point QtCalculatorWindow::DevicePoint(const QMouseEvent& event) const {
    if (Ratio() == 1.0) return FacePoint(event);
    return DevicePoint(event.position());
}

// The device pixel under a point given in logical pixels.
Point QtCalculatorWindow::DevicePoint(QPointF logical) const {
    const QPointF p = logical * Ratio();
    return {static_cast<int32_t>(std::floor(p.x())), static_cast<int32_t>(std::floor(p.y()))};
}

void QtCalculatorWindow::wheelEvent(QWheelEvent* event) {
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (!logic_.OnPointerWheel(event->angleDelta().y(), ctrl)) event->ignore();
}

void QtCalculatorWindow::mousePressEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!button) return;
    logic_.OnPointerPress(*button, DevicePoint(*event));
}

void QtCalculatorWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!button) return;
    logic_.OnPointerDoubleClick(*button, DevicePoint(*event));
}

void QtCalculatorWindow::mouseReleaseEvent(QMouseEvent* event) {
    // The release that ends a move of the window belongs to no press of the logic's.
    if (grabbed_ && event->buttons() == Qt::NoButton) {
        FollowPointer(event->globalPosition());
        grabbed_.reset();
        logic_.OnWindowMoveEnded();
        return;
    }
    const auto button = ButtonOf(event->button());
    if (!button) return;
    logic_.OnPointerRelease(*button, DevicePoint(*event));
}

void QtCalculatorWindow::mouseMoveEvent(QMouseEvent* event) {
    // Only moves with a button down reach here (the window does not track the pointer).
    if (grabbed_) {
        FollowPointer(event->globalPosition());
        return;
    }
    if (event->buttons() == Qt::NoButton) return;
    logic_.OnPointerMove(DevicePoint(*event));
}

bool QtCalculatorWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: return OnTouch(*static_cast<QTouchEvent*>(event));
        case QEvent::WindowDeactivate:
            // Keys held now are released in another window.
            keyReader_.Forget();
            logic_.OnFocusLost();
            return QWidget::event(event);
        default: return QWidget::event(event);
    }
}

bool QtCalculatorWindow::OnTouch(QTouchEvent& event) {
    CalculatorWindow& window = logic_;
    if (event.type() == QEvent::TouchCancel) {
        holdTimer_.stop();
        window.OnTouchCancel();
        return true;
    }
    // A new touch: no point is down before it. One whose lift went elsewhere (to the pop-up a
    // hold opened) is dropped.
    if (event.type() == QEvent::TouchBegin) window.OnTouchCancel();
    std::vector<TouchPoint> points;
    for (const QEventPoint& point : event.points()) {
        const QPoint screen = point.globalPosition().toPoint();
        points.push_back({point.id(),
                          DevicePoint(point.position()),
                          {screen.x(), screen.y()},
                          point.state() == QEventPoint::State::Released});
    }
    // A first finger on the expression line drags its text out as a mouse would: Qt then makes
    // mouse events of this touch.
    if (event.type() == QEvent::TouchBegin && points.size() == 1 && window.TouchDragsText(points[0].face)) {
        event.ignore();
        return false;
    }
    event.accept();
    window.OnTouchPoints(points);
    return true;
}

void QtCalculatorWindow::tabletEvent(QTabletEvent* event) {
    // A pen's tip is a finger (tap, hold, drag); its barrel button is the right button.
    const bool tip = event->button() == Qt::LeftButton;
    if (penAsMouse_) {
        // On the expression line the pen goes Qt's mouse way until it lifts.
        if (event->type() == QEvent::TabletRelease && tip) penAsMouse_ = false;
        event->ignore();
        return;
    }
    CalculatorWindow& window = logic_;
    const Point face = DevicePoint(event->position());
    const QPoint global = event->globalPosition().toPoint();
    const TouchPoint pen{kPenPointId, face, {global.x(), global.y()}, event->type() == QEvent::TabletRelease};
    event->accept();
    switch (event->type()) {
        case QEvent::TabletPress:
            if (tip && window.TouchDragsText(face)) {
                penAsMouse_ = true;
                event->ignore();
            } else if (tip) {
                // The pen was up: a press left of an earlier touch (lifted over the pop-up) goes.
                window.OnTouchCancel();
                window.OnTouchPoints({&pen, 1});
            } else if (const auto button = ButtonOf(event->button())) {
                window.OnPointerPress(*button, face, pen.screen);
            }
            break;
        case QEvent::TabletMove:
            if (event->buttons().testFlag(Qt::LeftButton)) window.OnTouchPoints({&pen, 1});
            break;
        case QEvent::TabletRelease:
            if (tip) window.OnTouchPoints({&pen, 1});
            break;
        default: break;
    }
}

// The press's own grab already brings its release here, wherever the pointer is then.
void QtCalculatorWindow::CapturePointer() {}

void QtCalculatorWindow::ReleasePointer() {}

void QtCalculatorWindow::BeginWindowMove(Point grabbed) {
    // The window follows the pointer's own positions, the pressed point under it, until the
    // button comes up: the window manager's move mode is never entered, so no press can leave
    // the window in it.
    grabbed_ = QPointF(grabbed.x / Ratio(), grabbed.y / Ratio());
    FollowPointer(QCursor::pos());
}

bool QtCalculatorWindow::PrimaryButtonDown() {
    return X11PrimaryButtonDown().value_or(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
}

void QtCalculatorWindow::FollowPointer(QPointF global) {
    if (grabbed_) move((global - *grabbed_).toPoint());
}

void QtCalculatorWindow::StartHoldTimer(int32_t milliseconds) {
    holdTimer_.start(milliseconds);
}

}  // namespace zorva::qt
