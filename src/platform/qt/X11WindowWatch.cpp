// The active window of the X desktop, followed through the root window's property changes.
#include "X11WindowWatch.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace zorva::qt {
namespace {

// A property is read whole, however long: in 32-bit units, as many as the server can count.
constexpr std::uint32_t kWholeProperty = std::numeric_limits<std::uint32_t>::max() / 4;
// How long no window may be active before the calculator lets go of the board.
constexpr int kNoActiveWindowMilliseconds = 300;
// _NET_ACTIVE_WINDOW's source indication: a pager or other tool acting for the user.
constexpr std::uint32_t kSourceTool = 2;

struct ReplyFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, ReplyFree>;

}  // namespace

struct X11WindowWatch::Atoms {
    xcb_atom_t activeWindow = 0;
    xcb_atom_t pid = 0;
    xcb_atom_t state = 0;
    xcb_atom_t hidden = 0;
    xcb_atom_t fullScreen = 0;
    xcb_atom_t windowType = 0;
    xcb_atom_t typeNormal = 0;
    xcb_atom_t stacking = 0;
    xcb_atom_t clientList = 0;
    xcb_atom_t modal = 0;
};

X11WindowWatch::X11WindowWatch(QWidget& calculator, HostRelay& relay)
    : calculator_(calculator), relay_(relay) {
    relayTimer_.setSingleShot(true);
    QObject::connect(&relayTimer_, &QTimer::timeout, [this] { relay_.OnTimer(); });
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    connection_ = x11->connection();
    // Qt already listens to the root window's property changes.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowWatch::~X11WindowWatch() {
    if (connection_ != nullptr && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11WindowWatch::ReadAtoms() {
    if (atomsTried_) return atoms_ != nullptr;
    atomsTried_ = true;
    struct AtomRow {
        const char* name;
        xcb_atom_t Atoms::*atom;
    };
    static constexpr AtomRow kAtoms[] = {
        {"_NET_ACTIVE_WINDOW", &Atoms::activeWindow},
        {"_NET_WM_PID", &Atoms::pid},
        {"_NET_WM_STATE", &Atoms::state},
        {"_NET_WM_STATE_HIDDEN", &Atoms::hidden},
        {"_NET_WM_STATE_FULLSCREEN", &Atoms::fullScreen},
        {"_NET_WM_WINDOW_TYPE", &Atoms::windowType},
        {"_NET_WM_WINDOW_TYPE_NORMAL", &Atoms::typeNormal},
        {"_NET_CLIENT_LIST_STACKING", &Atoms::stacking},
        {"_NET_CLIENT_LIST", &Atoms::clientList},
        {"_NET_WM_STATE_MODAL", &Atoms::modal},
    };
    // All asked for at once, then all answers read.
    xcb_intern_atom_cookie_t cookies[std::size(kAtoms)];
    for (std::size_t i = 0; i < std::size(kAtoms); ++i) {
        cookies[i] = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(kAtoms[i].name)),
                                     kAtoms[i].name);
    }
    auto atoms = std::make_unique<Atoms>();
    bool complete = true;
    for (std::size_t i = 0; i < std::size(kAtoms); ++i) {
        ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookies[i], nullptr));
        if (reply == nullptr) {
            complete = false;
            continue;
        }
        (*atoms).*kAtoms[i].atom = reply->atom;
    }
    if (complete) atoms_ = std::move(atoms);
    return atoms_ != nullptr;
}

// Every event is left to Qt as well.
bool X11WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    // The keyboard focus moved (to or from a window the relay waits for, or one of ours).
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
        if (relay_.Waiting()) relay_.OnFocusChanged();
        return false;
    }
    if (type != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (!ReadAtoms()) return false;
    // Another active window, a new stacking order, or the active window's state changed (a
    // board going full-screen or leaving it while it stays active).
    const bool activeChanged =
        change->window == root_ && (change->atom == atoms_->activeWindow || change->atom == atoms_->stacking);
    const bool stateChanged = watched_ != 0 && change->window == watched_ && change->atom == atoms_->state;
    if (!activeChanged && !stateChanged) return false;
    // Read once the events at hand are through: a flood of changes (a tool switching windows
    // many times a millisecond) costs one reading per batch, not one per change.
    if (!followQueued_) {
        followQueued_ = true;
        QMetaObject::invokeMethod(
            &calculator_,
            [this] {
                followQueued_ = false;
                FollowActiveWindow();
            },
            Qt::QueuedConnection);
    }
    return false;  // Qt sees it as well
}

