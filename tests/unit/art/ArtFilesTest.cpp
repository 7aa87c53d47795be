// Checks of the committed images at every scale: file headers and sizes, keys exactly on the
// scaled key rectangles, display panels in their colours, nothing outside the rounded window
// shape, the region's edge on the face's rim, centred legends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Keypad.h"
#include "window/FaceGeometry.h"
#include "window/FaceScale.h"
#include "window/RoundRegion.h"

namespace zorva {
namespace {

// The images checked: resources/art, or the folder named by ZORVA_ART_DIR.
std::string ArtDir() {
    const char* dir = std::getenv("ZORVA_ART_DIR");
    return dir && *dir ? dir : ZORVA_ART_DIR;
}

std::vector<uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(ArtDir() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
    return b.at(at) | b.at(at + 1) << 8;
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}
int32_t I32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(U32(b, at));
}

struct Rgb8 {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
    int Luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

int Distance(Rgb8 a, Rgb8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A 24-bit bottom-up BMP file read into rows of pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb8> pixels;

    Rgb8 At(int x, int y) const { return pixels.at(static_cast<size_t>(y * width + x)); }
};

Image ReadBmp(const std::string& name) {
    const std::vector<uint8_t> b = ReadFile(name);
    Image img;
    if (b.size() < 54) return img;
    img.width = I32(b, 18);
    img.height = I32(b, 22);
    const size_t offset = U32(b, 10);
    const size_t row = static_cast<size_t>((img.width * 3 + 3) / 4 * 4);
    img.pixels.resize(static_cast<size_t>(img.width * img.height));
    for (int y = 0; y < img.height; ++y) {
        const size_t at = offset + static_cast<size_t>(img.height - 1 - y) * row;
        for (int x = 0; x < img.width; ++x) {
            const size_t p = at + static_cast<size_t>(x) * 3;
            img.pixels[static_cast<size_t>(y * img.width + x)] = {b.at(p + 2), b.at(p + 1), b.at(p)};
        }
    }
    return img;
}

// The file of an image at a scale: "face-full-dot.bmp" at 100, "face-full-dot@150.bmp" at 150.
std::string FileAt(const char* stem, int32_t percent) {
    std::string name;
    for (char16_t c :
         ScaledImageName(std::u16string(stem, stem + std::char_traits<char>::length(stem)), percent)) {
        name.push_back(static_cast<char>(c));
    }
    return name + ".bmp";
}

// A detail of the drawing n pixels wide at 1x, at a scale (at least one pixel).
int Detail(int n, int32_t percent) {
    return std::max(1, ScaleLength(n, percent));
}

// ---- BMP headers and sizes --------------------------------------------------------------

struct BmpCase {
    const char* name;
    Size size;  // at 1x
    int32_t percent = 100;
};

void PrintTo(const BmpCase& c, std::ostream* os) {
    *os << FileAt(c.name, c.percent);
}

class BmpFile : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpFile, IsA24BitBottomUpBitmapOfItsSize) {
    const std::vector<uint8_t> b = ReadFile(FileAt(GetParam().name, GetParam().percent));
    const Size size = ScaleSize(GetParam().size, GetParam().percent);
    ASSERT_GE(b.size(), 54u) << "missing or truncated";
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 10), 54u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(I32(b, 18), size.width);
    EXPECT_EQ(I32(b, 22), size.height);  // positive: bottom-up
    EXPECT_EQ(U16(b, 26), 1u);
    EXPECT_EQ(U16(b, 28), 24u);
    EXPECT_EQ(U32(b, 30), 0u);  // BI_RGB
    const uint32_t row = static_cast<uint32_t>((size.width * 3 + 3) / 4 * 4);
    EXPECT_EQ(U32(b, 34), row * static_cast<uint32_t>(size.height));
    EXPECT_EQ(b.size(), 54 + row * static_cast<uint32_t>(size.height));
}

