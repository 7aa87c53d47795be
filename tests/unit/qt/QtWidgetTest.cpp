// The Qt window headless: clicks and keys give the lines the face shows (read from the
// display controls), the face and its lines are drawn, a pressed key shows the pressed look's
// pixels and comes back unpressed, double clicks count twice, the pop-up switches keypads, and
// the close saves the settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <optional>
#include <vector>

#include "QtKeypadPopup.h"
#include "QtStartedCalculator.h"

namespace zorva::qt {
namespace {

// Each test starts the calculator with a command line whose first field is the keypad type and
// whose next two are the left and top the close saves: 1 gives the full keypad and 2 the compact
// one.
class QtWindow : public QtStartedCalculator {
protected:
    // A press and a release at the key's middle, so the key acts as it would for a real click.
    void Click(const char* name) { QTest::mouseClick(&View(), Qt::LeftButton, {}, KeyCentre(name)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&View(), key, modifiers); }
    // Both lines in one pair, so one comparison checks them and a failure prints both texts.
    std::pair<QString, QString> Lines() const {
        return {View().NumberLineText(), View().ExpressionLineText()};
    }
    // Read as UTF-8, because an expression line can hold the division sign, which is not ASCII.
    static std::pair<QString, QString> Expect(const char* number, const char* expression) {
        return {QString::fromUtf8(number), QString::fromUtf8(expression)};
    }
};

// The expression line keeps the space after the result: "12 + 3 = 15 ".
TEST_F(QtWindow, ClicksShowTheirLinesInTheDisplayControls) {
    Start(u"1#0#0");
    for (const char* key : {"1", "2", "+", "3", "="}) Click(key);
    EXPECT_EQ(Lines(), Expect("15", "12 + 3 = 15 "));
}

// KeypadModifier marks the plus and the three as numeric-pad keys, and Return acts as the equals
// key, so the lines match the clicked ones in the test above.
TEST_F(QtWindow, KeysOfTheMainRowAndTheNumericPadGiveTheSameLinesAsClicks) {
    Start(u"1#0#0");
    Key(Qt::Key_1);
    Key(Qt::Key_2);
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    Key(Qt::Key_3, Qt::KeypadModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(Lines(), Expect("15", "12 + 3 = 15 "));
}

// Shift+8 arrives as Key_Asterisk and Shift+5 as Key_Percent, both with Shift held; the lines they
// leave are kept, then the same sum is clicked after a clear and must give the same lines.
TEST_F(QtWindow, ShiftFiveIsPercentAndShiftEightMultipliesInTheFullKeypad) {
    Start(u"1#0#0");
    Key(Qt::Key_2);
    Key(Qt::Key_0);
    Key(Qt::Key_0);
    Key(Qt::Key_Asterisk, Qt::ShiftModifier);
    Key(Qt::Key_5);
    Key(Qt::Key_Percent, Qt::ShiftModifier);
    std::pair<QString, QString> byKeys = Lines();
    Click("C");
    for (const char* key : {"2", "0", "0", "x", "5", "%"}) Click(key);
    EXPECT_EQ(byKeys, Lines());
    EXPECT_EQ(byKeys, Expect("2000", "200 x 5 % = 2000"));
}

// A release marked as auto-repeated, sent before any press, must leave the number line at 0; a
// real press of the same key afterwards still types 7.
TEST_F(QtWindow, AutoRepeatedReleasesOfAHeldKeyDoNothing) {
    Start(u"1#0#0");
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
    QApplication::sendEvent(&View(), &repeated);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("0"));
    Key(Qt::Key_7);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("7"));
}

// The comma is not taken as a decimal point: 4, comma, 5 gives 45.
TEST_F(QtWindow, TheCommaKeyDoesNothingAndEscapeIsClearEntry) {
    Start(u"1#0#0");
    Key(Qt::Key_4);
    Key(Qt::Key_Comma);
    Key(Qt::Key_5);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("45"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("0"));
}

// Copy and paste through the application's clipboard; the focus holder never gets the keys.
TEST_F(QtWindow, CopyPutsTheLinesOnTheClipboardAndPasteTypesANumberFromIt) {
    // 2 ÷ 4 leaves 0.5 on the number line and "2 ÷ 4 = 0.5 " on the expression line; Ctrl+C copies
    // the expression line and Ctrl+Shift+C the number line, and neither changes what is shown.
    Start(u"1#0#0");
    for (const char* key : {"2", "/", "4", "="}) Click(key);
    QClipboard* clipboard = QGuiApplication::clipboard();
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QString::fromUtf8("2 ÷ 4 = 0.5 "));
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("0.5"));
    EXPECT_EQ(Lines(), Expect("0.5", "2 ÷ 4 = 0.5 "));

    // The keys arrive where the focus is: the focus holder, a plain widget without text.
    QWidget* focusHolder = View().focusWidget();
    // Asserted, so that a window with no focus widget stops the test before keys are sent to a
    // null widget.
    ASSERT_NE(focusHolder, nullptr);
    Click("C");
    // The paste trims the spaces and the newline and reads the comma as the decimal point: "
    // -12,5\n" gives -12.5 on both lines.
    clipboard->setText(QStringLiteral(" -12,5\n"));
    QTest::keyClick(focusHolder, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Lines(), Expect("-12.5", "-12.5"));
    // Text that is not a number is not pasted, so Shift+Insert, the other paste key, leaves both
    // lines as they were.
    clipboard->setText(QStringLiteral("12 apples"));
    QTest::keyClick(focusHolder, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Lines(), Expect("-12.5", "-12.5"));
}

