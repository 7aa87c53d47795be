// Draws a keypad's face from the key table and face geometry, at 1:1 for the face bitmaps and
// small for the pop-up's pictures: body, recessed display panels, raised keys and legends.
#include "FaceArt.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/Keypad.h"
#include "window/CalculatorWindow.h"
#include "window/FaceGeometry.h"
#include "window/FaceScale.h"

namespace zorva::art {
namespace {

// How a key is coloured: digits, operators, equals, memory, clearing keys, the close key.
enum class Tone : uint8_t { Digit, Operator, Equals, Memory, Clear, Close, Count };

// What a key's legend is: a text, its digit, the face's separator, or a drawn symbol.
enum class Mark : uint8_t {
    Text,
    Digit,
    Separator,
    Plus,
    Minus,
    PlusMinus,
    Times,
    Divide,
    Equals,
    Root,
    Backspace,
    Cross
};

// The legend of each kind of key: tone, mark, text and the text's size relative to a digit.
struct Legend {
    KeyAction action;
    Tone tone;
    Mark mark;
    const char* text = "";
    double size = 1.0;
};

constexpr Legend kLegends[] = {
    {KeyAction::Digit, Tone::Digit, Mark::Digit},
    {KeyAction::Clear, Tone::Clear, Mark::Text, "C"},
    {KeyAction::Close, Tone::Close, Mark::Cross},
    {KeyAction::Backspace, Tone::Clear, Mark::Backspace},
    {KeyAction::MemoryStore, Tone::Memory, Mark::Text, "MS", 0.8},
    {KeyAction::MemoryRecall, Tone::Memory, Mark::Text, "MR", 0.8},
    {KeyAction::MemoryClear, Tone::Memory, Mark::Text, "MC", 0.8},
    {KeyAction::MemoryAdd, Tone::Memory, Mark::Text, "M+", 0.8},
    {KeyAction::Negate, Tone::Digit, Mark::PlusMinus},
    {KeyAction::ClearAll, Tone::Clear, Mark::Text, "C"},
    {KeyAction::ClearEntry, Tone::Clear, Mark::Text, "CE", 0.86},
    {KeyAction::Percent, Tone::Operator, Mark::Text, "%", 0.92},
    {KeyAction::Add, Tone::Operator, Mark::Plus},
    {KeyAction::Multiply, Tone::Operator, Mark::Times},
    {KeyAction::Subtract, Tone::Operator, Mark::Minus},
    {KeyAction::Divide, Tone::Operator, Mark::Divide},
    {KeyAction::Equals, Tone::Equals, Mark::Equals},
    {KeyAction::SquareRoot, Tone::Operator, Mark::Root},
    {KeyAction::DecimalPoint, Tone::Digit, Mark::Separator},
    {KeyAction::Reciprocal, Tone::Operator, Mark::Text, "1/x", 0.76},
};

const Legend& LegendFor(KeyAction action) {
    for (const Legend& l : kLegends) {
        if (l.action == action) return l;
    }
    throw ArtError("no legend for a key action");
}

// A key cap's colours: face gradient, bevel edges and legend.
struct CapColours {
    Colour top, bottom, light, dark, legend;
};

// The colours of one keypad.
struct FacePalette {
    Colour outside;  // beyond the rounded window shape
    Colour rim;      // the body's outermost pixels
    Colour bodyTop, bodyBottom, bodyLight, bodyShade;
    Colour recessDark, recessLight;  // the bevel around a sunk display panel
    Colour lcdTop, lcdBottom, lcdShade;
    Colour well;  // the dark surround and shadow of a key
    Colour brand;
    CapColours tones[static_cast<int>(Tone::Count)];
};

// Full keypad in greys; compact keypad in yellow. Rows by Tone.
constexpr FacePalette kFullPalette{
    {0x3A3C40},
    {0x3A3C40},
    {0xCBCED2},
    {0xA7ABB0},
    {0xE6E8EB},
    {0x7E8287},
    {0x6E7277},
    {0xEEF0F2},
    {0xCFD8BE},
    {0xBCC7A8},
    {0xA3AE8F},
    {0x26282C},
    {0x55595F},
    {
        {{0xF7F7F5}, {0xDCDCD7}, {0xFFFFFF}, {0xA4A49E}, {0x141414}},  // digit
        {{0x6A7078}, {0x4E545C}, {0x8D939B}, {0x363A40}, {0xFFFFFF}},  // operator
        {{0x5A6068}, {0x3E444C}, {0x7E848C}, {0x2A2E33}, {0xFFFFFF}},  // equals
        {{0x6F8FB8}, {0x53729C}, {0x97B1D2}, {0x3B5578}, {0xFFFFFF}},  // memory
        {{0xD9503F}, {0xB53628}, {0xEE8476}, {0x86231A}, {0xFFFFFF}},  // clear
        {{0xD9503F}, {0xB53628}, {0xEE8476}, {0x86231A}, {0xFFFFFF}},  // close
    },
};

constexpr FacePalette kCompactPalette{
    {0x3A3C40},
    {0x3A3C40},
    {0xFFDE3C},
    {0xF2BC10},
    {0xFFF1A6},
    {0xB88C00},
    {0x9E7A00},
    {0xFFF6C2},
    {0xD3DCC1},
    {0xC0CBAB},
    {0xA6B190},
    {0x3B3220},
    {0x7A5E00},
    {
        {{0xFFFFFB}, {0xEDE9DA}, {0xFFFFFF}, {0xB0AA94}, {0x141414}},  // digit
        {{0x4C4C4C}, {0x2F2F2F}, {0x747474}, {0x1C1C1C}, {0xFFFFFF}},  // operator
        {{0x3A7FD0}, {0x215FAE}, {0x74A6E2}, {0x17457F}, {0xFFFFFF}},  // equals
        {{0x6F8FB8}, {0x53729C}, {0x97B1D2}, {0x3B5578}, {0xFFFFFF}},  // memory
        {{0xE4503E}, {0xC13426}, {0xF38A7C}, {0x8C2319}, {0xFFFFFF}},  // clear
        {{0xE4503E}, {0xC13426}, {0xF38A7C}, {0x8C2319}, {0xFFFFFF}},  // close
    },
};

const FacePalette& PaletteFor(KeypadType calcType) {
    return calcType == KeypadType::Full ? kFullPalette : kCompactPalette;
}

// Face pixels to picture pixels: identity for the 1x face bitmaps, the core's scale function
// for the faces at a scale, a reduction for the pop-up.
struct Mapping {
    double sx = 1;
    double sy = 1;

