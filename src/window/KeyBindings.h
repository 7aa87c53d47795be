// The keyboard as one table: each key, with the modifiers it needs, acts as it goes down (the
// window's commands and the keys that reach the keypad's other keys) or as it comes up (the
// keypad's keys), and the keyboard shortcut of each keypad key is read from the same table.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/KeyAction.h"
#include "engine/KeyEvent.h"
#include "engine/KeypadType.h"

namespace zorva {

// What the window does for a command of its own.
enum class WindowCommand : uint8_t {
    GrowFace,
    ShrinkFace,
    CopyExpression,
    CopyNumber,
    Paste,
    OpenKeypadPopup,  // at the face, as from a right press there
};

// A press of the shown keypad's key with this action (and digit); nothing in a keypad without
// one. Where the compact keypad has another key at the full keypad's place, `compact` names it.
struct KeypadKey {
    KeyAction action;
    char16_t digit = 0;
    std::optional<KeyAction> compact = std::nullopt;

    constexpr KeyAction ActionIn(KeypadType keypad) const {
        return keypad == KeypadType::Compact && compact ? *compact : action;
    }
    constexpr bool operator==(const KeypadKey&) const = default;
};

using KeyCommand = std::variant<WindowCommand, KeypadKey>;

// Which modifiers a row asks for: exactly its own, any, none of Shift, Ctrl and Alt, or at least
// one of them.
enum class HeldRule : uint8_t { Exactly, Any, None, Some };

struct KeyBinding {
    VirtualKey key;
    KeyDirection acts;  // as the key goes down, or as it comes up
    HeldRule rule;
    Modifiers held;  // with HeldRule::Exactly
    KeyCommand command;
};

// The command of a key going down (modifiers held then), or nothing.
std::optional<KeyCommand> KeyDownCommand(VirtualKey key, Modifiers held);
// The command of a key coming up, with the modifiers held as it went down, or nothing.
std::optional<KeyCommand> KeyUpCommand(VirtualKey key, Modifiers heldAtPress);

// The keyboard shortcut that presses the keypad's key with this action (and digit) in this
// keypad, as a person reads it ("7", "Ctrl+M", "Enter", "Shift+5"), or nothing for a key no
// keyboard key reaches (the close key has Ctrl+W) or a key the keypad does not have.
std::optional<std::u16string> ShortcutFor(KeyAction action, KeypadType keypad, char16_t digit = 0);

}  // namespace zorva
