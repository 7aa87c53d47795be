// The keystroke library on Linux: presses keys in the window that was active before the
// calculator (the host, which the window watch follows), through the X server's XTest
// extension, never in the calculator itself, and leaves the host active. Where that cannot be
// done safely (no X server, as under Wayland; no XTest; no host known; a window manager that
// does not take activation requests) it presses nothing. Its own X connection is opened at
// the first key, not at the start: most starts press none.
#pragma once

#include <functional>
#include <memory>

#include "engine/KeystrokeLibrary.h"

namespace zorva::qt {

class X11KeyRelay final : public KeystrokeLibrary {
public:
    // Asked for the host window at each key (0: none known).
    using HostSource = std::function<unsigned long()>;

    // Without `useX11` (another windowing system) the relay presses nothing.
    X11KeyRelay(bool useX11, HostSource host);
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
    HostSource hostSource_;
    bool connectTried_ = false;
    bool ready_ = false;
};

}  // namespace zorva::qt
