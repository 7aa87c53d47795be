// The key events the program tells screen readers about: the modifiers and the text they carry.
#include <gtest/gtest.h>

#include "QtAccessibilityKeys.h"

namespace zorva::qt {
namespace {

// Bits of the reported modifier mask that the cases expect; kMod2 and kXLock instead belong to the
// raw X state passed in as xState, so the two sets never mix.
constexpr uint16_t kShift = 1 << 0;
constexpr uint16_t kCapsLock = 1 << 1;
constexpr uint16_t kCtrl = 1 << 2;
constexpr uint16_t kAlt = 1 << 3;
constexpr uint16_t kNumLock = 1 << 14;
constexpr uint32_t kMod2 = 1 << 4;  // Num Lock's usual X modifier bit
constexpr uint32_t kXLock = 1 << 1;

// held is Qt's modifier set, xState the raw X modifier state, numLockMask the X bit taken to mean
// Num Lock, and reported the mask AtSpiModifiers must return.
struct ModifiersCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers held;
    uint32_t xState;
    uint32_t numLockMask;
    uint16_t reported;
};

// Lets gtest name a failing case by its description rather than by raw bytes.
void PrintTo(const ModifiersCase& c, std::ostream* os) {
    *os << c.what;
}

class ReportedModifiers : public testing::TestWithParam<ModifiersCase> {};

TEST_P(ReportedModifiers, AreTheKeyboardsOwn) {
    const ModifiersCase& c = GetParam();
    EXPECT_EQ(AtSpiModifiers(c.qtKey, c.held, c.xState, c.numLockMask), c.reported);
}

// Num Lock is reported only when xState has the bit numLockMask names, and never when that mask is
// 0; Caps Lock comes from the X lock bit though Qt holds no such modifier; a modifier key's own
// press reports no modifiers.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReportedModifiers,
    testing::Values(
        ModifiersCase{"a number-pad 7 with Num Lock on", Qt::Key_7, Qt::KeypadModifier, kMod2, kMod2,
                      kNumLock},
        ModifiersCase{"a number-pad Home with Num Lock off", Qt::Key_Home, Qt::KeypadModifier, 0, kMod2, 0},
        ModifiersCase{"Num Lock on another modifier bit", Qt::Key_7, Qt::KeypadModifier, 1 << 5, 1 << 5,
                      kNumLock},
        ModifiersCase{"Mod2 where Num Lock is another bit", Qt::Key_7, Qt::KeypadModifier, kMod2, 1 << 5, 0},
        ModifiersCase{"no Num Lock bit known", Qt::Key_7, Qt::KeypadModifier, kMod2, 0, 0},
        ModifiersCase{"Shift+8", Qt::Key_Asterisk, Qt::ShiftModifier, 1, kMod2, kShift},
        ModifiersCase{"the Shift key itself", Qt::Key_Shift, Qt::ShiftModifier, 1, kMod2, 0},
        ModifiersCase{"Ctrl+Alt+V with Caps Lock", Qt::Key_V, Qt::ControlModifier | Qt::AltModifier,
                      kXLock | 4 | 8, kMod2, kCtrl | kAlt | kCapsLock}));

TEST(ReportedText, IsWhatAKeyTypesAndNothingForControlCharacters) {
    EXPECT_EQ(AtSpiKeyText(QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(AtSpiKeyText(QStringLiteral("\u00e4")), QStringLiteral("\u00e4"));
    // The streamed int is the first byte's code, 0 for the empty string, so a failure shows which
    // control character was let through.
    for (const char* control : {"\r", "\t", "\x1b", "\b", "\x7f", ""})
        EXPECT_EQ(AtSpiKeyText(QString::fromLatin1(control)), QString()) << int(control[0]);
}

}  // namespace
}  // namespace zorva::qt
