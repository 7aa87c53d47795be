// What the calculator window's logic asks of a real window. A platform shell implements it;
// the logic decides everything, the view only carries it out. Positions are face or screen
// pixels; face pixels are those of the face at its scale (the device pixels of its art).
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "window/FaceFocus.h"
#include "window/FaceGeometry.h"

namespace zorva {

// What the keypad pop-up opens with: the keypad in use, the face size (whole percent) whose
// choice is marked, the art scale it is drawn at, and the screen pixel it opens at (where the
// pointer is when none is given).
struct PopupRequest {
    KeypadType calcType;
    int32_t faceSize;
    int32_t scale;
    // Where it opens, in the shell's screen coordinates, when the press was not the system
    // pointer's (a finger's or a pen's); else under the pointer.
    std::optional<Point> at = std::nullopt;
};

// What the pop-up leaves: a keypad type and a face size, either picked or as it was opened.
struct PopupChoice {
    KeypadType calcType;
    int32_t faceSize;
};

class CalculatorView {
public:
    virtual ~CalculatorView() = default;

    // The two display lines: the number line and the expression line.
    virtual void ShowLines(std::u16string_view number, std::u16string_view expression) = 0;

    // Places the number line and sets the bold fonts (points, already scaled) of both lines and
    // the expression line's background colour.
    virtual void LayoutDisplayControls(const FaceGeometry& face, float inputFontPoints,
                                       float outputFontPoints) = 0;
    // Loads the face bitmap at the given art scale and the window icons (icons also to the
    // owner chain). A missing resource library leaves the window without them; nothing is
    // reported.
    virtual void LoadFaceResources(const FaceResources& resources) = 0;
    // Gives the window its rounded region (from (0, 0) to the face size, with the corner
    // ellipse), places the expression line, sizes the window to the face, and repaints it.
    virtual void ApplyFaceShape(const FaceGeometry& face) = 0;
    // Sizes the off-screen key image buffer.
    virtual void SizeKeyImageBuffer(Size size) = 0;
    // Puts the window into (or out of) the topmost band without moving, sizing or activating it.
    virtual void SetAlwaysOnTop(bool on) = 0;

    // The pressed look: plain pixel copies on the window's surface and the key image buffer.
    virtual void CopyWindowToBuffer(const Rect& source) = 0;  // to the buffer at (0, 0)
    virtual void CopyWithinWindow(const Rect& source, Point destination) = 0;
    virtual void CopyBufferToWindow(Size size, Point destination) = 0;  // from the buffer at (0, 0)

    // Pointer capture from a press on the face until its release.
    virtual void CapturePointer() = 0;
    virtual void ReleasePointer() = 0;
    // Moves the window so that the face point `grabbed` lies under the pointer, then lets it
    // follow the pointer until the button comes up (the system's move loop, which returns when
    // the move has ended, or the window following the pointer's events).
    virtual void BeginWindowMove(Point grabbed) = 0;
    // Whether the primary button is down at this moment, as the system knows it now rather than
    // as the events still queued tell it.
    virtual bool PrimaryButtonDown() { return true; }
    // Asks for OnHoldTime on the window logic after this many milliseconds, in place of any
    // such request still running (a platform whose system turns a held touch into a right
    // click needs none).
    virtual void StartHoldTimer(int32_t /*milliseconds*/) {}
    // Shows the keypad-type pop-up modally under the pointer; returns the keypad type and face
    // size it leaves (those it was opened with when it was dismissed).
    virtual PopupChoice ShowKeypadPopup(const PopupRequest& request) = 0;
    // The display scale (whole percent, 100 = 96 dpi) of the monitor the window is on, as the
    // platform draws it.
    virtual int32_t DisplayScalePercent() = 0;
    // Starts a text drag of the expression line (copy only); returns when the drag has ended.
    virtual void StartTextDrag(std::u16string_view text) = 0;
    // The system clipboard's plain text: replaced by a copy, read by a paste (empty when the
    // clipboard holds no text or cannot be read).
    virtual void SetClipboardText(std::u16string_view text) = 0;
    virtual std::u16string ClipboardText() = 0;

    // The window's rectangle in screen pixels, and a move of its top-left corner.
    virtual Rect WindowRect() = 0;
    // False where the platform neither tells nor sets a window's place on the screen (a
    // Wayland window): then WindowRect's corner means nothing and the saved place is kept.
    virtual bool KnowsScreenPlace() const { return true; }
    virtual void MoveWindow(Point topLeft) = 0;
    virtual void Show() = 0;
    // The keyboard focus moved to another part of the face, or came back to the face from the
    // pop-up: screen readers are told where it is now.
    virtual void FocusMoved(const FocusItem& /*item*/) {}
    // The focus mark: drawn around this rectangle of the face (face pixels, right and bottom
    // outside), or nowhere.
    virtual void ShowFocusMark(std::optional<Rect> /*mark*/) {}
    // Moves the hidden focus holder out of view, left of the face.
    virtual void HideFocusHolder() = 0;
    // Gives the keyboard focus back to the focus holder.
    virtual void FocusFocusHolder() = 0;
    // Ends the program on the next turn of the message loop (the exit timer).
    virtual void EndProgram() = 0;
};

class CalculatorWindow;

// Where the window logic gets its view: one that already stands, or one made for the logic once
// the logic stands, so that the view holds the logic it passes its input to from the start.
class ViewSource {
public:
    // A view that already stands (the tests' fakes).
    ViewSource(CalculatorView& view)
        : make_([&view](CalculatorWindow&) -> CalculatorView& { return view; }) {}
    // A maker called once with the logic; the view it returns outlives the logic. The logic
    // stands but for its view: the view's constructor keeps it and asks it nothing that reaches
    // the view.
    template <std::invocable<CalculatorWindow&> Maker>
    ViewSource(Maker make) : make_(std::move(make)) {}

    CalculatorView& MakeFor(CalculatorWindow& logic) const { return make_(logic); }

private:
    std::function<CalculatorView&(CalculatorWindow&)> make_;
};

}  // namespace zorva
