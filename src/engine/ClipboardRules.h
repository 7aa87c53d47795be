// The clipboard's rules: which keys a pasted text types.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/KeypadType.h"

namespace zorva {

// The keys of calcType's keypad that type a pasted text, in order, or nothing when the text is
// refused (it is not one number that the keypad can type and the number line can hold).
std::optional<std::vector<int16_t>> PasteKeys(KeypadType calcType, std::u16string_view text);

}  // namespace zorva
