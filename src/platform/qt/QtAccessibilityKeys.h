// The program's key events told to screen readers on the accessibility bus (AT-SPI) before the
// program acts on them, with every modifier the keyboard holds, Num Lock among them.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>

class QKeyEvent;

namespace zorva::qt {

// The AT-SPI modifier bits of a key event: Shift, Ctrl, Alt and Meta as Qt reads them (not on
// the modifier's own key), Caps Lock and Num Lock from the X state (`nativeModifiers`), where
// `numLockMask` is the X modifier bit Num Lock sets (0: none known).
uint16_t AtSpiModifiers(int qtKey, Qt::KeyboardModifiers held, uint32_t nativeModifiers,
                        uint32_t numLockMask);

// The text a screen reader gets with a key: what it types, or nothing for a key that types a
// control character (the reader names it from its key symbol: "Return", "Tab").
QString AtSpiKeyText(const QString& typed);

// Tells the screen readers listening on the accessibility bus of each key event and hands the
// event on to its widget only if none of them takes it as its own command, in the order the keys
// came. It does the work of Qt's bridge for key events, which reports no Num Lock (Orca then
// takes a number-pad digit typed with Num Lock on for its own review command) and hands the
// event on without its time.
class AccessibleKeyRelay : public QObject {
public:
    explicit AccessibleKeyRelay(uint32_t numLockMask);
    ~AccessibleKeyRelay() override;

    // Takes a key event the window system sent (not one handed on): true when it is now with
    // the screen readers and comes back to `receiver` later, false when no reader is on the bus.
    bool Take(QObject* receiver, const QKeyEvent& event);

private:
    struct Pending;
    void Answered(uint64_t serial, bool handOn);
    void HandOnAnswered();

    uint32_t numLockMask_;
    uint64_t nextSerial_ = 0;
    std::deque<std::unique_ptr<Pending>> pending_;
};

// The program's application: key events the window system sends pass through the relay
// above before anything else sees them (before Qt's accessibility bridge).
class ZorvaApplication : public QApplication {
public:
    ZorvaApplication(int& argc, char** argv);
    ~ZorvaApplication() override;

    // Sets the X modifier bit of Num Lock, once the display is known.
    void RelayKeysToScreenReaders(uint32_t numLockMask);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<AccessibleKeyRelay> keyRelay_;
};

}  // namespace zorva::qt
