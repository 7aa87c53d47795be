// XKB's detectable auto-repeat through Xlib.
#include "X11KeyRepeat.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace zorva::qt {

bool UseDetectableAutoRepeat(void* display) {
    if (display == nullptr) return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(static_cast<Display*>(display), True, &supported) == True &&
           supported == True;
}

}  // namespace zorva::qt
