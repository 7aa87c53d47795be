// The calculator's Win32 window: turns messages into calls on the portable window logic and
// carries out what the logic asks of a real window.
#include "CalculatorWindowWin32.h"

#include <tpcshrd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ArtResources.h"
#include "ArtResourcesWin32.h"
#include "ClipboardWin32.h"
#include "GdiConvert.h"
#include "KeyEventWin32.h"
#include "KeypadPopupWin32.h"
#include "WideText.h"
#include "access/FocusMark.h"

namespace zorva::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"ZORVAcalculatorWindow";
constexpr wchar_t kCaption[] = L"ZORVAcalculator";
constexpr wchar_t kResourceLibrary[] = L"CalcRes.Dll";
constexpr UINT_PTR kExitTimer = 1;
constexpr UINT kExitTimerMilliseconds = 1;
// The focus holder's size; it sits left of the face, out of view.
constexpr int kFocusHolderWidth = 100;
constexpr int kFocusHolderHeight = 20;
// Sent to a per-monitor aware window whose monitor scale changed (WM_DPICHANGED).
constexpr UINT kDpiChangedMessage = 0x02E0;
// Posted to itself: tell screen readers where the focus is, once the system's own focus events
// for the window have gone out and the pop-up (if any) has gone.
constexpr UINT kAnnounceFocusMessage = WM_APP + 7;
constexpr int kStandardDotsPerInch = 96;

enum class PointerEvent { Press, DoubleClick, Release };

struct PointerMessage {
    UINT message;
    PointerEvent event;
    PointerButton button;
};

constexpr PointerMessage kPointerMessages[] = {
    {WM_LBUTTONDOWN, PointerEvent::Press, PointerButton::Primary},
    {WM_LBUTTONDBLCLK, PointerEvent::DoubleClick, PointerButton::Primary},
    {WM_LBUTTONUP, PointerEvent::Release, PointerButton::Primary},
    {WM_RBUTTONDOWN, PointerEvent::Press, PointerButton::Secondary},
    {WM_RBUTTONDBLCLK, PointerEvent::DoubleClick, PointerButton::Secondary},
    {WM_RBUTTONUP, PointerEvent::Release, PointerButton::Secondary},
    {WM_MBUTTONDOWN, PointerEvent::Press, PointerButton::Middle},
    {WM_MBUTTONDBLCLK, PointerEvent::DoubleClick, PointerButton::Middle},
    {WM_MBUTTONUP, PointerEvent::Release, PointerButton::Middle},
};

Point PointFromLParam(LPARAM lParam) {
    // Client coordinates are signed: a captured release left of the window is negative.
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The edit controls' own copy and paste (their Ctrl+C, Ctrl+V and Insert keys) give way to the
// calculator's.
bool IsEditClipboardMessage(UINT message) { return message == WM_COPY || message == WM_PASTE; }

// The dots per inch of the monitor a window is on: GetDpiForWindow where the system has it
// (Windows 10 from 1607), else the screen's, the system's scale.
int WindowDotsPerInch(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr) {
        if (const UINT dotsPerInch = getDpiForWindow(window); dotsPerInch != 0) return static_cast<int>(dotsPerInch);
    }
    return GetDeviceCaps(WindowDc(nullptr).Get(), LOGPIXELSX);
}

// The system's gesture calls (Windows 7 and later), looked up where the system has them.
struct GestureFunctions {
    using GetInfo = BOOL(WINAPI*)(HGESTUREINFO, PGESTUREINFO);
    using CloseHandle = BOOL(WINAPI*)(HGESTUREINFO);
    GetInfo getInfo = nullptr;
    CloseHandle closeHandle = nullptr;
};

const GestureFunctions& Gestures() {
    static const GestureFunctions functions = [] {
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        GestureFunctions found;
        found.getInfo = reinterpret_cast<GestureFunctions::GetInfo>(
            reinterpret_cast<void*>(GetProcAddress(user32, "GetGestureInfo")));
        found.closeHandle = reinterpret_cast<GestureFunctions::CloseHandle>(
            reinterpret_cast<void*>(GetProcAddress(user32, "CloseGestureInfoHandle")));
        return found;
    }();
    return functions;
}

// A monitor's scale in whole percent: 96 dots per inch are 100 %.
int32_t ScalePercentFromDotsPerInch(int dotsPerInch) { return MulDiv(dotsPerInch, 100, kStandardDotsPerInch); }

