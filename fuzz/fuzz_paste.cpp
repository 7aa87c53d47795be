// Random pasted texts (digits, both separators, signs, blanks, line ends, letters and other
// characters) into a fresh calculator of either keypad and face. Aborts when an accepted paste
// leaves a number line that is too long, is no number, or differs from the pasted number in
// value or sign.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Calculator.h"
#include "engine/ClipboardRules.h"
#include "locale/Language.h"

namespace zorva {
namespace {

[[noreturn]] void Fail(const char* what, std::u16string_view text) {
    std::fprintf(stderr, "violation: %s: \"", what);
    for (char16_t c : text) std::fprintf(stderr, c < 0x80 ? "%c" : "\\u%04X", static_cast<unsigned>(c));
    std::fprintf(stderr, "\"\n");
    std::abort();
}

class NoKeystrokes final : public KeystrokeLibrary {
public:
    bool InitDll() override { return true; }
    void UnInitDll() override {}
    void SendKey(int16_t, uint8_t) override {}
};

// The pasted number's value by the C library: blanks dropped, either separator read as ".".
double ValueOf(std::u16string_view text) {
    std::string ascii;
    for (char16_t c : text) {
        if (c == u',' || c == u'.') {
            ascii.push_back('.');
        } else if (c == u'-' || (c >= u'0' && c <= u'9')) {
            ascii.push_back(static_cast<char>(c));
        }
    }
    return std::strtod(ascii.c_str(), nullptr);
}

}  // namespace
}  // namespace zorva

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace zorva;
    static constexpr char16_t kAlphabet[] = u"0123456789012345678901234567890123456789.,.,--  \t\r\n\u00A0eE+x";
    if (size < 2) return 0;
    const int32_t calcType = (data[0] & 1) != 0 ? kFullKeypad : kCompactKeypad;
    const int32_t lcid = (data[0] & 2) != 0 ? 2057 : 1053;  // a "." face and a "," face
    const char16_t regional = (data[0] & 4) != 0 ? u'.' : u',';
    std::u16string text;
    for (std::size_t i = 1; i < size; ++i) {
        const uint8_t b = data[i];
        text.push_back(b < 0xF0 ? kAlphabet[b % (std::size(kAlphabet) - 1)] : static_cast<char16_t>(b << 4));
    }

    NoKeystrokes keystrokes;
    LanguageState language;
    SetCurrentLanguage(language, lcid);
    Calculator calc(keystrokes, regional);
    calc.BuildKeypad(calcType, language);
    calc.SetDecimalSeparator(FaceDecimalSeparator(language));
    const auto keys = PasteKeys(calcType, text);
    if (!keys) return 0;
    for (const int16_t key : *keys) {
        calc.SetCurrentKey(key);
        calc.DispatchKey();
    }
    const std::u16string_view line = calc.NumberLine();
    if (line.size() > kNumberLineLength) Fail("number line longer than 12", line);
    const auto shown = calc.Format().TryTextToNumber(line);
    if (!shown) Fail("number line is not a number", line);
    const double pasted = ValueOf(text);
    if (std::fabs(*shown - pasted) > 1e-12 * std::fabs(pasted)) Fail("pasted number shown as another", text);
    if (pasted != 0 && std::signbit(*shown) != std::signbit(pasted)) Fail("pasted number lost its sign", text);
    return 0;
}
