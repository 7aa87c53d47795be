// XTest key presses into the host window, the one the user worked in last before the
// calculator. It is asked to become the active window first, and the key is sent only once the
// window manager reports it active and the X server has given it the keyboard focus: the
// manager can still be giving the focus to the calculator for the tap that pressed the key,
// and a key sent before then lands in the calculator.
#include "X11KeyRelay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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

// How long a window asked to become active gets to do so.
constexpr auto kActivationWait = std::chrono::milliseconds(1000);
constexpr auto kActivationCheck = std::chrono::milliseconds(5);
// _NET_ACTIVE_WINDOW's source indication: a pager or other tool acting for the user.
constexpr long kSourceTool = 2;

std::optional<KeySym> KeySymFor(int16_t virtualKey) {
    for (const KeyRow& row : kKeys) {
        if (Code(row.virtualKey) == virtualKey) return row.keySym;
    }
    return std::nullopt;
}

}  // namespace

struct X11KeyRelay::Connection {
    Display* display = nullptr;
    Window root = 0;
    Atom activeWindow = 0;
    Window host = 0;  // the window the current key press went to

    ~Connection() {
        if (display != nullptr) XCloseDisplay(display);
    }

    std::vector<unsigned long> Property(Window window, Atom property, Atom type) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count,
                               &remaining, &data) == Success &&
            data != nullptr) {
            if (format == 32) {
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                values.assign(longs, longs + count);
            }
            XFree(data);
        }
        return values;
    }

    Window ActiveWindow() const {
        const auto values = Property(root, activeWindow, XA_WINDOW);
        return values.empty() ? 0 : static_cast<Window>(values[0]);
    }

    // The keyboard focus is in the window or one of its children.
    bool HasFocus(Window window) const {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        while (focus != 0 && focus != PointerRoot && focus != root) {
            if (focus == window) return true;
            Window rootReturn = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(display, focus, &rootReturn, &parent, &children, &count) == 0) return false;
            if (children != nullptr) XFree(children);
            focus = parent;
        }
        return false;
    }

    bool IsActive(Window window) const { return ActiveWindow() == window && HasFocus(window); }

    bool Activate(Window window) const {
        if (IsActive(window)) return true;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = activeWindow;
        event.xclient.format = 32;
        event.xclient.data.l[0] = kSourceTool;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
        const auto until = std::chrono::steady_clock::now() + kActivationWait;
        while (std::chrono::steady_clock::now() < until) {
            if (IsActive(window)) return true;
            std::this_thread::sleep_for(kActivationCheck);
        }
        return false;
    }
};

X11KeyRelay::X11KeyRelay(bool useX11, HostSource host) : useX11_(useX11), hostSource_(std::move(host)) {}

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
    Connection& c = *connection_;
    c.display = display;
    c.root = DefaultRootWindow(display);
    struct AtomRow {
        const char* name;
        Atom Connection::*atom;
    };
    static constexpr AtomRow kAtoms[] = {
        {"_NET_ACTIVE_WINDOW", &Connection::activeWindow},
    };
    // All in one round trip to the server.
    char* names[std::size(kAtoms)];
    Atom atoms[std::size(kAtoms)] = {};
    for (std::size_t i = 0; i < std::size(kAtoms); ++i) names[i] = const_cast<char*>(kAtoms[i].name);
    XInternAtoms(display, names, static_cast<int>(std::size(kAtoms)), False, atoms);
    for (std::size_t i = 0; i < std::size(kAtoms); ++i) c.*kAtoms[i].atom = atoms[i];
    return &c;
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

void X11KeyRelay::SendKey(int16_t virtualKey, uint8_t up) {
    if (!ready_) return;
    const auto keySym = KeySymFor(virtualKey);
    if (!keySym || Connect() == nullptr) return;
    Connection& c = *connection_;
    const KeyCode keyCode = XKeysymToKeycode(c.display, *keySym);
    if (keyCode == 0) return;
    if (up == 0) {
        // A key goes down only into a host that is active now.
        c.host = hostSource_ ? static_cast<Window>(hostSource_()) : 0;
        if (c.host == 0 || !c.Activate(c.host)) {
            c.host = 0;
            return;
        }
        XTestFakeKeyEvent(c.display, keyCode, True, CurrentTime);
    } else {
        // The key comes up where it went down, and only if it went down.
        if (c.host == 0) return;
        XTestFakeKeyEvent(c.display, keyCode, False, CurrentTime);
        c.host = 0;
    }
    XFlush(c.display);
}

}  // namespace zorva::qt
