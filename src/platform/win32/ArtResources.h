// Resource numbers of the pictures CalcRes.Dll carries at every art scale: at 100 % a picture
// keeps its 1x number, at another scale it takes its 1x number plus that scale's block.
// calcres/CMakeLists.txt writes the resource script from the rows of kArtScaleBlocks.
#pragma once

#include <cstdint>

#include "KeypadPopupResources.h"
#include "window/FaceGeometry.h"
#include "window/FaceScale.h"

namespace zorva::win32 {

struct ArtScaleBlock {
    int32_t scale;  // whole percent, one of kArtScales
    int32_t block;  // added to the 1x number
};

// One row a line, as "{scale, block},": the resource script's generator reads them so.
// clang-format off
inline constexpr ArtScaleBlock kArtScaleBlocks[] = {
    {100, 0},
    {125, 12500},
    {150, 15000},
    {175, 17500},
    {200, 20000},
    {250, 25000},
    {300, 30000},
};
// clang-format on

// The resource number of a picture (by its 1x number) at an art scale; a scale without art
// gives the 1x number.
constexpr int32_t ScaledArtResourceId(int32_t id, int32_t scale) {
    for (const ArtScaleBlock& row : kArtScaleBlocks) {
        if (row.scale == scale) return id + row.block;
    }
    return id;
}

// The pictures by their 1x numbers: the four faces and the pop-up's two pictures.
inline constexpr int32_t kScaledArtPictures[] = {
    kFullFaceBitmapBase,
    kCompactFaceBitmapBase,
    kFullFaceBitmapBase + kCommaFaceOffset,
    kCompactFaceBitmapBase + kCommaFaceOffset,
    ZORVA_IDB_POPUP_FULL,
    ZORVA_IDB_POPUP_COMPACT,
};

// Every scale with art has its block, and every picture at every scale its own resource number
// (a 16-bit one): a scale added to the art without a block here would load the 1x picture.
constexpr bool ArtResourceNumbersAreSound() {
    for (int32_t scale : kArtScales) {
        bool found = false;
        for (const ArtScaleBlock& row : kArtScaleBlocks) found = found || row.scale == scale;
        if (!found) return false;
        for (int32_t picture : kScaledArtPictures) {
            const int32_t id = ScaledArtResourceId(picture, scale);
            if (id <= 0 || id > 0xFFFF) return false;
            for (int32_t otherScale : kArtScales) {
                for (int32_t other : kScaledArtPictures) {
                    const bool same = otherScale == scale && other == picture;
                    if (!same && ScaledArtResourceId(other, otherScale) == id) return false;
                }
            }
        }
    }
    return true;
}
static_assert(ArtResourceNumbersAreSound(),
              "every art scale needs a block, and every picture its own number");

}  // namespace zorva::win32
