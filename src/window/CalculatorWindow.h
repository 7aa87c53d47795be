// The calculator window's behaviour: keypad build and shape, hit-testing, the pressed look,
// pointer and keyboard input, the keypad switch and placement in twips. It drives a
// CalculatorView and decides everything the real window does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "engine/Calculator.h"
#include "engine/KeyEvent.h"
#include "locale/Language.h"
#include "screen/MovableWindow.h"
#include "window/CalculatorView.h"
#include "window/FaceFocus.h"
#include "window/FaceGeometry.h"
#include "window/Gestures.h"
#include "window/HostRelay.h"
#include "window/KeyAccessibility.h"
#include "window/KeyBindings.h"

namespace zorva {

enum class PointerButton { Primary, Secondary, Middle };

// The pixel copies that draw a key pressed and restore it, for a key rectangle, the keypad's
// key image margin and the shift of the key's image (one pixel
// at 1x; the margin and the shift scale with the face).
struct KeyImageCopies {
    Rect save;                 // window area copied to the buffer at (0, 0)
    Rect pressedSource;        // window area copied within the window ...
    Point pressedDestination;  // ... to here
    Size restoreSize;          // buffer area at (0, 0) copied back ...
    Point restoreDestination;  // ... to here
};
KeyImageCopies KeyImageCopiesFor(const Rect& key, int32_t margin, int32_t shift = 1);

// Index of the first key whose rectangle (keys at 1x, scaled to the scale in whole percent)
// holds the point; -1 for none.
int HitTest(std::span<const Rect> keys, Point p, int32_t percent = 100);

// One of the two hidden send-to-page icons: where the keypad build puts it.
struct AddToPageIcon {
    Point position;
    bool visible = false;
};

class CalculatorWindow final : public MovableWindow {
public:
    // relay: where a clear of the calculation and a keypad switch are told (the compact keypad's
    // Enter in the host).
    CalculatorWindow(const ViewSource& view, HostRelay& relay, char16_t regionalDecimal);

    // Program-wide values the window reads.
    void SetLanguage(const LanguageState& language) { language_ = language; }
    const LanguageState& Language() const { return language_; }
    void SetFontScale(float fontScale) { fontScale_ = fontScale; }
    void SetTwipsPerPixel(int32_t x, int32_t y);
    void SetCalcType(KeypadType calcType) { calcType_ = calcType; }
    KeypadType CalcType() const { return calcType_; }

    // The face's scale: the monitor's display scale times the user's face size, snapped to a
    // scale with art. Set before the keypad is built, these only take note; afterwards a change
    // of the scale redraws the face at it, keeps the top-left corner and the calculation on
    // display, then calls the resize handler with the window's rectangle before (twips), which
    // places the window at its new size.
    void SetMonitorScale(int32_t percent);
    void SetFaceSize(int32_t faceSize);
    int32_t MonitorScale() const { return monitorScale_; }
    int32_t FaceSize() const { return faceSize_; }
    int32_t Scale() const;
    void SetResizeHandler(std::function<void(const Rect& before)> onResized) {
        onResized_ = std::move(onResized);
    }

    // Steps of the start-up and of the keypad switch.
    void SizeKeyImageBuffer();
    // Key table and send-to-page icons, clear, display layout, face and icons.
    void BuildKeypad();
    void ApplyFaceShape();
    void SetAlwaysOnTop(bool on);

    // The platform's drag distance (face pixels) and press-and-hold time.
    void SetPointerSettings(const PointerSettings& settings) { pointer_ = settings; }

