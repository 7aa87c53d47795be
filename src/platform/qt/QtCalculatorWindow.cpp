// The calculator's Qt window.
#include "QtCalculatorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "QtAccessibility.h"
#include "QtArtImages.h"
#include "QtKeyMap.h"
#include "QtKeypadPopup.h"
#include "X11Map.h"
#include "X11Pointer.h"
#include "X11Shape.h"
#include "popup/KeypadPopup.h"
#include "window/FaceScale.h"
#include "window/RoundRegion.h"

// The art is built into the shell's library: its resources are registered before first use.
static void InitArtResources() {
    Q_INIT_RESOURCE(art);
}

namespace zorva::qt {
namespace {

constexpr char kCaption[] = "ZORVAcalculator";
constexpr char kFontFamily[] = "Arial";
constexpr int kExitTimerMilliseconds = 1;
// A window not on the screen this long after the show is mapped again, then after twice as
// long, up to the longest wait.
constexpr int kShowAgainFirstMilliseconds = 250;
constexpr int kShowAgainLongestMilliseconds = 4000;
// The focus holder's size; it sits left of the face, out of view.
constexpr int kFocusHolderWidth = 100;
constexpr int kFocusHolderHeight = 20;
// Shown where the face picture is missing.
constexpr QRgb kNoFaceColour = qRgb(192, 192, 192);

struct ButtonRow {
    Qt::MouseButton qtButton;
    PointerButton button;
};
constexpr ButtonRow kButtons[] = {
    {Qt::LeftButton, PointerButton::Primary},
    {Qt::RightButton, PointerButton::Secondary},
    {Qt::MiddleButton, PointerButton::Middle},
};

// The art files of the icons, by resource id.
struct ArtFile {
    int32_t id;
    const char* path;
};
constexpr ArtFile kArtFiles[] = {
    {101, ":/art/icon-compact.ico"},
    {102, ":/art/icon-full.ico"},
};

// The point id a pen's tip has among a finger's points.
constexpr int32_t kPenPointId = -1;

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

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToColor(Rgb rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QRect ToRect(const Rect& box) {
    return {box.left, box.top, box.Width(), box.Height()};
}

// A bold Arial of the given size in points, on the screen's dots per inch, in whole device
// pixels (whole logical pixels at a ratio of 1).
QFont BoldArial(float points, double dotsPerInch, double ratio) {
    QFont font(QString::fromLatin1(kFontFamily));
    font.setBold(true);
    const int pixels = std::max(1, static_cast<int>(std::lround(points * dotsPerInch / 72.0)));
    if (ratio == 1.0) {
        font.setPixelSize(pixels);
    } else {
        font.setPointSizeF(pixels / ratio * 72.0 / dotsPerInch);
    }
    return font;
}

// A plain copy of pixels, whatever was there before.
void CopyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from) {
    if (target.isNull() || source.isNull()) return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source, from);
}

}  // namespace

QtCalculatorWindow::QtCalculatorWindow(CalculatorWindow& logic)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      logic_(logic),
      numberLine_(new QLabel(this)),
      expressionLine_(new QLabel(this)),
      focusHolder_(new QWidget(this)) {
    InitArtResources();
    InstallAccessibility();
    setWindowTitle(QString::fromLatin1(kCaption));
    numberLine_->setObjectName(QString::fromLatin1(kNumberLineName));
    expressionLine_->setObjectName(QString::fromLatin1(kExpressionLineName));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The number line: transparent, right-aligned.
    numberLine_->setTextFormat(Qt::PlainText);
    numberLine_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    numberLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The expression line: read-only text on its own background, right-aligned, wrapping.
    expressionLine_->setTextFormat(Qt::PlainText);
    expressionLine_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    expressionLine_->setWordWrap(true);
    expressionLine_->setAutoFillBackground(true);
    expressionLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Presses on both lines reach the window in face coordinates: the logic decides.
    focusHolder_->setGeometry(0, 0, kFocusHolderWidth, kFocusHolderHeight);
    // The face itself holds the keyboard focus (screen readers announce it); the old focus
    // holder beside it takes none.
    setFocusPolicy(Qt::StrongFocus);
    focusHolder_->setFocusPolicy(Qt::NoFocus);
    // The controls are shown just after the window (see Show).
    for (QWidget* control : Controls()) control->hide();
    // Every key reaches the window first, wherever the focus is.
    focusHolder_->installEventFilter(this);
    installEventFilter(this);
    // A finger's touch arrives as such, not as a mouse press Qt makes of it (which would press a
    // key on lift and could not be held).
    setAttribute(Qt::WA_AcceptTouchEvents);
    holdTimer_.setSingleShot(true);
    connect(&holdTimer_, &QTimer::timeout, this, [this] { logic_.OnHoldTime(); });
    exitTimer_.setSingleShot(true);
    exitTimer_.setInterval(kExitTimerMilliseconds);
    // Ends the event loop whatever the windows say: a quit would ask them to close again.
    connect(&exitTimer_, &QTimer::timeout, qApp, [] { QCoreApplication::exit(0); });
    connect(&showAgainTimer_, &QTimer::timeout, this, &QtCalculatorWindow::ShowAgainUntilExposed);
    // The system's drag distance (logical pixels, here in the face's device pixels) and
    // press-and-hold time.
    const QStyleHints* hints = QGuiApplication::styleHints();
    logic_.SetPointerSettings(
        {.dragDistance = static_cast<int32_t>(std::lround(hints->startDragDistance() * Ratio())),
         .holdMilliseconds = hints->mousePressAndHoldInterval()});
}

