// The key-down commands as a table.
#include "window/KeyCommands.h"

namespace zorva {
namespace {

using enum WindowCommand;
constexpr Modifiers kCtrl = Modifier::Ctrl;
constexpr Modifiers kShift = Modifier::Shift;
constexpr Modifiers kCtrlShift = Modifier::Ctrl | Modifier::Shift;

// Key, modifiers held, command. Ctrl+Shift+Up, Ctrl+Shift+V and Ctrl+Alt (AltGr) with any of
// them are other keys: they do nothing. The rows after the clipboard's reach the keys that no
// key of the keyboard map presses; S is the square root because @ (Shift+2 on a US keyboard)
// already types a 2 as it comes up.
// clang-format off
constexpr KeyCommandRow kKeyDownCommands[] = {
    {VirtualKey::Up,     kCtrl,      GrowFace},
    {VirtualKey::Down,   kCtrl,      ShrinkFace},
    {VirtualKey::C,      kCtrl,      CopyExpression},
    {VirtualKey::Insert, kCtrl,      CopyExpression},
    {VirtualKey::C,      kCtrlShift, CopyNumber},
    {VirtualKey::V,      kCtrl,      Paste},
    {VirtualKey::Insert, kShift,     Paste},
    {VirtualKey::L,      kCtrl,      KeyAction::MemoryClear},
    {VirtualKey::R,      kCtrl,      KeyAction::MemoryRecall},
    {VirtualKey::M,      kCtrl,      KeyAction::MemoryStore},
    {VirtualKey::P,      kCtrl,      KeyAction::MemoryAdd},
    {VirtualKey::R,      {},         KeyAction::Reciprocal},
    {VirtualKey::S,      {},         KeyAction::SquareRoot},
    {VirtualKey::F9,     {},         KeyAction::Negate},
    {VirtualKey::Delete, {},         PressClearKey},
    {VirtualKey::W,      kCtrl,      KeyAction::Close},
    {VirtualKey::F10,    kShift,     OpenKeypadPopup},
    {VirtualKey::ContextMenu, {},    OpenKeypadPopup},
};
// clang-format on

}  // namespace

std::optional<KeyCommand> KeyDownCommand(VirtualKey key, Modifiers held) {
    for (const KeyCommandRow& row : kKeyDownCommands) {
        if (row.key == key && row.held == held) return row.command;
    }
    return std::nullopt;
}

}  // namespace zorva
