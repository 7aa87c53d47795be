// The calculator window's behaviour.
#include "window/CalculatorWindow.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/ClipboardRules.h"
#include "window/FaceScale.h"

namespace zorva {
namespace {

constexpr int32_t kWheelNotch = 120;

}  // namespace

KeyImageCopies KeyImageCopiesFor(const Rect& key, int32_t margin, int32_t shift) {
    // m = 1: the key's image moves one pixel right and down, its top row and left column stay.
    // m = 2: the row above and the column left of the key move in with it, and the saved area
    // takes one column and row past the key. At a scale the image moves by the scaled shift and
    // the margin counts whole shifts.
    const int32_t inset = margin - shift;
    const Size saved{key.Width() + margin - 1, key.Height() + margin - 1};
    return {
        Rect::OfSize(key.left, key.top, saved.width, saved.height),
        Rect::OfSize(key.left - inset, key.top - inset, key.Width() - shift + inset,
                     key.Height() - shift + inset),
        {key.left - inset + shift, key.top - inset + shift},
        saved,
        {key.left, key.top},
    };
}

// One axis of a window's rectangle from pixels to twips. The length is kept; a window so far out
// that an edge would leave the 32-bit range stops where the whole length still fits in it.
struct Span {
    int32_t from;
    int32_t to;
};

Span TwipsSpan(int32_t from, int32_t to, int32_t twipsPerPixel) {
    const int32_t length = ClampToInt32((int64_t{to} - from) * twipsPerPixel);
    const int64_t lowest = std::max<int64_t>(kInt32Min, int64_t{kInt32Min} - length);
    const int64_t highest = std::min<int64_t>(kInt32Max, int64_t{kInt32Max} - length);
    const auto start = static_cast<int32_t>(std::clamp(int64_t{from} * twipsPerPixel, lowest, highest));
    return {start, start + length};
}

int HitTest(std::span<const Rect> keys, Point p, int32_t percent) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (ScaleBox(keys[i], percent).Contains(p)) return static_cast<int>(i);
    }
    return -1;
}

CalculatorWindow::CalculatorWindow(const ViewSource& view, HostRelay& relay, char16_t regionalDecimal)
    : engine_(regionalDecimal), relay_(relay), view_(view.MakeFor(*this)) {}

void CalculatorWindow::OnCloseRequest() {
    if (onClose_) onClose_();
}

void CalculatorWindow::SetTwipsPerPixel(int32_t x, int32_t y) {
    twipsPerPixelX_ = x > 0 ? x : 15;
    twipsPerPixelY_ = y > 0 ? y : 15;
}

void CalculatorWindow::SizeKeyImageBuffer() {
    view_.SizeKeyImageBuffer(KeyImageBufferSize(Scale()));
}

FaceGeometry CalculatorWindow::Face() const {
    return ScaleFace(FaceGeometryFor(calcType_), Scale());
}

int32_t CalculatorWindow::Scale() const {
    return SnapToArtScale(monitorScale_, faceSize_);
}

void CalculatorWindow::SetMonitorScale(int32_t percent) {
    const int32_t before = Scale();
    monitorScale_ = percent > 0 ? percent : 100;
    Rescale(before);
}

void CalculatorWindow::SetFaceSize(int32_t faceSize) {
    if (std::ranges::find(kFaceSizes, faceSize) == std::end(kFaceSizes)) return;
    const int32_t before = Scale();
    faceSize_ = faceSize;
    Rescale(before);
}

void CalculatorWindow::GrowFace() {
    SetFaceSize(StepFaceSize(faceSize_, 1));
}

void CalculatorWindow::ShrinkFace() {
    SetFaceSize(StepFaceSize(faceSize_, -1));
}

void CalculatorWindow::Rescale(int32_t scaleBefore) {
    if (!built_ || Scale() == scaleBefore) return;
    // A key held down has its pixels in the buffer at the old scale: its release restores
    // nothing (the face is drawn anew) and only carries out the key.
    keyImageSaved_ = false;
    const Rect before = view_.WindowRect();
    const Rect beforeTwips = Bounds();
    SizeKeyImageBuffer();
    LayoutDisplayControls();
    LoadFaceResources();
    ApplyFaceShape();
    ShowFocusMark();
    view_.MoveWindow({before.left, before.top});
    if (onResized_) onResized_(beforeTwips);
}

