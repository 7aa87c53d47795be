// The calculator's Win32 window: turns messages into calls on the portable window logic and
// carries out what the logic asks of a real window.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "AccessibleFaceWin32.h"
#include "ControlSubclass.h"
#include "Handles.h"
#include "TextDragWin32.h"
#include "WindowBase.h"
#include "window/CalculatorView.h"
#include "window/CalculatorWindow.h"

namespace zorva::win32 {

class CalculatorWindowWin32 final : public WindowBase, public CalculatorView {
public:
    // Creates the window of this logic and its controls, hidden; the program's folder holds
    // CalcRes.Dll.
    CalculatorWindowWin32(CalculatorWindow& logic, HINSTANCE instance, std::wstring programFolder);
    // The window goes before the drag's OLE and the rest: nothing reaches a half-gone object.
    ~CalculatorWindowWin32() override;

    // CalculatorView: what the logic asks of a real window.
    void ShowLines(std::u16string_view number, std::u16string_view expression) override;
    void LayoutDisplayControls(const FaceGeometry& face, float inputFontPoints,
                               float outputFontPoints) override;
    void LoadFaceResources(const FaceResources& resources) override;
    void ApplyFaceShape(const FaceGeometry& face) override;
    void SizeKeyImageBuffer(Size size) override;
    void SetAlwaysOnTop(bool on) override;
    void CopyWindowToBuffer(const Rect& source) override;
    void CopyWithinWindow(const Rect& source, Point destination) override;
    void CopyBufferToWindow(Size size, Point destination) override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void BeginWindowMove(Point grabbed) override;
    bool PrimaryButtonDown() override;
    PopupChoice ShowKeypadPopup(const PopupRequest& request) override;
    int32_t DisplayScalePercent() override;
    void StartTextDrag(std::u16string_view text) override;
    void SetClipboardText(std::u16string_view text) override;
    std::u16string ClipboardText() override;
    Rect WindowRect() override;
    void MoveWindow(Point topLeft) override;
    void Show() override;
    void HideFocusHolder() override;
    void FocusFocusHolder() override;
    void EndProgram() override;
    void FocusMoved(const FocusItem& item) override;
    void ShowFocusMark(std::optional<Rect> mark) override;

private:
    // Routes a pointer message (of the window or of the expression line) to its handler; false when the
    // message is no pointer button message.
    bool RoutePointerMessage(UINT message, Point facePoint);
    // Routes a wheel turn or a key message (of the window or of a control) to its handler; true
    // when the window took it, false to let the message go on as usual.
    bool RouteWindowInput(UINT message, WPARAM wParam, LPARAM lParam);
    void RepaintAll(bool now);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The controls' messages, seen before their own procedures: an answer for those taken.
    std::optional<LRESULT> HandleExpressionLineMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleFocusHolderMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Message handlers: each passes what the message says on to the logic.
    void OnPaint();
    void PaintFocusMark(HDC dc) const;
    void OnSetFocus();
    void OnAnnounceFocus();
    void OnPointerPress(PointerButton button, Point facePoint);
    void OnPointerDoubleClick(PointerButton button, Point facePoint);
    void OnPointerRelease(PointerButton button, Point facePoint);
    void OnPointerMove(Point facePoint);
    // A move of the window by a drag on the face: the window follows the pointer until the
    // button comes up; true when the message belonged to it.
    bool FollowWindowMove(UINT message, WPARAM wParam);
    void EndWindowMove();
    // The system's zoom gesture (two fingers); true when it was one.
    bool OnGesture(HGESTUREINFO gesture);
    // What the system's pen and touch feedback may show at a screen point.
    LRESULT OnTabletGestureQuery(Point screenPoint);
    // True when the window logic took the key.
    bool OnKey(const KeyEvent& key);
    bool OnPointerWheel(int32_t delta, bool ctrlHeld, Point screenPoint);
    void OnDpiChanged(int32_t dotsPerInch, const RECT& suggested);
    void OnClose();
    void OnExitTimer();
    HBRUSH OnControlColour(HDC dc, HWND control);

    CalculatorWindow& logic_;
    HINSTANCE instance_;
    // The face point under the pointer while the window follows it.
    std::optional<Point> grabbed_;
    std::wstring programFolder_;
    TextDrag textDrag_;  // OLE for the window's thread, and the expression line's drag

    // The controls go with the window.
    HWND expressionLine_ = nullptr;  // read-only edit
    HWND numberLine_ = nullptr;      // transparent label
    HWND focusHolder_ = nullptr;     // takes the keyboard focus for the window, out of view
    std::optional<ControlSubclass> expressionLineSubclass_;
    std::optional<ControlSubclass> focusHolderSubclass_;

    // The face picture, painted at (0, 0); none when the resource library gave none.
    UniqueGdi<HBITMAP> face_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    UniqueGdi<HFONT> inputFont_;
    UniqueGdi<HFONT> outputFont_;
    UniqueGdi<HBRUSH> outputBackground_;
    COLORREF outputBackgroundColour_ = RGB(255, 255, 255);
    // The key image buffer: face pixels under a pressed key, from press to release.
    MemoryImage keyImage_;
    // The face for screen readers, made at their first request.
    std::unique_ptr<FaceAccessibility> accessibility_;
    // Where the focus mark is drawn (face pixels), or nowhere.
    std::optional<Rect> focusMark_;
    // A focus event is posted and not yet raised.
    bool focusAnnouncePending_ = false;
};

}  // namespace zorva::win32
