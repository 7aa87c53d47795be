// Key events told to the screen readers on the accessibility bus, and handed on in order.
#include "QtAccessibilityKeys.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeyEvent>
#include <algorithm>

namespace zorva::qt {

// The device event of the accessibility bus's registry ("(uinnisb)").
struct AtSpiKeyEvent {
    uint32_t type = 0;  // 0 pressed, 1 released
    int32_t keySymbol = 0;
    int16_t keyCode = 0;
    int16_t modifiers = 0;
    int32_t timestamp = 0;
    QString text;
    bool isText = false;
};

QDBusArgument& operator<<(QDBusArgument& out, const AtSpiKeyEvent& e) {
    out.beginStructure();
    out << e.type << e.keySymbol << e.keyCode << e.modifiers << e.timestamp << e.text << e.isText;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, AtSpiKeyEvent& e) {
    in.beginStructure();
    in >> e.type >> e.keySymbol >> e.keyCode >> e.modifiers >> e.timestamp >> e.text >> e.isText;
    in.endStructure();
    return in;
}

}  // namespace zorva::qt

Q_DECLARE_METATYPE(zorva::qt::AtSpiKeyEvent)

namespace zorva::qt {
namespace {

// AT-SPI's modifier bits.
constexpr uint16_t kAtSpiShift = 1 << 0;
constexpr uint16_t kAtSpiShiftLock = 1 << 1;
constexpr uint16_t kAtSpiControl = 1 << 2;
constexpr uint16_t kAtSpiAlt = 1 << 3;
constexpr uint16_t kAtSpiMeta = 1 << 4;
constexpr uint16_t kAtSpiNumLock = 1 << 14;
constexpr uint32_t kXLockMask = 1 << 1;  // Caps Lock in the X state

struct HeldRow {
    Qt::KeyboardModifier held;
    int ownKey;  // the modifier's own key, whose event does not count it
    uint16_t bit;
};
constexpr HeldRow kHeld[] = {
    {Qt::ShiftModifier, Qt::Key_Shift, kAtSpiShift},
    {Qt::ControlModifier, Qt::Key_Control, kAtSpiControl},
    {Qt::AltModifier, Qt::Key_Alt, kAtSpiAlt},
    {Qt::MetaModifier, Qt::Key_Meta, kAtSpiMeta},
};

// How long a key waits for the screen readers' answer before the program acts on it all the
// same. The registry gives a reader seconds; Qt's bridge waits 100 ms, after which a slow reader's
// own command (a number-pad review key) also reached the calculator.
constexpr int kAnswerTimeoutMs = 5000;

const QString kA11yConnection = QStringLiteral("a11y");  // the bus connection Qt's bridge opens

}  // namespace

uint16_t AtSpiModifiers(int qtKey, Qt::KeyboardModifiers held, uint32_t nativeModifiers,
                        uint32_t numLockMask) {
    uint16_t bits = 0;
    for (const HeldRow& row : kHeld) {
        if (held.testFlag(row.held) && qtKey != row.ownKey) bits |= row.bit;
    }
    if ((nativeModifiers & kXLockMask) != 0) bits |= kAtSpiShiftLock;
    if (numLockMask != 0 && (nativeModifiers & numLockMask) != 0) bits |= kAtSpiNumLock;
    return bits;
}

QString AtSpiKeyText(const QString& typed) {
    const bool control = std::any_of(typed.begin(), typed.end(),
                                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    return control ? QString() : typed;
}

struct AccessibleKeyRelay::Pending {
    uint64_t serial;
    QPointer<QObject> receiver;
    std::unique_ptr<QKeyEvent> copy;
    enum class State { Asking, HandOn, Taken } state = State::Asking;
};

AccessibleKeyRelay::AccessibleKeyRelay(uint32_t numLockMask) : numLockMask_(numLockMask) {
    qDBusRegisterMetaType<AtSpiKeyEvent>();
}

AccessibleKeyRelay::~AccessibleKeyRelay() = default;

bool AccessibleKeyRelay::Take(QObject* receiver, const QKeyEvent& event) {
    if (!QAccessible::isActive()) return false;
    QDBusConnection bus(kA11yConnection);
    if (!bus.isConnected()) return false;
    AtSpiKeyEvent e;
    e.type = event.type() == QEvent::KeyPress ? 0 : 1;
    e.keySymbol = static_cast<int32_t>(event.nativeVirtualKey());
    e.keyCode = static_cast<int16_t>(event.nativeScanCode());
    e.modifiers = static_cast<int16_t>(
        AtSpiModifiers(event.key(), event.modifiers(), event.nativeModifiers(), numLockMask_));
    e.timestamp = static_cast<int32_t>(event.timestamp());
    e.text = AtSpiKeyText(event.text());
    e.isText = !e.text.isEmpty();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"),
        QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    call.setArguments({QVariant::fromValue(e)});

    // The copy that comes back is not one the window system sent, so that nothing reports it
    // twice; it keeps the event's time, by which a held key's repeat is told from a new press.
    auto copy = std::make_unique<QKeyEvent>(
        event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
        event.nativeModifiers(), event.text(), event.isAutoRepeat(), event.count());
    copy->setTimestamp(event.timestamp());
    const uint64_t serial = nextSerial_++;
    pending_.push_back(std::make_unique<Pending>(Pending{serial, receiver, std::move(copy)}));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher* answer) {
                const QDBusPendingReply<bool> reply = *answer;
                // A reader that does not answer in time takes nothing: the key acts.
                Answered(serial, reply.isError() || !reply.value());
                answer->deleteLater();
            });
    return true;
}

void AccessibleKeyRelay::Answered(uint64_t serial, bool handOn) {
    for (auto& pending : pending_) {
        if (pending->serial == serial)
            pending->state = handOn ? Pending::State::HandOn : Pending::State::Taken;
    }
    HandOnAnswered();
}

// Keys come back in the order they came: each waits for the answers about the keys before it.
void AccessibleKeyRelay::HandOnAnswered() {
    while (!pending_.empty() && pending_.front()->state != Pending::State::Asking) {
        std::unique_ptr<Pending> next = std::move(pending_.front());
        pending_.pop_front();
        if (next->state == Pending::State::HandOn && next->receiver)
            QCoreApplication::postEvent(next->receiver.data(), next->copy.release());
    }
}

ZorvaApplication::ZorvaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

ZorvaApplication::~ZorvaApplication() = default;

void ZorvaApplication::RelayKeysToScreenReaders(uint32_t numLockMask) {
    keyRelay_ = std::make_unique<AccessibleKeyRelay>(numLockMask);
}

bool ZorvaApplication::notify(QObject* receiver, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && event->spontaneous() && keyRelay_ &&
        keyRelay_->Take(receiver, *static_cast<QKeyEvent*>(event)))
        return true;
    return QApplication::notify(receiver, event);
}

}  // namespace zorva::qt
