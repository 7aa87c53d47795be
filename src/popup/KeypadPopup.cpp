// The keypad-type pop-up's behaviour.
#include "popup/KeypadPopup.h"

#include <string>

#include "window/FaceScale.h"

namespace zorva {
namespace {

// Picture index i stands for keypad type i + 1.
constexpr PopupPicture kPictures[] = {
    {Rect::OfSize(9, 9, 78, 95), 1},   // the full keypad, grey, with its memory keys
    {Rect::OfSize(96, 8, 84, 95), 2},  // the compact keypad, yellow
};

// The face sizes in a row under the pictures, smallest first.
constexpr SizeChoice kSizeChoices[] = {
    {Rect::OfSize(3, 110, 42, 22), 100},
    {Rect::OfSize(49, 110, 42, 22), 150},
    {Rect::OfSize(95, 110, 42, 22), 200},
    {Rect::OfSize(141, 110, 42, 22), 300},
};

}  // namespace

std::span<const PopupPicture> PopupPictures() {
    return kPictures;
}

std::span<const SizeChoice> SizeChoices() {
    return kSizeChoices;
}

std::u16string SizeChoiceLabel(int32_t faceSize) {
    std::u16string label;
    for (char c : std::to_string(faceSize)) label.push_back(static_cast<char16_t>(c));
    return label + u"%";
}

Rect HighlightAround(const Rect& picture, int32_t percent) {
    const int32_t margin = ScaleLength(kHighlightMargin, percent);
    return {picture.left - margin, picture.top - margin, picture.right + margin, picture.bottom + margin};
}

bool OverForm(Point pointer, const Rect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY) {
    const int64_t x = int64_t{pointer.x} * twipsPerPixelX;
    const int64_t y = int64_t{pointer.y} * twipsPerPixelY;
    return form.left < x && x < form.right && form.top < y && y < form.bottom;
}

// Keypad types other than 1 and 2 have no picture of their own; the compact keypad's
// picture stands for them, as the compact keypad does everywhere else.
KeypadPopup::KeypadPopup(int32_t calcType, int32_t percent, int32_t faceSize)
    : percent_(percent > 0 ? percent : 100),
      highlight_(HighlightAround(PictureBox(kPictures[calcType == 1 ? 0 : 1]), percent_)),
      calcType_(calcType),
      faceSize_(faceSize) {}

Rect KeypadPopup::PictureBox(const PopupPicture& picture) const {
    return ScaleBox(picture.box, percent_);
}

Rect KeypadPopup::ChoiceBox(const SizeChoice& choice) const {
    return ScaleBox(choice.box, percent_);
}

const PopupPicture* KeypadPopup::PictureAt(Point client) const {
    for (const PopupPicture& picture : kPictures) {
        if (PictureBox(picture).Contains(client)) return &picture;
    }
    return nullptr;
}

Rect KeypadPopup::PlaceUnderPointer(Point pointer, int32_t twipsPerPixelX, int32_t twipsPerPixelY,
                                    int32_t percent) {
    const int32_t width = ScaleLength(kPopupWidthTwips, percent);
    return Rect::OfSize(pointer.x * twipsPerPixelX - width / 2,
                        pointer.y * twipsPerPixelY - ScaleLength(kPopupTopAbovePointerTwips, percent), width,
                        ScaleLength(kPopupHeightTwips, percent));
}

void KeypadPopup::OnPointerMove(Point client) {
    if (const PopupPicture* picture = PictureAt(client))
        highlight_ = HighlightAround(PictureBox(*picture), percent_);
}

bool KeypadPopup::OnClick(Point client) {
    if (const PopupPicture* picture = PictureAt(client)) {
        calcType_ = picture->calcType;
        picked_ = true;
        return true;
    }
    for (const SizeChoice& choice : kSizeChoices) {
        if (!ChoiceBox(choice).Contains(client)) continue;
        faceSize_ = choice.faceSize;
        return true;
    }
    return false;
}

bool KeypadPopup::OnMouseHook(Point pointer, const Rect& form, int32_t twipsPerPixelX,
                              int32_t twipsPerPixelY) {
    return !OverForm(pointer, form, twipsPerPixelX, twipsPerPixelY);
}

}  // namespace zorva
