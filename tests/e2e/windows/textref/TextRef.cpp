// The yardstick for the display lines' lettering: draws a text in Arial of a given size and
// weight, black on white, right-aligned on one line, as this system draws it, into a picture.
//
//   textref WIDTH HEIGHT POINTS WEIGHT TEXT > OUT.ppm
//
// POINTS are converted with the screen's dots per inch; WEIGHT is 400 (regular) or 700 (bold).
// Writes a binary PPM of WIDTH x HEIGHT to standard output. Exit 2 on bad arguments, 1 when
// drawing fails.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {

// The screen's device context for one drawing step.
class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    ~ScreenDc() { ReleaseDC(nullptr, dc_); }
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

HFONT CreateArial(double points, int weight) {
    const ScreenDc screen;
    const int dotsPerInch = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    const int height = -static_cast<int>(std::lround(points * dotsPerInch / 72.0));
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

bool WritePpm(const unsigned char* bgra, int width, int height) {
    _setmode(_fileno(stdout), _O_BINARY);
    std::printf("P6\n%d %d\n255\n", width, height);
    for (int i = 0; i < width * height; ++i) {
        const unsigned char rgb[3] = {bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]};
        std::fwrite(rgb, 1, 3, stdout);
    }
    return std::fflush(stdout) == 0;
}

int Draw(int width, int height, double points, int weight, const wchar_t* text) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    const ScreenDc screen;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen.Get());
    HFONT font = CreateArial(points, weight);
    int result = 1;
    if (picture != nullptr && dc != nullptr && font != nullptr) {
        HGDIOBJ oldPicture = SelectObject(dc, picture);
        HGDIOBJ oldFont = SelectObject(dc, font);
        RECT area{0, 0, width, height};
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, text, -1, &area, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        GdiFlush();
        if (WritePpm(static_cast<const unsigned char*>(bits), width, height)) result = 0;
        SelectObject(dc, oldFont);
        SelectObject(dc, oldPicture);
    }
    if (font != nullptr) DeleteObject(font);
    if (dc != nullptr) DeleteDC(dc);
    if (picture != nullptr) DeleteObject(picture);
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 6) {
        std::fputs("usage: textref WIDTH HEIGHT POINTS WEIGHT TEXT > OUT.ppm\n", stderr);
        return 2;
    }
    const int width = _wtoi(argv[1]);
    const int height = _wtoi(argv[2]);
    const double points = std::wcstod(argv[3], nullptr);
    const int weight = _wtoi(argv[4]);
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || points <= 0 || weight <= 0) {
        std::fputs("textref: bad size, points or weight\n", stderr);
        return 2;
    }
    return Draw(width, height, points, weight, argv[5]);
}
