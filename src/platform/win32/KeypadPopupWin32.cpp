// The keypad pop-up as a Win32 window: turns its messages and the mouse hook's notices into calls on
// the pop-up's behaviour and draws what that behaviour says.
#include "KeypadPopupWin32.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "AccessibleFaceWin32.h"
#include "ArtResources.h"
#include "ArtResourcesWin32.h"
#include "GdiConvert.h"
#include "Handles.h"
#include "KeyEventWin32.h"
#include "KeypadPopupResources.h"
#include "WideText.h"
#include "WindowBase.h"
#include "popup/KeypadPopup.h"

namespace zorva::win32 {
namespace {

constexpr wchar_t kPopupClass[] = L"ZORVAkeypadPopup";
// Posted by the mouse hook to the pop-up: the mouse was used somewhere on the screen.
constexpr UINT kMouseUsed = WM_APP + 1;
constexpr UINT_PTR kUnloadTimer = 1;
constexpr UINT kUnloadTimerMilliseconds = 1;
// SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE: into the topmost band, nothing else.
constexpr UINT kOnTopFlags = 0x13;
constexpr int kPointsPerInch = 72;
constexpr int kStandardDotsPerInch = 96;

// Which picture of the program's resources shows which keypad.
struct PictureResource {
    KeypadType calcType;
    int resourceId;
};
constexpr PictureResource kPictureResources[] = {
    {KeypadType::Full, ZORVA_IDB_POPUP_FULL},
    {KeypadType::Compact, ZORVA_IDB_POPUP_COMPACT},
};

// The mouse messages the hook reports as mouse use: every button and the wheels. Pointer
// movement alone is no use: moving off the pop-up leaves it open until the next click.
constexpr WPARAM kMouseUseMessages[] = {
    WM_LBUTTONDOWN, WM_LBUTTONUP,   WM_RBUTTONDOWN, WM_RBUTTONUP,  WM_MBUTTONDOWN,
    WM_MBUTTONUP,   WM_XBUTTONDOWN, WM_XBUTTONUP,   WM_MOUSEWHEEL, WM_MOUSEHWHEEL,
};

bool IsMouseUse(WPARAM message) {
    for (WPARAM use : kMouseUseMessages) {
        if (use == message) return true;
    }
    return false;
}

// The low-level mouse hook of one open pop-up, removed when switched off or destroyed. Its
// callback only posts a notice to the pop-up; the pop-up decides what the notice means.
class MouseHook {
public:
    MouseHook(HINSTANCE instance, HWND notified) {
        notified_ = notified;
        hook_.Reset(SetWindowsHookExW(WH_MOUSE_LL, Callback, instance, 0));
    }
    MouseHook(const MouseHook&) = delete;
    MouseHook& operator=(const MouseHook&) = delete;
    ~MouseHook() { SwitchOff(); }

    bool On() const { return static_cast<bool>(hook_); }
    void SwitchOff() {
        hook_.Reset();
        notified_ = nullptr;
    }

private:
    static LRESULT CALLBACK Callback(int code, WPARAM message, LPARAM data) {
        if (code == HC_ACTION && notified_ != nullptr && IsMouseUse(message)) {
            static_cast<void>(PostMessageW(notified_, kMouseUsed, 0, 0));
        }
        return CallNextHookEx(nullptr, code, message, data);
    }

    // The hook procedure has no context of its own; one pop-up is open at a time.
    static inline HWND notified_ = nullptr;
    UniqueHook hook_;
};

class PopupWindow final : public WindowBase {
public:
    PopupWindow(HINSTANCE instance, HWND owner, const std::wstring& resourceLibrary,
                const PopupRequest& request, const LanguageState& language)
        : instance_(instance),
          owner_(owner),
          resourceLibrary_(resourceLibrary),
          scale_(request.scale > 0 ? request.scale : 100),
          // Drawn in the monitor's pixels: the art scale sizes it, so that its pictures fill
          // their boxes pixel for pixel on every monitor.
          logic_(request.calcType, PopupLayoutPercent(PopupPixels::Device, request.faceSize, scale_),
                 request.faceSize),
          at_(request.at),
          language_(language) {}
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;
    ~PopupWindow() {
        hook_.reset();
        accessibility_.reset();
    }

    PopupChoice Run();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool Load();
    void LoadPictures();
    void OnPaint();
    void PaintSizeRow(HDC dc) const;
    void OnPointerMove(Point client);
    void OnClick(Point client);
    void OnMouseUsed();
    void OnKey(const KeyEvent& key);
    void OnUnloadTimer();
    // An item picked by a screen reader's default action, as a click picks it.
    void PickItem(int item);
    void Unload() { open_ = false; }

