// The face for Microsoft Active Accessibility. The key names, places and the press come from
// the window logic; this file only answers IAccessible's questions with them.
#include "AccessibleFaceWin32.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "window/CalculatorWindow.h"

namespace zorva::win32 {
namespace {

constexpr wchar_t kFaceName[] = L"ZORVAcalc";
constexpr wchar_t kPressAction[] = L"Press";

template <typename Function>
Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The string allocator of the automation library, which the accessibility library loads: the
// program links neither, so that its start loads neither.
decltype(&SysAllocStringLen) allocateString = nullptr;

BSTR Bstr(const std::wstring& text) {
    return allocateString(text.data(), static_cast<UINT>(text.size()));
}

void Empty(VARIANT* variant) {
    *variant = VARIANT{};
    variant->vt = VT_EMPTY;
}

std::wstring WindowText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// Children by id: 1 .. N the keys in key-table order, N + 1 the number line, N + 2 the
// expression line; CHILDID_SELF the face.
class AccessibleFace final : public IAccessible {
public:
    AccessibleFace(HWND window, HWND numberLine, HWND expressionLine, CalculatorWindow& logic)
        : window_(window), numberLine_(numberLine), expressionLine_(expressionLine), logic_(logic) {}

    // The window is gone: every later question fails.
    void Detach() { window_ = nullptr; }

