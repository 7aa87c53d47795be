// The tables from Qt keys and X11 key codes to the virtual keys, and the reading of Qt key
// events.
#include "QtKeyMap.h"

#include <Qt>

namespace zorva::qt {
namespace {

enum class Pad { Main, Keypad, Either };

struct KeyRow {
    int qtKey;
    Pad pad;
    VirtualKey virtualKey;
};

using enum VirtualKey;

// Keys by what Qt calls them. The shifted digit-row characters of a US keyboard stand for
// their digit keys where the platform gives no physical key code.
// clang-format off
constexpr KeyRow kKeys[] = {
    {Qt::Key_0, Pad::Main, Digit0},           {Qt::Key_1, Pad::Main, Digit1},
    {Qt::Key_2, Pad::Main, Digit2},           {Qt::Key_3, Pad::Main, Digit3},
    {Qt::Key_4, Pad::Main, Digit4},           {Qt::Key_5, Pad::Main, Digit5},
    {Qt::Key_6, Pad::Main, Digit6},           {Qt::Key_7, Pad::Main, Digit7},
    {Qt::Key_8, Pad::Main, Digit8},           {Qt::Key_9, Pad::Main, Digit9},
    {Qt::Key_ParenRight, Pad::Main, Digit0},  {Qt::Key_Exclam, Pad::Main, Digit1},
    {Qt::Key_At, Pad::Main, Digit2},          {Qt::Key_NumberSign, Pad::Main, Digit3},
    {Qt::Key_Dollar, Pad::Main, Digit4},      {Qt::Key_Percent, Pad::Main, Digit5},
    {Qt::Key_AsciiCircum, Pad::Main, Digit6}, {Qt::Key_Ampersand, Pad::Main, Digit7},
    {Qt::Key_Asterisk, Pad::Main, Digit8},    {Qt::Key_ParenLeft, Pad::Main, Digit9},
    {Qt::Key_0, Pad::Keypad, Numpad0},        {Qt::Key_1, Pad::Keypad, Numpad1},
    {Qt::Key_2, Pad::Keypad, Numpad2},        {Qt::Key_3, Pad::Keypad, Numpad3},
    {Qt::Key_4, Pad::Keypad, Numpad4},        {Qt::Key_5, Pad::Keypad, Numpad5},
    {Qt::Key_6, Pad::Keypad, Numpad6},        {Qt::Key_7, Pad::Keypad, Numpad7},
    {Qt::Key_8, Pad::Keypad, Numpad8},        {Qt::Key_9, Pad::Keypad, Numpad9},
    {Qt::Key_Asterisk, Pad::Keypad, Multiply},
    {Qt::Key_Plus, Pad::Keypad, Add},
    {Qt::Key_Minus, Pad::Keypad, Subtract},
    {Qt::Key_Period, Pad::Keypad, Decimal},
    {Qt::Key_Comma, Pad::Keypad, Decimal},    // the same key where the layout gives a comma
    {Qt::Key_Slash, Pad::Keypad, Divide},
    {Qt::Key_Backspace, Pad::Either, Back},
    {Qt::Key_Return, Pad::Either, Return},
    {Qt::Key_Enter, Pad::Either, Return},     // the numeric pad's Enter
    {Qt::Key_Escape, Pad::Either, Escape},
    {Qt::Key_Up, Pad::Either, Up},
    {Qt::Key_Down, Pad::Either, Down},
    {Qt::Key_Left, Pad::Either, Left},
    {Qt::Key_Right, Pad::Either, Right},
    {Qt::Key_Space, Pad::Either, Space},
    {Qt::Key_Tab, Pad::Either, Tab},          // moves the focus over the face
    {Qt::Key_Backtab, Pad::Either, Tab},      // the same key with Shift
    {Qt::Key_Delete, Pad::Either, Delete},
    {Qt::Key_F9, Pad::Either, F9},
    {Qt::Key_F10, Pad::Either, F10},
    {Qt::Key_Menu, Pad::Either, ContextMenu},
    {Qt::Key_L, Pad::Main, L},                // the keys of the memory, 1/x, square root and close
    {Qt::Key_M, Pad::Main, M},
    {Qt::Key_P, Pad::Main, P},
    {Qt::Key_R, Pad::Main, R},
    {Qt::Key_S, Pad::Main, S},
    {Qt::Key_W, Pad::Main, W},
    {Qt::Key_Equal, Pad::Main, Equals},
    {Qt::Key_Plus, Pad::Main, Equals},        // the same key with Shift
    {Qt::Key_Minus, Pad::Main, Minus},
    {Qt::Key_Underscore, Pad::Main, Minus},   // the same key with Shift
    {Qt::Key_Period, Pad::Main, Period},
    {Qt::Key_Greater, Pad::Main, Period},     // the same key with Shift
    {Qt::Key_Slash, Pad::Main, Slash},
    {Qt::Key_Question, Pad::Main, Slash},     // the same key with Shift
    {Qt::Key_C, Pad::Main, C},                // the clipboard keys: C, V and Insert
    {Qt::Key_V, Pad::Main, V},
    {Qt::Key_Insert, Pad::Either, Insert},    // also the numeric pad's with Num Lock off
};
// clang-format on

struct ScanRow {
    uint32_t keyCode;
    VirtualKey virtualKey;
};

// The digit row by X11 key code (evdev): 1 .. 9, 0.
constexpr ScanRow kDigitRow[] = {
    {10, Digit1}, {11, Digit2}, {12, Digit3}, {13, Digit4}, {14, Digit5},
    {15, Digit6}, {16, Digit7}, {17, Digit8}, {18, Digit9}, {19, Digit0},
};

// The letter keys by X11 key code, for layouts without Latin letters (Cyrillic,
// Greek, Hebrew, Arabic), where Windows too gives the letter keys of the US layout's places.
constexpr ScanRow kLetterRow[] = {{54, C}, {55, V}, {46, L}, {58, M}, {33, P}, {27, R}, {39, S}, {25, W}};

struct ModifierRow {
    Qt::KeyboardModifier qtModifier;
    Modifier modifier;
};
constexpr ModifierRow kModifiers[] = {
    {Qt::ShiftModifier, Modifier::Shift},
    {Qt::ControlModifier, Modifier::Ctrl},
    {Qt::AltModifier, Modifier::Alt},
};

Modifiers HeldModifiers(const QKeyEvent& event) {
    Modifiers held;
    for (const ModifierRow& row : kModifiers) {
        if (event.modifiers().testFlag(row.qtModifier)) held |= row.modifier;
    }
    return held;
}

bool IsLatinLetter(int qtKey) {
    return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
}

}  // namespace

std::optional<VirtualKey> VirtualKeyFor(int qtKey, bool keypad, uint32_t nativeScanCode) {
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

bool KeyReader::repeatsArePressesAlone_ = false;

void KeyReader::SetRepeatsArePressesAlone(bool alone) {
    repeatsArePressesAlone_ = alone;
}

bool KeyReader::IsRepeat(const QKeyEvent& event) const {
    const bool release = event.type() == QEvent::KeyRelease;
    if (repeatsArePressesAlone_) {
        // Every release is a real one (Qt marks a release and press with one timestamp all the
        // same). A press of a key held is its repeat; a key whose release went to another
        // window is not held for long: repeats follow each other within a second.
        constexpr quint64 kLongestRepeatGap = 1000;
        if (release) return false;
        for (const KeyEdge& key : held_) {
            if (key.scanCode == event.nativeScanCode())
                return event.timestamp() == 0 || event.timestamp() - key.timestamp < kLongestRepeatGap;
        }
        return false;
    }
    // X11 repeats a held key as a release and a press with one timestamp. Qt marks the pair only
    // when the press is already queued at the release; a press at its key's last release time is
    // the repeat all the same.
    return event.isAutoRepeat() ||
           (!release && event.timestamp() != 0 && lastRelease_.timestamp == event.timestamp() &&
            lastRelease_.scanCode == event.nativeScanCode());
}

void KeyReader::Forget() {
    held_.clear();
    lastRelease_ = {};
}

std::optional<KeyEvent> KeyReader::Read(const QKeyEvent& event) {
    const bool release = event.type() == QEvent::KeyRelease;
    if (!release && event.type() != QEvent::KeyPress) return std::nullopt;
    const bool repeat = IsRepeat(event);
    std::erase_if(held_, [&](const KeyEdge& key) { return key.scanCode == event.nativeScanCode(); });
    if (release) {
        lastRelease_ = {event.nativeScanCode(), event.timestamp()};
    } else if (event.nativeScanCode() != 0) {
        held_.push_back({event.nativeScanCode(), event.timestamp()});
    }
    const auto key =
        VirtualKeyFor(event.key(), event.modifiers().testFlag(Qt::KeypadModifier), event.nativeScanCode());
    if (!key) return std::nullopt;
    return KeyEvent{*key, HeldModifiers(event), release ? KeyDirection::Up : KeyDirection::Down, repeat};
}

}  // namespace zorva::qt
