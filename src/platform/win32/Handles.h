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

struct KernelHandleTraits {
    static HANDLE Empty() { return nullptr; }
    static void Free(HANDLE h) { CloseHandle(h); }
};
using UniqueHandle = Unique<HANDLE, KernelHandleTraits>;

struct ModuleTraits {
    static HMODULE Empty() { return nullptr; }
    static void Free(HMODULE h) { FreeLibrary(h); }
};
using UniqueModule = Unique<HMODULE, ModuleTraits>;

template <typename Object>
struct GdiObjectTraits {
    static Object Empty() { return nullptr; }
    static void Free(Object h) { DeleteObject(h); }
};
template <typename Object>
using UniqueGdi = Unique<Object, GdiObjectTraits<Object>>;

struct MemoryDcTraits {
    static HDC Empty() { return nullptr; }
    static void Free(HDC h) { DeleteDC(h); }
};
using UniqueMemoryDc = Unique<HDC, MemoryDcTraits>;

struct IconTraits {
    static HICON Empty() { return nullptr; }
    static void Free(HICON h) { DestroyIcon(h); }
};
using UniqueIcon = Unique<HICON, IconTraits>;

struct GlobalMemoryTraits {
    static HGLOBAL Empty() { return nullptr; }
    static void Free(HGLOBAL h) { GlobalFree(h); }
};
using UniqueGlobal = Unique<HGLOBAL, GlobalMemoryTraits>;

struct RegKeyTraits {
    static HKEY Empty() { return nullptr; }
    static void Free(HKEY h) { RegCloseKey(h); }
};
using UniqueRegKey = Unique<HKEY, RegKeyTraits>;

struct WindowTraits {
    static HWND Empty() { return nullptr; }
    static void Free(HWND h) { DestroyWindow(h); }
};
using UniqueWindow = Unique<HWND, WindowTraits>;

struct HookTraits {
    static HHOOK Empty() { return nullptr; }
    static void Free(HHOOK h) { UnhookWindowsHookEx(h); }
};
using UniqueHook = Unique<HHOOK, HookTraits>;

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
