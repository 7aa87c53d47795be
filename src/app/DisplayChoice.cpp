// The rule that picks the display the Linux program runs on.
#include "app/DisplayChoice.h"

namespace zorva {

// Checks run in order and the first missing piece ends the choice: a named platform wins outright,
// then an unset DISPLAY, an unreachable X server, a missing X plugin.
DisplayDecision ChooseDisplay(const DisplaySession& session) {
    if (session.userChosePlatform) return {DisplayAction::AsUserChose, {}};
    const std::string prefix = "zorvacalc: ";
    if (session.display.empty()) {
        // An empty DISPLAY under Wayland means XWayland is not offered, so the message names the
        // session.
        if (session.waylandSession) {
            return {DisplayAction::Stop,
                    prefix + "needs X; this Wayland session offers no XWayland (DISPLAY is not set)"};
        }
        return {DisplayAction::Stop, prefix + "needs an X display; DISPLAY is not set"};
    }
    if (!session.xReachable) {
        return {DisplayAction::Stop, prefix + "cannot open the X display " + session.display};
    }
    if (!session.xPluginPresent) {
        return {DisplayAction::Stop,
                prefix + "the Qt X11 platform plugin (libqxcb.so, package libqt6gui6) is missing"};
    }
    return {DisplayAction::RunOnX, {}};
}

}  // namespace zorva
