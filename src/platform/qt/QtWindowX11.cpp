// The calculator's Qt window on X11: its shape cut in device pixels, and its map until the
// window manager has put it on the screen.
#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "QtCalculatorWindow.h"
#include "X11Map.h"
#include "X11Shape.h"
#include "window/RoundRegion.h"

namespace zorva::qt {
namespace {

// A window not on the screen this long after the show is mapped again, then after twice as
// long, up to the longest wait.
constexpr int kShowAgainFirstMilliseconds = 250;
constexpr int kShowAgainLongestMilliseconds = 4000;

}  // namespace

void QtCalculatorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A change of window flags makes a new native window, made as the window shows: the
    // device-pixel shape is cut again once it exists.
    if (deviceShape_.empty()) return;
    QTimer::singleShot(0, this, [this] {
        if (!deviceShape_.empty()) ShapeAtDevicePixels(std::vector<RegionSpan>(deviceShape_));
    });
}

void QtCalculatorWindow::ApplyFaceShape(const FaceGeometry& face) {
    const std::vector<RegionSpan> rows = RoundRectRegionRows(face.window, face.cornerEllipse);
    expressionLine_->setGeometry(Logical(face.output));
    setFixedSize(static_cast<int>(std::ceil(face.window.width / Ratio())),
                 static_cast<int>(std::ceil(face.window.height / Ratio())));
    deviceShape_.clear();
    if (Ratio() == 1.0 || !ShapeAtDevicePixels(rows)) {
        QList<QRect> rects;
        for (const RegionSpan& row : rows) {
            if (row.right > row.left) rects.append(Logical({row.left, row.y, row.right, row.y + 1}));
        }
        QRegion region;
        region.setRects(rects.constData(), static_cast<int>(rects.size()));
        setMask(region);
    }
    update();
}

bool QtCalculatorWindow::ShapeAtDevicePixels(const std::vector<RegionSpan>& rows) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) return false;
    if (!mask().isEmpty()) clearMask();
    deviceShape_ = rows;
    // Before the native window exists the shape waits for the window to show.
    const QWindow* window = windowHandle();
    if (window == nullptr || window->handle() == nullptr) return true;
    return SetX11WindowShape(x11->display(), static_cast<unsigned long>(window->winId()), rows);
}

void QtCalculatorWindow::Show() {
    // The window is mapped first and its controls shown after: showing a control starts Qt's
    // accessibility bridge, as their first texts would (see ShowLines). They are all shown
    // before anything is drawn.
    show();
    for (QWidget* control : Controls()) control->show();
    showAgainTimer_.start(kShowAgainFirstMilliseconds);
    shown_ = true;
    if (pendingLines_) SetLines(pendingLines_->first, pendingLines_->second);
    pendingLines_.reset();
}

// A window manager started at the same moment as the program can miss the window's map request
// and leave it unmapped for good; the one copy's lock then keeps every later start from showing
// one. Until the window is first exposed X is asked to map it again, the window manager getting
// a new request each time; once it has been on the screen, never again.
void QtCalculatorWindow::ShowAgainUntilExposed() {
    const QWindow* window = windowHandle();
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (window == nullptr || window->isExposed() || x11 == nullptr || x11->display() == nullptr) {
        showAgainTimer_.stop();
        return;
    }
    RequestX11Map(x11->display(), static_cast<unsigned long>(window->winId()));
    showAgainTimer_.start(std::min(showAgainTimer_.interval() * 2, kShowAgainLongestMilliseconds));
}

}  // namespace zorva::qt
