// Follows the active window of the X desktop as it changes (the root window's
// _NET_ACTIVE_WINDOW): tells the host relay, and keeps the calculator above another program's
// active full-screen window (a whiteboard's board), without taking the focus from it. It is the
// relay's side on X: window facts, activation requests, the focus followed through X events,
// and the relay's timer. It reads through Qt's own X connection and starts nothing at start-up
// but an event filter.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "window/HostRelay.h"

class QWidget;
struct xcb_connection_t;

namespace zorva::qt {

class X11WindowWatch final : public QAbstractNativeEventFilter, public HostRelayPort {
public:
    // Watches for `calculator`, the window kept above a full-screen board, and tells `relay`.
    // Does nothing unless the program runs on X.
    X11WindowWatch(QWidget& calculator, HostRelay& relay);
    ~X11WindowWatch() override;
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // HostRelayPort
    WindowId ActiveWindow() override;
    WindowFacts Facts(WindowId window) override;
    bool HoldsFocus(WindowId window) override;
    void Activate(WindowId window) override;
    void StartTimer(int milliseconds) override;
    void StopTimer() override;

private:
    struct Atoms;
    bool ReadAtoms();
    bool IsOwnOrFrameOfOwn(WindowId window);
    bool HasModalDialog(WindowId window);
    void SelectFocusEvents(WindowId window);
    void FollowActiveWindow();
    void KeepAbove(WindowId board, WindowId active);
    void RequestActivation(WindowId window);

    QWidget& calculator_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::unique_ptr<Atoms> atoms_;  // read at the first event that needs them
    bool atomsTried_ = false;
    HostRelay& relay_;
    QTimer relayTimer_;
    bool followQueued_ = false;  // an active-window change waits to be read
    WindowId focusWatched_ = 0;  // the window whose focus changes are asked for
    WindowId above_ = 0;         // the board the calculator is kept above
};

}  // namespace zorva::qt
