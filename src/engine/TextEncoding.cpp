// Conversions between UTF-16 and UTF-8.
#include "engine/TextEncoding.h"

namespace zorva {
namespace {

// U+FFFD is the Unicode replacement character, written in place of every unit or byte that cannot
// be converted.
constexpr char32_t kReplacement = 0xFFFD;

// The number of bytes (1 to 4) follows from the code point's range. For example, U+00F7 gives 0xC0
// | 0x03 = C3 and 0x80 | 0x37 = B7. Callers pass at most 0x10FFFF.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// A code point above U+FFFF is split into a surrogate pair. For example, U+1F600 becomes 0xF600
// after subtracting 0x10000, which gives the high unit 0xD800 + 0x3D = D83D and the low unit
// 0xDC00 + 0x200 = DE00.
void AppendUtf16(char32_t c, std::u16string& out) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

}  // namespace

// One byte per UTF-16 unit is reserved as a lower bound; longer sequences make the string grow.
std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one is joined into a single code point and both units
        // are consumed. A lone high or low surrogate becomes U+FFFD on its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        AppendUtf8(c, out);
    }
    return out;
}

// The input is decoded one sequence at a time. Every rejected sequence costs exactly one byte and
// yields one U+FFFD.
std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length. A continuation byte (10xxxxxx) or a byte from
        // F8 to FF gets length 0 and is invalid.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // A sequence cut off by the end of the text is invalid.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        // minimum rejects overlong forms, for example C0 80 decodes to 0, below 0x80. Code points
        // above 0x10FFFF and encoded surrogates are rejected as well. Because valid is already
        // false for length 0, minimum[0] is never consulted.
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (c < minimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
        // Only the lead byte is skipped, so the continuation bytes that follow are read again as
        // leads. For example, a truncated E2 82 at the end gives two U+FFFD.
        if (!valid) {
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        AppendUtf16(c, out);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace zorva
