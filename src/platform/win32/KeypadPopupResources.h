// Resource ids of the keypad pop-up's two pictures in the program's own resources; shared by
// the resource script KeypadPopup.rc.in and the pop-up window.
#pragma once

#define ZORVA_IDB_POPUP_FULL 201
#define ZORVA_IDB_POPUP_COMPACT 202
