// The keyboard as a table.
#include "window/KeyBindings.h"

#include "engine/Keypad.h"

namespace zorva {
namespace {

using enum VirtualKey;
using enum WindowCommand;
using Act = KeyAction;
constexpr KeyDirection kDown = KeyDirection::Down;
constexpr KeyDirection kUp = KeyDirection::Up;
constexpr Modifiers kCtrl = Modifier::Ctrl;
constexpr Modifiers kShift = Modifier::Shift;
constexpr Modifiers kCtrlShift = Modifier::Ctrl | Modifier::Shift;

constexpr KeyBinding OnPress(VirtualKey key, Modifiers held, KeyCommand command) {
    return {key, kDown, HeldRule::Exactly, held, command};
}
constexpr KeyBinding OnRelease(VirtualKey key, HeldRule rule, KeyCommand command) {
    return {key, kUp, rule, {}, command};
}
constexpr KeypadKey Key(KeyAction action) {
    return {action};
}
constexpr KeypadKey DigitKey(char16_t digit) {
    return {Act::Digit, digit};
}

// The full keypad's backspace and the compact keypad's C sit at the same place of their faces:
// the Backspace key is the compact keypad's C.
constexpr KeypadKey kBackspaceOrCompactC{Act::Backspace, 0, Act::Clear};
// The Delete key is the keypad's C: clear all in the full keypad, clear in the compact one.
constexpr KeypadKey kClearKey{Act::ClearAll, 0, Act::Clear};

// Key-down rows take exactly their modifiers: Ctrl+Shift+Up, Ctrl+Shift+V and Ctrl+Alt (AltGr)
// with any of them are other keys and do nothing. They reach the window's commands and the
// keypad's keys that no key-up row presses; S is the square root because @ (Shift+2 on a US
// keyboard) already types a 2 as it comes up. Key-up rows hold the keypad's keys. Within one
// action the first row gives its shortcut.
// clang-format off
constexpr KeyBinding kBindings[] = {
    OnPress(Up,     kCtrl,      GrowFace),
    OnPress(Down,   kCtrl,      ShrinkFace),
    OnPress(C,      kCtrl,      CopyExpression),
    OnPress(Insert, kCtrl,      CopyExpression),
    OnPress(C,      kCtrlShift, CopyNumber),
    OnPress(V,      kCtrl,      Paste),
    OnPress(Insert, kShift,     Paste),
    OnPress(L,      kCtrl,      Key(Act::MemoryClear)),
    OnPress(R,      kCtrl,      Key(Act::MemoryRecall)),
    OnPress(M,      kCtrl,      Key(Act::MemoryStore)),
    OnPress(P,      kCtrl,      Key(Act::MemoryAdd)),
    OnPress(R,      {},         Key(Act::Reciprocal)),
    OnPress(S,      {},         Key(Act::SquareRoot)),
    OnPress(F9,     {},         Key(Act::Negate)),
    OnPress(Delete, {},         kClearKey),
    OnPress(W,      kCtrl,      Key(Act::Close)),
    OnPress(F10,    kShift,     OpenKeypadPopup),
    OnPress(ContextMenu, {},    OpenKeypadPopup),

    OnRelease(Return,   HeldRule::Any,  Key(Act::Equals)),
    OnRelease(Back,     HeldRule::Any,  kBackspaceOrCompactC),
    OnRelease(Escape,   HeldRule::Any,  Key(Act::ClearEntry)),     // CE (full keypad only)
    OnRelease(Digit0,   HeldRule::Any,  DigitKey(u'0')),  OnRelease(Numpad0, HeldRule::Any, DigitKey(u'0')),
    OnRelease(Digit1,   HeldRule::Any,  DigitKey(u'1')),  OnRelease(Numpad1, HeldRule::Any, DigitKey(u'1')),
    OnRelease(Digit2,   HeldRule::Any,  DigitKey(u'2')),  OnRelease(Numpad2, HeldRule::Any, DigitKey(u'2')),
    OnRelease(Digit3,   HeldRule::Any,  DigitKey(u'3')),  OnRelease(Numpad3, HeldRule::Any, DigitKey(u'3')),
    OnRelease(Digit4,   HeldRule::Any,  DigitKey(u'4')),  OnRelease(Numpad4, HeldRule::Any, DigitKey(u'4')),
    OnRelease(Digit5,   HeldRule::None, DigitKey(u'5')),  OnRelease(Numpad5, HeldRule::Any, DigitKey(u'5')),
    OnRelease(Digit5,   HeldRule::Some, Key(Act::Percent)),        // % (full keypad only)
    OnRelease(Digit6,   HeldRule::Any,  DigitKey(u'6')),  OnRelease(Numpad6, HeldRule::Any, DigitKey(u'6')),
    OnRelease(Digit7,   HeldRule::Any,  DigitKey(u'7')),  OnRelease(Numpad7, HeldRule::Any, DigitKey(u'7')),
    OnRelease(Digit8,   HeldRule::None, DigitKey(u'8')),  OnRelease(Numpad8, HeldRule::Any, DigitKey(u'8')),
    OnRelease(Digit9,   HeldRule::Any,  DigitKey(u'9')),  OnRelease(Numpad9, HeldRule::Any, DigitKey(u'9')),
    OnRelease(Add,      HeldRule::Any,  Key(Act::Add)),
    OnRelease(Equals,   HeldRule::Some, Key(Act::Add)),            // + is Shift and = on a US keyboard
    OnRelease(Subtract, HeldRule::Any,  Key(Act::Subtract)),  OnRelease(Minus, HeldRule::Any, Key(Act::Subtract)),
    OnRelease(Multiply, HeldRule::Any,  Key(Act::Multiply)),
    OnRelease(Digit8,   HeldRule::Some, Key(Act::Multiply)),       // * is Shift and 8
    OnRelease(Divide,   HeldRule::Any,  Key(Act::Divide)),    OnRelease(Slash, HeldRule::Any, Key(Act::Divide)),
    OnRelease(Decimal,  HeldRule::Any,  Key(Act::DecimalPoint)),  OnRelease(Period, HeldRule::Any, Key(Act::DecimalPoint)),
    OnRelease(Equals,   HeldRule::None, Key(Act::Equals)),
};
// clang-format on

bool Matches(const KeyBinding& row, Modifiers held) {
    switch (row.rule) {
        case HeldRule::Exactly: return row.held == held;
        case HeldRule::Any: return true;
        case HeldRule::None: return held.Empty();
        case HeldRule::Some: return !held.Empty();
    }
    return false;
}

std::optional<KeyCommand> Find(VirtualKey key, KeyDirection acts, Modifiers held) {
    for (const KeyBinding& row : kBindings) {
        if (row.key == key && row.acts == acts && Matches(row, held)) return row.command;
    }
    return std::nullopt;
}

// How a key is read on its cap.
struct KeyCap {
    VirtualKey key;
    std::u16string_view text;
};
// clang-format off
constexpr KeyCap kKeyCaps[] = {
    {Back, u"Backspace"}, {Return, u"Enter"}, {Escape, u"Esc"}, {Delete, u"Delete"}, {Insert, u"Insert"},
    {Up, u"Up"}, {Down, u"Down"}, {F9, u"F9"}, {F10, u"F10"}, {ContextMenu, u"Menu"},
    {Multiply, u"*"}, {Add, u"+"}, {Subtract, u"-"}, {Decimal, u"."}, {Divide, u"/"},
    {Minus, u"-"}, {Period, u"."}, {Slash, u"/"}, {Equals, u"="},
};
// clang-format on

std::u16string CapOf(VirtualKey key) {
    for (const KeyCap& cap : kKeyCaps) {
        if (cap.key == key) return std::u16string(cap.text);
    }
    const int32_t code = Code(key);
    if (code >= Code(Digit0) && code <= Code(Digit9))
        return {static_cast<char16_t>(u'0' + code - Code(Digit0))};
    if (code >= Code(Numpad0) && code <= Code(Numpad9)) {
        return u"Num " + std::u16string{static_cast<char16_t>(u'0' + code - Code(Numpad0))};
    }
    if (code >= Code(A) && code <= Code(Z)) return {static_cast<char16_t>(u'A' + code - Code(A))};
    return {};
}

std::u16string ShortcutText(const KeyBinding& row) {
    std::u16string text;
    if (row.rule == HeldRule::Some) text = u"Shift+";
    if (row.rule == HeldRule::Exactly) {
        if (row.held.Has(Modifier::Ctrl)) text += u"Ctrl+";
        if (row.held.Has(Modifier::Alt)) text += u"Alt+";
        if (row.held.Has(Modifier::Shift)) text += u"Shift+";
    }
    return text + CapOf(row.key);
}

}  // namespace

std::optional<KeyCommand> KeyDownCommand(VirtualKey key, Modifiers held) {
    return Find(key, kDown, held);
}

std::optional<KeyCommand> KeyUpCommand(VirtualKey key, Modifiers heldAtPress) {
    return Find(key, kUp, heldAtPress);
}

std::optional<std::u16string> ShortcutFor(KeyAction action, KeypadType keypad, char16_t digit) {
    if (action != Act::Digit) digit = 0;
    if (FindKeyIndex(keypad, action, digit) < 0) return std::nullopt;
    for (const KeyBinding& row : kBindings) {
        const auto* key = std::get_if<KeypadKey>(&row.command);
        if (key != nullptr && key->ActionIn(keypad) == action && key->digit == digit)
            return ShortcutText(row);
    }
    return std::nullopt;
}

}  // namespace zorva
