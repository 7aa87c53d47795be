// Which display the Linux program runs on: X (also under a Wayland session, through XWayland),
// the platform the user named, or none, with the one line that says what is missing.
#pragma once

#include <string>

namespace zorva {

// What the shell finds before the toolkit starts.
struct DisplaySession {
    bool userChosePlatform = false;  // QT_QPA_PLATFORM is set and not empty
    std::string display;             // DISPLAY, empty when unset
    bool xReachable = false;         // an X connection to DISPLAY opened
    bool waylandSession = false;     // WAYLAND_DISPLAY is set and not empty
    bool xPluginPresent = false;     // the toolkit's X platform plugin is installed
};

enum class DisplayAction {
    AsUserChose,  // leave the platform the user named alone
    RunOnX,       // run on the X display, whatever the session prefers
    Stop,         // end at once with a message: nothing the program can run on
};

struct DisplayDecision {
    DisplayAction action = DisplayAction::Stop;
    std::string message;  // one line, for Stop only
};

// The program needs X: always-on-top, its saved position, its shape and the Enter relay all
// rest on it, and a Wayland client can do none of them. So X is taken wherever it is
// reachable, a Wayland session without XWayland ends with a message, and a platform the user
// named is respected.
DisplayDecision ChooseDisplay(const DisplaySession& session);

}  // namespace zorva