// A bold Arial of the given size in points on the screen's dots per inch. The logic hands points
// already times the face's scale and times its FontScale (96 / the screen's dots per inch), so
// the screen's dots per inch cancel out and the letters grow with the face's scale alone.
HFONT CreateBoldArial(float points) {
    const int dotsPerInch = GetDeviceCaps(WindowDc(nullptr).Get(), LOGPIXELSY);
    const int height = -static_cast<int>(std::lround(points * static_cast<float>(dotsPerInch) / 72.0f));
    return CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

void PlaceControl(HWND control, const Rect& box) {
    static_cast<void>(SetWindowPos(control, nullptr, box.left, box.top, box.Width(), box.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE));
}

HICON LoadIconResource(HMODULE library, int32_t id, int width, int height) {
    if (library == nullptr) return nullptr;
    return static_cast<HICON>(LoadImageW(library, MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
}

HBITMAP LoadBitmapResource(HMODULE library, int32_t id) {
    if (library == nullptr) return nullptr;
    return static_cast<HBITMAP>(LoadImageW(library, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

std::wstring ControlText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

CalculatorWindowWin32::CalculatorWindowWin32(CalculatorWindow& logic, HINSTANCE instance,
                                             std::wstring programFolder)
    : logic_(logic), instance_(instance), programFolder_(std::move(programFolder)) {
    // Borderless: the client area is the whole window, and the face is all there is to see. A
    // double click arrives as such.
    static_cast<void>(
        Create(instance_, {kWindowClass, CS_DBLCLKS}, {WS_POPUP | WS_CLIPSIBLINGS, 0, kCaption}));
    expressionLine_ =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_RIGHT | ES_MULTILINE, 0, 0,
                        0, 0, Handle(), nullptr, instance_, nullptr);
    numberLine_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_NOPREFIX, 0, 0, 0,
                                  0, Handle(), nullptr, instance_, nullptr);
    focusHolder_ =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, -kFocusHolderWidth, 0,
                        kFocusHolderWidth, kFocusHolderHeight, Handle(), nullptr, instance_, nullptr);
    // Both controls that can hold the focus pass key releases to the window first.
    expressionLineSubclass_.emplace(expressionLine_, [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleExpressionLineMessage(message, wParam, lParam);
    });
    focusHolderSubclass_.emplace(focusHolder_, [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleFocusHolderMessage(message, wParam, lParam);
    });
    outputBackground_.Reset(CreateSolidBrush(outputBackgroundColour_));
    accessibility_ = std::make_unique<FaceAccessibility>(Handle(), logic_);
    // The system's drag distance: how far the pointer moves on either side of a press before a
    // drag begins.
    PointerSettings settings;
    settings.dragDistance = std::max(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
    logic_.SetPointerSettings(settings);
}

CalculatorWindowWin32::~CalculatorWindowWin32() {
    accessibility_.reset();
    // The controls' messages of their destruction go to their own procedures alone.
    expressionLineSubclass_.reset();
    focusHolderSubclass_.reset();
    LetGoAndDestroy();  // the window frees its region with it
}

// ---- Messages ----

bool CalculatorWindowWin32::RoutePointerMessage(UINT message, Point facePoint) {
    for (const PointerMessage& row : kPointerMessages) {
        if (row.message != message) continue;
        switch (row.event) {
            case PointerEvent::Press: OnPointerPress(row.button, facePoint); break;
            case PointerEvent::DoubleClick: OnPointerDoubleClick(row.button, facePoint); break;
            case PointerEvent::Release: OnPointerRelease(row.button, facePoint); break;
        }
        return true;
    }
    return false;
}

bool CalculatorWindowWin32::RouteWindowInput(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL) {
        return OnPointerWheel(GET_WHEEL_DELTA_WPARAM(wParam), (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) != 0,
                              PointFromLParam(lParam));
    }
    const auto key = KeyEventFromMessage(message, wParam, lParam);
    if (!key) return false;
    // A release goes on as usual once the logic has seen it; a press the logic took goes no further.
    return OnKey(*key) && key->direction == KeyDirection::Down;
}

LRESULT CalculatorWindowWin32::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (FollowWindowMove(message, wParam)) return 0;
    if (RoutePointerMessage(message, PointFromLParam(lParam))) return 0;
    if (RouteWindowInput(message, wParam, lParam)) return 0;
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_MOUSEMOVE:
            if ((wParam & MK_LBUTTON) != 0) OnPointerMove(PointFromLParam(lParam));
            return 0;
        case WM_GESTURE:
            if (OnGesture(reinterpret_cast<HGESTUREINFO>(lParam))) return 0;
            break;  // the system's handling closes the gesture's handle
        case WM_TABLET_QUERYSYSTEMGESTURESTATUS: return OnTabletGestureQuery(PointFromLParam(lParam));
        case WM_KEYUP:
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (HBRUSH brush = OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
                return reinterpret_cast<LRESULT>(brush);
            }
            break;
        case WM_SETFOCUS:
            OnSetFocus();
            return 0;
        case WM_ACTIVATE:
            // Keys held now are released in another window.
            if (LOWORD(wParam) == WA_INACTIVE) logic_.OnFocusLost();
            break;
        case WM_GETOBJECT:
            if (const LRESULT answer = accessibility_->Answer(wParam, lParam)) return answer;
            break;
        case kAnnounceFocusMessage: OnAnnounceFocus(); return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_QUERYENDSESSION:
            OnClose();
            return TRUE;
        case WM_TIMER:
            if (wParam == kExitTimer) {
                OnExitTimer();
                return 0;
            }
            break;
        case kDpiChangedMessage:
            OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

std::optional<LRESULT> CalculatorWindowWin32::HandleExpressionLineMessage(UINT message, WPARAM wParam,
                                                                          LPARAM lParam) {
    // Presses on the expression line belong to the window logic, in face coordinates.
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (RouteWindowInput(message, wParam, lParam)) return 0;
    switch (message) {
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            return TRUE;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            break;
        default:
            if (IsEditClipboardMessage(message)) return 0;
            MapWindowPoints(expressionLine_, Handle(), &p, 1);
            if (RoutePointerMessage(message, {p.x, p.y})) return 0;
            break;
    }
    return std::nullopt;
}

std::optional<LRESULT> CalculatorWindowWin32::HandleFocusHolderMessage(UINT message, WPARAM wParam,
                                                                       LPARAM lParam) {
    if (RouteWindowInput(message, wParam, lParam)) return 0;
    if (IsEditClipboardMessage(message)) return 0;
    return std::nullopt;
}

void CalculatorWindowWin32::OnPaint() {
    const PaintScope paint(Handle());
    BITMAP info{};
    if (face_ && GetObjectW(face_.Get(), sizeof info, &info) != 0) {
        const UniqueMemoryDc source(CreateCompatibleDC(paint.Dc()));
        const Selection selected(source.Get(), face_.Get());
        static_cast<void>(BitBlt(paint.Dc(), 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY));
    } else {
        FillRect(paint.Dc(), &paint.Area(), GetSysColorBrush(COLOR_BTNFACE));
    }
    PaintFocusMark(paint.Dc());
}

// The core's frames of the focus mark, over the face.
void CalculatorWindowWin32::PaintFocusMark(HDC dc) const {
    if (!focusMark_) return;
    for (const MarkFrame& frame : FocusMarkFrames(*focusMark_, logic_.Face(), logic_.Scale())) {
        const UniqueGdi<HBRUSH> brush(CreateSolidBrush(
            RGB((frame.colour >> 16) & 0xFF, (frame.colour >> 8) & 0xFF, frame.colour & 0xFF)));
        const Rect& o = frame.outer;
        const int t = frame.thickness;
        const RECT bands[] = {{o.left, o.top, o.right, o.top + t},
                              {o.left, o.bottom - t, o.right, o.bottom},
                              {o.left, o.top, o.left + t, o.bottom},
                              {o.right - t, o.top, o.right, o.bottom}};
        for (const RECT& band : bands) FillRect(dc, &band, brush.Get());
    }
}

// The window keeps the focus it is given: the face holds it, not a control. Screen readers
// hear which part of the face has it after the system's event for the window.
void CalculatorWindowWin32::OnSetFocus() {
    FocusMoved(logic_.Focus().Item());
}

void CalculatorWindowWin32::OnAnnounceFocus() {
    focusAnnouncePending_ = false;
    accessibility_->FocusMoved();
}

void CalculatorWindowWin32::OnPointerPress(PointerButton button, Point facePoint) {
    logic_.OnPointerPress(button, facePoint);
}

void CalculatorWindowWin32::OnPointerDoubleClick(PointerButton button, Point facePoint) {
    logic_.OnPointerDoubleClick(button, facePoint);
}

void CalculatorWindowWin32::OnPointerRelease(PointerButton button, Point facePoint) {
    logic_.OnPointerRelease(button, facePoint);
}

void CalculatorWindowWin32::OnPointerMove(Point facePoint) {
    logic_.OnPointerMove(facePoint);
}

// Two fingers apart or together: the logic steps the face size by the distance between them.
// A touch's press and hold needs nothing here: the system turns it into a right click.
bool CalculatorWindowWin32::OnGesture(HGESTUREINFO gesture) {
    const GestureFunctions& functions = Gestures();
    if (functions.getInfo == nullptr || functions.closeHandle == nullptr) return false;
    GESTUREINFO info{};
    info.cbSize = sizeof info;
    if (!functions.getInfo(gesture, &info) || info.dwID != GID_ZOOM) return false;
    logic_.OnZoomGesture((info.dwFlags & GF_BEGIN) != 0, static_cast<int32_t>(info.ullArguments & 0xFFFFFFFF));
    static_cast<void>(functions.closeHandle(gesture));
    return true;
}

// Over a key the pen's tap and barrel feedback would cover the key's pressed look: it is left
// out there, and nowhere else (the press-and-hold feedback stays everywhere).
LRESULT CalculatorWindowWin32::OnTabletGestureQuery(Point screenPoint) {
    POINT p{screenPoint.x, screenPoint.y};
    static_cast<void>(ScreenToClient(Handle(), &p));
    if (!logic_.ShowsPressedLookAt({p.x, p.y})) return 0;
    return TABLET_DISABLE_PENTAPFEEDBACK | TABLET_DISABLE_PENBARRELFEEDBACK;
}

bool CalculatorWindowWin32::OnKey(const KeyEvent& key) {
    return logic_.OnKey(key);
}

// The wheel message goes to the window with the focus; only a turn over the face is the face's.
bool CalculatorWindowWin32::OnPointerWheel(int32_t delta, bool ctrlHeld, Point screenPoint) {
    const HWND under = WindowFromPoint({screenPoint.x, screenPoint.y});
    if (under != Handle() && GetParent(under) != Handle()) return false;
    return logic_.OnPointerWheel(delta, ctrlHeld);
}

// The window went onto a monitor of another scale: the face is drawn anew at it, and the
// window takes the place the system suggests.
void CalculatorWindowWin32::OnDpiChanged(int32_t dotsPerInch, const RECT& suggested) {
    logic_.SetMonitorScale(ScalePercentFromDotsPerInch(dotsPerInch));
    static_cast<void>(SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
}

void CalculatorWindowWin32::OnClose() {
    logic_.OnCloseRequest();
}

void CalculatorWindowWin32::OnExitTimer() {
    KillTimer(Handle(), kExitTimer);
    PostQuitMessage(0);
}

HBRUSH CalculatorWindowWin32::OnControlColour(HDC dc, HWND control) {
    if (control == expressionLine_) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, outputBackgroundColour_);
        return outputBackground_.Get();
    }
    if (control == numberLine_) {
        // Transparent: the face shows through around the text.
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    return nullptr;
}

void CalculatorWindowWin32::RepaintAll(bool now) {
    UINT flags = RDW_INVALIDATE | RDW_ALLCHILDREN;
    if (now) flags |= RDW_UPDATENOW;
    static_cast<void>(RedrawWindow(Handle(), nullptr, nullptr, flags));
}

// ---- CalculatorView ----

void CalculatorWindowWin32::ShowLines(std::u16string_view number, std::u16string_view expression) {
    const bool numberChanged = ControlText(numberLine_) != ToWide(number);
    const bool expressionChanged = ControlText(expressionLine_) != ToWide(expression);
    static_cast<void>(SetWindowTextW(numberLine_, ToWide(number).c_str()));
    static_cast<void>(SetWindowTextW(expressionLine_, ToWide(expression).c_str()));
    accessibility_->LinesChanged(numberChanged, expressionChanged);
    // A transparent label does not wipe its old text: the face under it is painted again first.
    RECT area{};
    GetWindowRect(numberLine_, &area);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&area), 2);
    static_cast<void>(
        RedrawWindow(Handle(), &area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW));
}

void CalculatorWindowWin32::LayoutDisplayControls(const FaceGeometry& face, float inputFontPoints,
                                                  float outputFontPoints) {
    PlaceControl(numberLine_, face.input);
    UniqueGdi<HFONT> inputFont(CreateBoldArial(inputFontPoints));
    SendMessageW(numberLine_, WM_SETFONT, reinterpret_cast<WPARAM>(inputFont.Get()), TRUE);
    inputFont_ = std::move(inputFont);  // the previous font goes once the control has the new one

    UniqueGdi<HFONT> outputFont(CreateBoldArial(outputFontPoints));
    SendMessageW(expressionLine_, WM_SETFONT, reinterpret_cast<WPARAM>(outputFont.Get()), TRUE);
    outputFont_ = std::move(outputFont);

    outputBackgroundColour_ = ToColorRef(face.outputBackground);
    outputBackground_.Reset(CreateSolidBrush(outputBackgroundColour_));
    RepaintAll(false);
}

void CalculatorWindowWin32::LoadFaceResources(const FaceResources& resources) {
    // The resource library is open only while the face is set up. It is read as data: no code
    // of it runs.
    const std::wstring path = programFolder_ + L'\\' + kResourceLibrary;
    const UniqueModule library = OpenResourceLibrary(path);

    // The icons also go to the top-level owner of the window, when it has one.
    HWND owner = Handle();
    while (HWND next = GetWindow(owner, GW_OWNER)) owner = next;
    // Without an owner the window is its own: each icon is set once (every setting rewrites the
    // window's icon property on X).
    UniqueIcon bigIcon(LoadIconResource(library.Get(), resources.iconId, 0, 0));
    if (owner != Handle()) SendMessageW(owner, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.Get()));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.Get()));
    UniqueIcon smallIcon(LoadIconResource(library.Get(), resources.iconId, GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON)));
    if (owner != Handle())
        SendMessageW(owner, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.Get()));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.Get()));
    // The replaced icons are destroyed once the window holds the new ones.
    bigIcon_ = std::move(bigIcon);
    smallIcon_ = std::move(smallIcon);

    face_.Reset(LoadBitmapResource(library.Get(), ScaledArtResourceId(resources.bitmapId, resources.scale)));
    RepaintAll(false);
}

