// zorva_artgen: draws every image of the calculator into a folder.
// Usage: zorva_artgen --out DIR [--font FILE] [--previews]   or   zorva_artgen --made-with [--font FILE]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FaceArt.h"
#include "ImageFiles.h"
#include "ThemeIcons.h"
#include "engine/Keypad.h"
#include "window/FaceScale.h"

namespace {

using namespace zorva;
using namespace zorva::art;

constexpr const char* kUsage =
    "usage: zorva_artgen --out DIR [--font FILE] [--previews]\n"
    "       zorva_artgen --made-with [--font FILE]\n";
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The four faces: keypad type, separator and file name.
struct FaceFile {
    KeypadType calcType;
    char16_t separator;
    const char* name;
};

constexpr FaceFile kFaceFiles[] = {
    {KeypadType::Full, u'.', "face-full-dot"},
    {KeypadType::Compact, u'.', "face-compact-dot"},
    {KeypadType::Full, u',', "face-full-comma"},
    {KeypadType::Compact, u',', "face-compact-comma"},
};

struct IconFile {
    KeypadType calcType;
    const char* name;
};

constexpr IconFile kIconFiles[] = {
    {KeypadType::Compact, "icon-compact"},
    {KeypadType::Full, "icon-full"},
};

// The large icon first: asked for no particular size, LoadImage takes the first image.
constexpr int kIconSizes[] = {32, 48, 16};
constexpr int kPreviewFactor = 3;

// Keys shown held down in the previews of the pressed look: apart from each other, so that
// each press shows alone (indices into the key tables: backspace, MC, 5, =; and 5, C, 0, =).
const std::vector<int> kPressedFull{4, 20, 6, 17};
const std::vector<int> kPressedCompact{6, 4, 15, 17};

// The file name of an image at a scale other than 100: "face-full-dot@150.bmp".
std::string ScaledName(const std::string& stem, int32_t percent) {
    std::string name;
    for (char16_t c : ScaledImageName(std::u16string(stem.begin(), stem.end()), percent)) {
        name.push_back(static_cast<char>(c));
    }
    return name + ".bmp";
}

// Every picture of the window at the scales above 1x, as BMP only: what the Windows resource
// library embeds and what the Linux program loads (no PNG copies, to keep the folder lean).
void WriteScaledPictures(const LegendFont& font, const std::filesystem::path& out) {
    for (int32_t percent : kArtScales) {
        if (percent == 100) continue;
        for (const FaceFile& f : kFaceFiles) {
            WriteBmp(FaceImage(font, f.calcType, f.separator, percent), (out / ScaledName(f.name, percent)).string());
        }
        WriteBmp(PopupPicture(font, KeypadType::Full, percent), (out / ScaledName("popup-full", percent)).string());
        WriteBmp(PopupPicture(font, KeypadType::Compact, percent), (out / ScaledName("popup-compact", percent)).string());
        for (int i = 0; i < 2; ++i) {
            WriteBmp(AddToPageImage(font, i, percent),
                     (out / ScaledName("addtopage-" + std::to_string(i), percent)).string());
        }
    }
}

// Writes a picture as BMP and PNG, and its enlarged PNG preview when asked.
void WritePicture(const Surface& s, const std::filesystem::path& out, const std::string& name, bool previews) {
    WriteBmp(s, (out / (name + ".bmp")).string());
    WritePng(s, (out / (name + ".png")).string());
    if (previews) WritePng(Enlarged(s, kPreviewFactor), (out / "preview" / (name + "-3x.png")).string());
}

// The application icon in the icon theme's layout, hicolor/NxN/apps/zorvacalc.png, as installed.
void WriteThemeIcons(const LegendFont& font, const std::filesystem::path& out) {
    for (int size : kThemeIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = out / "hicolor" / folder / "apps";
        std::filesystem::create_directories(apps);
        WritePng(ThemeIcon(font, size), (apps / "zorvacalc.png").string());
    }
}

int Run(const std::filesystem::path& out, const std::string& fontPath, bool previews) {
    const LegendFont font(fontPath);
    std::filesystem::create_directories(out);
    {
        std::ofstream file(out / "made-with.txt", std::ios::binary | std::ios::trunc);
        file << MadeWith(fontPath);
        if (!file) throw ArtError("cannot write made-with.txt");
    }
    if (previews) std::filesystem::create_directories(out / "preview");
    for (const FaceFile& f : kFaceFiles) {
        const Surface face = FaceImage(font, f.calcType, f.separator);
        WritePicture(face, out, f.name, previews);
        if (previews) {
            const std::vector<int>& keys = f.calcType == KeypadType::Full ? kPressedFull : kPressedCompact;
            WritePng(Enlarged(WithKeysPressed(face, f.calcType, keys), kPreviewFactor),
                     (out / "preview" / (std::string(f.name) + "-pressed-3x.png")).string());
        }
    }
    WriteScaledPictures(font, out);
    WritePicture(PopupPicture(font, KeypadType::Full), out, "popup-full", previews);
    WritePicture(PopupPicture(font, KeypadType::Compact), out, "popup-compact", previews);
    for (int i = 0; i < 2; ++i) WritePicture(AddToPageImage(font, i), out, "addtopage-" + std::to_string(i), previews);
    for (const IconFile& f : kIconFiles) {
        std::vector<Surface> images;
        std::vector<const cairo_surface_t*> views;
        for (int size : kIconSizes) {
            images.push_back(IconImage(f.calcType, size));
            views.push_back(images.back().get());
            if (previews) {
                WritePng(Enlarged(images.back(), kPreviewFactor * 2),
                         (out / "preview" / (std::string(f.name) + "-" + std::to_string(size) + "-6x.png")).string());
            }
        }
        WriteIco(views, (out / (std::string(f.name) + ".ico")).string());
    }
    WriteThemeIcons(font, out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::string fontPath = kDefaultFont;
    bool previews = false;
    bool madeWith = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
            fontPath = argv[++i];
        } else if (std::strcmp(argv[i], "--previews") == 0) {
            previews = true;
        } else if (std::strcmp(argv[i], "--made-with") == 0) {
            madeWith = true;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (madeWith) {
        std::fputs(MadeWith(fontPath).c_str(), stdout);
        return 0;
    }
    if (out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        return Run(out, fontPath, previews);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorva_artgen: %s\n", e.what());
        return 1;
    }
}
