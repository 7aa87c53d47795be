// The keypad pop-up on Qt: a pop-up window that grabs the mouse while it is open, showing the two
// keypad pictures and the highlight its behaviour decides.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

class QPainter;

#include "QtKeyMap.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorView.h"

namespace zorva::qt {

class QtKeypadPopup final : public QWidget {
    Q_OBJECT
public:
    // Laid out in Qt's logical pixels (Qt scales them by the screen's ratio), its pictures drawn
    // from the art at the request's scale.
    explicit QtKeypadPopup(const PopupRequest& request);

    // Opens the pop-up under the pointer (or at the request's point) and returns, once it has closed, the keypad type and
    // face size it leaves: the picked ones, or those it was opened with.
    PopupChoice Run();

    // Where the client area starts inside the one-pixel border.
    static constexpr int kBorder = kPopupBorder;
    const KeypadPopup& Logic() const { return logic_; }
    // An item (picture or size) on the screen, in logical pixels.
    QRect ScreenRectOfItem(int item) const;
    // Picks an item as a click on it does (an accessibility action).
    void PickItem(int item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The mouse was used: outside the pop-up it closes on the next turn, picking nothing.
    void OnMouseUsed(QPointF global);
    // A key going down or up, read as the calculator reads keys; the logic says what it does.
    void OnKey(const QKeyEvent& event);
    QPoint ClientPoint(const QPointF& position) const;

    void PaintSizeRow(QPainter& painter) const;

    std::optional<Point> at_;
    int32_t scale_;
    KeypadPopup logic_;
    KeyReader keyReader_;
    QImage pictures_[2];
};

}  // namespace zorva::qt
