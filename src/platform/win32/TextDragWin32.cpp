// Drag-and-drop of plain text out of the program: a data object that hands out the text in
// the standard text formats, a drop source with the default cursors, and the OLE drag loop.
#include "TextDragWin32.h"

#include <ole2.h>

#include <iterator>
#include <new>
#include <string>
#include <utility>

#include "GlobalText.h"

namespace zorva::win32 {
namespace {

// Owns one reference to a COM object.
template <typename Interface>
class ComRef {
public:
    // Takes over a reference the caller already holds (a new object starts with one).
    explicit ComRef(Interface* adopted) : object_(adopted) {}
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() {
        if (object_ != nullptr) object_->Release();
    }
    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }

private:
    Interface* object_;
};

// The reference count and IUnknown of the program's COM objects, each of which implements one
// interface.
template <typename Interface>
class ComObject : public Interface {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, __uuidof(Interface))) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

private:
    ULONG references_ = 1;
};

// The formats the drag offers: the text in UTF-16 and in the system's ANSI code page, each in
// global memory.
constexpr CLIPFORMAT kTextFormats[] = {CF_UNICODETEXT, CF_TEXT};

FORMATETC TextFormatEtc(CLIPFORMAT format) {
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

bool IsOffered(CLIPFORMAT format) {
    for (CLIPFORMAT offered : kTextFormats) {
        if (offered == format) return true;
    }
    return false;
}

// Lists the offered formats to a drop target that asks for them.
class FormatList final : public ComObject<IEnumFORMATETC> {
public:
    explicit FormatList(ULONG next = 0) : next_(next) {}

    HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* formats, ULONG* fetched) override {
        if (formats == nullptr || (count > 1 && fetched == nullptr)) return E_POINTER;
        ULONG given = 0;
        while (given < count && next_ < std::size(kTextFormats))
            formats[given++] = TextFormatEtc(kTextFormats[next_++]);
        if (fetched != nullptr) *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        const ULONG left = static_cast<ULONG>(std::size(kTextFormats)) - next_;
        const ULONG skipped = count < left ? count : left;
        next_ += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        next_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** copy) override {
        if (copy == nullptr) return E_POINTER;
        *copy = new (std::nothrow) FormatList(next_);
        return *copy != nullptr ? S_OK : E_OUTOFMEMORY;
    }

private:
    ULONG next_;
};

// The dragged text: handed out whole, as it was when the drag started.
class TextData final : public ComObject<IDataObject> {
public:
    explicit TextData(std::wstring text) : text_(std::move(text)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (format == nullptr || medium == nullptr) return E_POINTER;
        const HRESULT offered = QueryGetData(format);
        if (offered != S_OK) return offered;
        UniqueGlobal memory = GlobalText(text_, format->cfFormat);
        if (!memory) return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory.Release();
        medium->pUnkForRelease = nullptr;  // the receiver frees the memory
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        if (format == nullptr) return E_POINTER;
        if (!IsOffered(format->cfFormat)) return DV_E_FORMATETC;
        if (format->dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        if ((format->tymed & TYMED_HGLOBAL) == 0) return DV_E_TYMED;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
        if (canonical == nullptr) return E_POINTER;
        canonical->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    // The data is the calculator's; targets cannot change it.
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
        if (formats == nullptr) return E_POINTER;
        *formats = nullptr;
        if (direction != DATADIR_GET) return E_NOTIMPL;
        *formats = new (std::nothrow) FormatList();
        return *formats != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    std::wstring text_;
};

// Ends the drag when the buttons are up or Esc was pressed; the drag may have been started
// with any button. Feedback keeps the keyboard focus on the focus holder.
class TextSource final : public ComObject<IDropSource> {
public:
    explicit TextSource(HWND focusHolder) : focusHolder_(focusHolder) {}

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override {
        if (escapePressed) return DRAGDROP_S_CANCEL;
        if ((keyState & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) return DRAGDROP_S_DROP;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override {
        if (focusHolder_ != nullptr) SetFocus(focusHolder_);
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }

private:
    HWND focusHolder_;
};

template <typename Function>
Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

bool TextDrag::StartOle() {
    if (oleTried_) return oleStarted_;
    oleTried_ = true;
    // The OLE library is loaded here, not at the program's start, which does without it.
    ole_.Reset(LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!ole_) return false;
    const auto initialize = Export<decltype(&OleInitialize)>(ole_.Get(), "OleInitialize");
    uninitialize_ = Export<decltype(&OleUninitialize)>(ole_.Get(), "OleUninitialize");
    doDragDrop_ = Export<decltype(&DoDragDrop)>(ole_.Get(), "DoDragDrop");
    if (initialize == nullptr || uninitialize_ == nullptr || doDragDrop_ == nullptr) return false;
    // S_FALSE (already started on this thread) counts too and is balanced in the same way.
    oleStarted_ = SUCCEEDED(initialize(nullptr));
    return oleStarted_;
}

TextDrag::~TextDrag() {
    if (oleStarted_) uninitialize_();
}

void TextDrag::Run(std::u16string_view text, HWND focusHolder) {
    if (!StartOle()) return;
    const ComRef<IDataObject> data(new (std::nothrow) TextData(std::wstring(text.begin(), text.end())));
    const ComRef<IDropSource> source(new (std::nothrow) TextSource(focusHolder));
    if (data.Get() == nullptr || source.Get() == nullptr) return;
    DWORD effect = DROPEFFECT_NONE;
    // The outcome changes nothing here: dropped, refused and cancelled all end the same way.
    static_cast<void>(doDragDrop_(data.Get(), source.Get(), DROPEFFECT_COPY, &effect));
}

}  // namespace zorva::win32
