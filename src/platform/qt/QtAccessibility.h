// The calculator's accessible objects on Qt: the face as a window of named push buttons, the
// two display lines as read-only text, and the keypad pop-up's items. Screen readers reach
// them through Qt's accessibility bridge (AT-SPI on Linux).
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace zorva::qt {

class QtCalculatorWindow;

// Teaches Qt the calculator's accessible objects; call before the first window is made.
void InstallAccessibility();

// Tells assistive technology which part of the face holds the keyboard focus (the model's
// focused child), while the face has the focus.
void AnnounceFocus(QtCalculatorWindow* face);

// Presents the number the number line now shows to assistive technology, unasked and once.
void AnnounceNumber(QtCalculatorWindow* face);

// Tells assistive technology that a display line's text changed from one text to another.
void AnnounceLineChange(QLabel* line, const QString& before, const QString& after);

// Tells assistive technology that the keypad pop-up opened, and which of its items the
// keyboard is on (when it opens and after each move).
void AnnouncePopupOpened(QWidget* popup);
void AnnouncePopupFocus(QWidget* popup);

// The object names by which the display lines are known.
inline constexpr char kNumberLineName[] = "numberLine";
inline constexpr char kExpressionLineName[] = "expressionLine";

}  // namespace zorva::qt