std::vector<BmpCase> EveryPictureAtEveryScale() {
    const BmpCase pictures[] = {{"face-full-dot", kFullFace.window},
                                {"face-full-comma", kFullFace.window},
                                {"face-compact-dot", kCompactFace.window},
                                {"face-compact-comma", kCompactFace.window},
                                {"popup-full", {78, 95}},
                                {"popup-compact", {84, 95}},
                                {"addtopage-0", kAddToPageSize},
                                {"addtopage-1", kAddToPageSize}};
    std::vector<BmpCase> cases;
    for (int32_t percent : kArtScales) {
        for (BmpCase c : pictures) {
            c.percent = percent;
            cases.push_back(c);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllPictures, BmpFile, testing::ValuesIn(EveryPictureAtEveryScale()));

class AddToPage : public testing::TestWithParam<int32_t> {};

TEST_P(AddToPage, PressedImageDiffersFromRaisedOne) {
    EXPECT_NE(ReadBmp(FileAt("addtopage-0", GetParam())).pixels,
              ReadBmp(FileAt("addtopage-1", GetParam())).pixels);
}

INSTANTIATE_TEST_SUITE_P(EveryScale, AddToPage, testing::ValuesIn(kArtScales));

// ---- icons ------------------------------------------------------------------------------

class IconFile : public testing::TestWithParam<const char*> {};

TEST_P(IconFile, Holds32BitImagesOf32_48And16PixelsWithTransparentSurroundings) {
    const std::vector<uint8_t> b = ReadFile(GetParam());
    ASSERT_GE(b.size(), 6u) << "missing or truncated";
    EXPECT_EQ(U16(b, 0), 0u);
    EXPECT_EQ(U16(b, 2), 1u);  // icon
    const uint32_t count = U16(b, 4);
    std::vector<int> sizes;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t e = 6 + 16 * i;
        const int size = b.at(e) == 0 ? 256 : b.at(e);
        sizes.push_back(size);
        EXPECT_EQ(b.at(e + 1), b.at(e)) << "square";
        EXPECT_EQ(U16(b, e + 6), 32u) << "bits per pixel of entry " << i;
        const uint32_t length = U32(b, e + 8);
        const uint32_t at = U32(b, e + 12);
        ASSERT_LE(static_cast<size_t>(at) + length, b.size());
        EXPECT_EQ(U32(b, at), 40u);
        EXPECT_EQ(I32(b, at + 4), size);
        EXPECT_EQ(I32(b, at + 8), 2 * size);
        EXPECT_EQ(U16(b, at + 14), 32u);
        const uint32_t maskRow = static_cast<uint32_t>((size + 31) / 32 * 4);
        const uint32_t pixels = static_cast<uint32_t>(size * size * 4);
        EXPECT_EQ(length, 40 + pixels + maskRow * static_cast<uint32_t>(size));
        // Corners transparent (alpha 0, mask bit set), centre opaque (alpha 255, mask clear).
        auto alpha = [&](int x, int y) { return b.at(at + 40 + ((size - 1 - y) * size + x) * 4 + 3); };
        auto mask = [&](int x, int y) {
            const size_t row = at + 40 + pixels + static_cast<size_t>(size - 1 - y) * maskRow;
            return (b.at(row + static_cast<size_t>(x / 8)) >> (7 - x % 8)) & 1;
        };
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(mask(0, 0), 1);
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
        EXPECT_EQ(mask(size / 2, size / 2), 0);
    }
    // The large icon first: LoadImage asked for no size gives the first image.
    EXPECT_EQ(sizes, (std::vector<int>{32, 48, 16}));
}

INSTANTIATE_TEST_SUITE_P(BothKeypads, IconFile, testing::Values("icon-compact.ico", "icon-full.ico"));

// ---- faces ------------------------------------------------------------------------------

struct FaceCase {
    const char* name;
    KeypadType calcType;
    int32_t percent = 100;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << FileAt(c.name, c.percent);
}

// A face at its scale: the core's scaled geometry and key rectangles, and the image.
class Face : public testing::TestWithParam<FaceCase> {
protected:
    void SetUp() override {
        geometry_ = ScaleFace(FaceGeometryFor(GetParam().calcType), GetParam().percent);
        const auto rows = KeypadRows(GetParam().calcType);
        const auto rects = KeyRectsFor(GetParam().calcType);
        ASSERT_EQ(rows.size(), rects.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Rect key = ScaleBox(rects[i], GetParam().percent);
            keys_.push_back({{key.left, key.top, key.right - 1, key.bottom - 1}, rows[i].action});
        }
        image_ = ReadBmp(FileAt(GetParam().name, GetParam().percent));
        ASSERT_EQ(image_.width, Geometry().window.width);
        ASSERT_EQ(image_.height, Geometry().window.height);
    }
    const FaceGeometry& Geometry() const { return geometry_; }
    // A key by its first and last pixel columns and rows, as the image checks walk its edges.
    struct KeyPixels {
        Rect rect;
        KeyAction action;
    };
    std::span<const KeyPixels> Keys() const { return keys_; }
    // A detail n pixels wide at 1x (a bevel, the keys' shadow) at the face's scale.
    int D(int n) const { return Detail(n, GetParam().percent); }
    double Unit() const { return GetParam().percent / 100.0; }
    bool InAnyKey(int x, int y) const {
        for (const KeyPixels& k : Keys()) {
            if (x >= k.rect.left && x <= k.rect.right && y >= k.rect.top && y <= k.rect.bottom) return true;
        }
        return false;
    }
    // The window region: pixels whose centres lie in the rounded rectangle from (0, 0) to one
    // pixel short of the window size, as CreateRoundRectRgn makes it (seen under Wine).
    bool InRegion(int x, int y) const {
        const double w = Geometry().window.width - 1, h = Geometry().window.height - 1;
        const double r = Geometry().cornerEllipse.width / 2.0;
        const double px = x + 0.5, py = y + 0.5;
        const double cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    }

    FaceGeometry geometry_{};
    std::vector<KeyPixels> keys_;
    Image image_;
};

TEST_P(Face, EveryKeyEdgePixelStandsOutFromTheBodyJustOutsideIt) {
    for (size_t i = 0; i < Keys().size(); ++i) {
        const Rect r = Keys()[i].rect;
        // Each edge pixel and its neighbour across the edge, where that neighbour is body.
        struct Pair {
            int x, y, ox, oy;
        };
        std::vector<Pair> pairs;
        for (int x = r.left; x <= r.right; ++x) {
            pairs.push_back({x, r.top, x, r.top - 1});
            pairs.push_back({x, r.bottom, x, r.bottom + 1});
        }
        for (int y = r.top; y <= r.bottom; ++y) {
            pairs.push_back({r.left, y, r.left - 1, y});
            pairs.push_back({r.right, y, r.right + 1, y});
        }
        for (const Pair& p : pairs) {
            if (InAnyKey(p.ox, p.oy)) continue;
            EXPECT_GE(Distance(image_.At(p.x, p.y), image_.At(p.ox, p.oy)), 60)
                << "key " << i << " edge pixel (" << p.x << ", " << p.y << ") against (" << p.ox << ", "
                << p.oy << ")";
        }
    }
}

// Nothing of a key spills outside its rectangle: the ring of pixels just outside it matches
// the body one pixel further out. This is also what the compact keypad's pressed look needs,
// since it moves the row above and the column left of the key into the key.
TEST_P(Face, BodyAroundEveryKeyIsPlain) {
    for (size_t i = 0; i < Keys().size(); ++i) {
        const Rect r = Keys()[i].rect;
        auto check = [&](int x, int y, int fx, int fy) {
            if (InAnyKey(x, y) || InAnyKey(fx, fy)) return;
            EXPECT_LE(Distance(image_.At(x, y), image_.At(fx, fy)), 4)
                << "key " << i << ": pixel (" << x << ", " << y << ") is not plain body";
        };
        for (int x = r.left - 1; x <= r.right + 1; ++x) {
            check(x, r.top - 1, x, r.top - 2);
            check(x, r.bottom + 1, x, r.bottom + 2);
        }
        for (int y = r.top - 1; y <= r.bottom + 1; ++y) {
            check(r.left - 1, y, r.left - 2, y);
            check(r.right + 1, y, r.right + 2, y);
        }
    }
}

// A key's dark surround starts exactly on its top and left edges and its shadow ends exactly
// on its bottom and right edges, also where keys touch; its cap has a light top-left and a dark
// bottom-right edge, so that the one-pixel shift of the pressed look reads as the key going down.
TEST_P(Face, KeysAreLitFromTheTopLeft) {
    for (size_t i = 0; i < Keys().size(); ++i) {
        const Rect r = Keys()[i].rect;
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        const int topEdge = image_.At(midX, r.top + D(1)).Luma();
        const int bottomEdge = image_.At(midX, r.bottom - D(2)).Luma();
        const int leftEdge = image_.At(r.left + D(1), midY).Luma();
        const int rightEdge = image_.At(r.right - D(2), midY).Luma();
        EXPECT_GT(topEdge, bottomEdge + 20) << "key " << i;
        EXPECT_GT(leftEdge, rightEdge + 20) << "key " << i;
        EXPECT_LT(image_.At(midX, r.bottom).Luma(), 80) << "key " << i << ": shadow below";
        EXPECT_LT(image_.At(r.right, midY).Luma(), 80) << "key " << i << ": shadow to the right";
        EXPECT_LT(image_.At(midX, r.top).Luma(), 80) << "key " << i << ": surround above";
        EXPECT_LT(image_.At(r.left, midY).Luma(), 80) << "key " << i << ": surround to the left";
        EXPECT_GE(topEdge - image_.At(midX, r.top).Luma(), 40) << "key " << i << ": cap below its top edge";
        EXPECT_GE(leftEdge - image_.At(r.left, midY).Luma(), 40)
            << "key " << i << ": cap right of its left edge";
    }
}

TEST_P(Face, EveryLegendIsCentredOnItsKey) {
    for (size_t i = 0; i < Keys().size(); ++i) {
        const KeyPixels& k = Keys()[i];
        const Rect r = k.rect;
        // The cap's face, inside its bevel; ink is what differs from the face's left edge.
        // Rows within the cap's corner radius of its top and bottom are left out: there the
        // face's left edge is the corner's curve, not the face.
        const int corner =
            std::max(1, static_cast<int>(std::ceil(std::max(2.0 * Unit(), (r.Height() - D(2)) / 9.0))));
        const int x0 = r.left + 2 * D(1), x1 = r.right - D(2) - D(1), y0 = r.top + D(1) + corner,
                  y1 = r.bottom - D(2) - corner;
        int minX = x1, maxX = x0, minY = y1, maxY = y0;
        for (int y = y0; y <= y1; ++y) {
            const Rgb8 face = image_.At(x0, y);
            for (int x = x0; x <= x1; ++x) {
                if (Distance(image_.At(x, y), face) < 90) continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        ASSERT_LE(minX, maxX) << "key " << i << " has no legend";
        const double capCentreX = (r.left + D(1) + r.right - D(2)) / 2.0;
        const double capCentreY = (r.top + D(1) + r.bottom - D(2)) / 2.0;
        const double tolerance = std::max(1.5, 1.5 * Unit());
        EXPECT_NEAR((minX + maxX) / 2.0, capCentreX, tolerance) << "key " << i;
        if (k.action != KeyAction::DecimalPoint) {  // the separator sits on the digits' baseline
            EXPECT_NEAR((minY + maxY) / 2.0, capCentreY, tolerance) << "key " << i;
        }
    }
}

TEST_P(Face, ExpressionLineAreaIsItsBackgroundColourInASunkFrame) {
    const Rect b = Geometry().output;
    const Rgb8 bg{static_cast<int>(Geometry().outputBackground >> 16 & 0xFF),
                  static_cast<int>(Geometry().outputBackground >> 8 & 0xFF),
                  static_cast<int>(Geometry().outputBackground & 0xFF)};
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
            ASSERT_EQ(image_.At(x, y), bg) << "(" << x << ", " << y << ")";
        }
    }
    // The frame: darker above and left, lighter below and right.
    const int midX = b.left + b.Width() / 2, midY = b.top + b.Height() / 2;
    EXPECT_LT(image_.At(midX, b.top - 1).Luma(), bg.Luma());
    EXPECT_LT(image_.At(b.left - 1, midY).Luma(), bg.Luma());
    EXPECT_NE(image_.At(midX, b.bottom), bg);
    EXPECT_NE(image_.At(b.right, midY), bg);
}

TEST_P(Face, NumberLineAreaIsALightPanelForBlackText) {
    const Rect b = Geometry().input;
    const Rgb8 body = image_.At(b.left - D(4), b.top + b.Height() / 2);
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
            ASSERT_GE(image_.At(x, y).Luma(), 150) << "(" << x << ", " << y << ")";
        }
    }
    const Rgb8 centre = image_.At(b.left + b.Width() / 2, b.top + b.Height() / 2);
    EXPECT_GE(Distance(centre, body), 20) << "the panel stands apart from the body";
    EXPECT_LT(image_.At(b.left + b.Width() / 2, b.top - 1).Luma(), centre.Luma()) << "sunk: dark above";
}

