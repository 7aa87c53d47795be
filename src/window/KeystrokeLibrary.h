// The keystroke library the calculator works beside: opened at start, closed at every close
// request, and used by the host relay to press Enter into the host application.
#pragma once

#include <cstdint>

#include "engine/KeyEvent.h"

namespace zorva {

class KeystrokeLibrary {
public:
    virtual ~KeystrokeLibrary() = default;
    // Opens the library at the start; false when it cannot start, and the program then ends
    // before showing anything. (keyrelay.dll's InitDll on Windows.)
    virtual bool Start() = 0;
    // Closes it at a close request. (keyrelay.dll's UnInitDll.)
    virtual void Stop() = 0;
    // up: 0 = the key goes down, 1 = it comes up.
    virtual void SendKey(int16_t virtualKey, uint8_t up) = 0;
};

// One press of a virtual key: down, then up, with nothing in between.
inline void PressVirtualKey(KeystrokeLibrary& library, VirtualKey key) {
    library.SendKey(static_cast<int16_t>(Code(key)), 0);
    library.SendKey(static_cast<int16_t>(Code(key)), 1);
}

}  // namespace zorva
