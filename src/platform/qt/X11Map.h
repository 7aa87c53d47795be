// A new map request for an X11 window that no window manager has mapped yet.
#pragma once

namespace zorva::qt {

// Asks the X server (an Xlib Display*) to map the window again: a window manager that missed the
// first request (one started at the same moment as the program) gets a new one.
void RequestX11Map(void* display, unsigned long window);

}  // namespace zorva::qt
