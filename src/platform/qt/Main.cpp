// The program's entry on Linux: the display to run on, one copy at a time, the platform's ports,
// then the calculator's start and the event loop. Qt follows the desktop's scale (Xft.dpi and
// its own variables) and the face draws the art for it. SIGTERM, SIGINT and SIGHUP are close
// requests, so the position and keypad are saved as at any other close.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QSaveFile>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "HomeFolder.h"
#include "QtAccessibilityKeys.h"
#include "QtCalculatorWindow.h"
#include "QtDisplayProbe.h"
#include "QtKeyMap.h"
#include "QtMonitorSource.h"
#include "QtSettingsStore.h"
#include "SingleInstanceLock.h"
#include "X11KeyRelay.h"
#include "X11KeyRepeat.h"
#include "X11WindowWatch.h"
#include "app/CalculatorApp.h"
#include "app/DisplayChoice.h"
#include "locale/LocaleLcid.h"

namespace {

constexpr char kLockFileName[] = "zorvacalc.lock";
// Names a file that gets the two display lines, read back from the controls, after every
// change: the end-to-end tests read it.
constexpr char kLinesFileVariable[] = "ZORVA_TEST_LINES_FILE";
// For the tests: how long the relay waits for its host to take the focus, in milliseconds.
constexpr char kRelayWaitVariable[] = "ZORVA_TEST_RELAY_WAIT_MS";
constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Both ends never block: a burst of signals fills the socket, and a handler that waited there
// (on every thread the signals land on, the event loop's too) would wait for good.
int signalPipe[2] = {-1, -1};

extern "C" void OnCloseSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // Nothing to do when the socket is full: a close request is already waiting.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

char16_t RegionalDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? u'.' : static_cast<char16_t>(point.at(0).unicode());
}

// The text after the program's name, as Windows hands it over: the arguments joined by blanks.
std::u16string CommandLineText() {
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdU16String();
}

void WriteLinesFile(const QString& path, const QString& number, const QString& expression) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write((number + QLatin1Char('\n') + expression + QLatin1Char('\n')).toUtf8());
    static_cast<void>(file.commit());
}

}  // namespace

int main(int argc, char* argv[]) {
    zorva::qt::TakeHomeFromUserDatabase();
    // Qt ends the process when no platform plugin loads: decide before it starts. Under a
    // Wayland session X is taken through XWayland, as the core's rule says.
    if (!zorva::qt::ApplyDisplayDecision(zorva::ChooseDisplay(zorva::qt::ProbeDisplaySession()))) return 1;
    zorva::qt::ZorvaApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A key typed twice in one millisecond (by a program) is two presses, not a repeat. A screen
    // reader hears each key with Num Lock among its modifiers.
    if (auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>()) {
        zorva::qt::KeyReader::SetRepeatsArePressesAlone(zorva::qt::UseDetectableAutoRepeat(x11->display()));
        application.RelayKeysToScreenReaders(zorva::qt::NumLockMask(x11->display()));
    }

    // A copy already runs: end at once, without touching it. A lock file left by a copy that
    // died is taken over, whatever it holds. A lock that cannot be used keeps no one out: the
    // program says so and starts.
    std::string lockProblem;
    const std::string lockFolder = zorva::qt::LockFolder(lockProblem);
    zorva::qt::SingleInstanceLock lock(lockFolder + "/" + kLockFileName);
    switch (lockFolder.empty() ? zorva::qt::SingleInstanceLock::Result::Unusable : lock.Take()) {
        case zorva::qt::SingleInstanceLock::Result::Taken: break;
        case zorva::qt::SingleInstanceLock::Result::Held: return 0;
        case zorva::qt::SingleInstanceLock::Result::Unusable:
            std::fprintf(stderr,
                         "zorvacalc: cannot use the single-instance lock (%s); starting all the same\n",
                         lockFolder.empty() ? lockProblem.c_str() : lock.Problem().c_str());
            break;
    }

    using namespace zorva;
    // The window, made for the calculator's window logic as the calculator is made, and with it
    // the watch of the relay's host and of the board to stay above, followed from then on.
    // Keys go to the host through the relay, which the window watch tells of the desktop.
    qt::X11KeyRelay keys(QGuiApplication::platformName() == QLatin1String("xcb"));
    bool waitGiven = false;
    const int wait = qEnvironmentVariableIntValue(kRelayWaitVariable, &waitGiven);
    HostRelay keystrokes(keys, waitGiven && wait > 0 ? wait : HostRelay::kFocusWaitMilliseconds);
    std::optional<qt::QtCalculatorWindow> window;
    std::optional<qt::X11WindowWatch> windows;
    const ViewSource view = [&](CalculatorWindow& logic) -> CalculatorView& {
        window.emplace(logic);
        windows.emplace(*window, keystrokes);
        keystrokes.Attach(*windows);
        return *window;
    };
    qt::QtSettingsStore settings;
    qt::QtMonitorSource monitors;
    const int32_t userLcid = LcidForLocaleName(QLocale::system().name().toStdString());
    CalculatorApp app(
        PlatformPorts{keystrokes, settings, monitors, view, userLcid, RegionalDecimalSeparator()});

    const QString linesFile = qEnvironmentVariable(kLinesFileVariable);
    if (!linesFile.isEmpty()) {
        window->SetLinesObserver([linesFile](const QString& number, const QString& expression) {
            WriteLinesFile(linesFile, number, expression);
        });
    }

    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &application);
        QObject::connect(notifier, &QSocketNotifier::activated, &application, [&app] {
            // Every request waiting is one close.
            char bytes[256];
            while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
            }
            app.OnCloseRequest();
        });
        struct sigaction action {};
        action.sa_handler = OnCloseSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : kCloseSignals) sigaction(signal, &action, nullptr);
    }

    if (!app.Start(CommandLineText())) return 0;
    return QApplication::exec();
}