    // Input, in face pixels. A press on the face outside the keys moves the window once the
    // pointer has moved past the drag distance with the button still down; a press and release
    // without that leaves the window where it is.
    // A pop-up a press opens comes up at `screen` when given (a pen's barrel button), else under
    // the pointer.
    void OnPointerPress(PointerButton button, Point p, std::optional<Point> screen = std::nullopt);
    // The pointer moved with a button down (captured: also outside the face). A move of the
    // window starts only while the view says the primary button is still down: a tap whose
    // release is still on its way moves nothing.
    void OnPointerMove(Point p);
    // A move of the window that a drag on the face began has ended (the shell's own, or the
    // system's move loop): the move-end handler keeps the face within reach.
    void OnWindowMoveEnded();
    void SetMoveEndHandler(std::function<void()> onMoveEnded) { onMoveEnded_ = std::move(onMoveEnded); }
    // The second press of a double click: not a press of its own, but its release counts.
    void OnPointerDoubleClick(PointerButton button, Point p);
    void OnPointerRelease(PointerButton button, Point p);
    // A finger's or a pen's points (see TouchTracker): a tap is a click, a hold the secondary
    // press, a drag from outside the keys moves the window from the points' screen positions, a
    // second point calls the press off and pinches the face size, a palm does nothing.
    void OnTouchPoints(std::span<const TouchPoint> points);
    // The hold timer asked of the view has run out.
    void OnHoldTime();
    // The platform took the points away.
    void OnTouchCancel();
    // True where a touch goes the way of a mouse press instead (the shell lets the system make
    // one of it): on the expression line, whose text a drag takes out.
    bool TouchDragsText(Point p) const;
    // True where a press draws a key pressed: there a system's own tap feedback would hide the
    // pressed look, so the shell turns it off there.
    bool ShowsPressedLookAt(Point p) const;
    // The platform's own zoom gesture: begun at a distance between the fingers, then each new
    // distance; it steps the face size as a pinch does.
    void OnZoomGesture(bool begin, int32_t distance);
    // The wheel over the face (delta in 120ths of a notch): with Ctrl held, each whole notch
    // steps the face size up (turned away from the user) or down. True when it was taken.
    bool OnPointerWheel(int32_t delta, bool ctrlHeld);
    // A key going down or up, as the key bindings say. Key-downs carry out the key-down commands
    // (a held key acts once); a key-up presses the keypad's key its binding selects with the
    // modifiers held as the key went down, and only when the window saw that press. True when the
    // key was taken: a key-down command, or a keypad key pressed; the shell then keeps it from
    // anything else.
    bool OnKey(const KeyEvent& key);
    // The window lost the keyboard focus: the keys held now are released elsewhere.
    void OnFocusLost();
    // Types a pasted text when it is one number; any other text changes nothing.
    void Paste(std::u16string_view text);
    // Carries out the shown keypad's key at this index in the engine, and what it did (a close,
    // a clear told to the host relay), without showing the lines; other indices do nothing.
    void PressEngineKey(int index);

    // The shown keypad's keys with their accessible names and rectangles at the face's scale.
    std::vector<KeyOnFace> KeysOnFace() const;
    // Where the built keypad's keys sit on the 1x face, by index (none before the build).
    std::span<const Rect> KeyRects() const;
    // A key's rectangle at the face's scale; an empty one for an index the keypad has no key for.
    Rect KeyRect(int index) const;
    // An accessibility action's press of a key: a click in the middle of the key, press and
    // release, exactly as the pointer gives it. An index the keypad has no key for does nothing.
    void PressKey(int index);
    // The keyboard focus: on the number line at start and after a keypad switch; Tab, Shift+Tab
    // and the arrow keys move it (the mark shows from then on, until a press on the face), Space
    // presses the key it is on as a click does.
    const FaceFocus& Focus() const { return focus_; }
    // Where the parts of the face are at its scale.
    FocusPlaces FocusPlacesOnFace() const;
    // Opens the keypad pop-up at the face rather than under the pointer (from the keyboard).
    void OpenKeypadPopupAtFace();

    // What the close key does after the engine, and what a close request of the system does:
    // the program's close sequence.
    void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }
    void OnCloseRequest();

    // MovableWindow: the window's place in twips.
    Rect Bounds() const override;
    void Move(int32_t left, int32_t top) override;