    HINSTANCE instance_;
    HWND owner_;
    std::wstring resourceLibrary_;
    int32_t scale_;
    KeypadPopup logic_;
    std::optional<Point> at_;  // where it opens when not under the pointer
    LanguageState language_;
    std::unique_ptr<PopupAccessibility> accessibility_;
    bool open_ = false;
    std::unique_ptr<MouseHook> hook_;
    UniqueGdi<HBITMAP> pictures_[std::size(kPictureResources)];
};

PopupChoice PopupWindow::Run() {
    if (!Load()) return {logic_.CalcType(), logic_.FaceSize()};
    // Modal: the owner takes no input until the pop-up has gone.
    const bool disableOwner = owner_ != nullptr && IsWindowEnabled(owner_);
    if (disableOwner) EnableWindow(owner_, FALSE);
    open_ = true;
    ShowWindow(Handle(), SW_SHOW);
    accessibility_->Opened();
    MSG message{};
    while (open_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program is asked to end: leave the pop-up and let the outer loop see it.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got < 0) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    hook_.reset();
    accessibility_->Closed();
    // The owner is enabled again before the pop-up goes, so that it becomes the active window.
    // (When the owner itself was destroyed meanwhile, the pop-up went with it.)
    if (disableOwner && IsWindow(owner_)) EnableWindow(owner_, TRUE);
    Destroy();
    return {logic_.CalcType(), logic_.FaceSize()};
}

// The pop-up's load: the highlight already surrounds the current keypad's picture; read the
// pointer, go into the topmost band, then move under the pointer without any check against
// the screen.
bool PopupWindow::Load() {
    POINT pointer{};
    static_cast<void>(GetCursorPos(&pointer));
    if (at_) pointer = {at_->x, at_->y};
    const Rect place = logic_.PlaceUnderPointer({pointer.x, pointer.y});
    if (!Create(instance_, {kPopupClass},
                {WS_POPUP | WS_BORDER, 0, L"", {0, 0, place.Width(), place.Height()}, owner_}))
        return false;
    LoadPictures();
    accessibility_ = std::make_unique<PopupAccessibility>(Handle(), logic_, language_,
                                                          [this](int item) { PickItem(item); });
    hook_ = std::make_unique<MouseHook>(instance_, Handle());

    static_cast<void>(SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, kOnTopFlags));
    static_cast<void>(SetWindowPos(Handle(), nullptr, place.left, place.top, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    return true;
}

// Each picture at the pop-up's scale from the resource library, else (1x only) from the
// program's own resources. The library is read as data and open only while they load.
void PopupWindow::LoadPictures() {
    const UniqueModule library = resourceLibrary_.empty() ? UniqueModule() : OpenResourceLibrary(resourceLibrary_);
    const HMODULE sources[] = {library.Get(), instance_};
    for (std::size_t i = 0; i < std::size(kPictureResources); ++i) {
        const int id = ScaledArtResourceId(kPictureResources[i].resourceId, scale_);
        for (HMODULE source : sources) {
            if (source == nullptr || pictures_[i]) continue;
            pictures_[i].Reset(static_cast<HBITMAP>(
                LoadImageW(source, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
        }
    }
}

LRESULT PopupWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const Point client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
        case WM_ERASEBKGND: return 1;  // the paint covers every pixel
        case WM_PAINT: OnPaint(); return 0;
        case WM_MOUSEMOVE: OnPointerMove(client); return 0;
        case WM_LBUTTONUP: OnClick(client); return 0;
        case kMouseUsed: OnMouseUsed(); return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (const auto key = KeyEventFromMessage(message, wParam, lParam)) OnKey(*key);
            return 0;
        case WM_TIMER:
            if (wParam == kUnloadTimer) OnUnloadTimer();
            return 0;
        case WM_GETOBJECT:
            if (const LRESULT answer = accessibility_ ? accessibility_->Answer(wParam, lParam) : 0)
                return answer;
            return DefaultHandling(message, wParam, lParam);
        case WM_CLOSE: Unload(); return 0;  // closed from outside: nothing picked
        case WM_DESTROY: open_ = false; return 0;
        default: return DefaultHandling(message, wParam, lParam);
    }
}

// Grey background, the two pictures, and the white highlight outline, drawn off screen first
// so that a moving highlight does not flicker.
void PopupWindow::OnPaint() {
    const PaintScope paint(Handle());
    const HDC dc = paint.Dc();
    RECT client{};
    GetClientRect(Handle(), &client);
    const MemoryImage canvas(dc, client.right, client.bottom);
    if (canvas) {
        const UniqueGdi<HBRUSH> background(CreateSolidBrush(ToColorRef(kPopupBackground)));
        FillRect(canvas.Dc(), &client, background.Get());

        const UniqueMemoryDc source(CreateCompatibleDC(dc));
        const auto pictures = PopupPictures();
        for (std::size_t i = 0; i < pictures.size() && i < std::size(pictures_); ++i) {
            if (!pictures_[i]) continue;  // a picture missing from the resources leaves grey
            const Selection selected(source.Get(), pictures_[i].Get());
            const Rect box = logic_.PictureBox(pictures[i]);
            static_cast<void>(BitBlt(canvas.Dc(), box.left, box.top, box.Width(), box.Height(), source.Get(),
                                     0, 0, SRCCOPY));
        }

        const UniqueGdi<HBRUSH> highlight(CreateSolidBrush(ToColorRef(kHighlightColour)));
        const RECT frame = ToRect(logic_.Highlight());
        FrameRect(canvas.Dc(), &frame, highlight.Get());
        PaintSizeRow(canvas.Dc());

        static_cast<void>(BitBlt(dc, 0, 0, client.right, client.bottom, canvas.Dc(), 0, 0, SRCCOPY));
    }
}

// The face sizes under the pictures: each a filled box with its label, the size in use marked.
void PopupWindow::PaintSizeRow(HDC dc) const {
    const int height =
        -static_cast<int>(std::lround(logic_.SizeChoicePoints() * kStandardDotsPerInch / kPointsPerInch));
    const UniqueGdi<HFONT> font(CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                            DEFAULT_PITCH | FF_SWISS, L"Arial"));
    const Selection selected(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    for (const SizeChoice& choice : SizeChoices()) {
        const bool inUse = choice.faceSize == logic_.FaceSize();
        RECT box = ToRect(logic_.ChoiceBox(choice));
        const UniqueGdi<HBRUSH> fill(CreateSolidBrush(ToColorRef(inUse ? kHighlightColour : kSizeChoiceColour)));
        FillRect(dc, &box, fill.Get());
        SetTextColor(dc, ToColorRef(inUse ? kSizeInUseTextColour : kSizeChoiceTextColour));
        const std::wstring label = ToWide(SizeChoiceLabel(choice.faceSize));
        DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void PopupWindow::OnPointerMove(Point client) {
    if (logic_.OnPointerMove(client) == PopupOutcome::Redraw) InvalidateRect(Handle(), nullptr, FALSE);
}

// A click on a picture picks its keypad and unloads the pop-up at once.
void PopupWindow::OnClick(Point client) {
    if (!logic_.OnClick(client)) return;
    hook_.reset();
    Unload();
}

// Mouse use somewhere: with the pointer outside the pop-up, the hook is switched off and the
// pop-up unloads on the unload timer's first tick.
void PopupWindow::OnMouseUsed() {
    if (!hook_ || !hook_->On()) return;  // a notice posted before the hook was switched off
    POINT pointer{};
    static_cast<void>(GetCursorPos(&pointer));
    RECT outer{};
    GetWindowRect(Handle(), &outer);
    if (logic_.OnMouseUse({pointer.x, pointer.y}, FromRect(outer)) != PopupOutcome::CloseSoon) return;
    hook_->SwitchOff();
    static_cast<void>(SetTimer(Handle(), kUnloadTimer, kUnloadTimerMilliseconds, nullptr));
}

void PopupWindow::OnKey(const KeyEvent& key) {
    if (!open_) return;
    switch (logic_.OnKey(key)) {
        case PopupOutcome::Close:
            hook_.reset();
            Unload();
            break;
        case PopupOutcome::Redraw:
            InvalidateRect(Handle(), nullptr, FALSE);
            accessibility_->FocusMoved();
            break;
        default: break;
    }
}

void PopupWindow::PickItem(int item) {
    if (!open_ || !logic_.PickItem(item)) return;
    hook_.reset();
    Unload();
}

void PopupWindow::OnUnloadTimer() {
    static_cast<void>(KillTimer(Handle(), kUnloadTimer));
    Unload();
}

}  // namespace

PopupChoice RunKeypadPopup(HINSTANCE instance, HWND owner, const std::wstring& resourceLibrary,
                           const PopupRequest& request, const LanguageState& language) {
    PopupWindow popup(instance, owner, resourceLibrary, request, language);
    return popup.Run();
}

}  // namespace zorva::win32
