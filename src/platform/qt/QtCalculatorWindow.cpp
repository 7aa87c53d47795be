// The calculator's Qt window: its controls and lines, keys, fonts and the rest of what the logic
// asks of it. Beside it: input (QtWindowInput), the pixel surface (QtWindowSurface), X11
// specifics (QtWindowX11), the clipboard and drag (QtWindowTransfer).
#include "QtCalculatorWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

#include "QtAccessibility.h"
#include "QtConvert.h"
#include "QtKeypadPopup.h"
#include "access/AccessibleModel.h"

// The art is built into the shell's library: its resources are registered before first use.
static void InitArtResources() {
    Q_INIT_RESOURCE(art);
}

namespace zorva::qt {
namespace {

constexpr char kCaption[] = "ZORVAcalculator";
constexpr char kFontFamily[] = "Arial";
constexpr int kExitTimerMilliseconds = 1;

// The focus holder's size; it sits left of the face, out of view.
constexpr int kFocusHolderWidth = 100;
constexpr int kFocusHolderHeight = 20;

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
    const QRect logical = Logical(face);
    return {mapToGlobal(logical.topLeft()), logical.size()};
}

QString QtCalculatorWindow::NumberLineText() const {
    return numberLine_->text();
}

QString QtCalculatorWindow::ExpressionLineText() const {
    return expressionLine_->text();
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
    // Orca 43 presents no change of a text the user did not type into: the number is announced.
    const LinesPresentation shown = PresentLines(
        logic_, number != numberBefore, expression != expressionBefore, ReadersHear::AnnouncementsOnly);
    for (const std::size_t line : shown.changedLines) {
        if (line == FaceChildOf(logic_, FocusItem::NumberLine()))
            AnnounceLineChange(numberLine_, numberBefore, number);
        if (line == FaceChildOf(logic_, FocusItem::ExpressionLine()))
            AnnounceLineChange(expressionLine_, expressionBefore, expression);
    }
    if (shown.announceNumber) AnnounceNumber(this);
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

void QtCalculatorWindow::SetAlwaysOnTop(bool on) {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a flag hides a shown window: show it again where it was.
    if (visible) show();
}

PopupChoice QtCalculatorWindow::ShowKeypadPopup(const PopupRequest& request) {
    // The pop-up takes the keyboard: the releases of the keys held now go to it.
    keyReader_.Forget();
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

void QtCalculatorWindow::EndProgram() {
    exitTimer_.start();
}

}  // namespace zorva::qt
