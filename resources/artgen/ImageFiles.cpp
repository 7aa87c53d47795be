// Image file writers: BMP, ICO and PNG from cairo image surfaces, byte for byte reproducible.
#include "ImageFiles.h"

#include <cstdint>
#include <fstream>

namespace zorva::art {
namespace {

// A growing byte buffer written little-endian, the byte order of BMP and ICO headers; for example
// U32(0x12345678) appends 78 56 34 12.
class Bytes {
public:
    void U8(uint8_t v) { data_.push_back(v); }
    void U16(uint16_t v) {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // A signed value is stored as its two's complement bit pattern, so -1 becomes FF FF FF FF.
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    size_t Size() const { return data_.size(); }
    void Append(const Bytes& other) { data_.insert(data_.end(), other.data_.begin(), other.data_.end()); }

    // Writes the whole buffer at once, replacing any existing file; a failure to open or write
    // throws ArtError.
    void Save(const std::string& path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
        if (!out) throw ArtError("cannot write " + path);
    }

private:
    std::vector<uint8_t> data_;
};

struct Pixel {
    uint8_t r, g, b, a;
};

// Reads one pixel of an ARGB32 surface, without premultiplication.
Pixel PixelAt(const cairo_surface_t* constSurface, int x, int y) {
    auto* surface = const_cast<cairo_surface_t*>(constSurface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint32_t v;
    // The word is built with the first byte lowest, so alpha is the top byte and blue the lowest,
    // the order cairo's native-endian ARGB32 takes on a little-endian machine.
    const unsigned char* p = data + y * stride + x * 4;
    v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
        static_cast<uint32_t>(p[3]) << 24;
    const uint8_t a = v >> 24;
    // Undoes premultiplication with rounding to nearest: a stored 64 at alpha 128 gives (64 * 255
    // + 64) / 128 = 128; zero alpha gives black, as no colour survives there.
    auto channel = [a](uint32_t c) -> uint8_t {
        if (a == 0) return 0;
        return static_cast<uint8_t>((c * 255 + a / 2) / a);
    };
    return {channel((v >> 16) & 0xFF), channel((v >> 8) & 0xFF), channel(v & 0xFF), a};
}

// Writes the 40-byte bitmap info header: size, width, height, one plane, bit count, no
// compression, image size, two resolutions, then zero for both palette counts.
void InfoHeader(Bytes& b, int width, int height, int bitCount, uint32_t imageSize, bool withResolution) {
    b.U32(40);
    b.I32(width);
    b.I32(height);
    b.U16(1);
    b.U16(static_cast<uint16_t>(bitCount));
    b.U32(0);  // BI_RGB
    b.U32(imageSize);
    // 2835 pixels per metre; the icon images write zero here.
    b.I32(withResolution ? 2835 : 0);  // 72 dots per inch
    b.I32(withResolution ? 2835 : 0);
    b.U32(0);
    b.U32(0);
}

}  // namespace

void WriteBmp(const Surface& surface, const std::string& path) {
    // Pending drawing must reach the surface's memory before its pixels are read.
    cairo_surface_flush(surface.get());
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded to 16, so
    // one padding byte.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const uint32_t imageSize = static_cast<uint32_t>(rowBytes * h);
    Bytes b;
    b.U8('B');
    b.U8('M');
    // File size: the 14-byte file header, the 40-byte info header and the pixel rows; the pixels
    // start right after both headers.
    b.U32(14 + 40 + imageSize);
    b.U16(0);
    b.U16(0);
    b.U32(14 + 40);
    InfoHeader(b, w, h, 24, imageSize, true);
    // A positive height in the header means bottom-up rows, so the surface's last row is written
    // first.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = PixelAt(surface.get(), x, y);
            // 24-bit BMP has no alpha, so the first pixel that is not fully opaque throws and no
            // file is written.
            if (p.a != 255) throw ArtError(path + ": the image is not opaque");
            b.U8(p.b);
            b.U8(p.g);
            b.U8(p.r);
        }
        for (int pad = w * 3; pad < rowBytes; ++pad) b.U8(0);
    }
    b.Save(path);
}

void WriteIco(const std::vector<const cairo_surface_t*>& images, const std::string& path) {
    Bytes header;
    header.U16(0);
    header.U16(1);  // icon
    // The 6-byte header ends with the image count; a 16-byte directory entry per image follows it.
    header.U16(static_cast<uint16_t>(images.size()));
    std::vector<Bytes> bodies;
    for (const cairo_surface_t* image : images) {
        auto* s = const_cast<cairo_surface_t*>(image);
        cairo_surface_flush(s);
        const int size = cairo_image_surface_get_width(s);
        // Width and height go into one-byte directory fields, so only square images up to 255
        // pixels are accepted.
        if (size != cairo_image_surface_get_height(s) || size > 255) throw ArtError(path + ": bad icon size");
        // The mask has one bit per pixel, each row padded to 32 bits: 48 pixels give (48 + 31) /
        // 32 * 4 = 8 bytes.
        const int maskRow = (size + 31) / 32 * 4;
        Bytes body;
        // The header's height counts the colour rows and the mask rows together, hence twice the
        // size; the image size covers both parts.
        InfoHeader(body, size, size * 2, 32, static_cast<uint32_t>(size * size * 4 + maskRow * size), false);
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                const Pixel p = PixelAt(s, x, y);
                body.U8(p.b);
                body.U8(p.g);
                body.U8(p.r);
                body.U8(p.a);
            }
        }
        // The mask: a set bit marks a fully transparent pixel.
        for (int y = size - 1; y >= 0; --y) {
            std::vector<uint8_t> row(static_cast<size_t>(maskRow), 0);
            for (int x = 0; x < size; ++x) {
                if (PixelAt(s, x, y).a == 0) row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
            for (uint8_t v : row) body.U8(v);
        }
        bodies.push_back(std::move(body));
    }
    // The first image's data starts after the header and all directory entries: three images give
    // 6 + 48 = 54.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Entries follow the same order as the bodies, so entry i and bodies[i] describe one
        // image.
        const int size = cairo_image_surface_get_width(const_cast<cairo_surface_t*>(images[i]));
        header.U8(static_cast<uint8_t>(size));
        header.U8(static_cast<uint8_t>(size));
        header.U8(0);  // no palette
        header.U8(0);
        header.U16(1);   // planes
        header.U16(32);  // bits per pixel
        header.U32(static_cast<uint32_t>(bodies[i].Size()));
        header.U32(offset);
        offset += static_cast<uint32_t>(bodies[i].Size());
    }
    // Bodies are appended in directory order, which makes each entry's running offset point at its
    // body.
    for (const Bytes& body : bodies) header.Append(body);
    header.Save(path);
}

void WritePng(const Surface& surface, const std::string& path) {
    // Any status other than success from cairo's PNG writer becomes an ArtError.
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw ArtError("cannot write " + path);
    }
}

Surface Enlarged(const Surface& surface, int factor) {
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    Surface big = NewSurface(w * factor, h * factor);
    Context cr = NewContext(big);
    cairo_scale(cr.get(), factor, factor);
    cairo_set_source_surface(cr.get(), surface.get(), 0, 0);
    // Nearest-neighbour sampling turns each source pixel into a sharp factor x factor block with
    // no blending: 30 x 30 at factor 3 gives 90 x 90.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(cr.get());
    return big;
}

}  // namespace zorva::art
