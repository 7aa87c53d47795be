// XKB's detectable auto-repeat and Num Lock's modifier bit through Xlib.
#include "X11KeyRepeat.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace zorva::qt {

bool UseDetectableAutoRepeat(void* display) {
    if (display == nullptr) return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(static_cast<Display*>(display), True, &supported) == True &&
           supported == True;
}

unsigned NumLockMask(void* display) {
    if (display == nullptr) return 0;
    return XkbKeysymToModifiers(static_cast<Display*>(display), XK_Num_Lock);
}

}  // namespace zorva::qt