void CalculatorWindowWin32::ApplyFaceShape(const FaceGeometry& face) {
    accessibility_->KeysChanged();
    UniqueGdi<HRGN> region(
        CreateRoundRectRgn(0, 0, face.window.width, face.window.height, face.cornerEllipse.width,
                           face.cornerEllipse.height));
    PlaceControl(expressionLine_, face.output);
    static_cast<void>(SetWindowPos(Handle(), nullptr, 0, 0, face.window.width, face.window.height,
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    // From here the window owns the region and frees it itself.
    if (SetWindowRgn(Handle(), region.Get(), TRUE) != 0) static_cast<void>(region.Release());
    RepaintAll(true);
}

void CalculatorWindowWin32::SizeKeyImageBuffer(Size size) {
    const WindowDc dc(Handle());
    keyImage_ = MemoryImage(dc.Get(), size.width, size.height);
}

void CalculatorWindowWin32::SetAlwaysOnTop(bool on) {
    // 0x13: no size, no move, no activation.
    static_cast<void>(SetWindowPos(Handle(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE));
}

void CalculatorWindowWin32::CopyWindowToBuffer(const Rect& source) {
    const WindowDc dc(Handle());
    static_cast<void>(BitBlt(keyImage_.Dc(), 0, 0, source.Width(), source.Height(), dc.Get(), source.left,
                             source.top, SRCCOPY));
}

void CalculatorWindowWin32::CopyWithinWindow(const Rect& source, Point destination) {
    const WindowDc dc(Handle());
    static_cast<void>(BitBlt(dc.Get(), destination.x, destination.y, source.Width(), source.Height(),
                             dc.Get(), source.left, source.top, SRCCOPY));
}

void CalculatorWindowWin32::CopyBufferToWindow(Size size, Point destination) {
    const WindowDc dc(Handle());
    static_cast<void>(
        BitBlt(dc.Get(), destination.x, destination.y, size.width, size.height, keyImage_.Dc(), 0, 0, SRCCOPY));
}

void CalculatorWindowWin32::CapturePointer() {
    SetCapture(Handle());
}

void CalculatorWindowWin32::ReleasePointer() {
    if (GetCapture() == Handle()) static_cast<void>(ReleaseCapture());
}

// The window follows the pointer's own moves, the pressed point under it, while it has the
// capture: the system's move loop is never entered, so a release that came before the move
// began cannot leave the window stuck to the pointer (a move loop started then waits for the
// next click). A move whose button is up, the release, or a lost capture ends it.
void CalculatorWindowWin32::BeginWindowMove(Point grabbed) {
    grabbed_ = grabbed;
    SetCapture(Handle());
    FollowWindowMove(WM_MOUSEMOVE, MK_LBUTTON);
}

bool CalculatorWindowWin32::PrimaryButtonDown() {
    // The primary button is the right one when the user swapped them.
    const int key = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

bool CalculatorWindowWin32::FollowWindowMove(UINT message, WPARAM wParam) {
    if (!grabbed_) return false;
    const bool release = message == WM_LBUTTONUP;
    if (message == WM_CAPTURECHANGED) {
        EndWindowMove();
        return false;
    }
    if (message != WM_MOUSEMOVE && !release) return false;
    POINT pointer{};
    static_cast<void>(GetCursorPos(&pointer));
    MoveWindow({pointer.x - grabbed_->x, pointer.y - grabbed_->y});
    if (release || (wParam & MK_LBUTTON) == 0) EndWindowMove();
    return true;
}

void CalculatorWindowWin32::EndWindowMove() {
    if (!grabbed_) return;
    grabbed_.reset();
    if (GetCapture() == Handle()) static_cast<void>(ReleaseCapture());
    logic_.OnWindowMoveEnded();
}

PopupChoice CalculatorWindowWin32::ShowKeypadPopup(const PopupRequest& request) {
    return RunKeypadPopup(instance_, Handle(), programFolder_ + L'\\' + kResourceLibrary, request,
                          logic_.Language());
}

// The program draws at its monitor's scale itself (its manifest says so).
int32_t CalculatorWindowWin32::DisplayScalePercent() {
    return ScalePercentFromDotsPerInch(WindowDotsPerInch(Handle()));
}

void CalculatorWindowWin32::StartTextDrag(std::u16string_view text) { textDrag_.Run(text, Handle()); }

void CalculatorWindowWin32::SetClipboardText(std::u16string_view text) {
    WriteClipboardText(Handle(), text);
}

std::u16string CalculatorWindowWin32::ClipboardText() {
    return ReadClipboardText(Handle());
}

Rect CalculatorWindowWin32::WindowRect() {
    RECT r{};
    static_cast<void>(GetWindowRect(Handle(), &r));
    return FromRect(r);
}

void CalculatorWindowWin32::MoveWindow(Point topLeft) {
    static_cast<void>(SetWindowPos(Handle(), nullptr, topLeft.x, topLeft.y, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
}

void CalculatorWindowWin32::Show() {
    ShowWindow(Handle(), SW_SHOW);
    UpdateWindow(Handle());
}

void CalculatorWindowWin32::HideFocusHolder() {
    RECT r{};
    GetWindowRect(focusHolder_, &r);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&r), 2);
    static_cast<void>(SetWindowPos(focusHolder_, nullptr, -(r.right - r.left), r.top, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
}

// The face itself holds the keyboard focus (screen readers announce it); the old focus holder
// beside it takes none.
void CalculatorWindowWin32::FocusFocusHolder() { SetFocus(Handle()); }

void CalculatorWindowWin32::FocusMoved(const FocusItem& /*item*/) {
    if (focusAnnouncePending_) return;
    focusAnnouncePending_ = PostMessageW(Handle(), kAnnounceFocusMessage, 0, 0) != FALSE;
}

void CalculatorWindowWin32::ShowFocusMark(std::optional<Rect> mark) {
    if (mark == focusMark_) return;
    // The old mark's pixels and the new one's are painted again (the lines' controls with them).
    for (const auto& shown : {focusMark_, mark}) {
        if (!shown) continue;
        const Rect bounds = FocusMarkBounds(*shown, logic_.Face(), logic_.Scale());
        const RECT area{bounds.left, bounds.top, bounds.right, bounds.bottom};
        static_cast<void>(RedrawWindow(Handle(), &area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN));
    }
    focusMark_ = mark;
}

void CalculatorWindowWin32::EndProgram() {
    static_cast<void>(SetTimer(Handle(), kExitTimer, kExitTimerMilliseconds, nullptr));
}

}  // namespace zorva::win32
