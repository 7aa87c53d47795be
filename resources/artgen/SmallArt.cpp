// The small pictures: window icons of both keypads and the two send-to-page images.
#include <algorithm>
#include <cmath>

#include "FaceArt.h"
#include "engine/Keypad.h"
#include "window/FaceGeometry.h"
#include "window/FaceScale.h"

namespace zorva::art {
namespace {

// An icon's colours: body, display and the three kinds of key it shows.
struct IconPalette {
    Colour rim, bodyTop, bodyBottom, lcd, digit, digitShade, operatorKey, operatorShade, clearKey, clearShade;
};

constexpr IconPalette kFullIcon{{0x2E3034}, {0xCDD0D4}, {0x9FA3A8}, {0xCFD8BE}, {0xF7F7F5}, {0xA4A49E},
                                {0x50565E}, {0x2E3238}, {0xD9503F}, {0x86231A}};
constexpr IconPalette kCompactIcon{{0x5A4608}, {0xFFE040}, {0xF0B800}, {0xD3DCC1}, {0xFFFFFB}, {0xB0AA94},
                                   {0x3C3C3C}, {0x1C1C1C}, {0xE4503E}, {0x8C2319}};

// One of cols x rows equal cells with gaps between them, the grid centred in the box.
PixelBox Cell(const PixelBox& box, int gap, int cols, int rows, int col, int row) {
    const int w = (box.Width() - (cols - 1) * gap) / cols;
    const int h = (box.Height() - (rows - 1) * gap) / rows;
    const int x0 = box.x0 + (box.Width() - (cols * w + (cols - 1) * gap)) / 2;
    const int y0 = box.y0 + (box.Height() - (rows * h + (rows - 1) * gap)) / 2;
    return {x0 + col * (w + gap), y0 + row * (h + gap), x0 + col * (w + gap) + w, y0 + row * (h + gap) + h};
}

}  // namespace

Surface IconImage(KeypadType calcType, int size) {
    const bool full = calcType == KeypadType::Full;
    const IconPalette& pal = full ? kFullIcon : kCompactIcon;
    Surface s = NewSurface(size, size);
    Context ctx = NewContext(s);
    cairo_t* cr = ctx.get();

    // A portrait calculator body filling the icon's height.
    const int bx = static_cast<int>(std::lround(size * 0.14));
    const PixelBox body{bx, 0, size - bx, size};
    const double radius = std::max(2.0, size / 9.0);
    FillRounded(cr, body, radius, pal.rim);
    FillRoundedGradient(cr, body.Inset(1, 1, 1, 1), radius - 1, pal.bodyTop, pal.bodyBottom);

    const int pad = size >= 32 ? static_cast<int>(std::lround(size / 10.0)) : 2;
    const int gap = size >= 48 && !full ? 2 : 1;
    const PixelBox inner = body.Inset(pad, pad, pad, pad);
    const int lcdHeight = static_cast<int>(std::lround(size * 0.2));
    const PixelBox lcd{inner.x0, inner.y0, inner.x1, inner.y0 + lcdHeight};
    FillBox(cr, lcd.Inset(-1, -1, -1, -1), pal.rim);
    FillBox(cr, lcd, pal.lcd);
    if (size >= 48) {
        // A "0" at the display's right end.
        const int h = lcdHeight - 4;
        const int w = std::max(3, static_cast<int>(std::lround(h * 0.6)));
        const PixelBox zero{lcd.x1 - 2 - w, lcd.y0 + 2, lcd.x1 - 2, lcd.y0 + 2 + h};
        FillBox(cr, zero, Colour{0x1A1A1A});
        FillBox(cr, zero.Inset(1, 1, 1, 1), pal.lcd);
    }

    const int cols = full ? 4 : 3;
    const int rows = full ? 4 : 3;
    const int top = lcd.y1 + pad;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const PixelBox key = Cell({inner.x0, top, inner.x1, inner.y1}, gap, cols, rows, col, row);
            const bool op = col == cols - 1;
            const bool clear = op && row == 0;
            const Colour face = clear ? pal.clearKey : op ? pal.operatorKey : pal.digit;
            const Colour shade = clear ? pal.clearShade : op ? pal.operatorShade : pal.digitShade;
            FillBox(cr, key, shade);
            FillBox(cr, key.Inset(0, 0, size >= 32 ? 1 : 0, size >= 32 ? 1 : 0), face);
        }
    }
    return s;
}

Surface AddToPageImage(const LegendFont& font, int index, int32_t percent) {
    const bool pressed = index != 0;
    const Size size = ScaleSize(kAddToPageSize, percent);
    // The images stand on the compact face beside the number line: take its pixels as ground.
    Surface face = FaceImage(font, KeypadType::Compact, u'.', percent);
    Surface s = NewSurface(size.width, size.height);
    Context ctx = NewContext(s);
    cairo_t* cr = ctx.get();
    const Point at = ScalePoint(kAddToPageCompactPosition, percent);
    cairo_set_source_surface(cr, face.get(), -at.x, -at.y);
    cairo_paint(cr);
    // The button is drawn in 1x units, as vectors at the scale.
    if (percent != 100) cairo_scale(cr, percent / 100.0, percent / 100.0);

    // A raised button like the keys, its content one pixel down and right when pressed.
    const int d = pressed ? 1 : 0;
    const PixelBox tile{1, 1, size.width - 1, size.height - 1};
    FillRounded(cr, tile, 4, Colour{0x3B3220});
    const PixelBox cap = tile.Inset(d, d, 2 - d, 2 - d);
    FillRounded(cr, cap, 3.5, Colour{0x3B5578});
    FillRounded(cr, cap.Inset(0, 0, 1, 1), 3.5, pressed ? Colour{0x5A7AA4} : Colour{0x97B1D2});
    FillRoundedGradient(cr, cap.Inset(1, 1, 1, 1), 2.5, pressed ? Colour{0x4F6E96} : Colour{0x6F8FB8},
                        pressed ? Colour{0x405E86} : Colour{0x53729C});

    // A page with a folded corner, and a green plus: "put it on the page".
    const double ox = cap.x0 - 1;
    const double oy = cap.y0 - 1;
    cairo_move_to(cr, ox + 9.5, oy + 5.5);
    cairo_line_to(cr, ox + 17.5, oy + 5.5);
    cairo_line_to(cr, ox + 21.5, oy + 9.5);
    cairo_line_to(cr, ox + 21.5, oy + 22.5);
    cairo_line_to(cr, ox + 9.5, oy + 22.5);
    cairo_close_path(cr);
    SetColour(cr, Colour{0xFFFFFF});
    cairo_fill_preserve(cr);
    SetColour(cr, Colour{0x1E2A3A});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, ox + 17.5, oy + 5.5);
    cairo_line_to(cr, ox + 17.5, oy + 9.5);
    cairo_line_to(cr, ox + 21.5, oy + 9.5);
    cairo_stroke(cr);
    const int px = cap.x0 - 1, py = cap.y0 - 1;
    FillBox(cr, {px + 12, py + 14, px + 19, py + 17}, Colour{0x1E9E3A});
    FillBox(cr, {px + 14, py + 12, px + 17, py + 19}, Colour{0x1E9E3A});
    return s;
}

}  // namespace zorva::art
