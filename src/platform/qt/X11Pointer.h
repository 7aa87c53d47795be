// The pointer's buttons as the X server knows them at this moment.
#pragma once

#include <optional>

namespace zorva::qt {

// Whether the pointer's primary button (button 1, after the server's button mapping) is down
// now, asked of the X server rather than read from the events still queued; nothing when the
// program does not run on X or the server does not answer.
std::optional<bool> X11PrimaryButtonDown();

}  // namespace zorva::qt
