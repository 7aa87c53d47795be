// The calculator's Qt window: its pixel surface (the face, the key image buffer, the copies
// between them) and the art it is drawn from.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "QtArtImages.h"
#include "QtCalculatorWindow.h"
#include "QtConvert.h"
#include "access/FocusMark.h"
#include "popup/KeypadPopup.h"
#include "window/FaceScale.h"

namespace zorva::qt {
namespace {

// Shown where the face picture is missing.
constexpr QRgb kNoFaceColour = qRgb(192, 192, 192);

// The art files of the icons, by resource id.
struct ArtFile {
    int32_t id;
    const char* path;
};
constexpr ArtFile kArtFiles[] = {
    {101, ":/art/icon-compact.ico"},
    {102, ":/art/icon-full.ico"},
};

QString ArtPath(int32_t id) {
    for (const ArtFile& file : kArtFiles) {
        if (file.id == id) return QString::fromLatin1(file.path);
    }
    return {};
}

// The face bitmap of a 1x resource id at an art scale: ":/art/face-full-dot@200.bmp".
QString FacePath(int32_t bitmapId, int32_t scale) {
    const std::u16string_view stem = FaceImageStem(bitmapId);
    if (stem.empty()) return {};
    const std::u16string name = ScaledImageName(stem, scale);
    return QStringLiteral(":/art/") + QString::fromStdU16String(name) + QStringLiteral(".bmp");
}

// A plain copy of pixels, whatever was there before.
void CopyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from) {
    if (target.isNull() || source.isNull()) return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source, from);
}

}  // namespace

void QtCalculatorWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (surface_.isNull()) {
        painter.fillRect(event->rect(), QColor(kNoFaceColour));
        return;
    }
    if (Ratio() == 1.0) {
        painter.drawImage(event->rect().topLeft(), surface_, event->rect());
    } else {
        // The face's device pixels onto the window's device pixels, one to one.
        painter.drawImage(QRectF(0, 0, surface_.width() / Ratio(), surface_.height() / Ratio()), surface_,
                          QRectF(surface_.rect()));
    }
    DrawFocusMark(painter);
}

// The core's frames of the focus mark, over the face, in device pixels.
void QtCalculatorWindow::DrawFocusMark(QPainter& painter) const {
    if (!focusMark_) return;
    painter.save();
    painter.scale(1.0 / Ratio(), 1.0 / Ratio());
    for (const MarkFrame& frame : FocusMarkFrames(*focusMark_, logic_.Face(), logic_.Scale())) {
        const Rect& o = frame.outer;
        const int t = frame.thickness;
        const QColor colour(ToColor(frame.colour));
        painter.fillRect(QRect(o.left, o.top, o.Width(), t), colour);
        painter.fillRect(QRect(o.left, o.bottom - t, o.Width(), t), colour);
        painter.fillRect(QRect(o.left, o.top, t, o.Height()), colour);
        painter.fillRect(QRect(o.right - t, o.top, t, o.Height()), colour);
    }
    painter.restore();
}

QRect QtCalculatorWindow::Logical(const Rect& box) const {
    if (Ratio() == 1.0) return ToRect(box);
    const int left = static_cast<int>(std::floor(box.left / Ratio()));
    const int top = static_cast<int>(std::floor(box.top / Ratio()));
    const int right = static_cast<int>(std::ceil(box.right / Ratio()));
    const int bottom = static_cast<int>(std::ceil(box.bottom / Ratio()));
    return {left, top, right - left, bottom - top};
}

void QtCalculatorWindow::LoadFaceResources(const FaceResources& resources) {
    // A missing picture leaves the window without a face; nothing is reported.
    const QImage face = ArtImage(FacePath(resources.bitmapId, resources.scale));
    surface_ = face.isNull() ? QImage() : face.convertToFormat(QImage::Format_RGB32);
    // The icon depends on the keypad alone: a new face size keeps it. Each keypad's icon is read
    // once: Qt keeps the pixmaps it scales from an icon in its pixmap cache under that icon's
    // key, so an icon read anew at every switch added them again each time.
    if (resources.iconId != iconId_) {
        iconId_ = resources.iconId;
        auto [icon, added] = icons_.try_emplace(iconId_);
        if (added) icon->second = ArtIcon(ArtPath(iconId_));
        setWindowIcon(icon->second);
    }
    update();
}

void QtCalculatorWindow::SizeKeyImageBuffer(Size size) {
    keyImage_ = QImage(size.width, size.height, QImage::Format_RGB32);
    keyImage_.fill(Qt::black);
}

void QtCalculatorWindow::CopyWindowToBuffer(const Rect& source) {
    CopyPixels(keyImage_, {0, 0}, surface_, ToRect(source));
}

void QtCalculatorWindow::CopyWithinWindow(const Rect& source, Point destination) {
    // Source and destination overlap: the source is taken whole before anything is written.
    const QImage pixels = surface_.copy(ToRect(source));
    CopyPixels(surface_, {destination.x, destination.y}, pixels, pixels.rect());
    repaint(Logical(Rect::OfSize(destination.x, destination.y, source.Width(), source.Height())));
}

void QtCalculatorWindow::CopyBufferToWindow(Size size, Point destination) {
    CopyPixels(surface_, {destination.x, destination.y}, keyImage_, QRect(0, 0, size.width, size.height));
    repaint(Logical(Rect::OfSize(destination.x, destination.y, size.width, size.height)));
}

}  // namespace zorva::qt