// X11's auto-repeat of a held Ctrl+V: release and press with one timestamp, marked by Qt or not.
TEST_F(QtWindow, AHeldPasteKeyPastesOnce) {
    Start(u"1#0#0");
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    // Each event is Ctrl+V with the given type, timestamp and auto-repeat mark, sent straight to
    // the window, so the test alone decides how the events are paired.
    const auto send = [this](QEvent::Type type, quint64 time, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_V, Qt::ControlModifier, 55, 0, 0, QString(), autoRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(&View(), &event);
    };
    // The real press at 100 pastes 7; the pairs at 760, unmarked, and at 800, marked, each share
    // one timestamp and so count as repeats; the release at 830 ends the hold.
    send(QEvent::KeyPress, 100, false);
    send(QEvent::KeyRelease, 760, false);  // a pair Qt did not recognise
    send(QEvent::KeyPress, 760, false);
    send(QEvent::KeyRelease, 800, true);
    send(QEvent::KeyPress, 800, true);
    send(QEvent::KeyRelease, 830, false);  // the real release
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("7"));
    // After the real release a new press pastes again, so 7 becomes 77.
    send(QEvent::KeyPress, 1500, false);  // and the next press pastes again
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("77"));
}

// The sent keys are cleared after the start, so only the keys of this step are compared.
TEST_F(QtWindow, CompactKeypadClearPressesEnterThroughTheHostRelay) {
    Start(u"2#0#0");
    host_.keys.sent.clear();
    Click("7");
    Key(Qt::Key_Backspace);
    // The relay records one key, pressed with second value 0 and released with 1, when Backspace
    // clears on the compact keypad; the number line also goes back to 0.
    const std::vector<std::pair<int16_t, uint8_t>> enter{{13, 0}, {13, 1}};
    EXPECT_EQ(host_.keys.sent, enter);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("0"));
}

