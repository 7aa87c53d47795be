// Drawing helpers of the art generator: owned surfaces, pixel-exact fills, the legend font.
#include "Canvas.h"

#include <cairo-ft.h>
#include <pixman.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zorva::art {

// cairo reports a failed creation through the surface's status rather than a null pointer, so the
// status is checked. The Surface already owns the result, so it is released when the exception
// leaves.
Surface NewSurface(int width, int height) {
    Surface s{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw ArtError("cannot create an image");
    return s;
}

// A failed cairo_create likewise comes back as a context in an error status. It is checked here so
// that drawing never starts on it.
Context NewContext(const Surface& surface) {
    Context c{cairo_create(surface.get())};
    if (cairo_status(c.get()) != CAIRO_STATUS_SUCCESS) throw ArtError("cannot draw on an image");
    return c;
}

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.R(), c.G(), c.B()); }

void FillBox(cairo_t* cr, const PixelBox& box, Colour c) {
    // An empty or inverted box draws nothing and leaves the context's source as it was. Such a box
    // can come from an Inset wider than the box.
    if (box.Width() <= 0 || box.Height() <= 0) return;
    SetColour(cr, c);
    // Integer edges make the fill cover whole pixels exactly, with no antialiased border.
    cairo_rectangle(cr, box.x0, box.y0, box.Width(), box.Height());
    cairo_fill(cr);
}

namespace {

// A vertical gradient over the box, from the centre of its top row to that of its bottom row.
void SetVerticalGradient(cairo_t* cr, const PixelBox& box, Colour top, Colour bottom) {
    // The stops sit on pixel centres, so the top row gets exactly the top colour and the bottom
    // row the bottom one. For y0 = 10 and y1 = 20 the gradient runs from 10.5 to 19.5.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, box.y0 + 0.5, 0, box.y1 - 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, top.R(), top.G(), top.B());
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.R(), bottom.G(), bottom.B());
    cairo_set_source(cr, p);
    // cairo_set_source keeps its own reference to the pattern, so only this function's reference
    // is dropped here.
    cairo_pattern_destroy(p);
}

}  // namespace

void FillBoxGradient(cairo_t* cr, const PixelBox& box, Colour top, Colour bottom) {
    if (box.Width() <= 0 || box.Height() <= 0) return;
    SetVerticalGradient(cr, box, top, bottom);
    cairo_rectangle(cr, box.x0, box.y0, box.Width(), box.Height());
    cairo_fill(cr);
}

void RoundedBoxPath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
    // The radius is clamped to half the shorter side. For a 10 by 4 box with radius 3, r becomes 2
    // and the short ends turn into semicircles. A zero radius or an empty box gives r <= 0 and a
    // plain rectangle.
    const double r = std::min(radius, std::min(x1 - x0, y1 - y0) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    // A new sub-path keeps the first arc from being joined to an earlier current point. The arcs
    // then run clockwise in y-down coordinates: top right, bottom right, bottom left, top left.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillRoundedGradient(cairo_t* cr, const PixelBox& box, double radius, Colour top, Colour bottom) {
    if (box.Width() <= 0 || box.Height() <= 0) return;
    SetVerticalGradient(cr, box, top, bottom);
    RoundedBoxPath(cr, box.x0, box.y0, box.x1, box.y1, radius);
    cairo_fill(cr);
}

void FillRounded(cairo_t* cr, const PixelBox& box, double radius, Colour c) {
    // Equal stops give a flat colour through the same rounded path.
    FillRoundedGradient(cr, box, radius, c, c);
}

Span CentredSpan(double centre, int length) {
    // The start is rounded half up. Centre 10.5 with length 3 gives 9.5, floored to 9, so [9, 12)
    // is centred exactly. Centre 10 gives [9, 12) too, half a pixel to the right.
    const int start = static_cast<int>(std::floor(centre - length / 2.0 + 0.5));
    return {start, start + length};
}

struct LegendFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

LegendFont::LegendFont(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (!std::ifstream(path).good()) {
        throw ArtError("cannot open the font file " + path +
                       " (install the Debian package fonts-dejavu-core, or pass --font FILE)");
    }
    if (FT_Init_FreeType(&impl_->library) != 0) throw ArtError("cannot start FreeType");
    // When the constructor throws, the destructor does not run, so the library started above is
    // shut down here by hand.
    if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0) {
        FT_Done_FreeType(impl_->library);
        throw ArtError("cannot read the font file " + path);
    }
    // The cairo face uses the FT_Face, so the destructor releases the cairo face first, then the
    // face, then the library.
    impl_->cairoFace = cairo_ft_font_face_create_for_ft_face(impl_->face, 0);
}

LegendFont::~LegendFont() {
    cairo_font_face_destroy(impl_->cairoFace);
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->library);
}

void LegendFont::Select(cairo_t* cr, double pixelSize) const {
    cairo_set_font_face(cr, impl_->cairoFace);
    cairo_set_font_size(cr, pixelSize);
    // cairo_set_font_options copies the options into the context, so the options object can be
    // destroyed right after.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

namespace {

// Holds a glyph array allocated by cairo and frees it on every exit, including when ToGlyphs
// throws.
struct Glyphs {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    ~Glyphs() { cairo_glyph_free(glyphs); }
};

void ToGlyphs(cairo_t* cr, std::string_view utf8, double x, double y, Glyphs& out) {
    // The context's current scaled font is used, so Select must already have been called on this
    // context.
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    if (cairo_scaled_font_text_to_glyphs(font, x, y, utf8.data(), static_cast<int>(utf8.size()),
                                         &out.glyphs, &out.count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS) {
        throw ArtError("cannot lay out the legend " + std::string(utf8));
    }
}

}  // namespace

Ink TextInk(cairo_t* cr, std::string_view utf8) {
    Glyphs g;
    // Laying out at (0, 0) makes the extents relative to the text's origin. y_bearing is negative
    // for ink above the baseline.
    ToGlyphs(cr, utf8, 0, 0, g);
    cairo_text_extents_t e;
    cairo_glyph_extents(cr, g.glyphs, g.count, &e);
    return {e.x_bearing, e.y_bearing, e.width, e.height};
}

void ShowText(cairo_t* cr, std::string_view utf8, double originX, double originY) {
    Glyphs g;
    ToGlyphs(cr, utf8, originX, originY, g);
    cairo_show_glyphs(cr, g.glyphs, g.count);
}

std::string MadeWith(const std::string& fontPath) {
    FT_Library library = nullptr;
    FT_Int major = 0, minor = 0, patch = 0;
    // If FreeType cannot start, the version stays 0.0.0 instead of failing.
    if (FT_Init_FreeType(&library) == 0) {
        FT_Library_Version(library, &major, &minor, &patch);
        FT_Done_FreeType(library);
    }
    // FNV-1a over the font file's bytes.
    std::ifstream in(fontPath, std::ios::binary);
    // An unreadable file gives zero bytes, so the hash stays at this starting value and no error
    // is raised.
    uint64_t hash = 14695981039346656037ull;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        // The cast to unsigned char keeps bytes above 0x7F from sign-extending into the xor.
        hash = (hash ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
    }
    // The buffer holds sixteen zero-padded hex digits plus the terminating null.
    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(hash));
    // Only the file name is included, so the same font read from different directories gives
    // identical lines.
    return std::string("cairo ") + cairo_version_string() + "\npixman " + pixman_version_string() + "\nfreetype " +
           std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) + "\nfont " +
           std::filesystem::path(fontPath).filename().string() + " " + fingerprint + "\n";
}

}  // namespace zorva::art
