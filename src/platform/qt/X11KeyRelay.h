// The keystroke library on Linux: presses keys, through the X server's XTest extension, into the
// window that holds the keyboard focus. Which window that must be, and waiting for it, is the
// core's HostRelay. Where keys cannot be sent (no X server, as under Wayland; no XTest) it
// presses nothing. Its own X connection is opened at the first key, not at the start: most
// starts press none.
#pragma once

#include <memory>

#include "window/KeystrokeLibrary.h"

namespace zorva::qt {

class X11KeyRelay final : public KeystrokeLibrary {
public:
    // Without `useX11` (another windowing system) the relay presses nothing.
    explicit X11KeyRelay(bool useX11);
    ~X11KeyRelay() override;
    X11KeyRelay(const X11KeyRelay&) = delete;
    X11KeyRelay& operator=(const X11KeyRelay&) = delete;

    // Always ready: without an X server the calculator still runs, and presses nothing.
    bool Start() override;
    void Stop() override;
    void SendKey(int16_t virtualKey, uint8_t up) override;

    // True when keys can actually reach another window (opens the connection).
    bool CanDeliver();

private:
    struct Connection;
    // The connection, opened on the first call; null when keys cannot be sent.
    Connection* Connect();

    std::unique_ptr<Connection> connection_;
    bool useX11_;
    bool connectTried_ = false;
    bool ready_ = false;
    bool down_ = false;  // a key went down and has not come up yet
};

}  // namespace zorva::qt
