// The calculator's Win32 window: turns messages into calls on the portable window logic and
// carries out what the logic asks of a real window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "AccessibleFaceWin32.h"
#include "Handles.h"
#include "TextDragWin32.h"
#include "window/CalculatorView.h"
#include "window/CalculatorWindow.h"

namespace zorva {
class CalculatorApp;
}

namespace zorva::win32 {

class CalculatorWindowWin32 final : public CalculatorView {
public:
    // Creates the window and its controls, hidden; the program's folder holds CalcRes.Dll.
    CalculatorWindowWin32(HINSTANCE instance, std::wstring programFolder);
    CalculatorWindowWin32(const CalculatorWindowWin32&) = delete;
    CalculatorWindowWin32& operator=(const CalculatorWindowWin32&) = delete;
    ~CalculatorWindowWin32() override;

    // The program whose window logic and close sequence the messages go to.
    void Connect(CalculatorApp& app);
    HWND Handle() const { return window_; }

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

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OutputProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK FocusHolderProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    static CalculatorWindowWin32* FromControl(HWND control);
    // Routes a pointer message (of the window or of lblOutput) to its handler; false when the
    // message is no pointer button message.
    bool RoutePointerMessage(UINT message, Point facePoint);
    // Routes a wheel turn or a key message (of the window or of a control) to its handler; true
    // when the window took it, false to let the message go on as usual.
    bool RouteWindowInput(UINT message, WPARAM wParam, LPARAM lParam);
    void RepaintAll(bool now);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleOutputMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleFocusHolderMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Message handlers: each passes what the message says on to the logic.
    void OnPaint();
    void OnSetFocus();
    void OnPointerPress(PointerButton button, Point facePoint);
    void OnPointerDoubleClick(PointerButton button, Point facePoint);
    void OnPointerRelease(PointerButton button, Point facePoint);
    void OnPointerMove(Point facePoint);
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

    HINSTANCE instance_;
    std::wstring programFolder_;
    TextDrag textDrag_;  // OLE for the window's thread, and the expression line's drag
    CalculatorApp* app_ = nullptr;

    HWND window_ = nullptr;
    HWND lblOutput_ = nullptr;  // the expression line: read-only edit
    HWND lblInput_ = nullptr;   // the number line: transparent label
    HWND text1_ = nullptr;      // the focus holder, out of view
    WNDPROC outputDefaultProc_ = nullptr;
    WNDPROC text1DefaultProc_ = nullptr;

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
    // The region last given to the window. The window owns it: it is never deleted here.
    HRGN faceRegion_ = nullptr;
    // The face for screen readers, made at their first request.
    std::unique_ptr<FaceAccessibility> accessibility_;
};

}  // namespace zorva::win32