TEST_P(Face, EverythingOutsideTheRoundedShapeIsOneColour) {
    const Rgb8 outside = image_.At(0, 0);
    ASSERT_FALSE(InRegion(0, 0));
    int count = 0;
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            if (InRegion(x, y)) continue;
            ++count;
            EXPECT_EQ(image_.At(x, y), outside) << "(" << x << ", " << y << ")";
        }
    }
    EXPECT_GT(count, 4 * 8);
    // The body fills the shape: at the middle of each edge the region's outermost pixel is the
    // dark rim and the first one past the rim's width is body.
    const int w = image_.width - 1, h = image_.height - 1;
    struct EdgePair {
        int rimX, rimY, bodyX, bodyY;
    };
    const int rim = D(1);
    for (const EdgePair& e : {EdgePair{w / 2, 0, w / 2, rim}, EdgePair{w / 2, h - 1, w / 2, h - 1 - rim},
                              EdgePair{0, h / 2, rim, h / 2}, EdgePair{w - 1, h / 2, w - 1 - rim, h / 2}}) {
        EXPECT_LT(image_.At(e.rimX, e.rimY).Luma(), 80) << "rim at (" << e.rimX << ", " << e.rimY << ")";
        EXPECT_GE(Distance(image_.At(e.bodyX, e.bodyY), outside), 60)
            << "body at (" << e.bodyX << ", " << e.bodyY << ")";
    }
}

