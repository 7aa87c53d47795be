// The Qt window under a finger and a pen, fed through Qt's window-system interface as a touch
// screen or a tablet would feed it: a tap presses a key once (Qt makes no mouse press of it as
// well), a hold opens the pop-up at the point and a tap there picks, moving cancels the hold, a
// drag off the keys moves the window from the points' own positions, a pinch steps the face
// size, two fingers on two keys and a palm press nothing; a pen's tip does the same, its barrel
// button is the right button.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QPointer>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "QtKeypadPopup.h"
#include "QtStartedCalculator.h"

namespace zorva::qt {
namespace {

// Hold times: short enough for the tests that hold, and out of reach for those that do not, so
// that a slow machine never turns a tap, drag or pinch into a hold.
constexpr int kHoldMilliseconds = 500;
constexpr int kNoHoldMilliseconds = 600'000;
constexpr int kWaitMilliseconds = 5000;

class QtTouch : public QtStartedCalculator {
protected:
    static QPointingDevice* TouchScreen() {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }
    static QPointingDevice* Pen() {
        static QPointingDevice* device = [] {
            auto* pen = new QPointingDevice(
                QStringLiteral("pen"), 4242, QInputDevice::DeviceType::Stylus,
                QPointingDevice::PointerType::Pen,
                QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
            QWindowSystemInterface::registerInputDevice(pen);
            return pen;
        }();
        return device;
    }

    void Start(const char16_t* commandLine, int holdMilliseconds = kNoHoldMilliseconds) {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(holdMilliseconds);
        QGuiApplication::styleHints()->setStartDragDistance(4);
        QtStartedCalculator::Start(commandLine);
        // A pop-up no step of the test waits for would hold the test in its modal loop for
        // good: close it and fail instead.
        auto* guard = new QTimer(&pollers_);
        guard->setInterval(5);
        QObject::connect(guard, &QTimer::timeout, [this] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr || awaitedPopups_ > 0) return;
            ADD_FAILURE() << "a pop-up opened that the test did not ask for";
            popup->hide();
        });
        guard->start();
    }
    ~QtTouch() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
        QCoreApplication::processEvents();
    }

    QTest::QTouchEventWidgetSequence Touch(QWidget* widget = nullptr) {
        return QTest::touchEvent(widget != nullptr ? widget : &View(), TouchScreen());
    }
    void Tap(QPoint p) {
        Touch().press(0, p);
        Touch().release(0, p);
    }
    // A pen event at a point of the window, with the buttons held after it.
    void PenAt(QPoint p, Qt::MouseButtons buttons) {
        QWindowSystemInterface::handleTabletEvent(View().windowHandle(), Pen(), QPointF(p),
                                                  QPointF(View().mapToGlobal(p)), buttons,
                                                  buttons ? 0.5 : 0.0, 0, 0, 0, 0, 0);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // Once the pop-up shows, runs `inPopup` with it (its client point (0, 0) on the screen).
    // The poll ends with the test (it belongs to pollers_).
    void WhenThePopUpShows(std::function<void(QtKeypadPopup&)> inPopup) {
        ++awaitedPopups_;
        auto* poll = new QTimer(&pollers_);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [this, poll, inPopup] {
            auto* popup = qobject_cast<QtKeypadPopup*>(QApplication::activePopupWidget());
            if (popup == nullptr) return;
            poll->stop();
            poll->deleteLater();
            inPopup(*popup);
            // A pop-up closed by a click goes at the next turn of the event loop: until it has
            // gone it is still the awaited one.
            auto* gone = new QTimer(&pollers_);
            gone->setInterval(5);
            QObject::connect(gone, &QTimer::timeout, [this, gone, shown = QPointer<QWidget>(popup)] {
                if (shown != nullptr && shown->isVisible()) return;
                gone->stop();
                gone->deleteLater();
                --awaitedPopups_;
            });
            gone->start();
        });
        poll->start();
    }
    // Polls Qt's events until the condition holds; false when it did not within the wait.
    static bool WaitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, kWaitMilliseconds);
    }
    static QPoint PopupClient(const Rect& box) {
        return {(box.left + box.right) / 2 + QtKeypadPopup::kBorder,
                (box.top + box.bottom) / 2 + QtKeypadPopup::kBorder};
    }

    QObject pollers_;
    int awaitedPopups_ = 0;  // pop-ups a step of the test waits for
};

