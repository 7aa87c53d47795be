// The display probe of the Linux program: environment, one short X connection, and the places
// Qt loads its platform plugins from.
#include "QtDisplayProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <string>

// Xlib defines macros (Status, Bool) that Qt's headers must not see.
#include <X11/Xlib.h>

namespace zorva::qt {
namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char kXPluginFile[] = "platforms/libqxcb.so";

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

bool XServerAnswers(const std::string& display) {
    const std::unique_ptr<Display, DisplayCloser> connection(XOpenDisplay(display.c_str()));
    return connection != nullptr;
}

// Where Qt looks for it: the folders of QT_PLUGIN_PATH and its own plugin folder.
bool XPluginPresent() {
    QStringList folders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(kXPluginFile))) return true;
    }
    return false;
}

}  // namespace

DisplaySession ProbeDisplaySession() {
    DisplaySession session;
    session.userChosePlatform = !qEnvironmentVariableIsEmpty(kPlatformVariable);
    session.display = qEnvironmentVariable("DISPLAY").toStdString();
    session.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (session.userChosePlatform) return session;
    session.xReachable = !session.display.empty() && XServerAnswers(session.display);
    session.xPluginPresent = XPluginPresent();
    return session;
}

bool ApplyDisplayDecision(const DisplayDecision& decision) {
    switch (decision.action) {
        case DisplayAction::AsUserChose: return true;
        case DisplayAction::RunOnX: qputenv(kPlatformVariable, "xcb"); return true;
        case DisplayAction::Stop: std::fprintf(stderr, "%s\n", decision.message.c_str()); return false;
    }
    return false;
}

}  // namespace zorva::qt