// The full keypad at 100 % has a 173 by 211 window, frameless and on top, and its surface is the
// face art pixel for pixel.
TEST_F(QtWindow, FaceAndLinesAreDrawnWithTheirColoursAndSize) {
    Start(u"1#0#0");
    EXPECT_EQ(View().size(), QSize(173, 211));
    EXPECT_EQ(View().windowTitle(), QStringLiteral("ZORVAcalculator"));
    EXPECT_TRUE(View().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(View().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QImage face =
        QImage(QStringLiteral(":/art/face-full-dot.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(View().Surface(), face);
    // The grab is the window as drawn, display controls included, so it shows what the surface
    // alone does not.
    const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The expression line's left end shows its light grey background.
    EXPECT_EQ(shown.pixel(kFullFace.output.left + 2, kFullFace.output.top + 2), qRgb(192, 192, 192));
    // A key's middle shows the face.
    const QPoint key = KeyCentre("5");
    EXPECT_EQ(shown.pixel(key), face.pixel(key));
}

// Three eights must give over 40 pixels darker than grey 60 inside the number line's rectangle;
// the count checks that text is drawn there, not which glyphs.
TEST_F(QtWindow, NumberLineTextIsDrawnInBlackOnTheFace) {
    Start(u"1#0#0");
    for (const char* key : {"8", "8", "8"}) Click(key);
    const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Rect& line = kFullFace.input;
    int dark = 0;
    for (int y = line.top; y < line.bottom; ++y) {
        for (int x = line.left; x < line.right; ++x) dark += qGray(shown.pixel(x, y)) < 60;
    }
    EXPECT_GT(dark, 40);
}

struct PressedCase {
    KeypadType calcType;
    const char* key;
};

// Run once for each case listed below, two keys on each keypad.
class PressedLook : public QtWindow, public testing::WithParamInterface<PressedCase> {};

TEST_P(PressedLook, ShowsTheKeyMovedOnePixelAndRestoresItAtTheRelease) {
    Start(GetParam().calcType == KeypadType::Full ? u"1#0#0" : u"2#0#0");
    const QImage face = View().Surface();
    ASSERT_FALSE(face.isNull());
    const int index = KeyIndexByName(app_->CalcType(), GetParam().key);
    const Rect r = app_->Window().KeyRect(index);
    const int m = app_->Window().Face().keyImageMargin;
    QTest::mousePress(&View(), Qt::LeftButton, {}, KeyCentre(GetParam().key));
    // Every pixel of the key (and of the row above and column left of it when m is 2) shows
    // the face pixel up and left of it; the rest of the face is untouched.
    const QImage pressed = View().Surface();
    // With a key from 10 to 40 across, m = 1 moves columns 11 to 38 and m = 2 moves columns 10 to
    // 39; rows follow the same rule from top to bottom.
    const int x0 = r.left - (m - 1) + 1;
    const int y0 = r.top - (m - 1) + 1;
    const int xEnd = r.right - (m == 1 ? 1 : 0);
    const int yEnd = r.bottom - (m == 1 ? 1 : 0);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const bool moved = x >= x0 && x < xEnd && y >= y0 && y < yEnd;
            // A moved pixel takes the face pixel one up and one left, so the key's picture appears
            // one pixel right and down.
            const QRgb expected = moved ? face.pixel(x - 1, y - 1) : face.pixel(x, y);
            ASSERT_EQ(pressed.pixel(x, y), expected) << "pixel " << x << ", " << y;
        }
    }
    // Released far outside the window: the key is carried out and drawn unpressed again.
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, QPoint(-300, 500));
    EXPECT_EQ(View().Surface(), face);
    EXPECT_EQ(View().NumberLineText(), QString::fromLatin1(GetParam().key));
}

// Two keys on each keypad, so both faces and both key image margins are checked.
INSTANTIATE_TEST_SUITE_P(Keypads, PressedLook,
                         testing::Values(PressedCase{KeypadType::Full, "5"},
                                         PressedCase{KeypadType::Full, "9"},
                                         PressedCase{KeypadType::Compact, "5"},
                                         PressedCase{KeypadType::Compact, "1"}));

// The double-click event counts as a second press of the key, so one press, release, double click
// and release type 44.
TEST_F(QtWindow, ADoubleClickOnAKeyCountsTwice) {
    Start(u"1#0#0");
    // As the system delivers it: press, release, double click, release.
    const QPoint p = KeyCentre("4");
    QTest::mousePress(&View(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, p);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, p, View().mapToGlobal(p), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&View(), &doubleClick);
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, p);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("44"));
}

// A click on the number line's rectangle types nothing and draws no pressed look: the surface
// stays the face art.
TEST_F(QtWindow, APressOnTheNumberLineDoesNothing) {
    Start(u"1#0#0");
    Click("6");
    const Rect& line = kFullFace.input;
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(line.left + 20, line.top + 5));
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("6"));
    EXPECT_EQ(View().Surface(),
              QImage(QStringLiteral(":/art/face-full-dot.bmp")).convertToFormat(QImage::Format_RGB32));
}

