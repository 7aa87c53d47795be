// Image files the generator writes: 24-bit BMP (what LoadImage reads from a resource), icon
// files with 32-bit images, and PNG copies for looking at.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace zorva::art {

// Writes an opaque surface as a bottom-up 24-bit BMP file.
void WriteBmp(const Surface& surface, const std::string& path);

// Writes an icon file with one 32-bit image (with alpha and mask) per surface, each square.
void WriteIco(const std::vector<const cairo_surface_t*>& images, const std::string& path);

void WritePng(const Surface& surface, const std::string& path);

// A copy of a surface enlarged by a whole factor, each pixel a block of factor x factor.
Surface Enlarged(const Surface& surface, int factor);

}  // namespace zorva::art