void CalculatorWindow::BuildKeypad() {
    // The send-to-page icons stay hidden; the compact keypad parks them beside the display.
    if (calcType_ == KeypadType::Full) {
        for (AddToPageIcon& icon : addToPage_) icon.visible = false;
    } else {
        for (AddToPageIcon& icon : addToPage_) icon.position = kAddToPageCompactPosition;
    }
    TakeOutcome(engine_.BuildKeypad(calcType_, language_));  // ends with the clear
    ShowLines();
    LayoutDisplayControls();
    LoadFaceResources();
    built_ = true;
}

void CalculatorWindow::LayoutDisplayControls() {
    const FaceGeometry face = Face();
    view_.LayoutDisplayControls(face, face.inputFontPoints * fontScale_, face.outputFontPoints * fontScale_);
}

void CalculatorWindow::LoadFaceResources() {
    const char16_t separator = FaceDecimalSeparator(language_);
    engine_.SetDecimalSeparator(separator);
    view_.LoadFaceResources(FaceResourcesFor(calcType_, separator, Scale()));
}

void CalculatorWindow::ApplyFaceShape() {
    view_.ApplyFaceShape(Face());
}

void CalculatorWindow::SetAlwaysOnTop(bool on) {
    view_.SetAlwaysOnTop(on);
}

void CalculatorWindow::OnPointerPress(PointerButton button, Point p, std::optional<Point> screen) {
    if (!pressFromKeyboard_) HideFocusMark();
    const FaceGeometry face = Face();
    // The expression line hands its text out by drag-and-drop, with any button.
    if (face.output.Contains(p)) {
        view_.StartTextDrag(engine_.ExpressionLine());
        view_.FocusFocusHolder();
        return;
    }
    // The number line takes presses and does nothing with them.
    if (face.input.Contains(p)) return;

    lastKey_ = -1;
    releasePending_ = false;
    moveStart_.reset();
    if (button != PointerButton::Primary) {
        SwitchKeypad(screen);
        return;
    }
    const int hit = HitTest(KeyRects(), p, Scale());
    if (hit < 0) {
        // The move waits for the pointer to travel: a tap leaves the window where it is.
        moveStart_ = p;
        view_.CapturePointer();
        return;
    }
    lastKey_ = hit;
    pressedKey_ = static_cast<int16_t>(hit);
    releasePending_ = true;
    view_.CapturePointer();
    DrawKeyPressed();
}

void CalculatorWindow::OnPointerDoubleClick(PointerButton button, Point p) {
    if (button != PointerButton::Primary) {
        OnPointerPress(button, p);
        return;
    }
    if (Face().output.Contains(p)) {
        OnPointerPress(button, p);
        return;
    }
    // The second click of a double click on a key presses that key again at its release.
    if (pressedKey_ >= 0 && lastKey_ == pressedKey_) releasePending_ = true;
}

void CalculatorWindow::OnPointerMove(Point p) {
    if (!moveStart_ || !PastDragDistance(*moveStart_, p, pointer_.dragDistance)) return;
    const Point grabbed = *moveStart_;
    moveStart_.reset();
    view_.ReleasePointer();
    // A button already up (its release not yet here) was a tap with some jitter: no move.
    if (!view_.PrimaryButtonDown()) return;
    // The window catches up with the pointer: the point pressed stays under it.
    view_.BeginWindowMove(grabbed);
}

void CalculatorWindow::OnWindowMoveEnded() {
    if (onMoveEnded_) onMoveEnded_();
}

void CalculatorWindow::OnPointerRelease(PointerButton /*button*/, Point /*p*/) {
    if (moveStart_) {
        moveStart_.reset();
        view_.ReleasePointer();
        return;
    }
    // A release that no press on the face began (a drag from elsewhere, a stray release after
    // the system move) carries out nothing.
    if (!releasePending_) return;
    releasePending_ = false;
    view_.ReleasePointer();
    lastKey_ = pressedKey_;
    RestoreKeyImage();
    PressEngineKey(pressedKey_);
    ShowLines();
}

void CalculatorWindow::OnTouchPoints(std::span<const TouchPoint> points) {
    HideFocusMark();
    for (const TouchAction& action : touch_.OnPoints(points)) RunTouchAction(action);
}

void CalculatorWindow::OnHoldTime() {
    if (const auto action = touch_.OnHoldTime()) RunTouchAction(*action);
}

void CalculatorWindow::OnTouchCancel() {
    for (const TouchAction& action : touch_.OnCancel()) RunTouchAction(action);
}