TEST_F(QtTouch, ATapPressesAKeyOnceAndTwoFingersOnTwoKeysOrAPalmPressNothing) {
    Start(u"1#1500#1500");
    for (const char* key : {"1", "2", "+", "3", "="}) Tap(KeyCentre(key));
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("15"));
    EXPECT_EQ(View().ExpressionLineText(), QStringLiteral("12 + 3 = 15 "));
    Tap(KeyCentre("C"));
    // Two fingers on two keys, one after the other, lifted together.
    Touch().press(0, KeyCentre("7"));
    Touch().stationary(0).press(1, KeyCentre("8"));
    Touch().release(0, KeyCentre("7")).release(1, KeyCentre("8"));
    // A palm: three points at once.
    Touch().press(0, KeyCentre("4")).press(1, KeyCentre("5")).press(2, KeyCentre("6"));
    Touch().release(0, KeyCentre("4")).release(1, KeyCentre("5")).release(2, KeyCentre("6"));
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("0"));
    EXPECT_EQ(View().Surface(),
              QImage(QStringLiteral(":/art/face-full-dot.bmp")).convertToFormat(QImage::Format_RGB32));
}

TEST_F(QtTouch, AHeldFingerOpensThePopUpAtThePointAndATapThereSwitchesTheKeypad) {
    Start(u"1#1500#1500", kHoldMilliseconds);
    Tap(KeyCentre("9"));
    const QPoint held = KeyCentre("5");
    QPoint popupAt;
    WhenThePopUpShows([this, held, &popupAt](QtKeypadPopup& popup) {
        popupAt = popup.pos();
        Touch().release(0, held);  // the finger lifts: nothing is picked
        const QPoint compact = PopupClient(PopupPictures()[1].box);
        Touch(&popup).press(0, compact);
        Touch(&popup).release(0, compact);
    });
    Touch().press(0, held);
    EXPECT_TRUE(WaitFor([this] { return app_->CalcType() == KeypadType::Compact; }));
    const QPoint global = View().mapToGlobal(held);
    EXPECT_EQ(popupAt, QPoint(global.x() - 188 / 2, global.y() - 20));  // centred on the point, 20 above
    EXPECT_EQ(View().size(), QSize(221, 251));
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("0"));
    // The finger lifted over the pop-up; the next taps press keys again.
    Tap(KeyCentre("7"));
    Tap(KeyCentre("2"));
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("72"));
}

TEST_F(QtTouch, ATapOutsideTheHeldPopUpClosesItAndTheHeldKeyIsNotPressed) {
    Start(u"1#1500#1500", kHoldMilliseconds);
    Tap(KeyCentre("9"));
    const QPoint held = KeyCentre("5");
    WhenThePopUpShows([this, held](QtKeypadPopup& popup) {
        Touch().release(0, held);
        const QPoint outside = popup.mapFromGlobal(View().mapToGlobal(KeyCentre("1")));
        Touch(&popup).press(0, outside);
        Touch(&popup).release(0, outside);
    });
    Touch().press(0, held);
    EXPECT_TRUE(WaitFor(
        [this] { return QApplication::activePopupWidget() == nullptr && !View().HoldTimerRunning(); }));
    EXPECT_EQ(app_->CalcType(), KeypadType::Full);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("9"));
    EXPECT_EQ(View().Surface(),
              QImage(QStringLiteral(":/art/face-full-dot.bmp")).convertToFormat(QImage::Format_RGB32));
}