    LONG KeyCount() const {
        return window_ != nullptr ? static_cast<LONG>(logic_.Engine().Keys().size()) : 0;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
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
        if (parent == nullptr) return E_POINTER;
        *parent = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (count == nullptr) return E_POINTER;
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        *count = KeyCount() + 2;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        if (dispatch == nullptr) return E_POINTER;
        *dispatch = nullptr;
        // Every child is a simple element of the face.
        return Kind(child) == ChildKind::None ? E_INVALIDARG : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (name == nullptr) return E_POINTER;
        *name = nullptr;
        switch (Kind(child)) {
            case ChildKind::Face: *name = Bstr(kFaceName); break;
            case ChildKind::Key: *name = Bstr(Wide(Key(child).name)); break;
            case ChildKind::NumberLine: *name = Bstr(WindowText(numberLine_)); break;
            case ChildKind::ExpressionLine: *name = Bstr(WindowText(expressionLine_)); break;
            case ChildKind::None: return E_INVALIDARG;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (value == nullptr) return E_POINTER;
        *value = nullptr;
        switch (Kind(child)) {
            case ChildKind::NumberLine: *value = Bstr(WindowText(numberLine_)); return S_OK;
            case ChildKind::ExpressionLine: *value = Bstr(WindowText(expressionLine_)); return S_OK;
            case ChildKind::None: return E_INVALIDARG;
            default: return S_FALSE;
        }
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (description == nullptr) return E_POINTER;
        *description = nullptr;
        switch (Kind(child)) {
            case ChildKind::NumberLine:
                *description = Bstr(Wide(AccessibleLineName(true, logic_.Language())));
                return S_OK;
            case ChildKind::ExpressionLine:
                *description = Bstr(Wide(AccessibleLineName(false, logic_.Language())));
                return S_OK;
            case ChildKind::None: return E_INVALIDARG;
            default: return S_FALSE;
        }
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role == nullptr) return E_POINTER;
        Empty(role);
        role->vt = VT_I4;
        switch (Kind(child)) {
            case ChildKind::Face: role->lVal = ROLE_SYSTEM_CLIENT; break;
            case ChildKind::Key: role->lVal = ROLE_SYSTEM_PUSHBUTTON; break;
            case ChildKind::NumberLine:
            case ChildKind::ExpressionLine: role->lVal = ROLE_SYSTEM_STATICTEXT; break;
            case ChildKind::None: role->vt = VT_EMPTY; return E_INVALIDARG;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (state == nullptr) return E_POINTER;
        Empty(state);
        state->vt = VT_I4;
        const LONG shown = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
        switch (Kind(child)) {
            case ChildKind::Face:
                state->lVal =
                    STATE_SYSTEM_FOCUSABLE | shown | (GetFocus() == window_ ? STATE_SYSTEM_FOCUSED : 0);
                break;
            case ChildKind::Key: state->lVal = shown; break;
            case ChildKind::NumberLine:
            case ChildKind::ExpressionLine: state->lVal = STATE_SYSTEM_READONLY | shown; break;
            case ChildKind::None: state->vt = VT_EMPTY; return E_INVALIDARG;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        if (help == nullptr) return E_POINTER;
        *help = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
        if (file != nullptr) *file = nullptr;
        if (topic != nullptr) *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        if (shortcut == nullptr) return E_POINTER;
        *shortcut = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) return E_POINTER;
        Empty(focus);
        if (window_ == nullptr || GetFocus() != window_) return S_FALSE;
        focus->vt = VT_I4;
        focus->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr) return E_POINTER;
        Empty(selection);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (action == nullptr) return E_POINTER;
        *action = nullptr;
        switch (Kind(child)) {
            case ChildKind::Key: *action = Bstr(kPressAction); return S_OK;
            case ChildKind::None: return E_INVALIDARG;
            default: return S_FALSE;
        }
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
        RECT box{};
        switch (Kind(child)) {
            case ChildKind::Face: GetWindowRect(window_, &box); break;
            case ChildKind::Key: {
                const Rect r = Key(child).rect;  // client pixels, right and bottom included
                POINT corners[2] = {{r.left, r.top}, {r.right + 1, r.bottom + 1}};
                MapWindowPoints(window_, nullptr, corners, 2);
                box = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
                break;
            }
            case ChildKind::NumberLine: GetWindowRect(numberLine_, &box); break;
            case ChildKind::ExpressionLine: GetWindowRect(expressionLine_, &box); break;
            case ChildKind::None: return E_INVALIDARG;
        }
        *left = box.left;
        *top = box.top;
        *width = box.right - box.left;
        *height = box.bottom - box.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT* end) override {
        if (end != nullptr) Empty(end);
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        if (child == nullptr) return E_POINTER;
        Empty(child);
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const LONG count = KeyCount() + 2;
        for (LONG id = 1; id <= count; ++id) {
            VARIANT candidate{};
            candidate.vt = VT_I4;
            candidate.lVal = id;
            LONG left = 0, top = 0, width = 0, height = 0;
            if (accLocation(&left, &top, &width, &height, candidate) == S_OK && x >= left &&
                x < left + width && y >= top && y < top + height) {
                *child = candidate;
                return S_OK;
            }
        }
        RECT box{};
        GetWindowRect(window_, &box);
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return S_FALSE;
        child->vt = VT_I4;
        child->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (Kind(child) == ChildKind::None) return E_INVALIDARG;
        if (Kind(child) != ChildKind::Key) return DISP_E_MEMBERNOTFOUND;
        // The press of a click, through the window logic.
        logic_.PressKey(static_cast<int>(child.lVal - 1));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    enum class ChildKind { None, Face, Key, NumberLine, ExpressionLine };

    ChildKind Kind(const VARIANT& child) const {
        if (window_ == nullptr || child.vt != VT_I4) return ChildKind::None;
        const LONG keys = KeyCount();
        if (child.lVal == CHILDID_SELF) return ChildKind::Face;
        if (child.lVal >= 1 && child.lVal <= keys) return ChildKind::Key;
        if (child.lVal == keys + 1) return ChildKind::NumberLine;
        if (child.lVal == keys + 2) return ChildKind::ExpressionLine;
        return ChildKind::None;
    }
    KeyOnFace Key(const VARIANT& child) const {
        return logic_.KeysOnFace().at(static_cast<std::size_t>(child.lVal - 1));
    }
    static std::wstring Wide(const std::u16string& text) { return {text.begin(), text.end()}; }

    LONG references_ = 1;
    HWND window_;
    HWND numberLine_;
    HWND expressionLine_;
    CalculatorWindow& logic_;
};

FaceAccessibility::FaceAccessibility(HWND window, HWND numberLine, HWND expressionLine, CalculatorWindow& logic)
    : window_(window), numberLine_(numberLine), expressionLine_(expressionLine), logic_(logic) {}

FaceAccessibility::~FaceAccessibility() {
    if (face_ != nullptr) {
        face_->Detach();
        face_->Release();
    }
}

LRESULT FaceAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return 0;
    if (!tried_) {
        tried_ = true;
        // The accessibility library (and COM with it) is loaded at the first request, not at
        // the program's start, which does without it.
        oleacc_.Reset(LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
        const HMODULE ole = oleacc_ ? GetModuleHandleW(L"ole32.dll") : nullptr;
        const auto initialize =
            ole != nullptr ? Export<decltype(&CoInitializeEx)>(ole, "CoInitializeEx") : nullptr;
        // S_FALSE (COM already started on this thread) counts too.
        comStarted_ = initialize != nullptr && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
        const HMODULE automation = oleacc_ ? GetModuleHandleW(L"oleaut32.dll") : nullptr;
        if (automation != nullptr)
            allocateString = Export<decltype(&SysAllocStringLen)>(automation, "SysAllocStringLen");
        if (comStarted_ && allocateString != nullptr) {
            lresultFromObject_ = Export<decltype(&LresultFromObject)>(oleacc_.Get(), "LresultFromObject");
        }
        if (lresultFromObject_ != nullptr)
            face_ = new (std::nothrow) AccessibleFace(window_, numberLine_, expressionLine_, logic_);
    }
    if (face_ == nullptr || lresultFromObject_ == nullptr) return 0;
    return lresultFromObject_(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(face_));
}

void FaceAccessibility::LinesChanged(bool number, bool expression) {
    const auto keys = static_cast<LONG>(logic_.Engine().Keys().size());
    for (const auto& [child, changed] : {std::pair{keys + 1, number}, std::pair{keys + 2, expression}}) {
        if (!changed) continue;
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, child);
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, child);
    }
}

void FaceAccessibility::KeysChanged() {
    NotifyWinEvent(EVENT_OBJECT_REORDER, window_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace zorva::win32