    Calculator& Engine() { return engine_; }
    const Calculator& Engine() const { return engine_; }
    const HostRelay& Relay() const { return relay_; }
    CalculatorView& View() const { return view_; }
    // The face at its scale.
    FaceGeometry Face() const;
    const AddToPageIcon& AddToPage(int index) const { return addToPage_[index]; }

private:
    bool OnKeyDown(const KeyEvent& key);
    bool OnKeyUp(VirtualKey key, Modifiers heldAtPress);
    // Tab, the arrows and Space: true when the key was one of them.
    bool OnFocusKey(const KeyEvent& key);
    void ShowFocusMark();
    void HideFocusMark();
    // True when the command was carried out: a keypad key the keypad has, or a window command.
    bool RunCommand(const KeyCommand& command);
    struct KeyDown {
        VirtualKey key;
        Modifiers held;
    };
    const KeyDown* FindKeyDown(VirtualKey key) const;
    // Forgets a key seen going down and gives the modifiers held then; nothing for a key not seen.
    std::optional<Modifiers> TakeKeyDown(VirtualKey key);
    // Presses a key of the keypad as the keyboard does; indices beyond the keypad do nothing.
    bool PressKeypadKey(int index);
    // What the window does for what a key press or a clear did: the close key's close; a clear
    // goes to the host relay.
    void TakeOutcome(const KeyOutcome& outcome);
    void SwitchKeypad(std::optional<Point> at);
    void RunTouchAction(const TouchAction& action);
    // Calls off a press: its key comes back unpressed and is not carried out; a move waiting
    // for the drag distance is dropped.
    void CancelPress();
    void GrowFace();
    void ShrinkFace();
    void Rescale(int32_t scaleBefore);
    KeyImageCopies PressedKeyCopies() const;
    void DrawKeyPressed();
    void RestoreKeyImage();
    void LayoutDisplayControls();
    void LoadFaceResources();
    void ShowLines();

    Calculator engine_;
    HostRelay& relay_;
    std::function<void()> onClose_;
    LanguageState language_;
    float fontScale_ = 1.0f;
    int32_t twipsPerPixelX_ = 15;
    int32_t twipsPerPixelY_ = 15;
    KeypadType calcType_ = KeypadType::Full;
    int32_t monitorScale_ = 100;
    int32_t faceSize_ = 100;
    int32_t wheelDelta_ = 0;  // wheel turned with Ctrl held, short of a whole notch
    bool built_ = false;      // the keypad is built: scale changes redraw the face
    std::function<void(const Rect& before)> onResized_;
    std::function<void()> onMoveEnded_;
    AddToPageIcon addToPage_[2];

    PointerSettings pointer_;
    // Where a press on the face outside the keys went down, until it moves the window or ends.
    std::optional<Point> moveStart_;
    TouchTracker touch_{pointer_};
    // A touch's move of the window: where the point and the window were at the press.
    struct TouchMove {
        Point screen;
        Point window;
        bool moving = false;
    } touchMove_;
    PinchSteps zoom_;
    // The key a press on the face drew pressed, and whether its release is still to come.
    int16_t pressedKey_ = -1;
    // The key the last press went to, from the face or the keyboard (-1 after a press on no
    // key): the second press of a double click repeats the clicked key only while it is this.
    int lastKey_ = -1;
    bool releasePending_ = false;
    // The keys seen going down and not yet up, with the modifiers held as each went down.
    std::vector<KeyDown> keysDown_;
    // The buffer holds the pixels under the pressed key at the face's present scale.
    bool keyImageSaved_ = false;
    FaceFocus focus_;
    // Space went down with the window seeing it: its release presses the focused key.
    bool spaceDown_ = false;
    // A press made for the keyboard or an accessibility action: it leaves the focus mark.
    bool pressFromKeyboard_ = false;
    // Last: the view is made for the logic once everything above stands.
    CalculatorView& view_;
};

}  // namespace zorva
