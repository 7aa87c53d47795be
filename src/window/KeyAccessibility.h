// What assistive technology is told about the face: each key's accessible name, and the keys
// of the shown keypad with their places on the face.
#pragma once

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "engine/KeyAction.h"

namespace zorva {

// The English name a screen reader speaks for a key: "7", "decimal point", "square root", ...
std::u16string AccessibleKeyName(KeyAction action, int16_t keyCode);

// One key of the shown keypad: its index in the key table, its accessible name and its
// rectangle in face pixels at the face's scale (right and bottom included).
struct KeyOnFace {
    int16_t index;
    std::u16string name;
    Rect rect;
};

}  // namespace zorva
