// Keeps the calculator above another program's full-screen window (a whiteboard's board) that
// comes to the foreground, without taking the foreground from it.
#pragma once

#include <windows.h>

#include "Handles.h"
#include "window/OtherWindows.h"

namespace zorva::win32 {

class BoardWatch {
public:
    // Follows the foreground from here on, for the calculator's window. One at a time.
    explicit BoardWatch(HWND calculator);
    ~BoardWatch();
    BoardWatch(const BoardWatch&) = delete;
    BoardWatch& operator=(const BoardWatch&) = delete;

private:
    static void CALLBACK OnActivation(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD);
    void FollowActiveWindow(HWND window);

    HWND calculator_;
    WindowId above_ = 0;
    UniqueWinEventHook foregroundHook_;
    UniqueWinEventHook focusHook_;
};

}  // namespace zorva::win32
