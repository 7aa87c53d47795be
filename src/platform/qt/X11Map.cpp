// The map request through Xlib.
#include "X11Map.h"

#include <X11/Xlib.h>

namespace zorva::qt {

void RequestX11Map(void* display, unsigned long window) {
    auto* x = static_cast<Display*>(display);
    if (x == nullptr) return;
    XMapWindow(x, window);
    XFlush(x);
}

}  // namespace zorva::qt
