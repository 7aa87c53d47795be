// The face and the pop-up for Microsoft Active Accessibility. Everything a screen reader is told
// (children, names, states, places, shortcuts, actions, focus) comes from the core's model; this
// file only answers IAccessible's questions with it and raises the events.
#include "AccessibleFaceWin32.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "WideText.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorWindow.h"

namespace zorva::win32 {
namespace {

// Looks a function up by name in a module that is already loaded and casts it to the requested
// pointer type. GetProcAddress returns FARPROC, and the pass through void* turns it into the
// wanted function type. A null module gives null without calling GetProcAddress, so when a library
// fails to load, every export taken from it is null.
template <typename Function>
Function Export(HMODULE module, const char* name) {
    return module != nullptr
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
               : nullptr;
}

// The accessibility library and COM, loaded at a screen reader's first request, once for the
// program; the program links neither, so that its start loads neither.
struct AccessibilityLibrary {
    // Each step depends on the one before. Without oleacc nothing else is looked up.
    // lresultFromObject, the pointer Answer checks, is set only when COM started and both string
    // functions were found, so a null lresultFromObject stands for a failure at any of these
    // steps.
    AccessibilityLibrary() {
        // Loaded from the system directory only, so a file of the same name beside the program or
        // on the search path is not used.
        oleacc.Reset(LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
        if (!oleacc) return;
        // GetModuleHandleW only finds a module already in the process and does not load it. If
        // ole32 or oleaut32 is absent, the export is null, and lresultFromObject stays null.
        const auto initialize =
            Export<decltype(&CoInitializeEx)>(GetModuleHandleW(L"ole32.dll"), "CoInitializeEx");
        // S_FALSE (COM already started on this thread) counts too; COM stays for the program's life.
        const bool comStarted =
            initialize != nullptr && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
        allocateString =
            Export<decltype(&SysAllocStringLen)>(GetModuleHandleW(L"oleaut32.dll"), "SysAllocStringLen");
        freeString = Export<decltype(&SysFreeString)>(GetModuleHandleW(L"oleaut32.dll"), "SysFreeString");
        // Answer treats a null lresultFromObject as no library, so making it depend on COM and on
        // both string functions also guarantees those for every later use of Bstr and freeString.
        if (comStarted && allocateString != nullptr && freeString != nullptr)
            lresultFromObject = Export<decltype(&LresultFromObject)>(oleacc.Get(), "LresultFromObject");
    }
    UniqueModule oleacc;
    decltype(&SysAllocStringLen) allocateString = nullptr;
    decltype(&SysFreeString) freeString = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
};

// A function-local static: the libraries load at the first call rather than at start-up, and the
// language constructs it exactly once. A failed load is kept and never retried.
const AccessibilityLibrary& Library() {
    static const AccessibilityLibrary library;
    return library;
}

// UI Automation's notification (Windows 10 1709 and later), looked up at run time; a system
// without it presents the number through the value change alone.
struct NotificationLibrary {
    using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
    // Starts no COM and needs nothing from oleacc. Either export missing leaves its pointer null,
    // and PresentNumber then returns without raising anything.
    NotificationLibrary() {
        core.Reset(LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
        hostProvider = Export<HostProvider>(core.Get(), "UiaHostProviderFromHwnd");
        raise = Export<RaiseNotification>(core.Get(), "UiaRaiseNotificationEvent");
    }
    UniqueModule core;
    HostProvider hostProvider = nullptr;
    RaiseNotification raise = nullptr;
};

// NotificationKind_ActionCompleted and NotificationProcessing_MostRecent, as the system's own
// calculator announces its display.
constexpr int kActionCompleted = 2;
constexpr int kMostRecent = 3;
// Passed as the activity id with every number notification, so all of them belong to one activity.
constexpr wchar_t kNumberActivity[] = L"ZORVAcalcNumber";

// Precondition: the oleaut32 string functions were found. Every caller is reached only after
// Answer created an object, which happens only when lresultFromObject, and therefore both string
// functions, are present. The length is passed explicitly, so no terminator is needed.
BSTR Bstr(std::wstring_view text) {
    return Library().allocateString(text.data(), static_cast<UINT>(text.size()));
}
// The wide copy made by ToWide lives until the end of the full expression, which is long enough
// for the allocation to copy it.
BSTR Bstr(std::u16string_view text) {
    return Bstr(std::wstring_view(ToWide(text)));
}

// Zeroes the whole VARIANT first, so an out-parameter left by an early error return carries no
// stale bits.
void Empty(VARIANT* variant) {
    *variant = VARIANT{};
    variant->vt = VT_EMPTY;
}

// Turns the model's flags into MSAA state bits. A child counts as focused only when the model says
// so and the window itself holds the keyboard focus. Example: focusable and focused, in a hidden
// window that has the focus, gives INVISIBLE | FOCUSABLE | FOCUSED.
LONG StatesOf(const AccessStates& states, bool windowFocused, bool shown) {
    LONG state = shown ? 0 : STATE_SYSTEM_INVISIBLE;
    if (states.focusable) state |= STATE_SYSTEM_FOCUSABLE;
    if (states.focused && windowFocused) state |= STATE_SYSTEM_FOCUSED;
    if (states.checked) state |= STATE_SYSTEM_CHECKED;
    if (states.readOnly) state |= STATE_SYSTEM_READONLY;
    return state;
}

struct WalkRow {
    LONG direction;
    AccessNavigation walk;
};
// Each MSAA navigation direction mapped to the model's walk. Any direction missing here makes
// WalkOf return nothing, and accNavigate answers E_INVALIDARG.
constexpr WalkRow kWalks[] = {
    {NAVDIR_FIRSTCHILD, AccessNavigation::FirstChild},
    {NAVDIR_LASTCHILD, AccessNavigation::LastChild},
    {NAVDIR_NEXT, AccessNavigation::Next},
    {NAVDIR_PREVIOUS, AccessNavigation::Previous},
    {NAVDIR_UP, AccessNavigation::Up},
    {NAVDIR_DOWN, AccessNavigation::Down},
    {NAVDIR_LEFT, AccessNavigation::Left},
    {NAVDIR_RIGHT, AccessNavigation::Right},
};

std::optional<AccessNavigation> WalkOf(LONG direction) {
    for (const WalkRow& row : kWalks) {
        if (row.direction == direction) return row.walk;
    }
    return std::nullopt;
}

// Only the model's three roles have a mapping; any other value falls out of the switch to
// ROLE_SYSTEM_CLIENT.
LONG RoleOf(AccessRole role) {
    switch (role) {
        case AccessRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
        case AccessRole::Text: return ROLE_SYSTEM_TEXT;
        case AccessRole::MenuItem: return ROLE_SYSTEM_MENUITEM;
    }
    return ROLE_SYSTEM_CLIENT;
}

}  // namespace

// Children by id: 1 .. N the model's children in its order; CHILDID_SELF the window.
class AccessibleWindow final : public IAccessible {
public:
    // Starts with one reference, which WindowAccessibility holds and gives back in its destructor.
    AccessibleWindow(HWND window, AccessibleSource& source) : window_(window), source_(&source) {}