// Asks X for the active window's property changes. Our own windows are left alone: their event
// mask is Qt's.
void X11WindowWatch::WatchState(WindowId active, const WindowFacts& facts) {
    const WindowId window = active != 0 && !facts.ours && !facts.hidden ? active : 0;
    if (window == watched_) return;
    const WindowId before = watched_;
    watched_ = window;
    if (before != 0) SelectEvents(before);
    if (window != 0) SelectEvents(window);
    xcb_flush(connection_);
}

void X11WindowWatch::SelectEvents(WindowId window) {
    std::uint32_t mask = XCB_EVENT_MASK_NO_EVENT;
    if (window == watched_) mask |= XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (window == focusWatched_) mask |= XCB_EVENT_MASK_FOCUS_CHANGE;
    // A window closed meanwhile answers with an error, which is of no interest.
    const xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(
        connection_, static_cast<xcb_window_t>(window), XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(connection_, cookie.sequence);
}

WindowId X11WindowWatch::ActiveWindow() {
    if (connection_ == nullptr || !ReadAtoms()) return 0;
    ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, atoms_->activeWindow, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

namespace {

// A property as the window holds it: absent, or of a type and format with its values.
struct PropertyList {
    bool present = false;
    bool wellFormed = false;  // of the type asked for, in 32-bit values
    std::vector<std::uint32_t> values;
};

}  // namespace

// The window's program, kinds and state, asked for at once, each list read whole. A window that
// is gone reads as another program's hidden window. A kind list of another type or format than
// a list of atoms says nothing the calculator can trust: such a window is of no ordinary kind.
WindowFacts X11WindowWatch::Facts(WindowId window) {
    WindowFacts facts;
    if (connection_ == nullptr || window == 0 || !ReadAtoms()) {
        facts.hidden = true;
        return facts;
    }
    const auto id = static_cast<xcb_window_t>(window);
    const auto ask = [&](xcb_atom_t property) {
        return xcb_get_property(connection_, 0, id, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kWholeProperty);
    };
    const xcb_get_property_cookie_t pid = ask(atoms_->pid);
    const xcb_get_property_cookie_t types = ask(atoms_->windowType);
    const xcb_get_property_cookie_t states = ask(atoms_->state);
    const auto read = [&](xcb_get_property_cookie_t cookie, xcb_atom_t type, bool* answered = nullptr) {
        xcb_generic_error_t* error = nullptr;
        ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, &error));
        std::free(error);
        if (answered != nullptr) *answered = reply != nullptr;
        PropertyList list;
        if (reply == nullptr || reply->type == XCB_ATOM_NONE) return list;
        list.present = true;
        list.wellFormed = reply->type == type && reply->format == 32;
        if (list.wellFormed) {
            const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            list.values.assign(first, first + xcb_get_property_value_length(reply.get()) / 4);
        }
        return list;
    };
    bool answered = false;
    const PropertyList owner = read(pid, XCB_ATOM_CARDINAL, &answered);
    const PropertyList typeList = read(types, XCB_ATOM_ATOM);
    const PropertyList stateList = read(states, XCB_ATOM_ATOM);

    if (!answered) {
        facts.hidden = true;
        return facts;
    }
    facts.ours = (!owner.values.empty() && owner.values[0] == static_cast<std::uint32_t>(getpid())) ||
                 IsOwnOrFrameOfOwn(window);
    // Any window this connection made (also one Qt keeps to itself, and one whose id a closed
    // program's window had before: the server hands ids on).
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    if ((id & ~setup->resource_id_mask) == setup->resource_id_base) facts.ours = true;
    facts.hasTypeList = typeList.present;
    for (std::uint32_t type : typeList.values) {
        if (type == atoms_->typeNormal) facts.typeListHasNormal = true;
    }
    for (std::uint32_t state : stateList.values) {
        if (state == atoms_->hidden) facts.hidden = true;
        if (state == atoms_->fullScreen) facts.fullScreen = true;
        if (state == atoms_->modal) facts.modal = true;
    }
    return facts;
}

