// The keys the calculator presses into the host, as an asynchronous sequence.
#include "window/HostRelay.h"

#include <utility>

namespace zorva {

HostRelay::HostRelay(KeystrokeLibrary& keys, int focusWaitMilliseconds)
    : keys_(keys), focusWaitMilliseconds_(focusWaitMilliseconds) {}

bool HostRelay::Start() {
    started_ = keys_.Start();
    return started_;
}

// Closing drops a press still waiting: no key goes anywhere after the close.
void HostRelay::Stop() {
    started_ = false;
    if (Waiting() && port_ != nullptr) port_->StopTimer();
    waitingFor_ = 0;
    queued_.clear();
    keys_.Stop();
}

void HostRelay::SendKey(int16_t virtualKey, uint8_t up) {
    if (up != 0 || !started_ || port_ == nullptr) return;
    if (Waiting()) {
        queued_.push_back(virtualKey);
        return;
    }
    const WindowId host = Host();
    if (host == 0) return;
    queued_.assign(1, virtualKey);
    waitingFor_ = host;
    if (port_->HoldsFocus(host)) {
        PressIfFocused();
        return;
    }
    port_->StartTimer(focusWaitMilliseconds_);
    port_->Activate(host);
    // Some systems answer at once, before any event.
    PressIfFocused();
}

void HostRelay::OnActiveWindow(WindowId window) {
    if (port_ == nullptr) return;
    Follow(window);
    PressIfFocused();
}

void HostRelay::OnActiveWindow(WindowId window, const WindowFacts& facts) {
    hosts_.OnActiveWindow(window, facts);
    PressIfFocused();
}

void HostRelay::OnFocusChanged() {
    PressIfFocused();
}

// The host did not take the focus in time: its keys are dropped, quietly.
void HostRelay::OnTimer() {
    waitingFor_ = 0;
    queued_.clear();
}

void HostRelay::OnWindowGone(WindowId window) {
    hosts_.Forget(window);
    if (window == waitingFor_) {
        if (port_ != nullptr) port_->StopTimer();
        OnTimer();
    }
}

void HostRelay::OnCleared(KeypadType calcType) {
    if (calcType == KeypadType::Compact && !keypadSwitched_) PressVirtualKey(*this, VirtualKey::Return);
}

WindowId HostRelay::Host() {
    if (port_ == nullptr) return 0;
    Follow(port_->ActiveWindow());
    const WindowId host = hosts_.Host();
    if (host != 0 && !MayHostKeys(port_->Facts(host))) hosts_.Forget(host);
    if (hosts_.Host() == 0) {
        // Windows come to the top as they are activated: the first one that may host keys is
        // the one activated last.
        for (WindowId window : port_->WindowsTopDown()) {
            const WindowFacts facts = port_->Facts(window);
            if (MayHostKeys(facts)) {
                hosts_.OnActiveWindow(window, facts);
                break;
            }
        }
    }
    return hosts_.Host();
}

void HostRelay::Follow(WindowId window) {
    if (window != 0) hosts_.OnActiveWindow(window, port_->Facts(window));
}

// Each queued key goes down and up into the host, now that it holds the focus; the focus
// stays there.
void HostRelay::PressIfFocused() {
    if (!Waiting() || port_ == nullptr || !port_->HoldsFocus(waitingFor_)) return;
    port_->StopTimer();
    const std::vector<int16_t> keys = std::move(queued_);
    waitingFor_ = 0;
    queued_.clear();
    for (int16_t key : keys) {
        keys_.SendKey(key, 0);
        keys_.SendKey(key, 1);
    }
}

}  // namespace zorva
