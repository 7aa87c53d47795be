// A keystroke library that cannot start: InitDll answers 0. The calculator must then end
// without showing anything.
#include <windows.h>

extern "C" {

unsigned char __stdcall InitDll() { return 0; }
void __stdcall UnInitDll() {}
void __stdcall SendKey(short, unsigned char) {}

}  // extern "C"