// Whether the window manager stacks the window above the calculator, from the root window's
// _NET_CLIENT_LIST_STACKING (bottom to top). Where the list does not tell, it is taken to be.
bool X11WindowWatch::StackedAbove(WindowId window) {
    const QWindow* own = calculator_.windowHandle();
    if (own == nullptr || own->handle() == nullptr) return true;
    const auto calculator = static_cast<std::uint32_t>(own->winId());
    ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atoms_->stacking, XCB_ATOM_WINDOW, 0, kWholeProperty),
        nullptr));
    if (reply == nullptr || reply->format != 32) return true;
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto* last = first + xcb_get_property_value_length(reply.get()) / 4;
    const auto* ours = std::find(first, last, calculator);
    const auto* theirs = std::find(first, last, static_cast<std::uint32_t>(window));
    if (ours == last || theirs == last) return true;
    return theirs > ours;
}

// One of this program's windows, or a window around one of them: the frame a reparenting
// window manager puts around the calculator (which it can name as the active window).
bool X11WindowWatch::IsOwnOrFrameOfOwn(WindowId window) {
    for (const QWindow* own : QGuiApplication::allWindows()) {
        if (own->handle() == nullptr) continue;
        auto walk = static_cast<xcb_window_t>(own->winId());
        if (walk == window) return true;
        if (!own->isTopLevel()) continue;
        while (walk != 0 && walk != root_) {
            ReplyPtr<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, walk), nullptr));
            if (tree == nullptr) break;
            walk = tree->parent;
            if (walk == window) return true;
        }
    }
    return false;
}

// A window of the desktop says it is a modal dialog of this window: the window's program hands
// the focus on to the dialog, whatever the window manager did.
bool X11WindowWatch::HasModalDialog(WindowId window) {
    ReplyPtr<xcb_get_property_reply_t> list(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atoms_->clientList, XCB_ATOM_WINDOW, 0, kWholeProperty),
        nullptr));
    if (list == nullptr || list->format != 32) return false;
    const auto* clients = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    // Asked for all at once, then all answers read.
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> asked;
    asked.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        asked.emplace_back(
            xcb_get_property(connection_, 0, clients[i], XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
            xcb_get_property(connection_, 0, clients[i], atoms_->state, XCB_ATOM_ATOM, 0, kWholeProperty));
    }
    bool modal = false;
    for (const auto& [transientCookie, stateCookie] : asked) {
        ReplyPtr<xcb_get_property_reply_t> transient(
            xcb_get_property_reply(connection_, transientCookie, nullptr));
        ReplyPtr<xcb_get_property_reply_t> state(xcb_get_property_reply(connection_, stateCookie, nullptr));
        if (modal || transient == nullptr || state == nullptr || transient->format != 32 ||
            xcb_get_property_value_length(transient.get()) < 4 || state->format != 32) {
            continue;
        }
        if (*static_cast<const xcb_window_t*>(xcb_get_property_value(transient.get())) != window) continue;
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
        const int stateCount = xcb_get_property_value_length(state.get()) / 4;
        bool isModal = false;
        bool hidden = false;
        for (int i = 0; i < stateCount; ++i) {
            isModal = isModal || states[i] == atoms_->modal;
            hidden = hidden || states[i] == atoms_->hidden;
        }
        modal = isModal && !hidden;
    }
    return modal;
}

