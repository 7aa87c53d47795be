// Follows the active window of the X desktop as it changes (the root window's
// _NET_ACTIVE_WINDOW) and the active window's state (its _NET_WM_STATE: full-screen or not):
// keeps the keystroke relay's host, and keeps the calculator above another program's active
// full-screen window (a whiteboard's board) where the window manager stacks that one above it
// (the root window's _NET_CLIENT_LIST_STACKING), without taking the focus from it.
// It reads through Qt's own X connection and starts nothing at start-up but an event filter.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <memory>

#include "window/OtherWindows.h"

class QWidget;
struct xcb_connection_t;

namespace zorva::qt {

class X11WindowWatch final : public QAbstractNativeEventFilter {
public:
    // Watches for `calculator`, the window kept above a full-screen board. Does nothing unless
    // the program runs on X.
    explicit X11WindowWatch(QWidget& calculator);
    ~X11WindowWatch() override;
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // The window the user worked in last before the calculator, as of now (0: none known).
    WindowId Host();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Atoms;
    bool ReadAtoms();
    WindowId ActiveWindow();
    WindowFacts Facts(WindowId window);
    void FollowActiveWindow();
    bool StackedAbove(WindowId window);
    void WatchState(WindowId active, const WindowFacts& facts);
    void KeepAbove(WindowId board, WindowId active);
    void RequestActivation(WindowId window);

    QWidget& calculator_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::unique_ptr<Atoms> atoms_;  // read at the first event that needs them
    bool atomsTried_ = false;
    RelayHostTracker hosts_;
    WindowId above_ = 0;    // the board the calculator is kept above
    WindowId watched_ = 0;  // the other program's active window whose state changes are followed
};

}  // namespace zorva::qt
