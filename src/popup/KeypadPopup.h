// The keypad-type pop-up's behaviour, in pixels: its size and place under the pointer, the two
// keypad pictures, the highlight that follows the pointer or the keys, the row of face sizes
// under the pictures, and when it closes with or without a pick. The shells draw what it says
// and hand it their events.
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

// The pop-up's outer size at 1x: a one-pixel border around the client area, which holds the
// pictures (110 pixels high) and the face-size row under them. It opens centred on the
// pointer, its top this far above it.
inline constexpr Size kPopupSize{188, 138};
inline constexpr int32_t kPopupBorder = 1;
inline constexpr int32_t kPopupTopAbovePointer = 20;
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

// True when the pointer lies over the pop-up's window (both in screen pixels, right and bottom
// outside): strictly inside, so its leftmost column and top row count as outside.
bool OverPopup(Point pointer, const Rect& window);

// The pixels a shell lays the pop-up out in: logical pixels that its toolkit scales to the
// monitor (the pop-up then grows with the face size, and the toolkit stretches the art), or
// the monitor's own pixels (it grows with the art scale, the art drawn one to one).
enum class PopupPixels { Logical, Device };
// The scale (whole percent) the pop-up is laid out at in those pixels.
int32_t PopupLayoutPercent(PopupPixels pixels, int32_t faceSize, int32_t artScale);

// What an event leaves the shell to do.
enum class PopupOutcome {
    None,       // nothing that shows changed
    Redraw,     // the highlight moved
    Close,      // closes now: a pick, or Esc
    CloseSoon,  // mouse use away from it: closes on the shell's next turn, picking nothing
};

class KeypadPopup {
public:
    // Opened for the keypad in use: the highlight starts on its picture. At a scale (whole
    // percent) the pictures, the highlight and the client points are all in scaled pixels.
    // The size row marks the face size in use.
    explicit KeypadPopup(KeypadType calcType, int32_t percent = 100, int32_t faceSize = kDefaultFaceSize);

    // A picture's or a size choice's box in client pixels at the pop-up's scale.
    Rect PictureBox(const PopupPicture& picture) const;
    Rect ChoiceBox(const SizeChoice& choice) const;
    int32_t Percent() const { return percent_; }
    // The outer size (border included) at the pop-up's scale.
    Size OuterSize() const;
    // The size choices' label size, bold Arial, at the pop-up's scale.
    float SizeChoicePoints() const;

    // Where the pop-up opens with the pointer at this screen pixel: centred horizontally on it,
    // its top above it, not kept on the screen. Outer rectangle in screen pixels.
    Rect PlaceUnderPointer(Point pointer) const;

    // The pointer moved over the client area: the highlight follows the picture under it and
    // stays where it was when the pointer leaves the pictures.
    PopupOutcome OnPointerMove(Point client);
    // A click in the client area: true when it picked a keypad or a face size (the pop-up then
    // closes at once); nothing once it is closing.
    bool OnClick(Point client);
    // The mouse used anywhere (a button or a wheel), the pointer and the pop-up's window in
    // screen pixels: away from the window the pop-up closes soon, picking nothing.
    PopupOutcome OnMouseUse(Point pointer, const Rect& window);
    // A key going down or up (see PopupKeyFor); nothing once it is closing.
    PopupOutcome OnKey(const KeyEvent& key);
    // True from the event that closes it on: later events change nothing.
    bool Closing() const { return closing_; }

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
    bool Click(Point client);

    int32_t percent_;
    Rect highlight_;
    KeypadType calcType_;
    int32_t faceSize_;
    bool picked_ = false;
    bool closing_ = false;
    int focused_;
    int lastPicture_;
};

}  // namespace zorva