bool CalculatorWindow::TouchDragsText(Point p) const {
    return Face().output.Contains(p);
}

bool CalculatorWindow::ShowsPressedLookAt(Point p) const {
    // The display lines take their presses first, as OnPointerPress does.
    const FaceGeometry face = Face();
    if (face.output.Contains(p) || face.input.Contains(p)) return false;
    return HitTest(KeyRects(), p, Scale()) >= 0;
}

// Each touch action enters by the pointer's own entry points, so that a key acts as a click.
void CalculatorWindow::RunTouchAction(const TouchAction& action) {
    switch (action.kind) {
        case TouchActionKind::Press: {
            const Rect window = view_.WindowRect();
            touchMove_ = {action.screen, {window.left, window.top}};
            OnPointerPress(PointerButton::Primary, action.face);
            view_.StartHoldTimer(pointer_.holdMilliseconds);
            break;
        }
        case TouchActionKind::Drag:
            // Past the drag distance from outside the keys: the window follows the point.
            if (moveStart_) {
                moveStart_.reset();
                view_.ReleasePointer();
                touchMove_.moving = true;
            }
            if (touchMove_.moving) {
                view_.MoveWindow({touchMove_.window.x + action.screen.x - touchMove_.screen.x,
                                  touchMove_.window.y + action.screen.y - touchMove_.screen.y});
            }
            break;
        case TouchActionKind::Release: {
            const bool moved = touchMove_.moving;
            touchMove_.moving = false;
            OnPointerRelease(PointerButton::Primary, action.face);
            if (moved) OnWindowMoveEnded();
            break;
        }
        case TouchActionKind::Hold:
            // The pressed look clears as the hold becomes the pop-up, at the point held.
            CancelPress();
            OnPointerPress(PointerButton::Secondary, action.face, action.screen);
            break;
        case TouchActionKind::Cancel: {
            const bool moved = touchMove_.moving;
            touchMove_.moving = false;
            CancelPress();
            if (moved) OnWindowMoveEnded();
            break;
        }
        case TouchActionKind::Pinch:
            if (action.step > 0) GrowFace();
            if (action.step < 0) ShrinkFace();
            break;
    }
}

void CalculatorWindow::CancelPress() {
    if (moveStart_) {
        moveStart_.reset();
        view_.ReleasePointer();
    }
    if (!releasePending_) return;
    releasePending_ = false;
    view_.ReleasePointer();
    RestoreKeyImage();
    lastKey_ = -1;
}

void CalculatorWindow::OnZoomGesture(bool begin, int32_t distance) {
    if (begin) {
        zoom_.Begin(distance);
        return;
    }
    const int32_t step = zoom_.Update(distance);
    if (step > 0) GrowFace();
    if (step < 0) ShrinkFace();
}

bool CalculatorWindow::OnPointerWheel(int32_t delta, bool ctrlHeld) {
    if (!ctrlHeld) return false;
    // A wheel turned the other way starts its notch afresh.
    if ((wheelDelta_ > 0 && delta < 0) || (wheelDelta_ < 0 && delta > 0)) wheelDelta_ = 0;
    wheelDelta_ += delta;
    for (; wheelDelta_ >= kWheelNotch; wheelDelta_ -= kWheelNotch) GrowFace();
    for (; wheelDelta_ <= -kWheelNotch; wheelDelta_ += kWheelNotch) ShrinkFace();
    return true;
}

bool CalculatorWindow::OnKey(const KeyEvent& key) {
    const bool down = key.direction == KeyDirection::Down;
    // The keys the window saw going down, each with the modifiers held then. A repeated release
    // (where the platform repeats a held key as releases and presses) is not the real one.
    std::optional<Modifiers> heldAtPress;
    if (down) {
        // A press that is no repeat is a new one, with the modifiers held now, even where the
        // release of the key's last press went elsewhere.
        if (!key.repeat) TakeKeyDown(key.key);
        if (!FindKeyDown(key.key)) keysDown_.push_back({key.key, key.held});
    } else if (!key.repeat) {
        heldAtPress = TakeKeyDown(key.key);
    }
    if (OnFocusKey(key)) return true;
    if (down) return OnKeyDown(key);
    // Only the last, real release counts, and only of a key whose press the window saw (not a
    // screen reader's own command, nor a key pressed in another window): it acts with the
    // modifiers held as it went down.
    if (key.repeat || !heldAtPress) return false;
    return OnKeyUp(key.key, *heldAtPress);
}

