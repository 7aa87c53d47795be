// The pictures of a keypad: the face bitmaps, the pop-up's small keypad pictures, the window
// icons and the send-to-page images, all drawn from the core's key tables and face geometry.
#pragma once

#include <cstdint>
#include <span>

#include "Canvas.h"
#include "base/Geometry.h"
#include "engine/KeypadType.h"

namespace zorva::art {

// The pop-up's keypad pictures: the full keypad 78 x 95, the compact keypad 84 x 95.
inline constexpr Size kPopupPictureFull{78, 95};
inline constexpr Size kPopupPictureCompact{84, 95};
// The pop-up's background, which shows around the pictures' rounded corners.
inline constexpr Colour kPopupBackground{0x808080};

// The whole face of a keypad, its decimal key showing the separator, drawn at a scale (whole
// percent; 100 is the 1x face) from the core's scaled tables.
Surface FaceImage(const LegendFont& font, KeypadType calcType, char16_t separator, int32_t percent = 100);

// The keypad's picture in the pop-up: the same face drawn small, on the pop-up's grey, at a scale.
Surface PopupPicture(const LegendFont& font, KeypadType calcType, int32_t percent = 100);
Size PopupPictureSize(KeypadType calcType, int32_t percent);

// The keypad's window icon at one square size, with transparent surroundings.
Surface IconImage(KeypadType calcType, int size);

// The 30 x 30 send-to-page image (at 1x), raised (index 0) or pressed (index 1), at a scale.
Surface AddToPageImage(const LegendFont& font, int index, int32_t percent = 100);

// A copy of a face at a scale with the given keys drawn pressed, as the window draws a held
// key (for looking at the pressed look).
Surface WithKeysPressed(const Surface& face, KeypadType calcType, std::span<const int> keys, int32_t percent = 100);

// The colour of the face outside the rounded window shape (cut away by the window region).
Colour OutsideColour(KeypadType calcType);

}  // namespace zorva::art
