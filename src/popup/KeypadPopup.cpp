// The keypad-type pop-up's behaviour.
#include "popup/KeypadPopup.h"

#include "window/FaceScale.h"

namespace zorva {
namespace {

// Picture index i stands for keypad type i + 1.
constexpr PopupPicture kPictures[] = {
    {{9, 9, 78, 95}, 1},   // the full keypad, grey, with its memory keys
    {{96, 8, 84, 95}, 2},  // the compact keypad, yellow
};

}  // namespace

std::span<const PopupPicture> PopupPictures() {
    return kPictures;
}

Box HighlightAround(const Box& picture, int32_t percent) {
    const int32_t margin = ScaleLength(kHighlightMargin, percent);
    return {picture.left - margin, picture.top - margin, picture.width + 2 * margin,
            picture.height + 2 * margin};
}

bool OverForm(Point pointer, const TwipsRect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY) {
    const int64_t x = int64_t{pointer.x} * twipsPerPixelX;
    const int64_t y = int64_t{pointer.y} * twipsPerPixelY;
    return form.left < x && x < int64_t{form.left} + form.width && form.top < y &&
           y < int64_t{form.top} + form.height;
}

// Keypad types other than 1 and 2 have no picture of their own; the compact keypad's
// picture stands for them, as the compact keypad does everywhere else.
KeypadPopup::KeypadPopup(int32_t calcType, int32_t percent)
    : percent_(percent > 0 ? percent : 100),
      highlight_(HighlightAround(PictureBox(kPictures[calcType == 1 ? 0 : 1]), percent_)),
      calcType_(calcType) {}

Box KeypadPopup::PictureBox(const PopupPicture& picture) const {
    return ScaleBox(picture.box, percent_);
}

const PopupPicture* KeypadPopup::PictureAt(Point client) const {
    for (const PopupPicture& picture : kPictures) {
        if (PictureBox(picture).Contains(client)) return &picture;
    }
    return nullptr;
}

TwipsRect KeypadPopup::PlaceUnderPointer(Point pointer, int32_t twipsPerPixelX, int32_t twipsPerPixelY,
                                         int32_t percent) {
    const int32_t width = ScaleLength(kPopupWidthTwips, percent);
    return {pointer.x * twipsPerPixelX - width / 2, pointer.y * twipsPerPixelY - kPopupTopAbovePointerTwips,
            width, ScaleLength(kPopupHeightTwips, percent)};
}

void KeypadPopup::OnPointerMove(Point client) {
    if (const PopupPicture* picture = PictureAt(client))
        highlight_ = HighlightAround(PictureBox(*picture), percent_);
}

bool KeypadPopup::OnClick(Point client) {
    const PopupPicture* picture = PictureAt(client);
    if (!picture) return false;
    calcType_ = picture->calcType;
    picked_ = true;
    return true;
}

bool KeypadPopup::OnMouseHook(Point pointer, const TwipsRect& form, int32_t twipsPerPixelX,
                              int32_t twipsPerPixelY) {
    return !OverForm(pointer, form, twipsPerPixelX, twipsPerPixelY);
}

}  // namespace zorva
