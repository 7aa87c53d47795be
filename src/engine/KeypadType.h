// The keypad types and the numbers the settings and the command line write for them.
#pragma once

#include <cstdint>

namespace zorva {

// The two keypads, with the numbers the settings and the command line give them.
enum class KeypadType : int32_t { Full = 1, Compact = 2 };

// The keypad of a number read from the settings or the command line. One rule wherever it
// comes from: 0, what an empty field reads as, is the full keypad, as the command line's own
// step makes it; every other number but 1 is drawn by the keypad builder and the face as the
// compact keypad, so it becomes the compact keypad, and the keypad, face, pop-up and the
// "Type" saved at close (2) all agree on it.
constexpr KeypadType KeypadTypeFromNumber(int32_t number) {
    return number == static_cast<int32_t>(KeypadType::Full) || number == 0 ? KeypadType::Full
                                                                           : KeypadType::Compact;
}
constexpr int32_t KeypadNumber(KeypadType type) { return static_cast<int32_t>(type); }

}  // namespace zorva
