// Owners of the Windows handles the program holds: each closes, deletes or frees its handle
// exactly once, when it goes out of scope or gets a new one.
#pragma once

#include <windows.h>

#include <utility>

namespace zorva::win32 {

// One owner template; Traits names the empty value and how to let the handle go.
template <typename Handle, typename Traits>
class Unique {
public:
    Unique() = default;
    explicit Unique(Handle handle) : handle_(handle) {}
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
    Unique(Unique&& other) noexcept : handle_(other.Release()) {}
    Unique& operator=(Unique&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~Unique() { Reset(); }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::Empty(); }
    // Gives the handle up without freeing it (for a handle the system takes over).
    Handle Release() { return std::exchange(handle_, Traits::Empty()); }
    void Reset(Handle handle = Traits::Empty()) {
        const Handle old = std::exchange(handle_, handle);
        if (old != Traits::Empty()) Traits::Free(old);
    }

private:
    Handle handle_ = Traits::Empty();
};

// The traits of a handle that is empty when null and let go of by one call.
template <typename Handle, auto letGo>
struct FreedBy {
    static Handle Empty() { return nullptr; }
    static void Free(Handle h) { letGo(h); }
};

using UniqueHandle = Unique<HANDLE, FreedBy<HANDLE, CloseHandle>>;
using UniqueModule = Unique<HMODULE, FreedBy<HMODULE, FreeLibrary>>;
template <typename Object>
using UniqueGdi = Unique<Object, FreedBy<Object, DeleteObject>>;
using UniqueMemoryDc = Unique<HDC, FreedBy<HDC, DeleteDC>>;
using UniqueIcon = Unique<HICON, FreedBy<HICON, DestroyIcon>>;
using UniqueGlobal = Unique<HGLOBAL, FreedBy<HGLOBAL, GlobalFree>>;
using UniqueRegKey = Unique<HKEY, FreedBy<HKEY, RegCloseKey>>;
using UniqueWindow = Unique<HWND, FreedBy<HWND, DestroyWindow>>;
using UniqueHook = Unique<HHOOK, FreedBy<HHOOK, UnhookWindowsHookEx>>;
using UniqueWinEventHook = Unique<HWINEVENTHOOK, FreedBy<HWINEVENTHOOK, UnhookWinEvent>>;

// A window's device context (the screen's for no window) for the length of one drawing step.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// The painting of one WM_PAINT, begun and ended.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window_, &paint_); }
    HDC Dc() const { return dc_; }
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// An object selected into a device context, put back out at the end of the scope.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Global memory locked for the length of a scope; Data() is null when it could not be locked.
class GlobalLockScope {
public:
    explicit GlobalLockScope(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
    GlobalLockScope(const GlobalLockScope&) = delete;
    GlobalLockScope& operator=(const GlobalLockScope&) = delete;
    ~GlobalLockScope() {
        if (data_ != nullptr) GlobalUnlock(memory_);
    }
    void* Data() const { return data_; }

private:
    HGLOBAL memory_;
    void* data_;
};

// A bitmap with its own memory device context, selected into it for its whole life.
class MemoryImage {
public:
    MemoryImage() = default;
    MemoryImage(HDC compatibleWith, int width, int height)
        : dc_(CreateCompatibleDC(compatibleWith)),
          bitmap_(CreateCompatibleBitmap(compatibleWith, width, height)) {
        if (dc_ && bitmap_) previous_ = SelectObject(dc_.Get(), bitmap_.Get());
    }
    MemoryImage(const MemoryImage&) = delete;
    MemoryImage& operator=(const MemoryImage&) = delete;
    MemoryImage(MemoryImage&& other) noexcept
        : dc_(std::move(other.dc_)), bitmap_(std::move(other.bitmap_)),
          previous_(std::exchange(other.previous_, nullptr)) {}
    MemoryImage& operator=(MemoryImage&& other) noexcept {
        if (this != &other) {
            Unselect();
            bitmap_ = std::move(other.bitmap_);
            dc_ = std::move(other.dc_);
            previous_ = std::exchange(other.previous_, nullptr);
        }
        return *this;
    }
    // The bitmap is put out of the device context before either is deleted.
    ~MemoryImage() { Unselect(); }

    HDC Dc() const { return dc_.Get(); }
    explicit operator bool() const { return previous_ != nullptr; }

private:
    void Unselect() {
        if (previous_ != nullptr && dc_) SelectObject(dc_.Get(), previous_);
        previous_ = nullptr;
    }

    UniqueMemoryDc dc_;
    UniqueGdi<HBITMAP> bitmap_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace zorva::win32
