// The pointer's buttons, through Qt's own X connection.
#include "X11Pointer.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

namespace zorva::qt {

// Asks about the first screen's root window over Qt's own connection; the reply's mask holds the
// button state at that moment.
std::optional<bool> X11PrimaryButtonDown() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    if (reply == nullptr) return std::nullopt;
    const bool down = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    // The xcb reply is allocated for the caller and freed here with free.
    std::free(reply);
    return down;
}

}  // namespace zorva::qt
