// The application icon of the icon theme: the window icon's calculator, with key legends where
// the size leaves room for them.
#include "ThemeIcons.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "FaceArt.h"
#include "engine/Keypad.h"

namespace zorva::art {
namespace {

// Below this size legends would be a blur: the window icon is drawn instead.
constexpr int kLegendSize = 64;

// The colours of the window icon of the full keypad, with the legends' colours.
constexpr Colour kRim{0x2E3034}, kBodyTop{0xCDD0D4}, kBodyBottom{0x9FA3A8};
constexpr Colour kLcd{0xCFD8BE}, kLcdText{0x1A1A1A};
constexpr Colour kDigit{0xF7F7F5}, kDigitShade{0xA4A49E}, kDigitText{0x202428};
constexpr Colour kOperator{0x50565E}, kOperatorShade{0x2E3238}, kClear{0xD9503F}, kClearShade{0x86231A};
constexpr Colour kLightText{0xFFFFFF};

// One row per key row, left to right; the last column holds the operators, clear on top.
constexpr std::string_view kLegends[4][4] = {
    {"7", "8", "9", "C"},
    {"4", "5", "6", "\u00F7"},
    {"1", "2", "3", "\u00D7"},
    {"0", ".", "=", "+"},
};

void DrawCentred(cairo_t* cr, const LegendFont& font, double px, std::string_view text, const PixelBox& box,
                 Colour colour) {
    font.Select(cr, px);
    const Ink ink = TextInk(cr, text);
    // Digits share the vertical centre of "0", so that a row's legends stand on one line.
    const Ink vertical = std::isdigit(static_cast<unsigned char>(text[0])) ? TextInk(cr, "0") : ink;
    SetColour(cr, colour);
    ShowText(cr, text, std::round(box.CentreX() - (ink.x + ink.width / 2)),
             std::round(box.CentreY() - (vertical.y + vertical.height / 2)));
}

}  // namespace

Surface ThemeIcon(const LegendFont& font, int size) {
    if (size < kLegendSize) return IconImage(KeypadType::Full, size);
    Surface s = NewSurface(size, size);
    Context ctx = NewContext(s);
    cairo_t* cr = ctx.get();

    // The window icon's proportions: a portrait body filling the height.
    const int bx = static_cast<int>(std::lround(size * 0.14));
    const PixelBox body{bx, 0, size - bx, size};
    const double radius = size / 9.0;
    const int rim = std::max(1, size / 64);
    FillRounded(cr, body, radius, kRim);
    FillRoundedGradient(cr, body.Inset(rim, rim, rim, rim), radius - rim, kBodyTop, kBodyBottom);

    const int pad = static_cast<int>(std::lround(size / 10.0));
    const PixelBox inner = body.Inset(pad, pad, pad, pad);
    const int lcdHeight = static_cast<int>(std::lround(size * 0.2));
    const PixelBox lcd{inner.x0, inner.y0, inner.x1, inner.y0 + lcdHeight};
    FillBox(cr, lcd.Inset(-rim, -rim, -rim, -rim), kRim);
    FillBox(cr, lcd, kLcd);
    {
        // "15" at the display's right end, as after 12 + 3 =.
        font.Select(cr, lcdHeight * 0.72);
        const Ink ink = TextInk(cr, "15");
        const Ink zero = TextInk(cr, "0");
        SetColour(cr, kLcdText);
        ShowText(cr, "15", std::round(lcd.x1 - lcdHeight * 0.15 - (ink.x + ink.width)),
                 std::round(lcd.CentreY() - (zero.y + zero.height / 2)));
    }

    const int gap = std::max(2, size / 32);
    const int shade = std::max(1, size / 40);
    const PixelBox keys{inner.x0, lcd.y1 + pad, inner.x1, inner.y1};
    const int w = (keys.Width() - 3 * gap) / 4;
    const int h = (keys.Height() - 3 * gap) / 4;
    const int x0 = keys.x0 + (keys.Width() - (4 * w + 3 * gap)) / 2;
    const int y0 = keys.y0 + (keys.Height() - (4 * h + 3 * gap)) / 2;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const PixelBox key{x0 + col * (w + gap), y0 + row * (h + gap), x0 + col * (w + gap) + w,
                               y0 + row * (h + gap) + h};
            const bool op = col == 3;
            const bool clear = op && row == 0;
            FillBox(cr, key, clear ? kClearShade : op ? kOperatorShade : kDigitShade);
            const PixelBox cap = key.Inset(0, 0, shade, shade);
            FillBox(cr, cap, clear ? kClear : op ? kOperator : kDigit);
            DrawCentred(cr, font, cap.Height() * 0.8, kLegends[row][col], cap, op ? kLightText : kDigitText);
        }
    }
    return s;
}

}  // namespace zorva::art
