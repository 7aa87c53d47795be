// The window's shape on X11 cut in device pixels with the shape extension, where Qt's own mask
// would cut it in logical pixels (whole blocks of pixels at a scale factor of 2).
#pragma once

#include <vector>

#include "window/RoundRegion.h"

namespace zorva::qt {

// Sets the bounding shape of an X11 window (on the display, an Xlib Display*) to the rows.
// False when the display has no shape extension; the window is then left as it was.
bool SetX11WindowShape(void* display, unsigned long window, const std::vector<RegionSpan>& rows);

}  // namespace zorva::qt
