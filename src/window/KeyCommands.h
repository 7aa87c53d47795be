// The key-down commands: the keys that act when pressed (face size, clipboard), each with
// exactly the modifiers it needs. The keypad's own keys act on release, through the keyboard map.
#pragma once

#include <optional>
#include <variant>

#include "engine/KeyAction.h"
#include "engine/KeyEvent.h"

namespace zorva {

// What the window does for a command of its own.
enum class WindowCommand : uint8_t {
    GrowFace,
    ShrinkFace,
    CopyExpression,
    CopyNumber,
    Paste,
    PressClearKey,    // the keypad's C: clear all (full keypad) or clear (compact keypad)
    OpenKeypadPopup,  // at the face, as from a right press there
};

// A window command, or a press of the keypad's key with this action (nothing in a keypad
// without one).
using KeyCommand = std::variant<WindowCommand, KeyAction>;

struct KeyCommandRow {
    VirtualKey key;
    Modifiers held;  // exactly these: another modifier besides them makes another key
    KeyCommand command;
};

// The command of a key going down with these modifiers held, or nothing.
std::optional<KeyCommand> KeyDownCommand(VirtualKey key, Modifiers held);

}  // namespace zorva
