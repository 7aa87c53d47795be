// A held key's auto-repeat as presses alone, and the modifier bit of Num Lock, through XKB.
#pragma once

namespace zorva::qt {

// Asks the X server (an Xlib Display*, the connection Qt reads its events from) for XKB's
// detectable auto-repeat: a held key then repeats as presses without releases between, so a
// release and a press with one timestamp are always a new press. Whether the server does.
bool UseDetectableAutoRepeat(void* display);

// The X modifier bit that Num Lock sets in the key events' state (usually Mod2), or 0.
unsigned NumLockMask(void* display);

}  // namespace zorva::qt
