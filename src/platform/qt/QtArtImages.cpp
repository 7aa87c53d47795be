// Bitmap and icon files read by hand: the few layouts the art uses, checked against the bytes
// there are.
#include "QtArtImages.h"

#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <optional>

namespace zorva::qt {
namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kIconDirectorySize = 6;
constexpr qsizetype kIconEntrySize = 16;
constexpr uint32_t kUncompressed = 0;  // BI_RGB
// Larger pictures are no art of this program: they are refused rather than allocated.
constexpr int32_t kMaxSide = 4096;

uint32_t U16(QByteArrayView bytes, qsizetype at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

uint32_t U32(QByteArrayView bytes, qsizetype at) {
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

bool Fits(QByteArrayView bytes, qsizetype at, qsizetype size) {
    return at >= 0 && size >= 0 && at <= bytes.size() && size <= bytes.size() - at;
}

// What a BITMAPINFOHEADER says about the pixels that follow it.
struct BitmapLayout {
    int32_t width = 0;
    int32_t height = 0;  // negative: top-down
    uint32_t bitCount = 0;
    uint32_t compression = 0;
};

std::optional<BitmapLayout> ReadInfoHeader(QByteArrayView bytes, qsizetype at) {
    if (!Fits(bytes, at, kInfoHeaderSize) || U32(bytes, at) < kInfoHeaderSize) return std::nullopt;
    BitmapLayout layout;
    layout.width = static_cast<int32_t>(U32(bytes, at + 4));
    layout.height = static_cast<int32_t>(U32(bytes, at + 8));
    layout.bitCount = U16(bytes, at + 14);
    layout.compression = U32(bytes, at + 16);
    return layout;
}

qsizetype RowBytes(int32_t width, uint32_t bitCount) {
    return (static_cast<qsizetype>(width) * bitCount + 31) / 32 * 4;
}

// The pixels of an uncompressed 24- or 32-bit bitmap, rows bottom-up (or top-down), each made
// by `pixel` from its bytes (blue, green, red and, in 32 bits, a fourth).
template <typename PixelFunction>
bool ReadPixels(QByteArrayView bytes, qsizetype at, int32_t width, int32_t height, bool topDown,
                uint32_t bitCount, QImage& image, PixelFunction pixel) {
    const qsizetype rowBytes = RowBytes(width, bitCount);
    if (image.isNull() || !Fits(bytes, at, rowBytes * height)) return false;
    const int step = static_cast<int>(bitCount / 8);
    for (int32_t row = 0; row < height; ++row) {
        const char* source = bytes.data() + at + rowBytes * row;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(topDown ? row : height - 1 - row));
        for (int32_t x = 0; x < width; ++x)
            target[x] = pixel(reinterpret_cast<const uint8_t*>(source) + x * step);
    }
    return true;
}

QByteArray ResourceBytes(const QString& path) {
    const QResource resource(path);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

bool SideOk(int64_t side) {
    return side > 0 && side <= kMaxSide;
}

// One image of an icon file: its BITMAPINFOHEADER, colours and mask.
QImage ReadIconImage(QByteArrayView bytes) {
    const auto layout = ReadInfoHeader(bytes, 0);
    // The header's height counts the colour rows and the mask rows.
    if (!layout || layout->bitCount != 32 || layout->compression != kUncompressed || layout->height % 2 != 0)
        return {};
    const int32_t width = layout->width;
    const int32_t height = layout->height / 2;
    if (!SideOk(width) || !SideOk(height)) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    // The AND mask after the colours is not read: the alpha channel alone gives the transparency.
    const auto pixels = static_cast<qsizetype>(U32(bytes, 0));
    const bool read = ReadPixels(bytes, pixels, width, height, false, 32, image,
                                 [](const uint8_t* p) { return qRgba(p[2], p[1], p[0], p[3]); });
    if (!read) return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage ReadBitmapFile(QByteArrayView file) {
    if (!Fits(file, 0, kFileHeaderSize) || file[0] != 'B' || file[1] != 'M') return {};
    const auto layout = ReadInfoHeader(file, kFileHeaderSize);
    if (!layout || (layout->bitCount != 24 && layout->bitCount != 32) || layout->compression != kUncompressed)
        return {};
    const bool topDown = layout->height < 0;
    const int64_t rows = topDown ? -static_cast<int64_t>(layout->height) : layout->height;
    if (!SideOk(layout->width) || !SideOk(rows)) return {};
    const int32_t width = layout->width;
    const auto height = static_cast<int32_t>(rows);
    QImage image(width, height, QImage::Format_RGB32);
    const qsizetype pixels = static_cast<qsizetype>(U32(file, 10));
    const bool read = ReadPixels(file, pixels, width, height, topDown, layout->bitCount, image,
                                 [](const uint8_t* p) { return qRgb(p[2], p[1], p[0]); });
    return read ? image : QImage();
}

QList<QImage> ReadIconFile(QByteArrayView file) {
    QList<QImage> images;
    if (!Fits(file, 0, kIconDirectorySize) || U16(file, 0) != 0 || U16(file, 2) != 1) return images;
    const uint32_t count = U16(file, 4);
    for (uint32_t i = 0; i < count; ++i) {
        const qsizetype entry = kIconDirectorySize + kIconEntrySize * static_cast<qsizetype>(i);
        if (!Fits(file, entry, kIconEntrySize)) break;
        const qsizetype size = static_cast<qsizetype>(U32(file, entry + 8));
        const qsizetype offset = static_cast<qsizetype>(U32(file, entry + 12));
        if (!Fits(file, offset, size)) continue;
        QImage image = ReadIconImage(file.sliced(offset, size));
        if (!image.isNull()) images.append(std::move(image));
    }
    return images;
}

QImage ArtImage(const QString& path) {
    return ReadBitmapFile(ResourceBytes(path));
}

QIcon ArtIcon(const QString& path) {
    QIcon icon;
    for (const QImage& image : ReadIconFile(ResourceBytes(path))) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace zorva::qt