// The window's region at the face's scale (the rows the shells cut the window with) meets the
// art: every pixel outside it is the outside colour, and every row's first and last pixel in
// the region is the face's rim (or the rim blended into the body along the corner's curve),
// clearly darker than the body, so no body pixel is cut and no corner shows a step.
TEST_P(Face, TheRegionsEdgeRunsAlongTheRim) {
    const Rgb8 outside = image_.At(0, 0);
    const auto rows = RoundRectRegionRows(Geometry().window, Geometry().cornerEllipse);
    const int bodyLuma = image_.At(D(3), image_.height / 2).Luma();
    ASSERT_EQ(static_cast<int>(rows.size()), image_.height - 1);
    for (int y = 0; y < image_.height; ++y) {
        const RegionSpan span = y < image_.height - 1 ? rows[static_cast<size_t>(y)] : RegionSpan{y, 0, 0};
        for (int x = 0; x < image_.width; ++x) {
            if (x >= span.left && x < span.right) continue;
            // The rim is the outside colour; where cairo blends the two a unit of rounding shows.
            ASSERT_LE(Distance(image_.At(x, y), outside), 2)
                << "outside the region at (" << x << ", " << y << ")";
        }
        if (span.left < span.right) {
            EXPECT_LT(image_.At(span.left, y).Luma(), bodyLuma - 20)
                << "rim at the region's left edge, row " << y;
            EXPECT_LT(image_.At(span.right - 1, y).Luma(), bodyLuma - 20)
                << "rim at the region's right edge, row " << y;
        }
    }
}

