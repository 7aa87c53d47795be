// The clipboard's rules: which key presses copy and paste, and which keys a pasted text types.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zorva {

// The modifier keys held at a key press, as bits.
using KeyModifiers = uint8_t;
inline constexpr KeyModifiers kNoModifier = 0;
inline constexpr KeyModifiers kShiftHeld = 1;
inline constexpr KeyModifiers kCtrlHeld = 2;
inline constexpr KeyModifiers kAltHeld = 4;

enum class ClipboardCommand : uint8_t { CopyExpression, CopyNumber, Paste };

// The clipboard command of a key press: its virtual-key code with exactly these modifiers
// held, or nothing.
std::optional<ClipboardCommand> ClipboardCommandForKeyDown(int32_t virtualKey, KeyModifiers held);

// The keys of calcType's keypad that type a pasted text, in order, or nothing when the text is
// refused (it is not one number that the keypad can type and the number line can hold).
std::optional<std::vector<int16_t>> PasteKeys(int32_t calcType, std::u16string_view text);

}  // namespace zorva
