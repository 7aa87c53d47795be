// Names of the face keys as tools and tests write them ("7", "+", "sqrt", "MR", "BS", ...).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/KeypadType.h"

namespace zorva {

// Index of the named key in the keypad of calcType, or -1 when that keypad has no such key.
// "C" is the clear key of either keypad; "x" and "/" are multiply and divide.
int KeyIndexByName(KeypadType calcType, std::string_view name);

}  // namespace zorva
