// The art read by hand gives the pixels Qt's own image readers give, for every built-in file and
// for the layouts a bitmap or icon may have; damaged or foreign files read as nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QtEndian>

#include "QtArtImages.h"

// Q_INIT_RESOURCE has to be used outside any namespace, so this file-scope helper registers the
// art resources that the ":/art/..." paths open.
static void InitArt() {
    Q_INIT_RESOURCE(art);
}

namespace zorva::qt {
namespace {

// What Qt's readers make of a file, in the format the hand reader gives.
QList<QImage> QtImages(const QByteArray& file, const char* format, QImage::Format as) {
    // The buffer is read in place, so each image Qt's reader yields is collected until
    // jumpToNextImage reports no further one; a single-image bitmap gives a list of one.
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QList<QImage> images;
    QImage image;
    while (reader.read(&image)) {
        // Converting to the hand reader's format makes the equality checks compare pixels rather
        // than formats.
        images.append(image.convertToFormat(as));
        if (!reader.jumpToNextImage()) break;
    }
    return images;
}

QByteArray Resource(const char* path) {
    // Registers the resources first, so whichever test runs first can open them; a failed open is
    // reported with the path and then reads as empty bytes.
    InitArt();
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// Writes little-endian in place; the bytes at the offset must already exist.
void Put16(QByteArray& bytes, qsizetype at, uint16_t value) {
    qToLittleEndian(value, bytes.data() + at);
}

void Put32(QByteArray& bytes, qsizetype at, uint32_t value) {
    qToLittleEndian(value, bytes.data() + at);
}

// A BITMAPINFOHEADER and its pixels, every byte a small function of its place.
QByteArray Dib(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression, qsizetype pixelBytes) {
    // Header fields: size 40, width, height, one plane, bit count, compression, with every other
    // header field left zero; pixel byte i is i*37 % 251, so byte 40 holds 225.
    QByteArray dib(40 + pixelBytes, '\0');
    Put32(dib, 0, 40);
    Put32(dib, 4, static_cast<uint32_t>(width));
    Put32(dib, 8, static_cast<uint32_t>(height));
    Put16(dib, 12, 1);
    Put16(dib, 14, bitCount);
    Put32(dib, 16, compression);
    for (qsizetype i = 40; i < dib.size(); ++i) dib[i] = static_cast<char>(i * 37 % 251);
    return dib;
}

qsizetype RowBytes(int32_t width, int bitCount) {
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits need 15 bytes, rounded up to 16.
    return (static_cast<qsizetype>(width) * bitCount + 31) / 32 * 4;
}

QByteArray BitmapFile(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression = 0) {
    // A negative height marks top-down rows, so the pixel count uses its magnitude.
    const int32_t rows = height < 0 ? -height : height;
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    file += Dib(width, height, bitCount, compression, RowBytes(width, bitCount) * rows);
    // The total file size goes at offset 2 and the pixel offset at 10; 54 is the 14-byte file
    // header plus the 40-byte DIB header, as no palette follows.
    Put32(file, 2, static_cast<uint32_t>(file.size()));
    Put32(file, 10, 54);
    return file;
}

// An icon file of one 32-bit image and its AND mask (a pattern of both bit values); with
// `alpha` false every alpha byte is zero.
QByteArray IconFile(int32_t side, bool alpha) {
    const qsizetype colour = RowBytes(side, 32) * side;
    const qsizetype mask = RowBytes(side, 1) * side;
    // The header height is twice the side because an icon's DIB counts the colour rows and the
    // AND-mask rows together.
    QByteArray image = Dib(side, side * 2, 32, 0, colour + mask);
    for (qsizetype i = 0; i < colour / 4; ++i) {
        // Byte 3 of each four-byte pixel is its alpha, cleared here for the case with no alpha.
        if (!alpha) image[40 + i * 4 + 3] = 0;
    }
    // A 6-byte directory (type 1, one image) and one 16-byte entry: width and height bytes, one
    // plane, 32 bits, the image's size, and its offset 22, just past the entry.
    QByteArray file(6 + 16, '\0');
    Put16(file, 2, 1);
    Put16(file, 4, 1);
    file[6] = static_cast<char>(side);
    file[7] = static_cast<char>(side);
    Put16(file, 10, 1);
    Put16(file, 12, 32);
    Put32(file, 14, static_cast<uint32_t>(image.size()));
    Put32(file, 18, 22);
    return file + image;
}

class ArtBitmap : public testing::TestWithParam<const char*> {};

TEST_P(ArtBitmap, ReadsAsQtReadsIt) {
    const QByteArray file = Resource(GetParam());
    const QImage image = ArtImage(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    const auto qt = QtImages(file, "bmp", QImage::Format_RGB32);
    ASSERT_EQ(qt.size(), 1);
    EXPECT_EQ(image, qt[0]);
}

INSTANTIATE_TEST_SUITE_P(Faces, ArtBitmap,
                         testing::Values(":/art/face-full-dot.bmp", ":/art/face-compact-dot.bmp",
                                         ":/art/face-full-comma.bmp", ":/art/face-compact-comma.bmp",
                                         ":/art/popup-full.bmp", ":/art/popup-compact.bmp"));

class ArtIconFile : public testing::TestWithParam<const char*> {};

// Qt's reader gives three images; the hand reader must return the same pixels in the same order.
TEST_P(ArtIconFile, HasQtsImagesInTheFilesOrder) {
    const QByteArray file = Resource(GetParam());
    const auto qt = QtImages(file, "ico", QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(qt.size(), 3);
    EXPECT_EQ(ReadIconFile(file), qt);
    // The window's icon offers the same sizes in the same order as Qt's icon of the file.
    EXPECT_EQ(ArtIcon(QString::fromLatin1(GetParam())).availableSizes(),
              QIcon(QString::fromLatin1(GetParam())).availableSizes());
}

INSTANTIATE_TEST_SUITE_P(Icons, ArtIconFile,
                         testing::Values(":/art/icon-full.ico", ":/art/icon-compact.ico"));

struct LayoutCase {
    const char* what;
    QByteArray file;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.what;
}

class BitmapLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(BitmapLayout, ReadsAsQtReadsIt) {
    const auto qt = QtImages(GetParam().file, "bmp", QImage::Format_RGB32);
    ASSERT_EQ(qt.size(), 1);
    EXPECT_EQ(ReadBitmapFile(GetParam().file), qt[0]);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, BitmapLayout,
                         testing::Values(LayoutCase{"24 bits, rows padded", BitmapFile(5, 3, 24)},
                                         LayoutCase{"24 bits, top-down", BitmapFile(5, -3, 24)},
                                         LayoutCase{"32 bits", BitmapFile(4, 2, 32)},
                                         LayoutCase{"one pixel", BitmapFile(1, 1, 24)}));

class DamagedBitmap : public testing::TestWithParam<LayoutCase> {};

TEST_P(DamagedBitmap, ReadsAsNothing) {
    EXPECT_TRUE(ReadBitmapFile(GetParam().file).isNull());
}

// Takes the array by value, so chopping trailing bytes leaves the caller's file whole.
QByteArray Cut(QByteArray file, qsizetype bytes) {
    file.chop(bytes);
    return file;
}

// Overwrites the file header's pixel-offset field.
QByteArray WithPixelsAt(QByteArray file, uint32_t offset) {
    Put32(file, 10, offset);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Bitmaps, DamagedBitmap,
    testing::Values(LayoutCase{"empty", QByteArray()}, LayoutCase{"only the magic", QByteArray("BM")},
                    LayoutCase{"no bitmap file", QByteArray("PK\3\4 and more bytes of a zip archive here")},
                    LayoutCase{"header cut short", BitmapFile(5, 3, 24).left(30)},
                    LayoutCase{"last pixel byte missing", Cut(BitmapFile(5, 3, 24), 1)},
                    LayoutCase{"pixels said to lie beyond the end",
                               WithPixelsAt(BitmapFile(5, 3, 24), 1u << 31)},
                    LayoutCase{"palette of 8 bits", BitmapFile(4, 4, 8)},
                    LayoutCase{"run-length compressed", BitmapFile(4, 4, 24, 1)},
                    LayoutCase{"no width", BitmapFile(0, 4, 24)},
                    LayoutCase{"no height", BitmapFile(4, 0, 24)},
                    LayoutCase{"larger than any art", BitmapFile(5000, 1, 24)}));

TEST(IconLayout, TheAlphaChannelGivesTheTransparencyAsQtReadsIt) {
    for (const bool alpha : {true, false}) {
        // Both an icon with real alpha and one whose alpha is all zero must read exactly as Qt's
        // reader reads them.
        const QByteArray file = IconFile(8, alpha);
        const auto qt = QtImages(file, "ico", QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(qt.size(), 1) << alpha;
        EXPECT_EQ(ReadIconFile(file), qt) << alpha;
    }
}

TEST(IconLayout, DamagedFilesAndForeignImagesGiveNoImages) {
    const QByteArray icon = IconFile(8, true);
    QByteArray pointsOutside = icon;
    // Offset 18 holds the entry's image offset, here set far beyond the end of the file.
    Put32(pointsOutside, 18, 1u << 30);
    QByteArray png = icon;
    // The image begins at byte 22, so this puts a PNG signature where the DIB header would start.
    png.replace(22, 8, QByteArray("\x89PNG\r\n\x1a\n", 8));
    QByteArray notAnIcon = icon;
    Put16(notAnIcon, 2, 2);  // a cursor file
    for (const QByteArray& file :
         {QByteArray(), icon.left(5), icon.left(21), Cut(icon, 1), pointsOutside, png, notAnIcon}) {
        EXPECT_TRUE(ReadIconFile(file).isEmpty());
    }
    EXPECT_TRUE(ArtIcon(QStringLiteral(":/art/no-such-icon.ico")).isNull());
    EXPECT_TRUE(ArtImage(QStringLiteral(":/art/no-such-face.bmp")).isNull());
}

}  // namespace
}  // namespace zorva::qt