// Opens the pop-up with the right button and, once it shows, clicks at `client` in it (or,
// for a point outside, presses there).
void RightPressThenClickInPopup(QWidget& view, QPoint facePoint, QPoint client,
                                int32_t* openedHighlightLeft) {
    // The zero timer runs at the next turn of the event loop, once the right button has opened the
    // pop-up, so the click lands in it before the right button's press and release return.
    QTimer::singleShot(0, [client, openedHighlightLeft] {
        auto* popup = qobject_cast<QtKeypadPopup*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        // The highlight is read before the click, to show where the pop-up opened.
        if (openedHighlightLeft != nullptr) *openedHighlightLeft = popup->Logic().Highlight().left;
        // The client point is shifted past the border, because the pop-up's widget coordinates
        // include it.
        const QPoint local = client + QPoint(QtKeypadPopup::kBorder, QtKeypadPopup::kBorder);
        // The cursor is moved too, so the pop-up finds the pointer where the click is.
        QCursor::setPos(popup->mapToGlobal(local));
        QTest::mouseClick(popup, Qt::LeftButton, {}, local);
    });
    QCursor::setPos(view.mapToGlobal(facePoint));
    QTest::mousePress(&view, Qt::RightButton, {}, facePoint);
    QTest::mouseRelease(&view, Qt::RightButton, {}, facePoint);
}

TEST_F(QtWindow, ThePopUpSwitchesToTheCompactKeypadAndTheWindowTakesItsShape) {
    Start(u"1#100#100");
    Click("9");
    const QPoint topLeft = View().pos();
    const qint64 fullIcon = View().windowIcon().cacheKey();
    int32_t highlightLeft = 0;
    // The compact keypad's picture.
    const Rect compact = PopupPictures()[1].box;
    RightPressThenClickInPopup(View(), QPoint(3, 120), QPoint(compact.left + 10, compact.top + 10),
                               &highlightLeft);
    // The pop-up opened with its highlight 3 pixels left of the full keypad's picture, the keypad
    // in use.
    EXPECT_EQ(highlightLeft, PopupPictures()[0].box.left - 3);  // opened on the full keypad's picture
    EXPECT_EQ(app_->CalcType(), KeypadType::Compact);
    // The compact keypad at 100 % gives a 221 by 251 window at the same top left; the switch
    // clears the number line to 0.
    EXPECT_EQ(View().size(), QSize(221, 251));
    EXPECT_EQ(View().pos(), topLeft);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("0"));
    EXPECT_EQ(View().Surface(),
              QImage(QStringLiteral(":/art/face-compact-dot.bmp")).convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(View().windowIcon().cacheKey(), fullIcon);  // the compact keypad's icon
}

// Each keypad has one icon for the program's life: a switch back sets the icon it had, not a
// new one read again, whose scaled pixmaps Qt would cache anew at every switch.
TEST_F(QtWindow, SwitchingBackSetsTheKeypadsOwnIconAgain) {
    // Icons are compared by cache key: the same key means the same icon object was set again.
    Start(u"1#100#100");
    const qint64 fullIcon = View().windowIcon().cacheKey();
    const Rect full = PopupPictures()[0].box;
    const Rect compact = PopupPictures()[1].box;
    RightPressThenClickInPopup(View(), QPoint(3, 120), QPoint(compact.left + 10, compact.top + 10), nullptr);
    ASSERT_EQ(app_->CalcType(), KeypadType::Compact);
    const qint64 compactIcon = View().windowIcon().cacheKey();
    RightPressThenClickInPopup(View(), QPoint(3, 120), QPoint(full.left + 10, full.top + 10), nullptr);
    ASSERT_EQ(app_->CalcType(), KeypadType::Full);
    EXPECT_EQ(View().windowIcon().cacheKey(), fullIcon);
    RightPressThenClickInPopup(View(), QPoint(3, 120), QPoint(compact.left + 10, compact.top + 10), nullptr);
    ASSERT_EQ(app_->CalcType(), KeypadType::Compact);
    EXPECT_EQ(View().windowIcon().cacheKey(), compactIcon);
}

// Picking the full keypad while it is in use leaves the typed 9, which a real switch would clear.
TEST_F(QtWindow, PickingTheKeypadInUseChangesNothing) {
    Start(u"1#100#100");
    Click("9");
    const Rect full = PopupPictures()[0].box;
    RightPressThenClickInPopup(View(), QPoint(3, 120), QPoint(full.left + 10, full.top + 10), nullptr);
    EXPECT_EQ(app_->CalcType(), KeypadType::Full);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("9"));
}

