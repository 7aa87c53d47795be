// The program's icon for the desktop's icon theme (hicolor), drawn at each size it is installed at.
#pragma once

#include <span>

#include "Canvas.h"

namespace zorva::art {

// The sizes of the icon theme's fixed-size folders the icon is installed in.
inline constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The application icon at one square size: the full keypad's window icon up to 48 pixels,
// from 64 pixels on the same calculator with legends on its keys and a number on its display.
Surface ThemeIcon(const LegendFont& font, int size);

}  // namespace zorva::art