std::array<QWidget*, 3> QtCalculatorWindow::Controls() const {
    return {numberLine_, expressionLine_, focusHolder_};
}

QRect QtCalculatorWindow::ScreenRectOfFace(const Rect& face) const {
    const QRect logical = Logical({face.left, face.top, face.right + 1, face.bottom + 1});
    return {mapToGlobal(logical.topLeft()), logical.size()};
}

QString QtCalculatorWindow::NumberLineText() const {
    return numberLine_->text();
}

QString QtCalculatorWindow::ExpressionLineText() const {
    return expressionLine_->text();
}

// ---- Events ----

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

// The focus mark in the pop-up's highlight style: a white frame edged in black, two pixels at
// 1x and growing with the face, inside a key and around a line (whose control covers its own
// rectangle).
void QtCalculatorWindow::DrawFocusMark(QPainter& painter) const {
    if (!focusMark_) return;
    const int32_t scale = logic_.Scale();
    const int32_t width = std::max(1, 2 * scale / 100);
    Rect mark = *focusMark_;
    const FaceGeometry face = logic_.Face();
    if (mark == face.input || mark == face.output) {
        mark = {mark.left - width - 1, mark.top - width - 1, mark.right + width + 1, mark.bottom + width + 1};
    }
    // A frame of this thickness just inside a rectangle.
    const auto frame = [&painter](const QRect& r, int thickness, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), colour);
        painter.fillRect(QRect(r.left(), r.bottom() + 1 - thickness, r.width(), thickness), colour);
        painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), colour);
        painter.fillRect(QRect(r.right() + 1 - thickness, r.top(), thickness, r.height()), colour);
    };
    painter.save();
    painter.scale(1.0 / Ratio(), 1.0 / Ratio());
    const QRect outer(mark.left, mark.top, mark.Width(), mark.Height());
    frame(outer, 1, Qt::black);
    frame(outer.adjusted(1, 1, -1, -1), width, QColor(ToColor(kHighlightColour)));
    frame(outer.adjusted(1 + width, 1 + width, -1 - width, -1 - width), 1, Qt::black);
    painter.restore();
}

Point QtCalculatorWindow::DevicePoint(const QMouseEvent& event) const {
    if (Ratio() == 1.0) return FacePoint(event);
    return DevicePoint(event.position());
}

// The device pixel under a point given in logical pixels.
Point QtCalculatorWindow::DevicePoint(QPointF logical) const {
    const QPointF p = logical * Ratio();
    return {static_cast<int32_t>(std::floor(p.x())), static_cast<int32_t>(std::floor(p.y()))};
}

QRect QtCalculatorWindow::Logical(const Rect& box) const {
    if (Ratio() == 1.0) return ToRect(box);
    const int left = static_cast<int>(std::floor(box.left / Ratio()));
    const int top = static_cast<int>(std::floor(box.top / Ratio()));
    const int right = static_cast<int>(std::ceil(box.right / Ratio()));
    const int bottom = static_cast<int>(std::ceil(box.bottom / Ratio()));
    return {left, top, right - left, bottom - top};
}

void QtCalculatorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A change of window flags makes a new native window, made as the window shows: the
    // device-pixel shape is cut again once it exists.
    if (deviceShape_.empty()) return;
    QTimer::singleShot(0, this, [this] {
        if (!deviceShape_.empty()) ShapeAtDevicePixels(std::vector<RegionSpan>(deviceShape_));
    });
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

void QtCalculatorWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the exit timer ends the program.
    event->ignore();
    logic_.OnCloseRequest();
}

bool QtCalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key before the control that has the focus. Releases stop here; a
    // press goes on unless the window logic took it.
    const bool release = event->type() == QEvent::KeyRelease;
    if (!release && event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto key = keyReader_.Read(*static_cast<QKeyEvent*>(event));
    const bool taken = key && logic_.OnKey(*key);
    return release || taken || QWidget::eventFilter(watched, event);
}

// ---- CalculatorView ----