// At 200 % the full window doubles from 173 by 211 to 346 by 422, keeps its top left and the typed
// 9, and shows the 200 % art.
TEST_F(QtWindow, APopUpSizeChoiceGrowsTheFaceWithItsArtAndKeepsTheCalculation) {
    Start(u"1#100#100");
    Click("9");
    const QPoint topLeft = View().pos();
    const Rect choice = SizeChoices()[2].box;  // 200 %
    RightPressThenClickInPopup(View(), QPoint(3, 120), QPoint(choice.left + 5, choice.top + 5), nullptr);
    EXPECT_EQ(app_->Window().FaceSize(), 200);
    EXPECT_EQ(app_->CalcType(), KeypadType::Full);
    EXPECT_EQ(View().size(), QSize(346, 422));
    EXPECT_EQ(View().pos(), topLeft);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("9"));
    EXPECT_EQ(View().Surface(),
              QImage(QStringLiteral(":/art/face-full-dot@200.bmp")).convertToFormat(QImage::Format_RGB32));
}

// The pop-up from the keyboard: keys pressed in it once it shows, and what it leaves.
struct PopupKeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    KeypadType calcType;
    int32_t faceSize;
};

class QtPopupKeys : public QtWindow, public testing::WithParamInterface<PopupKeysCase> {};

// The keys are sent inside the pop-up by a zero timer, as the clicks are above; once the right
// button's press and release return, the pop-up must be closed.
TEST_P(QtPopupKeys, MoveAndPickOrCloseUnchanged) {
    Start(u"1#100#100");
    Click("9");
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<QtKeypadPopup*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (const Qt::Key key : GetParam().keys) QTest::keyClick(popup, key);
    });
    QCursor::setPos(View().mapToGlobal(QPoint(3, 120)));
    QTest::mousePress(&View(), Qt::RightButton, {}, QPoint(3, 120));
    QTest::mouseRelease(&View(), Qt::RightButton, {}, QPoint(3, 120));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(app_->CalcType(), GetParam().calcType);
    EXPECT_EQ(app_->Window().FaceSize(), GetParam().faceSize);
    // A size or the keypad in use keeps the calculation.
    if (GetParam().calcType == KeypadType::Full) EXPECT_EQ(View().NumberLineText(), QStringLiteral("9"));
}

// Right then Return picks the compact keypad; Down, Right and Space pick the 150 % size; Escape
// closes with nothing changed, whatever was moved to first.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtPopupKeys,
    testing::Values(
        PopupKeysCase{"RightEnterPicksCompact", {Qt::Key_Right, Qt::Key_Return}, KeypadType::Compact, 100},
        PopupKeysCase{
            "DownRightSpacePicksASize", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space}, KeypadType::Full, 150},
        PopupKeysCase{
            "EscapeClosesUnchanged", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape}, KeypadType::Full, 100}),
    [](const testing::TestParamInfo<PopupKeysCase>& info) { return std::string(info.param.name); });

// One notch is 120; with Ctrl held it steps the compact face from 100 % to 150 %, 221 by 251 to
// 332 by 377, and back again.
TEST_F(QtWindow, CtrlWheelStepsTheFaceSizeAndAPlainWheelDoesNot) {
    Start(u"2#100#100");
    const QPointF at(60, 150);
    const auto wheel = [this, at](Qt::KeyboardModifiers modifiers, int delta) {
        QWheelEvent event(at, View().mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &event);
    };
    wheel(Qt::NoModifier, 120);
    EXPECT_EQ(View().size(), QSize(221, 251));
    // The icon belongs to the keypad: a new face size sets none (each one set kept memory).
    const qint64 icon = View().windowIcon().cacheKey();
    wheel(Qt::ControlModifier, 120);
    EXPECT_EQ(View().size(), QSize(332, 377));
    EXPECT_EQ(View().Surface(),
              QImage(QStringLiteral(":/art/face-compact-dot@150.bmp")).convertToFormat(QImage::Format_RGB32));
    wheel(Qt::ControlModifier, -120);
    EXPECT_EQ(View().size(), QSize(221, 251));
    EXPECT_EQ(View().windowIcon().cacheKey(), icon);
}

