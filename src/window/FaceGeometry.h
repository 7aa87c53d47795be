// Geometry of the calculator face per keypad: window size and corner, where the two display
// lines sit, their fonts and colours, the key image margin, and the resources of each face.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Geometry.h"
#include "engine/KeypadType.h"

namespace zorva {

// 0x00RRGGBB.
using Rgb = uint32_t;

constexpr Rgb MakeRgb(uint8_t r, uint8_t g, uint8_t b) {
    return (Rgb{r} << 16) | (Rgb{g} << 8) | Rgb{b};
}

struct FaceGeometry {
    Size window;              // the whole window, also the face bitmap's size
    Size cornerEllipse;       // of the rounded window region
    Rect output;              // the expression line
    float outputFontPoints;   // bold, before FontScale
    Rgb outputBackground;
    Rect input;               // the number line
    float inputFontPoints;    // bold, before FontScale
    int32_t keyImageMargin;   // m of the pressed look
};

// clang-format off
inline constexpr FaceGeometry kFullFace{
    {173, 211}, {14, 14}, Rect::OfSize(8, 5, 140, 22), 6.5f, MakeRgb(192, 192, 192),
    Rect::OfSize(8, 29, 156, 25), 17.0f, 1};
inline constexpr FaceGeometry kCompactFace{
    {221, 251}, {18, 18}, Rect::OfSize(14, 10, 166, 33), 10.0f, MakeRgb(255, 255, 0),
    Rect::OfSize(14, 47, 165, 32), 18.0f, 2};
// clang-format on

// Every keypad type but 1 gets the compact face.
constexpr const FaceGeometry& FaceGeometryFor(KeypadType calcType) {
    return calcType == KeypadType::Full ? kFullFace : kCompactFace;
}

// The buffer that holds the pixels under a pressed key: the largest key with its margin.
inline constexpr Size kKeyImageBufferSize{120, 60};

// Resource identifiers of a face: its bitmap (one per keypad and decimal separator, named by
// its 1x identifier), its icon, and the art scale (whole percent) of the bitmap to load.
struct FaceResources {
    int32_t bitmapId;
    int32_t iconId;
    int32_t scale = 100;
    friend bool operator==(const FaceResources&, const FaceResources&) = default;
};

inline constexpr int32_t kFullFaceBitmapBase = 10006;
inline constexpr int32_t kCompactFaceBitmapBase = 10008;
inline constexpr int32_t kCommaFaceOffset = 4;
inline constexpr int32_t kFullIconId = 102;
inline constexpr int32_t kCompactIconId = 101;

constexpr FaceResources FaceResourcesFor(KeypadType calcType, char16_t separator, int32_t scale = 100) {
    const int32_t offset = separator == u',' ? kCommaFaceOffset : 0;
    return calcType == KeypadType::Full ? FaceResources{kFullFaceBitmapBase + offset, kFullIconId, scale}
                         : FaceResources{kCompactFaceBitmapBase + offset, kCompactIconId, scale};
}

// The art file name (without scale mark or extension) of a face bitmap by its 1x identifier,
// e.g. "face-compact-comma"; empty for an unknown identifier.
constexpr std::u16string_view FaceImageStem(int32_t bitmapId) {
    switch (bitmapId) {
        case kFullFaceBitmapBase: return u"face-full-dot";
        case kCompactFaceBitmapBase: return u"face-compact-dot";
        case kFullFaceBitmapBase + kCommaFaceOffset: return u"face-full-comma";
        case kCompactFaceBitmapBase + kCommaFaceOffset: return u"face-compact-comma";
        default: return {};
    }
}

// The send-to-page icons are 30 x 30 images.
inline constexpr Size kAddToPageSize{30, 30};

}  // namespace zorva