void CalculatorWindow::OnFocusLost() {
    // The releases of keys held now go elsewhere; a release seen later has no press here.
    keysDown_.clear();
    spaceDown_ = false;
}

const CalculatorWindow::KeyDown* CalculatorWindow::FindKeyDown(VirtualKey key) const {
    for (const KeyDown& held : keysDown_) {
        if (held.key == key) return &held;
    }
    return nullptr;
}

std::optional<Modifiers> CalculatorWindow::TakeKeyDown(VirtualKey key) {
    for (auto it = keysDown_.begin(); it != keysDown_.end(); ++it) {
        if (it->key != key) continue;
        const Modifiers held = it->held;
        keysDown_.erase(it);
        return held;
    }
    return std::nullopt;
}

bool CalculatorWindow::OnKeyDown(const KeyEvent& key) {
    const auto command = KeyDownCommand(key.key, key.held);
    if (!command) return false;
    // The press counts, not its release; a held key acts once.
    if (!key.repeat) RunCommand(*command);
    return true;
}

bool CalculatorWindow::OnKeyUp(VirtualKey key, Modifiers heldAtPress) {
    const auto command = KeyUpCommand(key, heldAtPress);
    return command && RunCommand(*command);
}

bool CalculatorWindow::OnFocusKey(const KeyEvent& key) {
    const bool down = key.direction == KeyDirection::Down;
    if (key.key == VirtualKey::Space && key.held.Empty()) {
        if (down) {
            if (!key.repeat) spaceDown_ = true;
        } else if (spaceDown_ && !key.repeat) {
            // Space presses the focused key as a click does; on a line it does nothing.
            spaceDown_ = false;
            if (focus_.Item().kind == FocusItem::Kind::Key) PressKey(focus_.Item().key);
        }
        return true;
    }
    const auto move = FocusMoveFor(key.key, key.held);
    if (!move) return false;
    // The move is made as the key goes down (and repeats); its release does nothing.
    if (!down) return true;
    const bool markWasShown = focus_.MarkShown();
    if (focus_.Move(FocusPlacesOnFace(), *move))
        view_.FocusMoved(focus_.Item());
    else if (markWasShown)
        return true;
    ShowFocusMark();
    return true;
}

FocusPlaces CalculatorWindow::FocusPlacesOnFace() const {
    const FaceGeometry face = Face();
    FocusPlaces places{face.input, face.output, {}};
    for (const Rect& key : KeyRects()) places.keys.push_back(ScaleBox(key, Scale()));
    return places;
}

void CalculatorWindow::ShowFocusMark() {
    view_.ShowFocusMark(focus_.MarkShown() ? std::optional(FocusPlacesOnFace().Of(focus_.Item()))
                                           : std::nullopt);
}

void CalculatorWindow::HideFocusMark() {
    if (focus_.HideMark()) view_.ShowFocusMark(std::nullopt);
}

bool CalculatorWindow::RunCommand(const KeyCommand& command) {
    if (const auto* key = std::get_if<KeypadKey>(&command)) {
        return PressKeypadKey(
            FindKeyIndex(calcType_, key->ActionIn(calcType_), static_cast<int16_t>(key->digit)));
    }
    switch (std::get<WindowCommand>(command)) {
        case WindowCommand::GrowFace: GrowFace(); break;
        case WindowCommand::ShrinkFace: ShrinkFace(); break;
        case WindowCommand::CopyExpression: view_.SetClipboardText(engine_.ExpressionLine()); break;
        case WindowCommand::CopyNumber: view_.SetClipboardText(engine_.NumberLine()); break;
        case WindowCommand::Paste: Paste(view_.ClipboardText()); break;
        case WindowCommand::OpenKeypadPopup: OpenKeypadPopupAtFace(); break;
    }
    return true;
}

bool CalculatorWindow::PressKeypadKey(int index) {
    if (index < 0 || index >= engine_.KeyCount()) return false;
    lastKey_ = index;
    PressEngineKey(index);
    ShowLines();
    return true;
}

void CalculatorWindow::PressEngineKey(int index) {
    TakeOutcome(PressKeyAt(engine_, index));
}

void CalculatorWindow::TakeOutcome(const KeyOutcome& outcome) {
    if (outcome.cleared) relay_.OnCleared(engine_.CalcType());
    if (outcome.closeAsked) OnCloseRequest();
}