    // The window is gone: every later question fails.
    void Detach() {
        // Clients may keep the object after the window and its source are gone. Clearing both
        // pointers makes Valid fail, so later calls answer E_INVALIDARG or RPC_E_DISCONNECTED
        // instead of reaching the source.
        window_ = nullptr;
        source_ = nullptr;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        // IUnknown and IDispatch are answered with the same IAccessible pointer, which derives
        // from IDispatch, so the object has a single identity.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count changes atomically, and the decremented value is returned rather than
        // references_, because the object may already be deleted.
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: not offered; clients use the IAccessible methods.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        // The window reports no parent; S_FALSE with a null pointer is the answer for none.
        if (parent == nullptr) return E_POINTER;
        *parent = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (count == nullptr) return E_POINTER;
        if (source_ == nullptr) return RPC_E_DISCONNECTED;
        *count = static_cast<LONG>(source_->Children().size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        if (dispatch == nullptr) return E_POINTER;
        *dispatch = nullptr;
        // Every child is a simple element of the window.
        return Valid(child) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Text(child, name, [this](const AccessibleChild* c) { return c ? c->name : source_->Name(); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Text(child, value, [](const AccessibleChild* c) { return c ? c->text : std::u16string(); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (description == nullptr) return E_POINTER;
        *description = nullptr;
        return Valid(child) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role == nullptr) return E_POINTER;
        Empty(role);
        if (!Valid(child)) return E_INVALIDARG;
        const auto found = Find(child);
        role->vt = VT_I4;
        // CHILDID_SELF takes the source's role (a client for the face, a menu pop-up for the
        // pop-up); a child maps its model role through RoleOf.
        role->lVal = found ? RoleOf(found->role) : source_->Role();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (state == nullptr) return E_POINTER;
        Empty(state);
        if (!Valid(child)) return E_INVALIDARG;
        // Focus and visibility are read from the window on each call, not kept.
        const bool focused = GetFocus() == window_;
        const bool shown = IsWindowVisible(window_) != FALSE;
        state->vt = VT_I4;
        if (const auto found = Find(child)) {
            state->lVal = StatesOf(found->states, focused, shown);
        } else {
            // The window itself is always focusable, and focused whenever it holds the keyboard
            // focus.
            state->lVal = STATE_SYSTEM_FOCUSABLE | (shown ? 0 : STATE_SYSTEM_INVISIBLE) |
                          (focused ? STATE_SYSTEM_FOCUSED : 0);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        if (help == nullptr) return E_POINTER;
        *help = nullptr;
        // No help text or help topic is offered. S_FALSE is the no-value answer, and
        // get_accHelpTopic accepts null out-pointers.
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
        if (file != nullptr) *file = nullptr;
        if (topic != nullptr) *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Text(child, shortcut,
                    [](const AccessibleChild* c) { return c ? c->shortcut : std::u16string(); });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) return E_POINTER;
        Empty(focus);
        // Nothing inside is focused unless the window holds the keyboard focus. Otherwise the
        // model's position becomes an id by adding one, so position 0 is id 1.
        if (source_ == nullptr || GetFocus() != window_) return S_FALSE;
        focus->vt = VT_I4;
        focus->lVal = static_cast<LONG>(source_->FocusedChild()) + 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr) return E_POINTER;
        Empty(selection);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Text(child, action, [](const AccessibleChild* c) { return c ? c->action : std::u16string(); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        if (!Valid(child)) return E_INVALIDARG;
        // Taking the focus is the one selection a screen reader asks of a window like this.
        if ((flags & SELFLAG_TAKEFOCUS) != 0 && child.lVal == CHILDID_SELF) {
            SetFocus(window_);
            return S_OK;
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
        if (!Valid(child)) return E_INVALIDARG;
        // A child's place is in client pixels with right and bottom outside. Mapping both corners
        // to the screen keeps that, so width and height are plain differences. Example: a key at
        // 10,20 to 40,50 in a client whose origin is at screen 100,200 gives left 110, top 220,
        // width 30, height 30.
        RECT box{};
        if (const auto found = Find(child)) {
            const Rect& r = found->place;  // client pixels, right and bottom outside
            POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
            MapWindowPoints(window_, nullptr, corners, 2);
            box = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        } else {
            // For the window itself, the whole window rectangle is reported, frame included.
            GetWindowRect(window_, &box);
        }
        *left = box.left;
        *top = box.top;
        *width = box.right - box.left;
        *height = box.bottom - box.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (end == nullptr) return E_POINTER;
        Empty(end);
        // The direction is checked before the start id. Ids become the model's zero-based
        // positions, with CHILDID_SELF as no position. A reached position becomes an id again by
        // adding one.
        const auto walk = WalkOf(direction);
        if (!walk || !Valid(start)) return E_INVALIDARG;
        std::optional<std::size_t> from;
        if (start.lVal != CHILDID_SELF) from = static_cast<std::size_t>(start.lVal - 1);
        const auto reached = source_->Navigate(from, *walk);
        // The walk leads nowhere, for example next from the last child: S_FALSE with an empty
        // VARIANT.
        if (!reached) return S_FALSE;
        end->vt = VT_I4;
        end->lVal = static_cast<LONG>(*reached) + 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        if (child == nullptr) return E_POINTER;
        Empty(child);
        if (source_ == nullptr) return RPC_E_DISCONNECTED;
        POINT p{x, y};
        // The screen point is moved into client coordinates to match the children's places. The
        // first child in model order whose place contains it is the one hit.
        MapWindowPoints(nullptr, window_, &p, 1);
        const auto children = source_->Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].place.Contains({p.x, p.y})) {
                child->vt = VT_I4;
                child->lVal = static_cast<LONG>(i) + 1;
                return S_OK;
            }
        }
        RECT box{};
        GetWindowRect(window_, &box);
        // Outside every child but inside the window rectangle, where right and bottom are
        // excluded, the window itself is hit. Outside it, S_FALSE says the point is not on this
        // object.
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return S_FALSE;
        child->vt = VT_I4;
        child->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!Valid(child)) return E_INVALIDARG;
        // The window has no default action of its own. For a child, its id minus one is its model
        // position, and the source decides whether that child has an action.
        if (child.lVal == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
        return source_->DoDefaultAction(static_cast<std::size_t>(child.lVal - 1)) ? S_OK
                                                                                  : DISP_E_MEMBERNOTFOUND;
    }
    // Names and values cannot be set from outside.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // The check every per-child method relies on. The object must still be attached, the id must
    // be a VT_I4, and it must be CHILDID_SELF or within 1..N for the current count. Example: with
    // 30 children, ids 0 (self) and 1 to 30 pass, and 31 fails.
    bool Valid(const VARIANT& child) const {
        if (source_ == nullptr || child.vt != VT_I4) return false;
        return child.lVal == CHILDID_SELF ||
               (child.lVal >= 1 && static_cast<std::size_t>(child.lVal) <= source_->Children().size());
    }
    // The model's child for an id; nothing for the window itself.
    std::optional<AccessibleChild> Find(const VARIANT& child) const {
        if (child.lVal == CHILDID_SELF) return std::nullopt;
        // Called only after Valid, so the id minus one is already a position below the count.
        return source_->Children().at(static_cast<std::size_t>(child.lVal - 1));
    }
    // A text of the window or a child; S_FALSE where it is empty.
    template <typename Read>
    HRESULT Text(const VARIANT& child, BSTR* text, Read read) const {
        if (text == nullptr) return E_POINTER;
        *text = nullptr;
        if (!Valid(child)) return E_INVALIDARG;
        const auto found = Find(child);
        // The reader gets the found child, or null for the window, and returns the text. An empty
        // text answers S_FALSE with a null BSTR, and a failed allocation answers E_OUTOFMEMORY.
        const std::u16string value = read(found ? &*found : nullptr);
        if (value.empty()) return S_FALSE;
        *text = Bstr(std::u16string_view(value));
        return *text != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // The reference held by WindowAccessibility since construction.
    LONG references_ = 1;
    HWND window_;
    AccessibleSource* source_;
};

// ---- WindowAccessibility ----

WindowAccessibility::WindowAccessibility(HWND window, AccessibleSource& source)
    : window_(window), source_(source) {}

WindowAccessibility::~WindowAccessibility() {
    // Detach runs before the owner's reference is released, so a client still holding the object
    // finds it disconnected.
    if (object_ != nullptr) {
        object_->Detach();
        object_->Release();
    }
}

LRESULT WindowAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
    // Only the client-area object is answered. The ids are compared in 32 bits, so the negative
    // OBJID_CLIENT matches however lParam was widened. A return of 0 lets the system supply its
    // default object.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return 0;
    // The first request that gets this far loads oleacc and starts COM on the calling thread.
    const AccessibilityLibrary& library = Library();
    if (library.lresultFromObject == nullptr) return 0;
    // The object is made at most once. If the allocation fails, tried_ stays set, and every later
    // request returns 0.
    if (!tried_) {
        tried_ = true;
        object_ = new (std::nothrow) AccessibleWindow(window_, source_);
    }
    if (object_ == nullptr) return 0;
    // LresultFromObject takes its own reference for the client, so object_ keeps the one it was
    // made with.
    return library.lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object_));
}

void WindowAccessibility::Notify(DWORD event, std::optional<std::size_t> child) const {
    // A position becomes an id by adding one, and no position means the window itself, matching
    // the ids AccessibleWindow hands out.
    NotifyWinEvent(event, window_, OBJID_CLIENT, child ? static_cast<LONG>(*child) + 1 : CHILDID_SELF);
}

void WindowAccessibility::AnnounceFocus() const {
    // No focus event is raised while another window holds the keyboard focus, matching
    // get_accState and get_accFocus.
    if (GetFocus() != window_) return;
    Notify(EVENT_OBJECT_FOCUS, source_.FocusedChild());
}

// ---- FaceAccessibility ----

FaceAccessibility::FaceAccessibility(HWND window, CalculatorWindow& logic)
    : logic_(logic), accessibility_(window, *this) {}

std::u16string FaceAccessibility::Name() const {
    return kFaceAccessibleName;
}
std::vector<AccessibleChild> FaceAccessibility::Children() const {
    // Each question is forwarded to the core's face functions with the window's logic, so answers
    // reflect its state at the moment they are asked.
    return FaceChildren(logic_);
}
std::size_t FaceAccessibility::FocusedChild() const {
    return FocusedFaceChild(logic_);
}
bool FaceAccessibility::DoDefaultAction(std::size_t child) {
    return zorva::DoDefaultAction(logic_, child);
}
std::optional<std::size_t> FaceAccessibility::Navigate(std::optional<std::size_t> from,
                                                       AccessNavigation walk) const {
    return NavigateFace(logic_, from, walk);
}

void FaceAccessibility::LinesChanged(bool number, bool expression) {
    // Narrator, NVDA and JAWS speak the value change of the focused object; the announcement is
    // UI Automation's notification.
    const LinesPresentation shown =
        PresentLines(logic_, number, expression, ReadersHear::FocusedValueChanges);
    // Each changed line gets a value change by its position among the children; the core decides
    // whether the number is announced as well.
    for (const std::size_t line : shown.changedLines) accessibility_.Notify(EVENT_OBJECT_VALUECHANGE, line);
    if (shown.announceNumber) PresentNumber();
}

void FaceAccessibility::KeysChanged() {
    // A reorder of the whole window: the set of children changed, so clients read them again.
    accessibility_.Notify(EVENT_OBJECT_REORDER, std::nullopt);
}

void FaceAccessibility::PresentNumber() {
    // Only for a listening screen reader: the library is not loaded for anyone else.
    if (!accessibility_.Asked() || GetFocus() != accessibility_.Window()) return;
    // Loaded at the first number presented, once for the program, and never retried if missing.
    static const NotificationLibrary notifications;
    if (notifications.hostProvider == nullptr || notifications.raise == nullptr) return;
    IUnknown* provider = nullptr;
    // The provider comes back with a reference owned here; it is released at the end, after the
    // strings are freed.
    if (FAILED(notifications.hostProvider(accessibility_.Window(), &provider)) || provider == nullptr) return;
    const BSTR text = Bstr(std::u16string_view(logic_.Engine().NumberLine()));
    const BSTR activity = Bstr(std::wstring_view(kNumberActivity));
    // Raised only when both strings were allocated. Its result is ignored, since the value changes
    // were already sent by LinesChanged.
    if (text != nullptr && activity != nullptr)
        static_cast<void>(notifications.raise(provider, kActionCompleted, kMostRecent, text, activity));
    // Freed whether or not the notification was raised; SysFreeString does nothing for a null
    // string.
    Library().freeString(text);
    Library().freeString(activity);
    provider->Release();
}

// ---- PopupAccessibility ----

PopupAccessibility::PopupAccessibility(HWND window, const KeypadPopup& logic, const LanguageState& language,
                                       std::function<void(int)> pick)
    : logic_(logic), language_(language), pick_(std::move(pick)), accessibility_(window, *this) {}

std::u16string PopupAccessibility::Name() const {
    return PopupAccessibleName(language_);
}
std::vector<AccessibleChild> PopupAccessibility::Children() const {
    return PopupChildren(logic_, language_);
}
std::size_t PopupAccessibility::FocusedChild() const {
    // The pop-up's focused item index is its child position, so item n is id n+1.
    return static_cast<std::size_t>(logic_.FocusedItem());
}
bool PopupAccessibility::DoDefaultAction(std::size_t child) {
    // A position past the items has no action; otherwise the item is picked through the same
    // callback a click uses.
    if (child >= static_cast<std::size_t>(PopupItemCount())) return false;
    pick_(static_cast<int>(child));
    return true;
}

std::optional<std::size_t> PopupAccessibility::Navigate(std::optional<std::size_t> from,
                                                        AccessNavigation walk) const {
    return NavigatePopup(from, walk);
}

void PopupAccessibility::Opened() {
    // The menu start is sent before the focus event, so the menu is known to be open when its
    // focused item is announced.
    accessibility_.Notify(EVENT_SYSTEM_MENUPOPUPSTART, std::nullopt);
    accessibility_.AnnounceFocus();
}

void PopupAccessibility::Closed() {
    // A menu end for the pop-up as a whole, with no child.
    accessibility_.Notify(EVENT_SYSTEM_MENUPOPUPEND, std::nullopt);
}

}  // namespace zorva::win32
