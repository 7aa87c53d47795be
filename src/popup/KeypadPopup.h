// The keypad-type pop-up's behaviour: its size, the two keypad pictures, the highlight that
// follows the pointer, its place under the pointer, and when it closes with or without a pick.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/Geometry.h"
#include "screen/MovableWindow.h"
#include "window/FaceGeometry.h"

namespace zorva {

// One picture of the pop-up: its box in client pixels and the keypad type it stands for.
struct PopupPicture {
    Box box;
    int32_t calcType;
};

inline constexpr int32_t kPopupWidthTwips = 2820;
inline constexpr int32_t kPopupHeightTwips = 1650;
inline constexpr int32_t kPopupTopAbovePointerTwips = 300;
inline constexpr int32_t kHighlightMargin = 3;
inline constexpr Rgb kPopupBackground = MakeRgb(128, 128, 128);
inline constexpr Rgb kHighlightColour = MakeRgb(255, 255, 255);

std::span<const PopupPicture> PopupPictures();

// The highlight rectangle around a picture, 3 pixels (at 1x) out on every side.
Box HighlightAround(const Box& picture, int32_t percent = 100);

// True when the pointer (screen pixels) lies inside the form (twips): strict comparisons in
// twips, so the leftmost column and top row count as outside, the rightmost and bottom inside.
bool OverForm(Point pointer, const TwipsRect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY);

class KeypadPopup {
public:
    // Opened for the keypad in use: the highlight starts on its picture. At a scale (whole
    // percent) the pictures, the highlight and the client points are all in scaled pixels.
    explicit KeypadPopup(int32_t calcType, int32_t percent = 100);

    // A picture's box in client pixels at the pop-up's scale.
    Box PictureBox(const PopupPicture& picture) const;

    // The pop-up's outer rectangle in twips when opened with the pointer at this screen pixel:
    // centred horizontally on it, top edge 300 twips above it, not kept on the screen. At a
    // scale its size in twips grows with the scale.
    static TwipsRect PlaceUnderPointer(Point pointer, int32_t twipsPerPixelX, int32_t twipsPerPixelY,
                                       int32_t percent = 100);

    // The pointer moved over the client area: the highlight follows the picture under it and
    // stays where it was when the pointer leaves the pictures.
    void OnPointerMove(Point client);
    // A click in the client area: true when it picked a keypad (the pop-up then closes at once).
    bool OnClick(Point client);
    // Mouse use seen by the hook: true when the pop-up must close (pointer outside it).
    bool OnMouseHook(Point pointer, const TwipsRect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY);

    Box Highlight() const { return highlight_; }
    // The keypad type the pop-up leaves: the picked one, or the one it was opened with.
    int32_t CalcType() const { return calcType_; }
    bool Picked() const { return picked_; }

private:
    const PopupPicture* PictureAt(Point client) const;

    int32_t percent_;
    Box highlight_;
    int32_t calcType_;
    bool picked_ = false;
};

}  // namespace zorva
