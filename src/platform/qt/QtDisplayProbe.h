// What the Linux program finds out about the display before Qt starts: the environment, whether
// the X server answers, whether Qt's X platform plugin is installed.
#pragma once

#include "app/DisplayChoice.h"

namespace zorva::qt {

// The session as found now.
DisplaySession ProbeDisplaySession();

// Applies the decision before QApplication is made: names the X platform for RunOnX, prints
// the message for Stop. Returns false when the program must end.
bool ApplyDisplayDecision(const DisplayDecision& decision);

}  // namespace zorva::qt
