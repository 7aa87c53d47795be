// Geometry of the calculator face per keypad: window size and corner, where the two display
// lines sit, their fonts and colours, the key image margin, and the resources of each face.
#pragma once

#include <cstdint>
#include <span>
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

// Where each key of a keypad sits on the 1x face, by its index in the keypad's key table
// (engine/Keypad): left and top the key's first column and row, right and bottom the first
// outside it, like every Rect.
// clang-format off
inline constexpr Rect kFullKeyRects[] = {
    /*  0 close */ {152, 9, 165, 22},
    /*  1     7 */ {34, 97, 60, 123},
    /*  2     8 */ {60, 97, 86, 123},
    /*  3     9 */ {86, 97, 112, 123},
    /*  4    BS */ {8, 63, 60, 89},
    /*  5     4 */ {34, 123, 60, 149},
    /*  6     5 */ {60, 123, 86, 149},
    /*  7     6 */ {86, 123, 112, 149},
    /*  8     + */ {112, 175, 138, 201},
    /*  9     - */ {112, 149, 138, 175},
    /* 10     1 */ {34, 149, 60, 175},
    /* 11     2 */ {60, 149, 86, 175},
    /* 12     3 */ {86, 149, 112, 175},
    /* 13     x */ {112, 123, 138, 149},
    /* 14     / */ {112, 97, 138, 123},
    /* 15     0 */ {34, 175, 60, 201},
    /* 16     . */ {86, 175, 112, 201},
    /* 17     = */ {138, 175, 164, 201},
    /* 18    MS */ {8, 149, 34, 175},
    /* 19    CE */ {112, 63, 138, 89},
    /* 20    MC */ {8, 97, 34, 123},
    /* 21     % */ {138, 123, 164, 149},
    /* 22  sqrt */ {138, 97, 164, 123},
    /* 23    MR */ {8, 123, 34, 149},
    /* 24   1/x */ {138, 149, 164, 175},
    /* 25    M+ */ {8, 175, 34, 201},
    /* 26   +/- */ {60, 175, 86, 201},
    /* 27     C */ {138, 63, 164, 89},
};
inline constexpr Rect kCompactKeyRects[] = {
    /*  0 close */ {190, 19, 206, 35},
    /*  1     7 */ {20, 102, 52, 134},
    /*  2     8 */ {54, 102, 86, 134},
    /*  3     9 */ {88, 102, 120, 134},
    /*  4     C */ {135, 101, 202, 134},
    /*  5     4 */ {20, 136, 52, 168},
    /*  6     5 */ {54, 136, 86, 168},
    /*  7     6 */ {88, 136, 120, 168},
    /*  8     + */ {136, 136, 168, 168},
    /*  9     - */ {170, 136, 211, 168},
    /* 10     1 */ {20, 170, 52, 202},
    /* 11     2 */ {54, 170, 86, 202},
    /* 12     3 */ {88, 170, 120, 202},
    /* 13     x */ {136, 170, 168, 202},
    /* 14     / */ {170, 170, 202, 202},
    /* 15     0 */ {20, 204, 84, 236},
    /* 16     . */ {88, 204, 120, 236},
    /* 17     = */ {135, 204, 202, 236},
};
// clang-format on

// Every keypad type but 1 gets the compact keys.
constexpr std::span<const Rect> KeyRectsFor(KeypadType calcType) {
    if (calcType == KeypadType::Full) return kFullKeyRects;
    return kCompactKeyRects;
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

// The send-to-page icons are 30 x 30 images; where the keypad build puts the two hidden ones in
// the compact keypad.
inline constexpr Size kAddToPageSize{30, 30};
inline constexpr Point kAddToPageCompactPosition{184, 49};

}  // namespace zorva