    bool uniformKeys = false;  // keys with gaps keep equal sizes and a gap when reduced
    double unit = 1;           // device pixels per 1x pixel of the drawing's details
    int32_t percent = 0;       // the face at this scale: edges from the core's scale function

    int X(int v) const { return percent ? ScaleLength(v, percent) : static_cast<int>(std::lround(v * sx)); }
    int Y(int v) const { return percent ? ScaleLength(v, percent) : static_cast<int>(std::lround(v * sy)); }
    bool Small() const { return sx / unit < 0.75; }
    // A detail of the drawing (a bevel, a rim, an inset) n pixels wide at 1x, at least one pixel.
    int D(int n) const { return std::max(1, static_cast<int>(std::lround(n * unit))); }
    double R(double v) const { return v * unit; }
    // A key's rectangle. Keys that touch (the full keypad) keep touching; keys with gaps keep
    // equal sizes, a pixel less, and the gaps take the rounding.
    PixelBox Key(const Rect& r) const {
        if (percent) {
            const Rect k = ScaleBox(r, percent);
            return {k.left, k.top, k.right, k.bottom};
        }
        if (!uniformKeys) return {X(r.left), Y(r.top), X(r.right), Y(r.bottom)};
        const int w = static_cast<int>(std::lround(r.Width() * sx)) - 1;
        const int h = static_cast<int>(std::lround(r.Height() * sy)) - 1;
        return {X(r.left), Y(r.top), X(r.left) + w, Y(r.top) + h};
    }
    PixelBox Control(const Rect& b) const { return {X(b.left), Y(b.top), X(b.right), Y(b.bottom)}; }
};

// Sizes that follow from the keypad's standard key: legend sizes, strokes, bevels.
struct KeyMetrics {
    int outline = 1;  // dark surround at the key's top and left
    int shadow = 2;   // dark shadow at its bottom and right
    double capRadius = 2;
    double digitPx = 15;  // font size of a digit
    double digitHeight = 11;
    int stroke = 2;  // width of the drawn symbols
};

PixelBox CapOf(const PixelBox& tile, const KeyMetrics& k) {
    return tile.Inset(k.outline, k.outline, k.shadow, k.shadow);
}

KeyMetrics MetricsFor(KeypadType calcType, const Mapping& m) {
    KeyMetrics k;
    k.outline = m.D(1);
    k.shadow = m.Small() ? m.D(1) : m.D(2);
    const PixelBox tile = m.Key(KeyRectsFor(calcType)[1]);  // a digit key
    const PixelBox cap = CapOf(tile, k);
    k.capRadius = m.Small() ? m.R(1.0) : std::max(m.R(2.0), cap.Height() / 9.0);
    k.digitPx = std::round(cap.Height() * (m.Small() ? 0.78 : 0.70));
    k.digitHeight = k.digitPx * 0.729;  // the digits' height in DejaVu Sans Bold
    k.stroke = std::max(1, static_cast<int>(std::lround(k.digitHeight * 0.19)));
    return k;
}

// Draws a text legend centred on (cx, cy), shrunk until it fits maxWidth. With a reference
// text, the vertical position follows the reference's ink, so that all digits share a baseline.
void DrawText(cairo_t* cr, const LegendFont& font, double px, const std::string& text, double cx, double cy,
              double maxWidth, const char* reference) {
    Ink ink;
    for (;; px -= 1) {
        font.Select(cr, px);
        ink = TextInk(cr, text);
        if (ink.width <= maxWidth || px <= 6) break;
    }
    const Ink vertical = reference ? TextInk(cr, reference) : ink;
    const double ox = std::round(cx - (ink.x + ink.width / 2));
    const double oy = std::round(cy - (vertical.y + vertical.height / 2));
    ShowText(cr, text, ox, oy);
}

void FillSpans(cairo_t* cr, Span x, Span y) {
    cairo_rectangle(cr, x.start, y.start, x.end - x.start, y.end - y.start);
    cairo_fill(cr);
}

// Length of a bar: about the digit height, with the stroke's parity so that bars cross evenly.
int BarLength(const KeyMetrics& k, double factor) {
    int n = static_cast<int>(std::lround(k.digitHeight * factor));
    if ((n - k.stroke) % 2 != 0) ++n;
    return n;
}

void DrawSymbol(cairo_t* cr, Mark mark, const KeyMetrics& k, const PixelBox& cap, const Mapping& m, double cx,
                double cy) {
    const int t = k.stroke;
    switch (mark) {
        case Mark::Plus: {
            const int n = BarLength(k, 1.0);
            FillSpans(cr, CentredSpan(cx, n), CentredSpan(cy, t));
            FillSpans(cr, CentredSpan(cx, t), CentredSpan(cy, n));
            break;
        }
        case Mark::Minus: FillSpans(cr, CentredSpan(cx, BarLength(k, 1.0)), CentredSpan(cy, t)); break;
        case Mark::PlusMinus: {
            // "+/−" set as a fraction: a small plus above left, a minus below right, a slash.
            const int n = BarLength(k, 0.55);
            const double px = cx - k.digitHeight * 0.47, py = cy - k.digitHeight * 0.3;
            const double mx = cx + k.digitHeight * 0.47, my = cy + k.digitHeight * 0.36;
            FillSpans(cr, CentredSpan(px, n), CentredSpan(py, t));
            FillSpans(cr, CentredSpan(px, t), CentredSpan(py, n));
            FillSpans(cr, CentredSpan(mx, n), CentredSpan(my, t));
            const double a = k.digitHeight * 0.5;
            cairo_set_line_width(cr, std::max(1.0, t * 0.9));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_move_to(cr, cx + a * 0.32, cy - a * 0.9);
            cairo_line_to(cr, cx - a * 0.32, cy + a * 0.9);
            cairo_stroke(cr);
            break;
        }
        case Mark::Equals: {
            const int gap = t + (k.digitHeight > m.R(8) ? m.D(2) : m.D(1));
            const Span all = CentredSpan(cy, 2 * t + gap);
            const Span x = CentredSpan(cx, BarLength(k, 1.0));
            FillSpans(cr, x, {all.start, all.start + t});
            FillSpans(cr, x, {all.end - t, all.end});
            break;
        }
        case Mark::Divide: {
            const Span bar = CentredSpan(cy, t);
            FillSpans(cr, CentredSpan(cx, BarLength(k, 1.0)), bar);
            const int dot = t + m.D(1);
            const int gap = std::max(1, t);
            const Span dx = CentredSpan(cx, dot);
            for (const Span dy :
                 {Span{bar.start - gap - dot, bar.start - gap}, Span{bar.end + gap, bar.end + gap + dot}}) {
                RoundedBoxPath(cr, dx.start, dy.start, dx.end, dy.end, dot * 0.42);
                cairo_fill(cr);
            }
            break;
        }
        case Mark::Times: {
            const double a = BarLength(k, 0.78) / 2.0;
            cairo_set_line_width(cr, t * 1.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_move_to(cr, cx - a, cy - a);
            cairo_line_to(cr, cx + a, cy + a);
            cairo_move_to(cr, cx + a, cy - a);
            cairo_line_to(cr, cx - a, cy + a);
            cairo_stroke(cr);
            break;
        }
        case Mark::Root: {
            const double h = std::round(k.digitHeight * 1.2);
            const double w = std::round(k.digitHeight * 1.25);
            const double lw = t * 1.1;
            const double x0 = std::round(cx - w / 2);
            const double y0 = std::round(cy - h / 2) + lw / 2;
            cairo_set_line_width(cr, lw);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_move_to(cr, x0, y0 + h * 0.55);
            cairo_line_to(cr, x0 + w * 0.18, y0 + h * 0.47);
            cairo_line_to(cr, x0 + w * 0.42, y0 + h - lw);
            cairo_line_to(cr, x0 + w * 0.68, y0);
            cairo_line_to(cr, x0 + w + m.R(1), y0);
            cairo_stroke(cr);
            break;
        }
        case Mark::Backspace: {
            const double len = std::round(k.digitHeight * 2.0);
            const double head = std::round(k.digitHeight * 0.85);
            const double half = std::round(k.digitHeight * 0.62);
            const Span shaftY = CentredSpan(cy, t);
            const double tip = std::round(cx - len / 2);
            const double axis = (shaftY.start + shaftY.end) / 2.0;
            cairo_move_to(cr, tip, axis);
            cairo_line_to(cr, tip + head, axis - half);
            cairo_line_to(cr, tip + head, axis + half);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_rectangle(cr, tip + head - 1, shaftY.start, len - head + 1, shaftY.end - shaftY.start);
            cairo_fill(cr);
            break;
        }
        case Mark::Cross: {
            // Arms reaching to within a pixel and a half of the cap's face.
            const double a = std::max(m.R(1.5), (cap.Width() - m.D(2)) / 2.0 - m.R(1.5));
            cairo_set_line_width(cr, m.Small() ? m.R(1.0) : std::max(m.R(1.4), t * 0.75));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_move_to(cr, cx - a, cy - a);
            cairo_line_to(cr, cx + a, cy + a);
            cairo_move_to(cr, cx + a, cy - a);
            cairo_line_to(cr, cx - a, cy + a);
            cairo_stroke(cr);
            break;
        }
        default: break;
    }
}

void DrawLegend(cairo_t* cr, const LegendFont& font, const Legend& legend, const KeyRow& row,
                char16_t separator, const KeyMetrics& k, const PixelBox& cap, const Mapping& m) {
    const int d = m.D(1);
    const PixelBox face = cap.Inset(d, d, d, d);
    const double cx = face.CentreX();
    const double cy = face.CentreY();
    const double maxWidth = face.Width() - (m.Small() ? m.D(1) : m.D(3));
    switch (legend.mark) {
        case Mark::Digit: {
            const std::string digit(1, static_cast<char>(row.keyCode));
            DrawText(cr, font, k.digitPx, digit, cx, cy, maxWidth, "0");
            break;
        }
        case Mark::Text:
            DrawText(cr, font, std::round(k.digitPx * legend.size), legend.text, cx, cy, maxWidth,
                     legend.size >= 0.99 ? "0" : nullptr);
            break;
        case Mark::Separator: {
            // On the digits' baseline, with a round dot about twice a digit's stroke, so that it
            // reads at once; the comma is the font's, sized so that its head matches the dot.
            font.Select(cr, k.digitPx);
            const Ink zero = TextInk(cr, "0");
            const double baseline = std::round(cy - (zero.y + zero.height / 2));
            const int dot = static_cast<int>(std::lround(k.digitHeight * 0.4));
            if (separator != u',') {
                const Span x = CentredSpan(cx, dot);
                RoundedBoxPath(cr, x.start, baseline - dot, x.end, baseline, dot * 0.4);
                cairo_fill(cr);
                break;
            }
            double px = k.digitPx * 1.5;
            font.Select(cr, px);
            px = std::round(px * dot / TextInk(cr, ",").width);
            font.Select(cr, px);
            const Ink ink = TextInk(cr, ",");
            ShowText(cr, ",", std::round(cx - (ink.x + ink.width / 2)), baseline);
            break;
        }
        default: DrawSymbol(cr, legend.mark, k, cap, m, cx, cy); break;
    }
}

// A raised key on its tile: dark surround, cap with a light top-left and dark bottom-right edge,
// and a shadow along the bottom and right that the pressed look's shift takes away.
void DrawKey(cairo_t* cr, const LegendFont& font, const FacePalette& pal, const KeyRow& row, const Rect& rect,
             char16_t separator, const KeyMetrics& k, const Mapping& m) {
    const PixelBox tile = m.Key(rect);
    const Legend& legend = LegendFor(row.action);
    const CapColours& c = pal.tones[static_cast<int>(legend.tone)];
    FillBox(cr, tile, pal.well);
    const PixelBox cap = CapOf(tile, k);
    const int d = m.D(1);
    FillRounded(cr, cap, k.capRadius, c.dark);
    FillRounded(cr, cap.Inset(0, 0, d, d), k.capRadius, c.light);
    FillRoundedGradient(cr, cap.Inset(d, d, d, d), std::max(0.0, k.capRadius - m.R(1)), c.top, c.bottom);
    SetColour(cr, c.legend);
    DrawLegend(cr, font, legend, row, separator, k, cap, m);
}

// A sunk bevel ring around a panel, `ring` rings of w pixels out: dark above and left, light
// below and right.
void DrawRecess(cairo_t* cr, const PixelBox& panel, int ring, int w, const FacePalette& pal) {
    const int out = ring * w;
    const PixelBox b = panel.Inset(-out, -out, -out, -out);
    FillBox(cr, {b.x0, b.y0, b.x1, b.y0 + w}, pal.recessDark);
    FillBox(cr, {b.x0, b.y0, b.x0 + w, b.y1}, pal.recessDark);
    FillBox(cr, {b.x0 + w, b.y1 - w, b.x1, b.y1}, pal.recessLight);
    FillBox(cr, {b.x1 - w, b.y0 + w, b.x1, b.y1}, pal.recessLight);
}

// The body: rim, a one-pixel (at 1x) bevel and the gradient, all inside the rounded window shape.
void DrawBody(cairo_t* cr, const FacePalette& pal, const PixelBox& all, double radius, const Mapping& m,
              Colour outside) {
    const int d1 = m.D(1);
    const int d2 = m.D(2);
    // Above 1x a rim in the outside colour is not drawn again: blending a colour into itself
    // leaves a unit of rounding at the corners.
    if (m.unit == 1 || pal.rim.rgb != outside.rgb) FillRounded(cr, all, radius, pal.rim);
    FillRounded(cr, all.Inset(d1, d1, d1, d1), radius - m.R(1), pal.bodyShade);
    FillRounded(cr, all.Inset(d1, d1, d2, d2), radius - m.R(1), pal.bodyLight);
    FillRoundedGradient(cr, all.Inset(d2, d2, d2, d2), radius - m.R(2), pal.bodyTop, pal.bodyBottom);
}

// Where the maker's name goes: in the full keypad the gap in the top key row between the
// backspace and clear-entry keys, in the compact keypad the band under the number line, from
// the left edge of the digit keys.
struct BrandPlace {
    double x;  // left edge, or centre when centred
    double centreY;
    bool centred;
    double pixelSize;
};

BrandPlace BrandPlaceFor(KeypadType calcType) {
    const FaceGeometry& g = FaceGeometryFor(calcType);
    const auto rects = KeyRectsFor(calcType);
    if (calcType == KeypadType::Full) {
        const Rect back = rects[static_cast<size_t>(FindKeyIndex(calcType, KeyAction::Backspace))];
        const Rect entry = rects[static_cast<size_t>(FindKeyIndex(calcType, KeyAction::ClearEntry))];
        return {(back.right + entry.left) / 2.0, (back.top + back.bottom) / 2.0, true, 11};
    }
    const Rect clear = rects[static_cast<size_t>(FindKeyIndex(calcType, KeyAction::Clear))];
    const Rect seven = rects[static_cast<size_t>(FindKeyIndex(calcType, KeyAction::Digit, '7'))];
    return {static_cast<double>(seven.left), (g.input.bottom + clear.top) / 2.0, false, 13};
}

// The maker's name, engraved: dark letters with a light edge below them.
void DrawBrand(cairo_t* cr, const LegendFont& font, const FacePalette& pal, KeypadType calcType,
               const Mapping& m) {
    constexpr const char* kBrand = "ZORVA";
    const BrandPlace place = BrandPlaceFor(calcType);
    font.Select(cr, m.R(place.pixelSize));
    const Ink ink = TextInk(cr, kBrand);
    const double px = m.R(place.x);
    const double x = std::round(place.centred ? px - (ink.x + ink.width / 2) : px - ink.x);
    const double y = std::round(m.R(place.centreY) - (ink.y + ink.height / 2));
    SetColour(cr, pal.bodyLight);
    ShowText(cr, kBrand, x, y + m.D(1));
    SetColour(cr, pal.brand);
    ShowText(cr, kBrand, x, y);
}

// How the face is shown: cut by the window region (the face bitmaps) or whole on the pop-up.
enum class Showing : uint8_t { InWindow, InPopup };

void DrawFace(cairo_t* cr, const LegendFont& font, KeypadType calcType, char16_t separator, const Mapping& m,
              Colour outside, Showing showing) {
    const bool inWindow = showing == Showing::InWindow;
    const FaceGeometry& g = FaceGeometryFor(calcType);
    const FacePalette& pal = PaletteFor(calcType);
    const PixelBox picture{0, 0, m.X(g.window.width), m.Y(g.window.height)};
    FillBox(cr, picture, outside);
    // The window's rounded region (CreateRoundRectRgn from (0, 0) to the window size) leaves
    // out the last column and row: the body ends one pixel short of the picture's size.
    const int cut = inWindow ? 1 : 0;
    const double radius =
        m.percent ? ScaleLength(g.cornerEllipse.width, m.percent) / 2.0 : g.cornerEllipse.width / 2.0 * m.sx;
    DrawBody(cr, pal, picture.Inset(0, 0, cut, cut), radius, m, outside);

    // Display panels: both bevels first, outer ring before inner, so that where the panels
    // lie close together each keeps its own inner edge.
    const PixelBox output = m.Control(g.output);
    const PixelBox input = m.Control(g.input);
    const int rings = m.Small() ? 1 : 2;
    const int d = m.D(1);
    for (int ring = rings; ring >= 1; --ring) {
        DrawRecess(cr, output, ring, d, pal);
        DrawRecess(cr, input, ring, d, pal);
    }
    FillBox(cr, output, Colour{g.outputBackground});
    FillBoxGradient(cr, input, pal.lcdTop, pal.lcdBottom);
    FillBox(cr, {input.x0, input.y0, input.x1, input.y0 + d}, pal.lcdShade);
    FillBox(cr, {input.x0, input.y0, input.x0 + d, input.y1}, pal.lcdShade);
    if (!inWindow) {
        // The pop-up's pictures show a calculator that reads 0.
        font.Select(cr, std::round(input.Height() * 0.95));
        const Ink ink = TextInk(cr, "0");
        SetColour(cr, Colour{0x141414});
        ShowText(cr, "0", std::round(input.x1 - m.D(2) - ink.x - ink.width),
                 std::round(input.CentreY() - (ink.y + ink.height / 2)));
    }

    if (!m.Small()) DrawBrand(cr, font, pal, calcType, m);

    const KeyMetrics k = MetricsFor(calcType, m);
    const auto rows = KeypadRows(calcType);
    const auto rects = KeyRectsFor(calcType);
    for (std::size_t i = 0; i < rows.size() && i < rects.size(); ++i)
        DrawKey(cr, font, pal, rows[i], rects[i], separator, k, m);
}

}  // namespace

Colour OutsideColour(KeypadType calcType) {
    return PaletteFor(calcType).outside;
}

Surface FaceImage(const LegendFont& font, KeypadType calcType, char16_t separator, int32_t percent) {
    const FaceGeometry g = ScaleFace(FaceGeometryFor(calcType), percent);
    Surface s = NewSurface(g.window.width, g.window.height);
    Context cr = NewContext(s);
    const double unit = percent / 100.0;
    DrawFace(cr.get(), font, calcType, separator, Mapping{unit, unit, false, unit, percent},
             OutsideColour(calcType), Showing::InWindow);
    return s;
}

Surface PopupPicture(const LegendFont& font, KeypadType calcType, int32_t percent) {
    const FaceGeometry& g = FaceGeometryFor(calcType);
    const Size size = PopupPictureSize(calcType, percent);
    Surface s = NewSurface(size.width, size.height);
    Context cr = NewContext(s);
    const Mapping m{static_cast<double>(size.width) / g.window.width,
                    static_cast<double>(size.height) / g.window.height, calcType != KeypadType::Full,
                    percent / 100.0};
    DrawFace(cr.get(), font, calcType, u'.', m, kPopupBackground, Showing::InPopup);
    return s;
}

Size PopupPictureSize(KeypadType calcType, int32_t percent) {
    return ScaleSize(calcType == KeypadType::Full ? kPopupPictureFull : kPopupPictureCompact, percent);
}

Surface WithKeysPressed(const Surface& face, KeypadType calcType, std::span<const int> keys, int32_t percent) {
    const int w = cairo_image_surface_get_width(face.get());
    const int h = cairo_image_surface_get_height(face.get());
    Surface s = NewSurface(w, h);
    Context cr = NewContext(s);
    cairo_set_source_surface(cr.get(), face.get(), 0, 0);
    cairo_paint(cr.get());
    const int32_t margin = ScaleFace(FaceGeometryFor(calcType), percent).keyImageMargin;
    for (int index : keys) {
        // The window's own pressed look: the key's image moved by the scaled shift, taking the
        // row above and the column left of it along when the margin says so.
        const Rect r = ScaleBox(KeyRectsFor(calcType)[static_cast<size_t>(index)], percent);
        const KeyImageCopies c = KeyImageCopiesFor(r, margin, PressedShift(percent));
        const Rect& from = c.pressedSource;
        Surface copy = NewSurface(from.Width(), from.Height());
        {
            Context cc = NewContext(copy);
            cairo_set_source_surface(cc.get(), s.get(), -from.left, -from.top);
            cairo_set_operator(cc.get(), CAIRO_OPERATOR_SOURCE);
            cairo_paint(cc.get());
        }
        const Point to = c.pressedDestination;
        cairo_set_source_surface(cr.get(), copy.get(), to.x, to.y);
        cairo_rectangle(cr.get(), to.x, to.y, from.Width(), from.Height());
        cairo_fill(cr.get());
    }
    return s;
}

}  // namespace zorva::art
