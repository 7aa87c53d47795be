// Monitors from QGuiApplication::screens().
#include "QtMonitorSource.h"

#include <QCursor>
#include <QGuiApplication>

namespace zorva::qt {
namespace {

// Qt lists the primary screen first, as Windows enumerates the primary monitor first.
QList<QScreen*> ScreensPrimaryFirst() {
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    // removeOne is true only when the primary is in the list, so a primary missing from it is
    // never added.
    if (primary != nullptr && screens.removeOne(primary)) screens.prepend(primary);
    return screens;
}

constexpr double kDefaultDotsPerInch = 96.0;

}  // namespace

// Counts the screens now, which can differ from the table of the last enumeration.
int32_t QtMonitorSource::MonitorCount() {
    return static_cast<int32_t>(QGuiApplication::screens().size());
}

std::vector<std::intptr_t> QtMonitorSource::EnumerateMonitors() {
    // Each call rebuilds the table, so handles from an earlier enumeration now point into the new
    // order. Each handle is the screen's index: with two screens and the primary listed second by
    // Qt, handle 0 is the primary and handle 1 is the other.
    screens_.clear();
    std::vector<std::intptr_t> handles;
    for (QScreen* screen : ScreensPrimaryFirst()) {
        handles.push_back(static_cast<std::intptr_t>(screens_.size()));
        screens_.append(screen);
    }
    return handles;
}

std::optional<Rect> QtMonitorSource::MonitorRect(std::intptr_t monitor) {
    // A QPointer turns null once its screen is gone, so the handle of an unplugged screen gives
    // nothing.
    if (monitor < 0 || monitor >= screens_.size() || screens_[monitor].isNull()) return std::nullopt;
    const QRect g = screens_[monitor]->geometry();
    // Right and bottom lie just past the screen: a 1920-wide screen at 0 gives right 1920.
    return Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

Size QtMonitorSource::VirtualScreenSize() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return {};
    // The virtual geometry spans the primary and its sibling screens.
    const QRect v = primary->virtualGeometry();
    return {v.width(), v.height()};
}

double QtMonitorSource::DotsPerInchX() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->logicalDotsPerInchX() : kDefaultDotsPerInch;
}

double QtMonitorSource::DotsPerInchY() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->logicalDotsPerInchY() : kDefaultDotsPerInch;
}

Size QtMonitorSource::PrimaryScreenSize() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return {};
    return {primary->geometry().width(), primary->geometry().height()};
}

Point QtMonitorSource::PointerPosition() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

}  // namespace zorva::qt
