// Resource numbers of the pictures CalcRes.Dll carries at every art scale: at 100 % a picture
// keeps its 1x number, at another scale it takes its 1x number plus that scale's block.
// calcres/CMakeLists.txt writes the resource script from the rows of kArtScaleBlocks.
#pragma once

#include <cstdint>

namespace zorva::win32 {

struct ArtScaleBlock {
    int32_t scale;  // whole percent, one of kArtScales
    int32_t block;  // added to the 1x number
};

// One row a line, as "{scale, block},": the resource script's generator reads them so.
inline constexpr ArtScaleBlock kArtScaleBlocks[] = {
    {100, 0},
    {125, 12500},
    {150, 15000},
    {175, 17500},
    {200, 20000},
    {250, 25000},
    {300, 30000},
};

// The resource number of a picture (by its 1x number) at an art scale; a scale without art
// gives the 1x number.
constexpr int32_t ScaledArtResourceId(int32_t id, int32_t scale) {
    for (const ArtScaleBlock& row : kArtScaleBlocks) {
        if (row.scale == scale) return id + row.block;
    }
    return id;
}

}  // namespace zorva::win32
