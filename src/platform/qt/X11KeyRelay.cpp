// XTest key presses into the window with the keyboard focus.
#include "X11KeyRelay.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <optional>

namespace zorva::qt {
namespace {

struct KeyRow {
    VirtualKey virtualKey;
    KeySym keySym;
};

// The virtual keys the calculator presses, as X key symbols.
constexpr KeyRow kKeys[] = {
    {VirtualKey::Return, XK_Return},
};

// Searches kKeys in order for the row whose Code matches the number; a key missing from the table
// gives nothing, and SendKey then presses nothing for it.
std::optional<KeySym> KeySymFor(int16_t virtualKey) {
    for (const KeyRow& row : kKeys) {
        if (Code(row.virtualKey) == virtualKey) return row.keySym;
    }
    return std::nullopt;
}

}  // namespace

// Owns the Xlib connection: destroying it, with the relay or through connection_, closes the
// display.
struct X11KeyRelay::Connection {
    Display* display = nullptr;

    ~Connection() {
        if (display != nullptr) XCloseDisplay(display);
    }
};

X11KeyRelay::X11KeyRelay(bool useX11) : useX11_(useX11) {}

// Only the first call tries to connect; every later call gives the same answer, so a missing X
// server or XTest is never asked again. A display without XTest is closed at once and leaves
// connection_ null.
X11KeyRelay::Connection* X11KeyRelay::Connect() {
    if (connectTried_) return connection_.get();
    connectTried_ = true;
    if (!useX11_) return nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    connection_ = std::make_unique<Connection>();
    connection_->display = display;
    return connection_.get();
}

X11KeyRelay::~X11KeyRelay() = default;

bool X11KeyRelay::Start() {
    ready_ = true;
    return true;
}

void X11KeyRelay::Stop() {
    ready_ = false;
}

bool X11KeyRelay::CanDeliver() {
    return Connect() != nullptr;
}

// Keys go out only between Start and Stop. An up of 0 is a press, anything else a release. A key
// symbol with no key code in the server's keymap (code 0) is dropped.
void X11KeyRelay::SendKey(int16_t virtualKey, uint8_t up) {
    if (!ready_) return;
    const auto keySym = KeySymFor(virtualKey);
    if (!keySym || Connect() == nullptr) return;
    Display* display = connection_->display;
    const KeyCode keyCode = XKeysymToKeycode(display, *keySym);
    if (keyCode == 0) return;
    // The key comes up only if it went down.
    if (up != 0 && !down_) return;
    // One flag for all keys: a press sets it and a release clears it, so a release with no press
    // before it is dropped.
    down_ = up == 0;
    XTestFakeKeyEvent(display, keyCode, up == 0 ? True : False, CurrentTime);
    // Sends the fake event now instead of leaving it in Xlib's buffer until the next request.
    XFlush(display);
}

}  // namespace zorva::qt
