// The keypad-type pop-up: turns Qt's pop-up mouse events into calls on the pop-up's behaviour.
// A Qt pop-up receives every mouse event while it is open, also those outside it, which serves
// as the mouse hook: each button or wheel use is a notice, judged by the pointer's position.
#include "QtKeypadPopup.h"

#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "QtAccessibility.h"
#include "QtArtImages.h"
#include "QtConvert.h"
#include "QtKeyMap.h"
#include "window/FaceScale.h"

// The art is built into the shell's library: its resources are registered before first use.
static void InitArtResources() {
    Q_INIT_RESOURCE(art);
}

namespace zorva::qt {
namespace {

// The picture shown for each keypad type (file name without scale mark and extension).
struct PictureFile {
    KeypadType calcType;
    const char16_t* stem;
};
constexpr PictureFile kPictureFiles[] = {
    {KeypadType::Full, u"popup-full"},
    {KeypadType::Compact, u"popup-compact"},
};

QString PicturePath(const PictureFile& file, int32_t scale) {
    return QStringLiteral(":/art/") + QString::fromStdU16String(ScaledImageName(file.stem, scale)) +
           QStringLiteral(".bmp");
}

constexpr int kUnloadTimerMilliseconds = 1;
constexpr QRgb kBorderColour = qRgb(0, 0, 0);

// A one-pixel outline just inside the box, as a frame of a rectangle is drawn on Windows.
void FrameBox(QPainter& painter, const QRect& box, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

}  // namespace

QtKeypadPopup::QtKeypadPopup(const PopupRequest& request)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      at_(request.at),
      scale_(request.scale),
      logic_(request.calcType, PopupLayoutPercent(PopupPixels::Logical, request.faceSize, request.scale),
             request.faceSize) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    InitArtResources();
    const Size size = logic_.OuterSize();
    setFixedSize(size.width, size.height);
    const auto pictures = PopupPictures();
    for (std::size_t i = 0; i < pictures.size() && i < std::size(pictures_); ++i) {
        for (const PictureFile& file : kPictureFiles) {
            if (file.calcType == pictures[i].calcType) pictures_[i] = ArtImage(PicturePath(file, scale_));
        }
    }
}

PopupChoice QtKeypadPopup::Run() {
    const QPoint pointer = at_ ? QPoint(at_->x, at_->y) : QCursor::pos();
    const Rect place = logic_.PlaceUnderPointer({pointer.x(), pointer.y()});
    move(place.left, place.top);
    QEventLoop loop;
    QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    AnnouncePopupOpened(this);
    // The loop ends when the pop-up hides, whoever closed it.
    while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    return {logic_.CalcType(), logic_.FaceSize()};
}

void QtKeypadPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBorderColour));
    painter.translate(kBorder, kBorder);
    painter.fillRect(QRect(0, 0, width() - 2 * kBorder, height() - 2 * kBorder), ToColor(kPopupBackground));
    const auto pictures = PopupPictures();
    for (std::size_t i = 0; i < pictures.size() && i < std::size(pictures_); ++i) {
        // The art at the face's scale fills the picture's box: pixel for pixel where the
        // screen's ratio times the face size is the art's scale.
        if (!pictures_[i].isNull())
            painter.drawImage(QRectF(ToRect(logic_.PictureBox(pictures[i]))), pictures_[i]);
    }
    FrameBox(painter, ToRect(logic_.Highlight()), ToColor(kHighlightColour));
    PaintSizeRow(painter);
}

void QtKeypadPopup::PaintSizeRow(QPainter& painter) const {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(logic_.SizeChoicePoints());
    painter.setFont(font);
    for (const SizeChoice& choice : SizeChoices()) {
        const bool inUse = choice.faceSize == logic_.FaceSize();
        const QRect box = ToRect(logic_.ChoiceBox(choice));
        painter.fillRect(box, ToColor(inUse ? kHighlightColour : kSizeChoiceColour));
        painter.setPen(ToColor(inUse ? kSizeInUseTextColour : kSizeChoiceTextColour));
        painter.drawText(box, Qt::AlignCenter, QString::fromStdU16String(SizeChoiceLabel(choice.faceSize)));
    }
}

QPoint QtKeypadPopup::ClientPoint(const QPointF& position) const {
    return position.toPoint() - QPoint(kBorder, kBorder);
}

void QtKeypadPopup::mouseMoveEvent(QMouseEvent* event) {
    if (!rect().contains(event->position().toPoint())) return;
    const QPoint client = ClientPoint(event->position());
    if (logic_.OnPointerMove({client.x(), client.y()}) == PopupOutcome::Redraw) update();
}

// Each use is judged where it happened: the pointer's place, or a finger's that Qt made a mouse
// event of.
void QtKeypadPopup::mousePressEvent(QMouseEvent* event) {
    OnMouseUsed(event->globalPosition());
}

void QtKeypadPopup::mouseDoubleClickEvent(QMouseEvent* event) {
    OnMouseUsed(event->globalPosition());
}

void QtKeypadPopup::wheelEvent(QWheelEvent* event) {
    OnMouseUsed(event->globalPosition());
}

void QtKeypadPopup::mouseReleaseEvent(QMouseEvent* event) {
    OnMouseUsed(event->globalPosition());
    if (event->button() != Qt::LeftButton) return;
    const QPoint client = ClientPoint(event->position());
    if (logic_.OnClick({client.x(), client.y()})) hide();
}

QRect QtKeypadPopup::ScreenRectOfItem(int item) const {
    const QRect box = ToRect(logic_.ItemBox(item)).translated(kBorder, kBorder);
    return {mapToGlobal(box.topLeft()), box.size()};
}

void QtKeypadPopup::PickItem(int item) {
    if (logic_.PickItem(item)) hide();
}

void QtKeypadPopup::keyPressEvent(QKeyEvent* event) {
    OnKey(*event);
}

void QtKeypadPopup::keyReleaseEvent(QKeyEvent* event) {
    OnKey(*event);
}

void QtKeypadPopup::OnKey(const QKeyEvent& event) {
    const auto key = keyReader_.Read(event);
    if (!key) return;
    switch (logic_.OnKey(*key)) {
        case PopupOutcome::Close: hide(); break;
        case PopupOutcome::Redraw:
            update();
            AnnouncePopupFocus(this);
            break;
        default: break;
    }
}

void QtKeypadPopup::OnMouseUsed(QPointF global) {
    const QPoint pointer = global.toPoint();
    const QRect outer = frameGeometry();
    const Rect window = Rect::OfSize(outer.left(), outer.top(), outer.width(), outer.height());
    if (logic_.OnMouseUse({pointer.x(), pointer.y()}, window) != PopupOutcome::CloseSoon) return;
    QTimer::singleShot(kUnloadTimerMilliseconds, this, [this] { hide(); });
}

}  // namespace zorva::qt
