// What assistive technology is told about the face: each key's accessible name, and the keys
// of the shown keypad with their places on the face.
#pragma once

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "engine/KeyAction.h"
#include "locale/Language.h"

namespace zorva {

// The name a screen reader speaks for a key, in the face's language: "7", "decimal point",
// "square root", ... in English; "Komma", "Quadratwurzel", ... in German.
std::u16string AccessibleKeyName(KeyAction action, int16_t keyCode, const LanguageState& language);

// The name of a display line in the face's language: "number" or "calculation" in English.
std::u16string AccessibleLineName(bool numberLine, const LanguageState& language);

// One key of the shown keypad: its index in the key table, its accessible name and its
// rectangle in face pixels at the face's scale.
struct KeyOnFace {
    int16_t index;
    std::u16string name;
    Rect rect;
};

}  // namespace zorva
