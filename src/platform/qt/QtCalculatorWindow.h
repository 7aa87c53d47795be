// The calculator window on Qt Widgets: turns Qt's events into calls on the portable window
// logic and carries out what the logic asks of a real window.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "QtKeyMap.h"
#include "window/CalculatorView.h"
#include "window/CalculatorWindow.h"
#include "window/RoundRegion.h"

class QLabel;
class QTouchEvent;

namespace zorva::qt {

class QtCalculatorWindow final : public QWidget, public CalculatorView {
    Q_OBJECT
public:
    // The window of this logic: its events go there.
    explicit QtCalculatorWindow(CalculatorWindow& logic);

    // For tests: what the two display controls show, read from the controls themselves, and
    // the window's surface (the face with any pressed key drawn on it).
    QString NumberLineText() const;
    QString ExpressionLineText() const;
    const QImage& Surface() const { return surface_; }
    // The window logic (for the accessible face).
    CalculatorWindow& Logic() const { return logic_; }
    // The keypad pop-up while it is open (a child of the face for assistive technology).
    QWidget* OpenPopup() const { return openPopup_; }
    // A rectangle in face pixels on the screen, in logical pixels.
    QRect ScreenRectOfFace(const Rect& face) const;
    // Whether a held finger's or pen's hold time is running.
    bool HoldTimerRunning() const { return holdTimer_.isActive(); }
    // Called after the display controls changed, with the texts read back from them.
    void SetLinesObserver(std::function<void(const QString& number, const QString& expression)> observer) {
        linesObserver_ = std::move(observer);
    }

    // CalculatorView.
    void ShowLines(std::u16string_view number, std::u16string_view expression) override;
    void LayoutDisplayControls(const FaceGeometry& face, float inputFontPoints,
                               float outputFontPoints) override;
    void LoadFaceResources(const FaceResources& resources) override;
    void ApplyFaceShape(const FaceGeometry& face) override;
    void SizeKeyImageBuffer(Size size) override;
    void SetAlwaysOnTop(bool on) override;
    void CopyWindowToBuffer(const Rect& source) override;
    void CopyWithinWindow(const Rect& source, Point destination) override;
    void CopyBufferToWindow(Size size, Point destination) override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void BeginWindowMove(Point grabbed) override;
    bool PrimaryButtonDown() override;
    PopupChoice ShowKeypadPopup(const PopupRequest& request) override;
    int32_t DisplayScalePercent() override;
    void StartTextDrag(std::u16string_view text) override;
    void SetClipboardText(std::u16string_view text) override;
    std::u16string ClipboardText() override;
    Rect WindowRect() override;
    bool KnowsScreenPlace() const override;
    void MoveWindow(Point topLeft) override;
    void Show() override;
    void HideFocusHolder() override;
    void FocusFocusHolder() override;
    void EndProgram() override;
    void StartHoldTimer(int32_t milliseconds) override;
    void FocusMoved(const FocusItem& item) override;
    void ShowFocusMark(std::optional<Rect> mark) override;
    // Where the focus mark is drawn (face pixels, right and bottom outside), if anywhere.
    const std::optional<Rect>& FocusMark() const { return focusMark_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Face pixels (the device pixels of the art) and the widget's logical pixels.
    double Ratio() const { return devicePixelRatioF(); }
    Point DevicePoint(const QMouseEvent& event) const;
    Point DevicePoint(QPointF logical) const;
    // A finger's points: true when taken, false to let Qt make mouse events of them.
    bool OnTouch(QTouchEvent& event);
    QRect Logical(const Rect& box) const;
    // Cuts the window's shape from the region's rows in device pixels; false where the
    // platform cannot (the shape is then cut in logical pixels).
    bool ShapeAtDevicePixels(const std::vector<RegionSpan>& rows);
    // Moves the window so that the grabbed point lies at this screen position.
    void FollowPointer(QPointF global);
    void SetLines(const QString& number, const QString& expression);
    std::array<QWidget*, 3> Controls() const;
    // Until the window is first on the screen, asks X to map it again now and then.
    void ShowAgainUntilExposed();
    void DrawFocusMark(QPainter& painter) const;

    CalculatorWindow& logic_;
    QPointer<QWidget> openPopup_;
    QLabel* numberLine_;      // right-aligned on the face
    QLabel* expressionLine_;  // on its own background; presses on it go to the logic
    QWidget* focusHolder_;    // out of view, takes no focus: the face holds it
    // What the window shows under its controls: the face, with a pressed key drawn on it.
    QImage surface_;
    // The key image buffer: the pixels under a pressed key from press to release.
    QImage keyImage_;
    // The icon's resource id, once one is set.
    int32_t iconId_ = 0;
    // Each icon read once, by its resource id: a switch back sets the same icon again (see
    // LoadFaceResources).
    std::map<int32_t, QIcon> icons_;
    // The shape's rows where it is cut in device pixels (empty where Qt's mask cuts it).
    std::vector<RegionSpan> deviceShape_;
    QTimer exitTimer_;
    // Runs from the show until the window's first expose (see ShowAgainUntilExposed).
    QTimer showAgainTimer_;
    // Runs while a finger or a pen is held: the logic's hold time.
    QTimer holdTimer_;
    // A pen put down on the expression line is left to Qt's mouse events until it lifts.
    bool penAsMouse_ = false;
    // While the window follows the pointer: the point of the window (logical pixels) under it.
    std::optional<QPointF> grabbed_;
    // The lines given before the window was first shown.
    bool shown_ = false;
    std::optional<std::pair<QString, QString>> pendingLines_;
    std::function<void(const QString&, const QString&)> linesObserver_;
    KeyReader keyReader_;
    std::optional<Rect> focusMark_;
};

}  // namespace zorva::qt