TEST_F(QtTouch, AFingerMovedPastTheDragDistanceCancelsTheHoldAndItsKeyActsAtTheLift) {
    Start(u"1#1500#1500", kHoldMilliseconds);
    const QPoint key = KeyCentre("5");
    bool opened = false;
    WhenThePopUpShows([&opened](QtKeypadPopup& popup) {
        opened = true;
        popup.hide();
    });
    Touch().press(0, key);
    Touch().move(0, key + QPoint(6, 0));
    EXPECT_TRUE(WaitFor([this] { return !View().HoldTimerRunning(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    Touch().release(0, key + QPoint(6, 0));
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("5"));
}

TEST_F(QtTouch, AFingersDragOffTheKeysMovesTheWindowWithTheFinger) {
    Start(u"1#1500#1500");
    const QPoint start = View().pos();
    const QPoint offKeys(80, 58);
    Touch().press(0, offKeys);
    // The window moves under the finger: each point is given in the window as it is then.
    Touch().move(0, offKeys + QPoint(2, 1));
    EXPECT_EQ(View().pos(), start);
    Touch().move(0, offKeys + QPoint(30, 20));
    EXPECT_EQ(View().pos(), start + QPoint(30, 20));
    Touch().move(0, offKeys + QPoint(-10, 5));
    EXPECT_EQ(View().pos(), start + QPoint(20, 25));
    Touch().release(0, offKeys);
    EXPECT_EQ(View().pos(), start + QPoint(20, 25));
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(QtTouch, APinchStepsTheFaceSizeUpAndDownFromTheTopLeftCorner) {
    Start(u"1#1500#1500");
    Tap(KeyCentre("6"));
    const QPoint topLeft = View().pos();
    // Two fingers on the face (as the window is at each step: it grows from its corner).
    Touch().press(0, {40, 120}).press(1, {100, 120});
    Touch().move(0, {40, 120}).move(1, {125, 120});  // 85 / 60: a step up
    EXPECT_EQ(app_->Window().FaceSize(), 150);
    Touch().move(0, {40, 120}).move(1, {160, 120});  // 120 / 85
    EXPECT_EQ(app_->Window().FaceSize(), 200);
    EXPECT_EQ(View().size(), QSize(346, 422));
    Touch().move(0, {40, 120}).move(1, {120, 120});  // 80 / 120: a step down
    EXPECT_EQ(app_->Window().FaceSize(), 150);
    Touch().release(0, {40, 120}).release(1, {120, 120});
    EXPECT_EQ(View().pos(), topLeft);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("6"));
}

TEST_F(QtTouch, APensTipTapsHoldsAndDragsLikeAFingerAndItsBarrelButtonOpensThePopUp) {
    Start(u"1#1500#1500", kHoldMilliseconds);
    PenAt(KeyCentre("3"), Qt::LeftButton);
    PenAt(KeyCentre("3"), Qt::NoButton);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("3"));
    // Dragged off the keys, the window follows the pen.
    const QPoint start = View().pos();
    PenAt({80, 58}, Qt::LeftButton);
    PenAt({110, 78}, Qt::LeftButton);
    EXPECT_EQ(View().pos(), start + QPoint(30, 20));
    PenAt({80, 58}, Qt::NoButton);
    // Held still: the pop-up; a tap outside closes it.
    bool opened = false;
    const auto tapOutside = [this, &opened](QtKeypadPopup& popup) {
        opened = true;
        PenAt(KeyCentre("7"), Qt::NoButton);
        // Above the pop-up, which opens with its top 20 pixels above the pen.
        const QPoint outside = popup.mapFromGlobal(View().mapToGlobal(QPoint(40, 5)));
        QTest::mouseClick(&popup, Qt::LeftButton, {}, outside);
    };
    WhenThePopUpShows(tapOutside);
    PenAt(KeyCentre("7"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&opened] { return opened && QApplication::activePopupWidget() == nullptr; }));
    // The barrel button: the pop-up at once, at the pen.
    opened = false;
    WhenThePopUpShows(tapOutside);
    PenAt(KeyCentre("8"), Qt::RightButton);
    EXPECT_TRUE(WaitFor([&opened] { return opened && QApplication::activePopupWidget() == nullptr; }));
    PenAt(KeyCentre("8"), Qt::NoButton);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("3"));
    // The pen taps keys again.
    PenAt(KeyCentre("1"), Qt::LeftButton);
    PenAt(KeyCentre("1"), Qt::NoButton);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("31"));
    EXPECT_EQ(app_->CalcType(), KeypadType::Full);
    EXPECT_EQ(app_->Window().FaceSize(), 100);
}

}  // namespace
}  // namespace zorva::qt
