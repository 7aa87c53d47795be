// The keypad-type pop-up's behaviour.
#include "popup/KeypadPopup.h"

namespace zorva {
namespace {

// Picture index i stands for keypad type i + 1.
constexpr PopupPicture kPictures[] = {
    {{9, 9, 78, 95}, 1},   // the full keypad, grey, with its memory keys
    {{96, 8, 84, 95}, 2},  // the compact keypad, yellow
};

const PopupPicture* PictureAt(Point client) {
    for (const PopupPicture& picture : kPictures) {
        if (picture.box.Contains(client)) return &picture;
    }
    return nullptr;
}

}  // namespace

std::span<const PopupPicture> PopupPictures() { return kPictures; }

Box HighlightAround(const Box& picture) {
    return {picture.left - kHighlightMargin, picture.top - kHighlightMargin, picture.width + 2 * kHighlightMargin,
            picture.height + 2 * kHighlightMargin};
}

bool OverForm(Point pointer, const TwipsRect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY) {
    const int64_t x = int64_t{pointer.x} * twipsPerPixelX;
    const int64_t y = int64_t{pointer.y} * twipsPerPixelY;
    return form.left < x && x < int64_t{form.left} + form.width && form.top < y &&
           y < int64_t{form.top} + form.height;
}

// Keypad types other than 1 and 2 have no picture of their own; the compact keypad's
// picture stands for them, as the compact keypad does everywhere else.
KeypadPopup::KeypadPopup(int32_t calcType)
    : highlight_(HighlightAround(kPictures[calcType == 1 ? 0 : 1].box)), calcType_(calcType) {}

TwipsRect KeypadPopup::PlaceUnderPointer(Point pointer, int32_t twipsPerPixelX, int32_t twipsPerPixelY) {
    return {pointer.x * twipsPerPixelX - kPopupWidthTwips / 2, pointer.y * twipsPerPixelY - kPopupTopAbovePointerTwips,
            kPopupWidthTwips, kPopupHeightTwips};
}

void KeypadPopup::OnPointerMove(Point client) {
    if (const PopupPicture* picture = PictureAt(client)) highlight_ = HighlightAround(picture->box);
}

bool KeypadPopup::OnClick(Point client) {
    const PopupPicture* picture = PictureAt(client);
    if (!picture) return false;
    calcType_ = picture->calcType;
    picked_ = true;
    return true;
}

bool KeypadPopup::OnMouseHook(Point pointer, const TwipsRect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY) {
    return !OverForm(pointer, form, twipsPerPixelX, twipsPerPixelY);
}

}  // namespace zorva