// The window is the active one and the X server's keyboard focus is in it or in one of its
// children: the window manager can still be giving the focus to the calculator for the tap
// that pressed the key, and a key sent before then lands in the calculator. A window with a
// modal dialog open never holds it: the dialog takes it, and an Enter there would answer it.
bool X11WindowWatch::HoldsFocus(WindowId window) {
    if (window == 0 || ActiveWindow() != window || HasModalDialog(window)) return false;
    ReplyPtr<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    xcb_window_t walk = focus != nullptr ? focus->focus : 0;
    while (walk != XCB_NONE && walk != XCB_INPUT_FOCUS_POINTER_ROOT && walk != root_) {
        if (walk == window) return true;
        ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, walk), nullptr));
        if (tree == nullptr) return false;
        walk = tree->parent;
    }
    return false;
}

// The focus changes of the window are reported from now on (to this event filter), then the
// window manager is asked to activate it.
void X11WindowWatch::Activate(WindowId window) {
    if (connection_ == nullptr || !ReadAtoms()) return;
    SelectFocusEvents(window);
    RequestActivation(window);
    xcb_flush(connection_);
}

// Asks for one window's focus changes, and no longer for the one asked before (a window whose
// state changes are followed keeps those).
void X11WindowWatch::SelectFocusEvents(WindowId window) {
    if (window == focusWatched_) return;
    const WindowId before = focusWatched_;
    focusWatched_ = window;
    if (before != 0) SelectEvents(before);
    if (window != 0) SelectEvents(window);
}

void X11WindowWatch::StartTimer(int milliseconds) {
    relayTimer_.start(milliseconds);
}

void X11WindowWatch::StopTimer() {
    relayTimer_.stop();
}

void X11WindowWatch::FollowActiveWindow() {
    const WindowId active = ActiveWindow();
    WindowFacts facts = active != 0 ? Facts(active) : WindowFacts{};
    if (facts.fullScreen && !facts.ours && active != above_) facts.stackedAbove = StackedAbove(active);
    relay_.OnActiveWindow(active, facts);
    WatchState(active, facts);
    KeepAbove(KeepAboveWindow(active, facts, above_), active);
    // No window active a while later (a board minimised with nothing else to take the focus):
    // the calculator lets go of the board, and so comes back if it went along.
    if (active == 0 && above_ != 0) {
        QTimer::singleShot(kNoActiveWindowMilliseconds, &calculator_, [this] {
            if (above_ != 0 && ActiveWindow() == 0) KeepAbove(0, 0);
        });
    }
}

// The calculator becomes a transient of the board: window managers keep a transient above the
// window it belongs to, in that window's layer, also when the board is raised or tapped, and
// do not give it the focus for that. It is said again at each activation of the board: a board
// that hid itself (a whiteboard program's desktop mode) and shows again is a new window to the
// window manager, which no longer knows its old transients.
void X11WindowWatch::KeepAbove(WindowId board, WindowId active) {
    const QWindow* window = calculator_.windowHandle();
    if (window == nullptr || window->handle() == nullptr) return;
    if (board == 0 ? above_ == 0 : board != active) return;
    const auto calculator = static_cast<xcb_window_t>(window->winId());
    if (board != 0) {
        const auto parent = static_cast<xcb_window_t>(board);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, calculator, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &parent);
        // Raised at once within the board's layer, not at the board's next raise.
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_, calculator, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    } else {
        xcb_delete_property(connection_, calculator, XCB_ATOM_WM_TRANSIENT_FOR);
        // A board minimised takes its transients along: the calculator comes back, and the
        // window manager's activation of it on the way is handed back to the active window.
        if (Facts(calculator).hidden) {
            xcb_map_window(connection_, calculator);
            if (active != 0) RequestActivation(active);
        }
    }
    xcb_flush(connection_);
    above_ = board;
}

// Asks the window manager to activate the window, as a tool acting for the user.
void X11WindowWatch::RequestActivation(WindowId window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atoms_->activeWindow;
    message.data.data32[0] = kSourceTool;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace zorva::qt
