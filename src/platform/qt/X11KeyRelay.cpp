// XTest key presses into the host window. The host is the topmost window of another program
// in the window manager's stacking order (windows rise as they are activated, so that is the
// one the user worked in last). It is asked to become the active window first, and the key is
// sent only once the window manager reports it active, so that a key never lands in the
// calculator or in a window the user did not work in.
#include "X11KeyRelay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <thread>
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
    Atom stacking = 0;
    Atom pid = 0;
    Atom state = 0;
    Atom hidden = 0;
    Atom windowType = 0;
    Atom typeNormal = 0;
    Atom typeDialog = 0;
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

    // An ordinary window of another program that the user can see.
    bool IsHostCandidate(Window window) const {
        const auto owner = Property(window, pid, XA_CARDINAL);
        if (owner.empty() || owner[0] == static_cast<unsigned long>(getpid())) return false;
        for (unsigned long s : Property(window, state, XA_ATOM)) {
            if (s == hidden) return false;
        }
        const auto types = Property(window, windowType, XA_ATOM);
        if (!types.empty() && types[0] != typeNormal && types[0] != typeDialog) return false;
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
    }

    Window FindHost() const {
        const auto windows = Property(root, stacking, XA_WINDOW);  // bottom to top
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (IsHostCandidate(static_cast<Window>(*it))) return static_cast<Window>(*it);
        }
        return 0;
    }

    bool Activate(Window window) const {
        if (ActiveWindow() == window) return true;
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
            if (ActiveWindow() == window) return true;
            std::this_thread::sleep_for(kActivationCheck);
        }
        return false;
    }
};

X11KeyRelay::X11KeyRelay(bool useX11) : useX11_(useX11) {}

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
        {"_NET_CLIENT_LIST_STACKING", &Connection::stacking},
        {"_NET_WM_PID", &Connection::pid},
        {"_NET_WM_STATE", &Connection::state},
        {"_NET_WM_STATE_HIDDEN", &Connection::hidden},
        {"_NET_WM_WINDOW_TYPE", &Connection::windowType},
        {"_NET_WM_WINDOW_TYPE_NORMAL", &Connection::typeNormal},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &Connection::typeDialog},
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

bool X11KeyRelay::InitDll() {
    ready_ = true;
    return true;
}

void X11KeyRelay::UnInitDll() {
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
        c.host = c.FindHost();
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
