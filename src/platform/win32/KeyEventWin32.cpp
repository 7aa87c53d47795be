// The key messages and the modifier keys as tables.
#include "KeyEventWin32.h"

namespace zorva::win32 {
namespace {

struct ModifierKey {
    VirtualKey key;
    Modifier modifier;
};
constexpr ModifierKey kModifierKeys[] = {
    {VirtualKey::Shift, Modifier::Shift},
    {VirtualKey::Control, Modifier::Ctrl},
    {VirtualKey::Alt, Modifier::Alt},
};

// The modifiers held when the message being handled was sent.
Modifiers HeldModifiers() {
    Modifiers held;
    for (const ModifierKey& row : kModifierKeys) {
        if (GetKeyState(Code(row.key)) < 0) held |= row.modifier;
    }
    return held;
}

struct KeyMessage {
    UINT message;
    KeyDirection direction;
};
constexpr KeyMessage kKeyMessages[] = {
    {WM_KEYDOWN, KeyDirection::Down},
    {WM_SYSKEYDOWN, KeyDirection::Down},
    {WM_KEYUP, KeyDirection::Up},
    {WM_SYSKEYUP, KeyDirection::Up},
};

}  // namespace

// Bit 30 of a key going down: the key was down before, so this press is its auto-repeat.
std::optional<KeyEvent> KeyEventFromMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const KeyMessage& row : kKeyMessages) {
        if (row.message != message) continue;
        const bool repeat = row.direction == KeyDirection::Down && (lParam & (LPARAM{1} << 30)) != 0;
        return KeyEvent{VirtualKeyFromCode(static_cast<int32_t>(wParam)), HeldModifiers(), row.direction,
                        repeat};
    }
    return std::nullopt;
}

}  // namespace zorva::win32
