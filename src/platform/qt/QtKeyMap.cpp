// The tables from Qt keys and X11 key codes to Windows virtual-key codes.
#include "QtKeyMap.h"

#include <Qt>

namespace zorva::qt {
namespace {

enum class Pad { Main, Keypad, Either };

struct KeyRow {
    int qtKey;
    Pad pad;
    int32_t virtualKey;
};

// Keys by what Qt calls them. The shifted digit-row characters of a US keyboard stand for
// their digit keys where the platform gives no physical key code.
// clang-format off
constexpr KeyRow kKeys[] = {
    {Qt::Key_0, Pad::Main, 48},           {Qt::Key_1, Pad::Main, 49},
    {Qt::Key_2, Pad::Main, 50},           {Qt::Key_3, Pad::Main, 51},
    {Qt::Key_4, Pad::Main, 52},           {Qt::Key_5, Pad::Main, 53},
    {Qt::Key_6, Pad::Main, 54},           {Qt::Key_7, Pad::Main, 55},
    {Qt::Key_8, Pad::Main, 56},           {Qt::Key_9, Pad::Main, 57},
    {Qt::Key_ParenRight, Pad::Main, 48},  {Qt::Key_Exclam, Pad::Main, 49},
    {Qt::Key_At, Pad::Main, 50},          {Qt::Key_NumberSign, Pad::Main, 51},
    {Qt::Key_Dollar, Pad::Main, 52},      {Qt::Key_Percent, Pad::Main, 53},
    {Qt::Key_AsciiCircum, Pad::Main, 54}, {Qt::Key_Ampersand, Pad::Main, 55},
    {Qt::Key_Asterisk, Pad::Main, 56},    {Qt::Key_ParenLeft, Pad::Main, 57},
    {Qt::Key_0, Pad::Keypad, 96},         {Qt::Key_1, Pad::Keypad, 97},
    {Qt::Key_2, Pad::Keypad, 98},         {Qt::Key_3, Pad::Keypad, 99},
    {Qt::Key_4, Pad::Keypad, 100},        {Qt::Key_5, Pad::Keypad, 101},
    {Qt::Key_6, Pad::Keypad, 102},        {Qt::Key_7, Pad::Keypad, 103},
    {Qt::Key_8, Pad::Keypad, 104},        {Qt::Key_9, Pad::Keypad, 105},
    {Qt::Key_Asterisk, Pad::Keypad, 106},  // VK_MULTIPLY
    {Qt::Key_Plus, Pad::Keypad, 107},      // VK_ADD
    {Qt::Key_Minus, Pad::Keypad, 109},     // VK_SUBTRACT
    {Qt::Key_Period, Pad::Keypad, 110},    // VK_DECIMAL
    {Qt::Key_Comma, Pad::Keypad, 110},     // the same key where the layout gives a comma
    {Qt::Key_Slash, Pad::Keypad, 111},     // VK_DIVIDE
    {Qt::Key_Backspace, Pad::Either, 8},   // VK_BACK
    {Qt::Key_Return, Pad::Either, 13},     // VK_RETURN
    {Qt::Key_Enter, Pad::Either, 13},      // the numeric pad's Enter
    {Qt::Key_Escape, Pad::Either, 27},     // VK_ESCAPE
    {Qt::Key_Up, Pad::Either, 38},         // VK_UP
    {Qt::Key_Down, Pad::Either, 40},       // VK_DOWN
    {Qt::Key_Left, Pad::Either, 37},       // VK_LEFT
    {Qt::Key_Right, Pad::Either, 39},      // VK_RIGHT
    {Qt::Key_Space, Pad::Either, 32},      // VK_SPACE
    {Qt::Key_Equal, Pad::Main, 187},       // VK_OEM_PLUS
    {Qt::Key_Plus, Pad::Main, 187},        // the same key with Shift
    {Qt::Key_Minus, Pad::Main, 189},       // VK_OEM_MINUS
    {Qt::Key_Underscore, Pad::Main, 189},  // the same key with Shift
    {Qt::Key_Period, Pad::Main, 190},      // VK_OEM_PERIOD
    {Qt::Key_Greater, Pad::Main, 190},     // the same key with Shift
    {Qt::Key_Slash, Pad::Main, 191},       // VK_OEM_2
    {Qt::Key_Question, Pad::Main, 191},    // the same key with Shift
    {Qt::Key_C, Pad::Main, 67},            // the clipboard keys: C, V and Insert
    {Qt::Key_V, Pad::Main, 86},
    {Qt::Key_Insert, Pad::Either, 45},     // VK_INSERT, also the numeric pad's with Num Lock off
};
// clang-format on

struct ScanRow {
    uint32_t keyCode;
    int32_t virtualKey;
};

// The digit row by X11 key code (evdev): 1 .. 9, 0.
constexpr ScanRow kDigitRow[] = {
    {10, 49}, {11, 50}, {12, 51}, {13, 52}, {14, 53}, {15, 54}, {16, 55}, {17, 56}, {18, 57}, {19, 48},
};

// The clipboard keys' letters by X11 key code, for layouts without Latin letters (Cyrillic,
// Greek, Hebrew, Arabic), where Windows too gives the letter keys of the US layout's places.
constexpr ScanRow kLetterRow[] = {{54, 67}, {55, 86}};  // C, V

bool IsLatinLetter(int qtKey) {
    return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
}

}  // namespace

std::optional<int32_t> VirtualKeyFor(int qtKey, bool keypad, uint32_t nativeScanCode) {
    if (!keypad) {
        for (const ScanRow& row : kDigitRow) {
            if (row.keyCode == nativeScanCode) return row.virtualKey;
        }
    }
    for (const KeyRow& row : kKeys) {
        if (row.qtKey != qtKey) continue;
        if (row.pad == Pad::Either || (row.pad == Pad::Keypad) == keypad) return row.virtualKey;
    }
    if (!keypad && !IsLatinLetter(qtKey)) {
        for (const ScanRow& row : kLetterRow) {
            if (row.keyCode == nativeScanCode) return row.virtualKey;
        }
    }
    return std::nullopt;
}

}  // namespace zorva::qt