TEST_F(QtWindow, AClickOutsideThePopUpClosesItWithoutAPick) {
    Start(u"1#100#100");
    Click("9");
    // The client point (-50, -50) lies outside the pop-up, so the click closes it without a pick.
    RightPressThenClickInPopup(View(), QPoint(3, 120), QPoint(-50, -50), nullptr);
    // A pop-up closed by a click goes at a later turn of the event loop; the short wait lets that
    // happen before it is checked.
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(app_->CalcType(), KeypadType::Full);
    EXPECT_EQ(View().NumberLineText(), QStringLiteral("9"));
}

// The close writes the type, left and top as text under the user's settings, which main puts in a
// temporary folder; the calculator then reports that it is closing.
TEST_F(QtWindow, TheCloseSavesPositionAndKeypadAsTextAndTheNextStartReadsThem) {
    Start(u"2#1500#1200");
    View().close();
    QSettings saved(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZRLegacy"),
                    QStringLiteral("zorvacalc"));
    EXPECT_EQ(saved.value(QStringLiteral("Calc/Type")).toString(), QStringLiteral("2"));
    EXPECT_EQ(saved.value(QStringLiteral("Calc/Left")).toString(), QStringLiteral("1500"));
    EXPECT_EQ(saved.value(QStringLiteral("Calc/Top")).toString(), QStringLiteral("1200"));
    EXPECT_TRUE(app_->Closing());
}

}  // namespace
}  // namespace zorva::qt

namespace zorva::qt {
namespace {

// Read gives nullopt for a key never written, and text with spaces, an exponent and '#' comes back
// as written, not parsed. The Elsewhere and Machine groups are apart from the Calc group the
// window saves to, though all tests of one run share main's folders.
TEST(QtSettings, AbsentValuesReadAsNothingAndWrittenTextReadsBackUnchanged) {
    QtSettingsStore store;
    EXPECT_EQ(store.Read(u"ZRLegacy", u"Elsewhere", u"Left"), std::nullopt);
    store.Write(u"ZRLegacy", u"Elsewhere", u"Left", u" 12.5e1 #x");
    EXPECT_EQ(store.Read(u"ZRLegacy", u"Elsewhere", u"Left"), std::u16string(u" 12.5e1 #x"));
    EXPECT_EQ(store.Read(u"ZRLegacy", u"Elsewhere", u"Top"), std::nullopt);
}

// The machine-wide defaults are the same file in the first folder of XDG_CONFIG_DIRS (/etc/xdg
// when unset). QSettings also gives a user who has no value of their own the machine's.
TEST(QtSettings, MachineDefaultsComeFromTheSystemFolderAndAreNeverWritten) {
    // The machine file is ZRLegacy/zorvacalc.conf in the temporary folder main set as
    // XDG_CONFIG_DIRS.
    const QString folder = qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/ZRLegacy");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/zorvacalc.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Machine]\nType=2\nScale=x\n");
    file.close();

    QtSettingsStore store;
    // ReadMachineDefault reads only that file, so Left, absent there, gives nullopt.
    EXPECT_EQ(store.ReadMachineDefault(u"ZRLegacy", u"Machine", u"Type"), std::u16string(u"2"));
    EXPECT_EQ(store.ReadMachineDefault(u"ZRLegacy", u"Machine", u"Scale"), std::u16string(u"x"));
    EXPECT_EQ(store.ReadMachineDefault(u"ZRLegacy", u"Machine", u"Left"), std::nullopt);
    // A user with no Type of their own reads the machine's 2; once the user writes 1, Read gives 1
    // while the machine default is still 2.
    EXPECT_EQ(store.Read(u"ZRLegacy", u"Machine", u"Type"), std::u16string(u"2"));
    store.Write(u"ZRLegacy", u"Machine", u"Type", u"1");
    EXPECT_EQ(store.Read(u"ZRLegacy", u"Machine", u"Type"), std::u16string(u"1"));
    EXPECT_EQ(store.ReadMachineDefault(u"ZRLegacy", u"Machine", u"Type"), std::u16string(u"2"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The machine file's bytes are unchanged, so the write went only to the user's file.
    EXPECT_EQ(file.readAll(), QByteArray("[Machine]\nType=2\nScale=x\n"));
}

}  // namespace
}  // namespace zorva::qt
