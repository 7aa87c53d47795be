// frmPopUpMenu on Qt: a pop-up window that grabs the mouse while it is open, showing the two
// keypad pictures and the highlight its behaviour decides.
#pragma once

#include <QImage>
#include <QWidget>

#include "popup/KeypadPopup.h"

namespace zorva::qt {

class QtKeypadPopup final : public QWidget {
    Q_OBJECT
public:
    QtKeypadPopup(int32_t calcType, int32_t twipsPerPixelX, int32_t twipsPerPixelY);

    // Opens the pop-up under the pointer and returns, once it has closed, the keypad type it
    // leaves: the picked one, or the one it was opened with.
    int32_t Run();

    // Where the client area starts inside the one-pixel border.
    static constexpr int kBorder = 1;
    const KeypadPopup& Logic() const { return logic_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The mouse was used: outside the pop-up it closes on the next turn, picking nothing.
    void OnMouseUsed();
    TwipsRect FormTwips() const;
    QPoint ClientPoint(const QPointF& position) const;

    KeypadPopup logic_;
    int32_t twipsPerPixelX_;
    int32_t twipsPerPixelY_;
    bool unloading_ = false;
    QImage pictures_[2];
};

}  // namespace zorva::qt
