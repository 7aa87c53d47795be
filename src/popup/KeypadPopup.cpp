// The keypad-type pop-up's behaviour.
#include "popup/KeypadPopup.h"

#include <algorithm>
#include <string>

#include "locale/SpokenNames.h"
#include "window/FaceScale.h"

namespace zorva {
namespace {

// Order matters: item 0 is the full keypad and item 1 the compact one, as PictureItem, the
// constructor and kPictureNames assume. The boxes are at 1x; PictureBox scales them.
constexpr PopupPicture kPictures[] = {
    {Rect::OfSize(9, 9, 78, 95), KeypadType::Full},      // grey, with its memory keys
    {Rect::OfSize(96, 8, 84, 95), KeypadType::Compact},  // yellow
};

// The face sizes in a row under the pictures, smallest first.
constexpr SizeChoice kSizeChoices[] = {
    {Rect::OfSize(3, 110, 42, 22), 100},
    {Rect::OfSize(49, 110, 42, 22), 150},
    {Rect::OfSize(95, 110, 42, 22), 200},
    {Rect::OfSize(141, 110, 42, 22), 300},
};

// Items below this index are pictures; item i from it on is kSizeChoices[i - kPictureCount].
constexpr int kPictureCount = static_cast<int>(std::size(kPictures));

// The pictures' accessible names, by keypad type.
constexpr SpokenName kPictureNames[] = {SpokenName::FullKeypad, SpokenName::CompactKeypad};

struct PopupKeyRow {
    VirtualKey virtualKey;
    PopupKey key;
};
// The first row with the key wins; Return and Space both pick.
constexpr PopupKeyRow kPopupKeys[] = {
    {VirtualKey::Left, PopupKey::Left},   {VirtualKey::Up, PopupKey::Up},
    {VirtualKey::Right, PopupKey::Right}, {VirtualKey::Down, PopupKey::Down},
    {VirtualKey::Return, PopupKey::Pick}, {VirtualKey::Space, PopupKey::Pick},
    {VirtualKey::Escape, PopupKey::Dismiss},
};

// Every type but Full maps to picture 1, the compact one.
int PictureItem(KeypadType calcType) {
    return calcType == KeypadType::Full ? 0 : 1;
}

}  // namespace

// Two pictures plus four face sizes: six items.
int PopupItemCount() {
    return kPictureCount + static_cast<int>(std::size(kSizeChoices));
}

// Item 3, for example, is kSizeChoices[1]: face size 150, named from the label "150%".
std::u16string PopupItemName(int item, const LanguageState& language) {
    if (item < 0 || item >= PopupItemCount()) return {};
    if (item < kPictureCount) return std::u16string(SpokenNameOf(language, kPictureNames[item]));
    return SizeChoiceName(language, SizeChoiceLabel(kSizeChoices[item - kPictureCount].faceSize));
}

std::u16string PopupName(const LanguageState& language) {
    return std::u16string(SpokenNameOf(language, SpokenName::KeypadMenu));
}

std::optional<PopupKey> PopupKeyFor(VirtualKey virtualKey) {
    for (const PopupKeyRow& row : kPopupKeys) {
        if (row.virtualKey == virtualKey) return row.key;
    }
    return std::nullopt;
}

// Arrows act as they go down, repeats included; Pick and Dismiss act only on a release that is not
// a repeat.
std::optional<PopupKey> PopupKeyFor(const KeyEvent& key) {
    if (key.held.Has(Modifier::Ctrl) || key.held.Has(Modifier::Alt)) return std::nullopt;
    const auto popupKey = PopupKeyFor(key.key);
    if (!popupKey) return std::nullopt;
    const bool actsOnRelease = *popupKey == PopupKey::Pick || *popupKey == PopupKey::Dismiss;
    if (!actsOnRelease) return key.direction == KeyDirection::Down ? popupKey : std::nullopt;
    return key.direction == KeyDirection::Up && !key.repeat ? popupKey : std::nullopt;
}

std::span<const PopupPicture> PopupPictures() {
    return kPictures;
}

std::span<const SizeChoice> SizeChoices() {
    return kSizeChoices;
}

std::u16string SizeChoiceLabel(int32_t faceSize) {
    std::u16string label;
    // The digits are ASCII, so widening each char gives the same character: 150 gives "150", then
    // "%".
    for (char c : std::to_string(faceSize)) label.push_back(static_cast<char16_t>(c));
    return label + u"%";
}

Rect HighlightAround(const Rect& picture, int32_t percent) {
    const int32_t margin = ScaleLength(kHighlightMargin, percent);
    return {picture.left - margin, picture.top - margin, picture.right + margin, picture.bottom + margin};
}

// Comparisons are strict: a pointer on the window's left or top edge counts as outside.
bool OverPopup(Point pointer, const Rect& window) {
    return window.left < pointer.x && pointer.x < window.right && window.top < pointer.y &&
           pointer.y < window.bottom;
}

int32_t PopupLayoutPercent(PopupPixels pixels, int32_t faceSize, int32_t artScale) {
    const int32_t percent = pixels == PopupPixels::Logical ? faceSize : artScale;
    // A zero or negative scale falls back to 100.
    return percent > 0 ? percent : 100;
}

// Keypad types other than 1 and 2 have no picture of their own; the compact keypad's
// picture stands for them, as the compact keypad does everywhere else.
KeypadPopup::KeypadPopup(KeypadType calcType, int32_t percent, int32_t faceSize)
    : percent_(percent > 0 ? percent : 100),
      highlight_(HighlightAround(PictureBox(kPictures[calcType == KeypadType::Full ? 0 : 1]), percent_)),
      calcType_(calcType),
      faceSize_(faceSize),
      focused_(PictureItem(calcType)),
      lastPicture_(focused_) {}

// An index out of range gives an empty Rect.
Rect KeypadPopup::ItemBox(int item) const {
    if (item < 0 || item >= PopupItemCount()) return {};
    if (item < kPictureCount) return PictureBox(kPictures[item]);
    return ChoiceBox(kSizeChoices[item - kPictureCount]);
}

bool KeypadPopup::ItemInUse(int item) const {
    if (item < 0 || item >= PopupItemCount()) return false;
    if (item < kPictureCount) return item == PictureItem(calcType_);
    return kSizeChoices[item - kPictureCount].faceSize == faceSize_;
}

// Goes through OnClick, so a closing pop-up ignores it and the item's middle is hit-tested like a
// real click.
bool KeypadPopup::PickItem(int item) {
    if (item < 0 || item >= PopupItemCount()) return false;
    return OnClick(ItemBox(item).Middle());
}

// The highlight is kept from before so that Redraw is reported only when a key moved it; a true
// result from OnKey(PopupKey), whether a pick or Esc, makes the pop-up close.
PopupOutcome KeypadPopup::OnKey(const KeyEvent& key) {
    const auto popupKey = PopupKeyFor(key);
    if (closing_ || !popupKey) return PopupOutcome::None;
    const Rect before = highlight_;
    if (OnKey(*popupKey)) {
        closing_ = true;
        return PopupOutcome::Close;
    }
    return highlight_ == before ? PopupOutcome::None : PopupOutcome::Redraw;
}

// The last picture is remembered so that Up can return to it from the size row.
void KeypadPopup::FocusItem(int item) {
    focused_ = item;
    if (item < kPictureCount) lastPicture_ = item;
    highlight_ = HighlightAround(ItemBox(item), percent_);
}

// Left and Right stay within the current row. On the size row, first is 2 and last is 5: Left from
// item 3 gives max(2, 2) = 2, Right from item 5 gives min(5, 6) = 5.
bool KeypadPopup::OnKey(PopupKey key) {
    const bool onPictures = focused_ < kPictureCount;
    const int first = onPictures ? 0 : kPictureCount;
    const int last = onPictures ? kPictureCount - 1 : PopupItemCount() - 1;
    switch (key) {
        case PopupKey::Left: FocusItem(std::max(first, focused_ - 1)); return false;
        case PopupKey::Right: FocusItem(std::min(last, focused_ + 1)); return false;
        case PopupKey::Down:
            // Into the size row at the size in use.
            if (onPictures) {
                // Focuses the choice whose face size is in use; if none matches, focus stays on
                // the picture.
                for (int item = kPictureCount; item < PopupItemCount(); ++item) {
                    if (ItemInUse(item)) FocusItem(item);
                }
            }
            return false;
        case PopupKey::Up:
            if (!onPictures) FocusItem(lastPicture_);
            return false;
        // Click, not OnClick: OnKey(const KeyEvent&) sets closing_ itself when this returns true.
        case PopupKey::Pick: return Click(ItemBox(focused_).Middle());
        case PopupKey::Dismiss: return true;
    }
    return false;
}

Rect KeypadPopup::PictureBox(const PopupPicture& picture) const {
    return ScaleBox(picture.box, percent_);
}

Rect KeypadPopup::ChoiceBox(const SizeChoice& choice) const {
    return ScaleBox(choice.box, percent_);
}

// Returns an address inside kPictures; OnPointerMove turns it into an item index by subtracting
// kPictures.
const PopupPicture* KeypadPopup::PictureAt(Point client) const {
    for (const PopupPicture& picture : kPictures) {
        if (PictureBox(picture).Contains(client)) return &picture;
    }
    return nullptr;
}

Size KeypadPopup::OuterSize() const {
    return ScaleSize(kPopupSize, percent_);
}

float KeypadPopup::SizeChoicePoints() const {
    // At 150 percent, for example, 7 × 150 / 100 = 10.5 points.
    return kSizeChoiceFontPoints * static_cast<float>(percent_) / 100.0f;
}

// At 100 percent with the pointer at (500, 400), the 188 × 138 outer box starts at left 406 and
// top 380.
Rect KeypadPopup::PlaceUnderPointer(Point pointer) const {
    const Size size = OuterSize();
    return Rect::OfSize(pointer.x - size.width / 2, pointer.y - ScaleLength(kPopupTopAbovePointer, percent_),
                        size.width, size.height);
}

PopupOutcome KeypadPopup::OnPointerMove(Point client) {
    const Rect before = highlight_;
    // Only pictures are hit-tested: a pointer over the size row leaves the highlight where it is.
    if (const PopupPicture* picture = PictureAt(client)) FocusItem(static_cast<int>(picture - kPictures));
    return highlight_ == before ? PopupOutcome::None : PopupOutcome::Redraw;
}

bool KeypadPopup::OnClick(Point client) {
    // A click on no item returns false and leaves the pop-up open.
    if (closing_ || !Click(client)) return false;
    closing_ = true;
    return true;
}

PopupOutcome KeypadPopup::OnMouseUse(Point pointer, const Rect& window) {
    // Outside the window the pop-up only marks itself closing; the shell closes it on its next
    // turn.
    if (closing_ || OverPopup(pointer, window)) return PopupOutcome::None;
    closing_ = true;
    return PopupOutcome::CloseSoon;
}

// Picking a face size changes faceSize_ but leaves picked_ unchanged; picked_ becomes true only
// when a keypad picture is chosen.
bool KeypadPopup::Click(Point client) {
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

}  // namespace zorva