void QtCalculatorWindow::ShowLines(std::u16string_view number, std::u16string_view expression) {
    // Until the window is shown the lines wait: a control's first text change starts Qt's
    // accessibility bridge (a session-bus connection), which would otherwise hold up the map.
    // Nothing is drawn before the map, so the first frame shows the same lines.
    if (!shown_) {
        pendingLines_ = {ToQString(number), ToQString(expression)};
        return;
    }
    SetLines(ToQString(number), ToQString(expression));
}

void QtCalculatorWindow::SetLines(const QString& number, const QString& expression) {
    const QString numberBefore = numberLine_->text();
    const QString expressionBefore = expressionLine_->text();
    numberLine_->setText(number);
    expressionLine_->setText(expression);
    AnnounceLineChange(numberLine_, numberBefore, number);
    AnnounceLineChange(expressionLine_, expressionBefore, expression);
    if (number != numberBefore) AnnounceNumber(this);
    if (linesObserver_) linesObserver_(numberLine_->text(), expressionLine_->text());
}

void QtCalculatorWindow::LayoutDisplayControls(const FaceGeometry& face, float inputFontPoints,
                                               float outputFontPoints) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    numberLine_->setGeometry(Logical(face.input));
    numberLine_->setFont(BoldArial(inputFontPoints, dotsPerInch, Ratio()));
    expressionLine_->setFont(BoldArial(outputFontPoints, dotsPerInch, Ratio()));
    QPalette palette = expressionLine_->palette();
    palette.setColor(QPalette::Window, ToColor(face.outputBackground));
    palette.setColor(QPalette::WindowText, Qt::black);
    expressionLine_->setPalette(palette);
    QPalette inputPalette = numberLine_->palette();
    inputPalette.setColor(QPalette::WindowText, Qt::black);
    numberLine_->setPalette(inputPalette);
    update();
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

void QtCalculatorWindow::SizeKeyImageBuffer(Size size) {
    keyImage_ = QImage(size.width, size.height, QImage::Format_RGB32);
    keyImage_.fill(Qt::black);
}

void QtCalculatorWindow::SetAlwaysOnTop(bool on) {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a flag hides a shown window: show it again where it was.
    if (visible) show();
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

PopupChoice QtCalculatorWindow::ShowKeypadPopup(const PopupRequest& request) {
    QtKeypadPopup popup(request);
    openPopup_ = &popup;
    const PopupChoice choice = popup.Run();
    openPopup_ = nullptr;
    return choice;
}

// Qt draws the window at the screen's device pixel ratio (QT_SCALE_FACTOR or the screen's own).
int32_t QtCalculatorWindow::DisplayScalePercent() {
    return static_cast<int32_t>(std::lround(Ratio() * 100));
}

void QtCalculatorWindow::StartTextDrag(std::u16string_view text) {
    auto* data = new QMimeData;
    data->setText(ToQString(text));
    data->setData(QStringLiteral("text/plain;charset=utf-8"), ToQString(text).toUtf8());
    // On X11 the target may ask for the text after exec has returned: the drag (and its data)
    // stays with the window, and the platform's drag code deletes it when the drop is done.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    static_cast<void>(drag->exec(Qt::CopyAction, Qt::CopyAction));
}

void QtCalculatorWindow::SetClipboardText(std::u16string_view text) {
    // Offered as plain text, UTF-8 among its forms on X11.
    QGuiApplication::clipboard()->setText(ToQString(text), QClipboard::Clipboard);
}

std::u16string QtCalculatorWindow::ClipboardText() {
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

Rect QtCalculatorWindow::WindowRect() {
    const QRect g = geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

bool QtCalculatorWindow::KnowsScreenPlace() const {
    // A Wayland client neither learns nor chooses where its window stands.
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

void QtCalculatorWindow::MoveWindow(Point topLeft) {
    move(topLeft.x, topLeft.y);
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

void QtCalculatorWindow::FocusMoved(const FocusItem& /*item*/) {
    AnnounceFocus(this);
}

void QtCalculatorWindow::ShowFocusMark(std::optional<Rect> mark) {
    if (mark == focusMark_) return;
    focusMark_ = mark;
    update();
}

void QtCalculatorWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // After Qt's own focus event for the window: the part of the face that holds the focus.
    QTimer::singleShot(0, this, [this] { AnnounceFocus(this); });
}

void QtCalculatorWindow::HideFocusHolder() {
    focusHolder_->move(-focusHolder_->width(), focusHolder_->y());
}

void QtCalculatorWindow::FocusFocusHolder() {
    setFocus();
}

void QtCalculatorWindow::StartHoldTimer(int32_t milliseconds) {
    holdTimer_.start(milliseconds);
}

void QtCalculatorWindow::EndProgram() {
    exitTimer_.start();
}

}  // namespace zorva::qt