void CalculatorWindow::Paste(std::u16string_view text) {
    // The keys go through the dispatch as if pressed one after another: after a result or an
    // operator the number starts afresh, in a number being typed they extend it.
    const auto keys = PasteKeys(engine_.CalcType(), text);
    if (!keys) return;
    for (const int16_t key : *keys) {
        lastKey_ = key;
        PressEngineKey(key);
    }
    ShowLines();
}

std::vector<KeyOnFace> CalculatorWindow::KeysOnFace() const {
    const auto keys = engine_.Keys();
    std::vector<KeyOnFace> onFace;
    onFace.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        onFace.push_back({static_cast<int16_t>(i),
                          AccessibleKeyName(keys[i].action, keys[i].keyCode, language_),
                          KeyRect(static_cast<int>(i))});
    }
    return onFace;
}

std::span<const Rect> CalculatorWindow::KeyRects() const {
    const std::span<const Rect> rects = KeyRectsFor(engine_.CalcType());
    return rects.first(std::min(rects.size(), engine_.Keys().size()));
}

Rect CalculatorWindow::KeyRect(int index) const {
    const std::span<const Rect> rects = KeyRects();
    if (index < 0 || static_cast<std::size_t>(index) >= rects.size()) return {};
    return ScaleBox(rects[static_cast<std::size_t>(index)], Scale());
}

void CalculatorWindow::PressKey(int index) {
    if (index < 0 || index >= engine_.KeyCount()) return;
    const Point middle = KeyRect(index).Middle();
    // The middle of a key lies on no other key: the click lands on this one.
    if (HitTest(KeyRects(), middle, Scale()) != index) return;
    pressFromKeyboard_ = true;
    OnPointerPress(PointerButton::Primary, middle);
    pressFromKeyboard_ = false;
    OnPointerRelease(PointerButton::Primary, middle);
}

void CalculatorWindow::OpenKeypadPopupAtFace() {
    // The pop-up opens as under a pointer in the middle of the face.
    const Rect window = view_.WindowRect();
    SwitchKeypad(Point{(window.left + window.right) / 2, (window.top + window.bottom) / 2});
}

void CalculatorWindow::SwitchKeypad(std::optional<Point> at) {
    const KeypadType before = calcType_;
    // The pop-up takes the keyboard: the releases of the keys held now go to it.
    OnFocusLost();
    const PopupChoice choice = view_.ShowKeypadPopup({calcType_, faceSize_, Scale(), at});
    if (choice.faceSize != faceSize_) {
        // A size picked in the pop-up: the keypad and the calculation stay.
        SetFaceSize(choice.faceSize);
    } else if (choice.calcType != before) {
        calcType_ = choice.calcType;
        relay_.OnKeypadSwitched();
        pressedKey_ = -1;
        BuildKeypad();
        SizeKeyImageBuffer();
        ApplyFaceShape();
        // The other keypad's keys: the focus starts again on the number line.
        focus_.ToNumberLine();
        ShowFocusMark();
    }
    // The pop-up has closed: the focus is back on the face.
    view_.FocusMoved(focus_.Item());
}

// The pressed key's copies at the face's scale.
KeyImageCopies CalculatorWindow::PressedKeyCopies() const {
    const int32_t scale = Scale();
    return KeyImageCopiesFor(KeyRect(pressedKey_), Face().keyImageMargin, PressedShift(scale));
}

void CalculatorWindow::DrawKeyPressed() {
    const auto copies = PressedKeyCopies();
    keyImageSaved_ = true;
    view_.CopyWindowToBuffer(copies.save);
    view_.CopyWithinWindow(copies.pressedSource, copies.pressedDestination);
}

void CalculatorWindow::RestoreKeyImage() {
    if (!keyImageSaved_) return;
    const auto copies = PressedKeyCopies();
    view_.CopyBufferToWindow(copies.restoreSize, copies.restoreDestination);
}

void CalculatorWindow::ShowLines() {
    view_.ShowLines(engine_.NumberLine(), engine_.ExpressionLine());
}

Rect CalculatorWindow::Bounds() const {
    const Rect r = view_.WindowRect();
    const Span x = TwipsSpan(r.left, r.right, twipsPerPixelX_);
    const Span y = TwipsSpan(r.top, r.bottom, twipsPerPixelY_);
    return {x.from, y.from, x.to, y.to};
}

void CalculatorWindow::Move(int32_t left, int32_t top) {
    view_.MoveWindow({PixelsFromTwips(left, twipsPerPixelX_), PixelsFromTwips(top, twipsPerPixelY_)});
}

}  // namespace zorva
