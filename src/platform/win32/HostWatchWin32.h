// The host relay's side on Windows: the foreground followed through system event hooks (and
// looked at every 50 ms, where the system sends no event, as under Wine), window facts, the
// foreground handed to the host (under Wine, the X server's keyboard focus with it), and the
// relay's timer. Keys go through keyrelay.dll.
#pragma once

#include <windows.h>

#include <vector>

#include "Handles.h"
#include "window/HostRelay.h"

namespace zorva::win32 {

class HostWatch final : public HostRelayPort {
public:
    // Follows the foreground for `relay` from now on, on this thread (whose message loop
    // delivers the hooks' events and the timers).
    explicit HostWatch(HostRelay& relay);
    ~HostWatch() override;
    HostWatch(const HostWatch&) = delete;
    HostWatch& operator=(const HostWatch&) = delete;

    WindowId ActiveWindow() override;
    WindowFacts Facts(WindowId window) override;
    bool HoldsFocus(WindowId window) override;
    void Activate(WindowId window) override;
    void StartTimer(int milliseconds) override;
    void StopTimer() override;
    std::vector<WindowId> WindowsTopDown() override;

private:
    static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD);
    static void CALLBACK OnForegroundCheck(HWND, UINT, UINT_PTR, DWORD);
    static void CALLBACK OnWaitOver(HWND, UINT, UINT_PTR, DWORD);
    static LRESULT CALLBACK HandOverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Under Wine: the X keyboard focus handed to the host after the foreground (see the source).
    void HandXFocusTo(HWND host, HWND before);
    void EndHandOver();

    HostRelay& relay_;
    UniqueWinEventHook foregroundHook_;
    UniqueWinEventHook focusHook_;
    UINT_PTR foregroundTimer_ = 0;
    UINT_PTR waitTimer_ = 0;
    bool underWine_ = false;
    UniqueWindow handOver_;        // the one-pixel window the window manager focuses (Wine)
    DWORD sharedInputThread_ = 0;  // the host's thread whose input ours shares meanwhile
};

}  // namespace zorva::win32
