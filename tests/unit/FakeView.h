// A calculator view that records what the window logic asks of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "window/CalculatorView.h"

namespace zorva::test {

// Stands in for the real view: each command appends its name to `calls` and stores its arguments
// in a public field, and each query returns a field the test may set beforehand. FocusMoved,
// ShowFocusMark, DisplayScalePercent, WindowRect and KnowsScreenPlace leave `calls` untouched, so
// counts and order checks on `calls` see only the other members.
class FakeView final : public CalculatorView {
public:
    // Every call, by name, in order ("ShowLines", "CopyWindowToBuffer", ...).
    std::vector<std::string> calls;
    // The lines from the latest ShowLines call; each call overwrites both rather than appending.
    std::u16string number, expression;
    std::vector<FaceResources> facesLoaded;
    std::vector<Rect> savedToBuffer;
    std::vector<std::pair<Rect, Point>> copiesWithin;
    std::vector<std::pair<Size, Point>> restores;
    std::vector<std::u16string> drags;
    std::vector<Point> movesGrabbedAt;  // the face point of each system move
    std::vector<int32_t> holdTimers;    // the hold timers asked for (milliseconds)
    std::u16string clipboard;
    // The window size from the latest ApplyFaceShape; bufferSize below likewise keeps only the
    // latest SizeKeyImageBuffer size.
    Size faceShape;
    Size bufferSize;
    // Font sizes from the latest LayoutDisplayControls; zero until it is called.
    float inputFontPoints = 0, outputFontPoints = 0;
    // Returned as is by KnowsScreenPlace; set it false to act as a view that does not know where
    // it is on screen.
    bool knowsScreenPlace = true;
    bool topmost = false, shown = false, captured = false, ended = false, focusHolderHidden = false;
    std::optional<KeypadType> popupChoice;  // nothing: the pop-up is dismissed
    int32_t popupFaceSize = 0;              // 0: no size is picked in the pop-up
    std::vector<PopupRequest> popupRequests;
    // Returned as is by DisplayScalePercent; tests change it to try other display scales.
    int32_t displayScale = 100;
    // The window's place, read by WindowRect. ApplyFaceShape resizes it about its top-left corner
    // and MoveWindow shifts it while keeping its size, so tests can follow the window across both.
    Rect windowRect{100, 50, 273, 261};
    // The focus moves and focus marks shown, apart from `calls`.
    std::vector<FocusItem> focusMoves;
    std::vector<std::optional<Rect>> focusMarks;

    void ShowLines(std::u16string_view n, std::u16string_view e) override {
        calls.push_back("ShowLines");
        number = n;
        expression = e;
    }
    void LayoutDisplayControls(const FaceGeometry&, float inputPoints, float outputPoints) override {
        calls.push_back("LayoutDisplayControls");
        inputFontPoints = inputPoints;
        outputFontPoints = outputPoints;
    }
    void LoadFaceResources(const FaceResources& resources) override {
        calls.push_back("LoadFaceResources");
        facesLoaded.push_back(resources);
    }
    void ApplyFaceShape(const FaceGeometry& face) override {
        calls.push_back("ApplyFaceShape");
        faceShape = face.window;
        // Keeps the top-left corner and takes the face's size: a 200 by 300 face turns the default
        // {100, 50, 273, 261} into {100, 50, 300, 350}.
        windowRect.right = windowRect.left + face.window.width;
        windowRect.bottom = windowRect.top + face.window.height;
    }
    void SizeKeyImageBuffer(Size size) override {
        calls.push_back("SizeKeyImageBuffer");
        bufferSize = size;
    }
    void SetAlwaysOnTop(bool on) override {
        calls.push_back("SetAlwaysOnTop");
        topmost = on;
    }
    void CopyWindowToBuffer(const Rect& source) override {
        calls.push_back("CopyWindowToBuffer");
        savedToBuffer.push_back(source);
    }
    void CopyWithinWindow(const Rect& source, Point destination) override {
        calls.push_back("CopyWithinWindow");
        copiesWithin.emplace_back(source, destination);
    }
    void CopyBufferToWindow(Size size, Point destination) override {
        calls.push_back("CopyBufferToWindow");
        restores.emplace_back(size, destination);
    }
    void CapturePointer() override {
        calls.push_back("CapturePointer");
        captured = true;
    }
    void ReleasePointer() override {
        calls.push_back("ReleasePointer");
        captured = false;
    }
    void BeginWindowMove(Point grabbed) override {
        calls.push_back("BeginWindowMove");
        movesGrabbedAt.push_back(grabbed);
    }
    void StartHoldTimer(int32_t milliseconds) override {
        calls.push_back("StartHoldTimer");
        holdTimers.push_back(milliseconds);
    }
    PopupChoice ShowKeypadPopup(const PopupRequest& request) override {
        calls.push_back("ShowKeypadPopup");
        popupRequests.push_back(request);
        // Answers with the preset type, or with the request's own type when popupChoice is empty.
        // The face size is the preset one unless that is 0, in which case the request's size comes
        // back unchanged.
        return {popupChoice.value_or(request.calcType),
                popupFaceSize != 0 ? popupFaceSize : request.faceSize};
    }
    int32_t DisplayScalePercent() override { return displayScale; }
    void StartTextDrag(std::u16string_view text) override {
        calls.push_back("StartTextDrag");
        drags.emplace_back(text);
    }
    void SetClipboardText(std::u16string_view text) override {
        calls.push_back("SetClipboardText");
        clipboard = text;
    }
    std::u16string ClipboardText() override {
        calls.push_back("ClipboardText");
        return clipboard;
    }
    void FocusMoved(const FocusItem& item) override { focusMoves.push_back(item); }
    void ShowFocusMark(std::optional<Rect> mark) override { focusMarks.push_back(mark); }
    Rect WindowRect() override { return windowRect; }
    bool KnowsScreenPlace() const override { return knowsScreenPlace; }
    void MoveWindow(Point topLeft) override {
        calls.push_back("MoveWindow");
        // Width and height are read before windowRect is overwritten, so the window keeps its size
        // and only its corner moves to topLeft.
        const int32_t w = windowRect.Width(), h = windowRect.Height();
        windowRect = {topLeft.x, topLeft.y, topLeft.x + w, topLeft.y + h};
    }
    void Show() override {
        calls.push_back("Show");
        shown = true;
    }
    void HideFocusHolder() override {
        calls.push_back("HideFocusHolder");
        focusHolderHidden = true;
    }
    void FocusFocusHolder() override { calls.push_back("FocusFocusHolder"); }
    void EndProgram() override {
        calls.push_back("EndProgram");
        ended = true;
    }

    // How many times a member with this name ran: each match adds 1 through the bool from the
    // comparison, and a name never called gives 0.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }
};

}  // namespace zorva::test