std::vector<FaceCase> EveryFaceAtEveryScale() {
    std::vector<FaceCase> cases;
    for (int32_t percent : kArtScales) {
        cases.push_back({"face-full-dot", KeypadType::Full, percent});
        cases.push_back({"face-full-comma", KeypadType::Full, percent});
        cases.push_back({"face-compact-dot", KeypadType::Compact, percent});
        cases.push_back({"face-compact-comma", KeypadType::Compact, percent});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllFaces, Face, testing::ValuesIn(EveryFaceAtEveryScale()));

// The dot and comma faces differ only on the decimal key.
class FacePair : public testing::TestWithParam<int32_t> {};

TEST_P(FacePair, DotAndCommaFacesDifferOnlyOnTheDecimalKey) {
    const int32_t percent = GetParam();
    for (const auto& [dot, comma, calcType] :
         {std::tuple{"face-full-dot", "face-full-comma", KeypadType::Full},
          std::tuple{"face-compact-dot", "face-compact-comma", KeypadType::Compact}}) {
        const Image a = ReadBmp(FileAt(dot, percent)), b = ReadBmp(FileAt(comma, percent));
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        const Rect key = ScaleBox(
            KeyRectsFor(calcType)[static_cast<size_t>(FindKeyIndex(calcType, KeyAction::DecimalPoint))],
            percent);
        int differing = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                if (a.At(x, y) == b.At(x, y)) continue;
                ++differing;
                EXPECT_TRUE(key.Contains({x, y})) << dot << " (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(differing, 0) << dot;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScale, FacePair, testing::ValuesIn(kArtScales));

}  // namespace
}  // namespace zorva
