// The keypad-type pop-up's behaviour: its size, the two keypad pictures, the highlight that
// follows the pointer, the row of face sizes under the pictures, its place under the pointer,
// and when it closes with or without a pick.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/Geometry.h"
#include "engine/KeyEvent.h"
#include "engine/KeypadType.h"
#include "locale/Language.h"
#include "screen/MovableWindow.h"
#include "window/FaceGeometry.h"
#include "window/FaceScale.h"

namespace zorva {

// One picture of the pop-up: its box in client pixels and the keypad type it stands for.
struct PopupPicture {
    Rect box;
    KeypadType calcType;
};

// One choice of the face-size row under the pictures: its box in client pixels (at 1x) and
// the face size (whole percent) it picks.
struct SizeChoice {
    Rect box;
    int32_t faceSize;
};

inline constexpr int32_t kPopupWidthTwips = 2820;
// The pictures' part (1650 twips) and the face-size row under it.
inline constexpr int32_t kPopupHeightTwips = 2070;
inline constexpr int32_t kPopupTopAbovePointerTwips = 300;
inline constexpr int32_t kHighlightMargin = 3;
inline constexpr Rgb kPopupBackground = MakeRgb(128, 128, 128);
inline constexpr Rgb kHighlightColour = MakeRgb(255, 255, 255);
// A size choice: dark grey with white text; the face size in use in the highlight's colour
// with black text. The label is bold, this many points at 1x.
inline constexpr Rgb kSizeChoiceColour = MakeRgb(80, 80, 80);
inline constexpr Rgb kSizeChoiceTextColour = MakeRgb(255, 255, 255);
inline constexpr Rgb kSizeInUseTextColour = MakeRgb(0, 0, 0);
inline constexpr float kSizeChoiceFontPoints = 7.0f;

std::span<const PopupPicture> PopupPictures();
std::span<const SizeChoice> SizeChoices();
// A size choice's label: "150%".
std::u16string SizeChoiceLabel(int32_t faceSize);

// The pop-up's items, in the order the keyboard and assistive technology walk them: the two
// pictures (0 and 1), then the face sizes, smallest first.
int PopupItemCount();
// An item's accessible name in the face's language: "full keypad", "compact keypad",
// "size 150%" in English, "großes Tastenfeld", "Größe 150%" in German; empty for no item.
std::u16string PopupItemName(int item, const LanguageState& language);
// The pop-up's own accessible name: "keypad", "Tastenfeld".
std::u16string PopupName(const LanguageState& language);

// What a key does in the pop-up: move between the pictures and the size row, pick, dismiss.
enum class PopupKey { Left, Right, Up, Down, Pick, Dismiss };
// The pop-up's key for a virtual key (arrows, Enter, Space, Esc).
std::optional<PopupKey> PopupKeyFor(VirtualKey virtualKey);
// The pop-up's key a key event carries out, or nothing: the arrows as they go down (and repeat),
// Enter, Space and Esc as they come up, so that their release does not reach the face after the
// pop-up has closed; nothing with Ctrl or Alt held.
std::optional<PopupKey> PopupKeyFor(const KeyEvent& key);

// The highlight rectangle around a picture, 3 pixels (at 1x) out on every side.
Rect HighlightAround(const Rect& picture, int32_t percent = 100);

// True when the pointer (screen pixels) lies inside the form (twips): strict comparisons in
// twips, so the leftmost column and top row count as outside, the rightmost and bottom inside.
bool OverForm(Point pointer, const Rect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY);

class KeypadPopup {
public:
    // Opened for the keypad in use: the highlight starts on its picture. At a scale (whole
    // percent) the pictures, the highlight and the client points are all in scaled pixels.
    // The size row marks the face size in use.
    explicit KeypadPopup(KeypadType calcType, int32_t percent = 100, int32_t faceSize = kDefaultFaceSize);

    // A picture's or a size choice's box in client pixels at the pop-up's scale.
    Rect PictureBox(const PopupPicture& picture) const;
    Rect ChoiceBox(const SizeChoice& choice) const;

    // The pop-up's outer rectangle in twips when opened with the pointer at this screen pixel:
    // centred horizontally on it, top edge 300 twips above it, not kept on the screen. At a
    // scale its size in twips grows with the scale.
    static Rect PlaceUnderPointer(Point pointer, int32_t twipsPerPixelX, int32_t twipsPerPixelY,
                                  int32_t percent = 100);

    // The pointer moved over the client area: the highlight follows the picture under it and
    // stays where it was when the pointer leaves the pictures.
    void OnPointerMove(Point client);
    // A click in the client area: true when it picked a keypad or a face size (the pop-up then
    // closes at once).
    bool OnClick(Point client);
    // Mouse use seen by the hook: true when the pop-up must close (pointer outside it).
    bool OnMouseHook(Point pointer, const Rect& form, int32_t twipsPerPixelX, int32_t twipsPerPixelY);

    // An item's box in client pixels at the pop-up's scale.
    Rect ItemBox(int item) const;
    // The item the keyboard is on: the picture the highlight is on, or a size choice.
    int FocusedItem() const { return focused_; }
    // True for the picture of the keypad in use and the choice of the face size in use.
    bool ItemInUse(int item) const;
    // Picks an item as a click in its middle does; true when the pop-up then closes.
    bool PickItem(int item);
    // A key pressed while the pop-up is open: arrows move the highlight between the pictures
    // and along the size row, Enter and Space pick the item it is on, Esc dismisses. True when
    // the pop-up then closes (with a pick, or unchanged after Esc).
    bool OnKey(PopupKey key);

    Rect Highlight() const { return highlight_; }
    // The keypad type the pop-up leaves: the picked one, or the one it was opened with.
    KeypadType CalcType() const { return calcType_; }
    bool Picked() const { return picked_; }
    // The face size the pop-up leaves: the picked one, or the one it was opened with.
    int32_t FaceSize() const { return faceSize_; }

private:
    const PopupPicture* PictureAt(Point client) const;
    void FocusItem(int item);

    int32_t percent_;
    Rect highlight_;
    KeypadType calcType_;
    int32_t faceSize_;
    bool picked_ = false;
    int focused_;
    int lastPicture_;
};

}  // namespace zorva
