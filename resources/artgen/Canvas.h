// Drawing helpers of the art generator: colours, owned cairo surfaces, pixel-exact fills and
// the legend font (a fixed TrueType file drawn through FreeType).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorva::art {

// An opaque colour, 0xRRGGBB.
struct Colour {
    uint32_t rgb = 0;

    constexpr double R() const { return ((rgb >> 16) & 0xFF) / 255.0; }
    constexpr double G() const { return ((rgb >> 8) & 0xFF) / 255.0; }
    constexpr double B() const { return (rgb & 0xFF) / 255.0; }
};

// Thrown when an image cannot be drawn or written; the generator reports it and fails.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A 32-bit ARGB image surface of the given size, cleared to transparent.
Surface NewSurface(int width, int height);
Context NewContext(const Surface& surface);

// An integer pixel rectangle: [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    double CentreX() const { return (x0 + x1) / 2.0; }
    double CentreY() const { return (y0 + y1) / 2.0; }
    PixelBox Inset(int left, int top, int right, int bottom) const {
        return {x0 + left, y0 + top, x1 - right, y1 - bottom};
    }
};

void SetColour(cairo_t* cr, Colour c);
void FillBox(cairo_t* cr, const PixelBox& box, Colour c);
void FillBoxGradient(cairo_t* cr, const PixelBox& box, Colour top, Colour bottom);
// A rounded rectangle path on the box's outer edges.
void RoundedBoxPath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);
void FillRoundedGradient(cairo_t* cr, const PixelBox& box, double radius, Colour top, Colour bottom);
void FillRounded(cairo_t* cr, const PixelBox& box, double radius, Colour c);

// A span of whole pixels of the given length, as near as possible centred on centre.
struct Span {
    int start;
    int end;
};
Span CentredSpan(double centre, int length);

// The legend font, loaded once from a font file.
class LegendFont {
public:
    explicit LegendFont(const std::string& path);
    ~LegendFont();
    LegendFont(const LegendFont&) = delete;
    LegendFont& operator=(const LegendFont&) = delete;

    // Selects the font at a pixel size on a context, with fixed rendering options.
    void Select(cairo_t* cr, double pixelSize) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Ink box of a UTF-8 text in the context's current font, relative to its origin.
struct Ink {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};
Ink TextInk(cairo_t* cr, std::string_view utf8);

// What the images depend on besides this generator: the versions of cairo, pixman and
// FreeType and a fingerprint of the font file, one per line. The same lines give the same bytes.
std::string MadeWith(const std::string& fontPath);
void ShowText(cairo_t* cr, std::string_view utf8, double originX, double originY);

}  // namespace zorva::art
