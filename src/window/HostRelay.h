// The keys the calculator presses into another program (the host): which window that is, and
// the sequence "make the host active, wait until it holds the keyboard focus, press the key",
// driven by the shell's window events and one timer, never by waiting in the face's thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/KeypadType.h"
#include "window/KeystrokeLibrary.h"
#include "window/OtherWindows.h"

namespace zorva {

// What a shell does for the relay: window facts, an activation request and one timer. Keys
// themselves go through the keystroke library, which sends them to the window with the focus.
class HostRelayPort {
public:
    virtual ~HostRelayPort() = default;
    // The active window now (0: none or not known).
    virtual WindowId ActiveWindow() = 0;
    virtual WindowFacts Facts(WindowId window) = 0;
    // The window is the active one and the keyboard focus is in it (or one of its children).
    virtual bool HoldsFocus(WindowId window) = 0;
    // Asks the system to make the window active; the shell then reports the focus facts of
    // this window as they change (OnFocusChanged).
    virtual void Activate(WindowId window) = 0;
    // One timer: OnTimer once after this long, unless stopped or started again.
    virtual void StartTimer(int milliseconds) = 0;
    virtual void StopTimer() = 0;
    // The windows from the top of the stacking order down, where the system can tell the host
    // only that way before any activation was followed; none by default.
    virtual std::vector<WindowId> WindowsTopDown() { return {}; }
};

// The keys the calculator presses into the host, and the one rule that asks for one: a clear of
// the compact keypad presses Enter there, until the keypad is first switched. A key that goes down is
// pressed (down and up) into the host once the host holds the focus: at once when it already
// does, else after an activation request, as soon as the shell reports the focus there. The wait
// is bounded: a host that does not take the focus in time gets nothing, and nothing goes
// anywhere else. Keys asked for during a wait follow the first, in order.
class HostRelay final : public KeystrokeLibrary {
public:
    // How long a host gets to take the focus.
    static constexpr int kFocusWaitMilliseconds = 1000;

    explicit HostRelay(KeystrokeLibrary& keys, int focusWaitMilliseconds = kFocusWaitMilliseconds);

    // The shell's side, once it exists; until then keys are dropped.
    void Attach(HostRelayPort& port) { port_ = &port; }

    // KeystrokeLibrary: Start and Stop open and close the library underneath; a key's "down"
    // starts its press into the host, its "up" is part of that press.
    bool Start() override;
    void Stop() override;
    void SendKey(int16_t virtualKey, uint8_t up) override;

    // The shell's events. The active window changed (0: none), with its facts where the shell
    // has read them already.
    void OnActiveWindow(WindowId window);
    void OnActiveWindow(WindowId window, const WindowFacts& facts);
    void OnFocusChanged();
    void OnTimer();
    // The window is gone (destroyed): it hosts no more keys.
    void OnWindowGone(WindowId window);

    // The host as of now: the active window counts first (as at the start, before any event
    // came), and a host closed or minimised since is forgotten. 0: none.
    WindowId Host();
    // A press is waiting for the host to take the focus.
    bool Waiting() const { return waitingFor_ != 0; }

    // The calculation was cleared with this keypad shown (a C, the keypad's build): the compact
    // keypad presses Enter in the host, as long as the keypad has never been switched.
    void OnCleared(KeypadType calcType);
    // The user switched keypads in the pop-up (even to the one shown): no clear presses Enter
    // from then on.
    void OnKeypadSwitched() { keypadSwitched_ = true; }
    bool KeypadSwitched() const { return keypadSwitched_; }

private:
    void Follow(WindowId window);
    void PressIfFocused();

    KeystrokeLibrary& keys_;
    HostRelayPort* port_ = nullptr;
    int focusWaitMilliseconds_;
    bool started_ = false;
    RelayHostTracker hosts_;
    WindowId waitingFor_ = 0;      // the host a press waits for (0: none)
    std::vector<int16_t> queued_;  // the keys to press there
    bool keypadSwitched_ = false;
};

}  // namespace zorva
