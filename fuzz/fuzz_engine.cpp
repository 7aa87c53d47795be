// Random key sequences (both keypads, any language and regional separator, indices in and
// out of range, keyboard keys, keypad switches), random number texts and random pasted texts
// for the engine. Aborts when the number line exceeds 12 characters or does not read back as a
// number, when a new number runs into the text before it in the expression line, when the sign
// key changes the expression other than by rewriting its number, when a result's display text
// does not fit or does not read back close to the result, or when an accepted paste shows
// another number than the one pasted, or when a press clears the calculation and is no clear key.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/Calculator.h"
#include "engine/ClipboardRules.h"
#include "locale/Language.h"
#include "window/KeyBindings.h"

namespace zorva {
namespace {

[[noreturn]] void Fail(const char* what, std::u16string_view text) {
    std::fprintf(stderr, "violation: %s: \"", what);
    for (char16_t c : text) std::fprintf(stderr, c < 0x80 ? "%c" : "\\u%04X", static_cast<unsigned>(c));
    std::fprintf(stderr, "\"\n");
    std::abort();
}

// Languages of both faces and every special row, and some LCIDs no row lists.
constexpr int32_t kLcids[] = {2057, 1033, 1036, 1031, 1034, 1049, 1025, 4105, 3084, 2052, 1041, 1040,
                              1038, 1029, 1055, 2070, 1046, 1043, 1030, 1086, 1087, 1042, 1032, 1060,
                              1028, 1053, 1048, 1045, 1057, 1035, 1044, 1082, 1066, 1037, 2058, 3076,
                              2068, 1039, 2077, 1054, 3082, 0,    1024, 1050, -1};
constexpr char16_t kRegionals[] = {u'.', u',', u'.', u',', u'\'', u'1', u'-', 0};
// Keypad numbers as the settings or the command line may give them.
constexpr int32_t kCalcTypes[] = {1, 2, 0, 3, -7, 1, 2, 2};

class Reader {
public:
    Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void CheckNumberLine(const Calculator& calc) {
    const std::u16string_view line = calc.NumberLine();
    if (line.size() > kNumberLineLength) Fail("number line longer than 12", line);
    if (!calc.Format().IsNumber(line)) Fail("number line is not a number", line);
}

// The expression line before a key press, and what the press may do to it.
struct ExpressionBefore {
    std::u16string text;
    std::u16string number;
    bool startNewNumber = false;
};

bool EndsWith(std::u16string_view text, std::u16string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The action of the key at an index of the current keypad, or nothing.
std::optional<KeyAction> ActionAt(const Calculator& calc, int index) {
    if (index < 0 || index >= calc.KeyCount()) return std::nullopt;
    return calc.Keys()[static_cast<std::size_t>(index)].action;
}

void CheckExpression(const Calculator& calc, int pressed, const ExpressionBefore& before) {
    const std::optional<KeyAction> pressedAction = ActionAt(calc, pressed);
    if (!pressedAction) return;
    const KeyAction action = *pressedAction;
    const std::u16string_view expression = calc.ExpressionLine();
    if (expression == before.text) return;
    const std::u16string_view number = calc.NumberLine();
    // A new number is written after a space (or the space already there), or replaces a lone 0.
    const bool startsNumber = action == KeyAction::Digit || action == KeyAction::DecimalPoint;
    if (startsNumber && before.startNewNumber && TrimSpaces(before.text) != u"0") {
        std::u16string expected = before.text;
        if (expected.back() != u' ') expected.push_back(u' ');
        expected.append(number);
        if (expression != expected) Fail("new number run into the expression", expression);
    }
    // The sign key rewrites only the number shown at the end of the expression (written
    // without its leading zero after backspace cleared the entry) and puts the new one there.
    // Zeros at the very start of the expression are stripped afterwards, as everywhere.
    if (action == KeyAction::Negate) {
        if (!EndsWith(expression, number)) Fail("sign key wrote something but the number", expression);
        const auto withoutLeadingZeros = [](std::u16string_view text) {
            return text.substr(std::min(text.find_first_not_of(u'0'), text.size()));
        };
        // Zeros typed before a number's first digit, which the number line drops, belong to
        // the number ("x 0008" while it shows 8; "-05.5" becomes "05.5" while it shows 5.5).
        const auto withoutTypedZeros = [](std::u16string_view head) {
            const std::size_t lastNonZero = head.find_last_not_of(u'0');
            if (lastNonZero == std::u16string_view::npos) return head.substr(0, 0);
            return head[lastNonZero] == u' ' ? head.substr(0, lastNonZero + 1) : head;
        };
        const auto head =
            withoutLeadingZeros(withoutTypedZeros(expression.substr(0, expression.size() - number.size())));
        const auto old = TrimSpaces(before.text);
        const std::u16string_view oldNumber = before.number;
        const auto rewrote = [&](std::u16string_view tail) {
            return EndsWith(old, tail) &&
                   withoutLeadingZeros(withoutTypedZeros(old.substr(0, old.size() - tail.size()))) == head;
        };
        if (!rewrote(oldNumber) &&
            !(oldNumber.size() > 1 && oldNumber[0] == u'0' && rewrote(oldNumber.substr(1)))) {
            Fail("sign key rewrote more than its number", expression);
        }
    }
}

void RunKeys(Reader& in) {
    LanguageState language;
    const KeypadType calcType = KeypadTypeFromNumber(kCalcTypes[in.Next() % std::size(kCalcTypes)]);
    const int32_t lcid = kLcids[in.Next() % std::size(kLcids)];
    const char16_t regional = kRegionals[in.Next() % std::size(kRegionals)];

    // As the program starts: language, keypad (which clears), then the face's separator.
    Calculator calc(regional);
    SetCurrentLanguage(language, lcid);
    const bool builtCleared = calc.BuildKeypad(calcType, language).cleared;
    calc.SetDecimalSeparator(FaceDecimalSeparator(language));
    CheckNumberLine(calc);
    if (!builtCleared) Fail("keypad built without a clear", u"");

    int keys = 0;
    while (!in.Empty() && keys++ < 4096) {
        KeyOutcome outcome;
        const ExpressionBefore before{std::u16string(calc.ExpressionLine()),
                                      std::u16string(calc.NumberLine()), calc.State().startNewNumber};
        bool dispatched = false;
        int pressed = -1;
        const uint8_t op = in.Next();
        if (op < 0xE0) {
            // A key index, including some below and beyond every keypad.
            pressed = op % 34 - 3;
            outcome = PressKeyAt(calc, pressed);
            dispatched = true;
        } else if (op < 0xE8) {
            // The pop-up switching keypads.
            outcome = calc.BuildKeypad(KeypadTypeFromNumber(kCalcTypes[op & 7]), language);
            if (!outcome.cleared) Fail("keypad built without a clear", u"");
            calc.SetDecimalSeparator(FaceDecimalSeparator(language));
        } else if (op < 0xF0) {
            // A keyboard key release.
            const VirtualKey key = VirtualKeyFromCode(in.Next());
            const auto command = KeyUpCommand(key, (op & 1) != 0 ? Modifier::Shift : Modifiers{});
            const auto* typed = command ? std::get_if<KeypadKey>(&*command) : nullptr;
            const int index = typed == nullptr
                                  ? -1
                                  : FindKeyIndex(calc.CalcType(), typed->ActionIn(calc.CalcType()),
                                                 static_cast<int16_t>(typed->digit));
            if (index >= 0) {
                pressed = index;
                outcome = PressKeyAt(calc, pressed);
                dispatched = true;
            }
        } else {
            // An arbitrary key index.
            const uint8_t low = in.Next();
            const uint8_t high = in.Next();
            pressed = static_cast<int16_t>(low | (high << 8));
            outcome = PressKeyAt(calc, pressed);
            dispatched = true;
        }
        CheckNumberLine(calc);
        if (dispatched) CheckExpression(calc, pressed, before);
        // A press clears the calculation exactly when it is a clear key (C, or the full keypad's
        // clear-all): what the compact keypad's Enter in the host follows.
        if (dispatched) {
            const std::optional<KeyAction> action = ActionAt(calc, pressed);
            const bool clearKey = action == KeyAction::Clear || action == KeyAction::ClearAll;
            if (outcome.cleared != clearKey) Fail("a clear out of place", u"");
        }
    }
}

// The display text of any finite double fits the number line and reads back close to it.
void CheckResultText(const NumberFormat& format, double x) {
    if (!std::isfinite(x)) return;
    const std::u16string full = format.NumberToText(x);
    // Fifteen digits round the largest doubles up beyond the range (1.79769313486232E+308);
    // such a text only ever reaches the expression line.
    if (std::fabs(x) <= 1.79769313486231e308) {
        const auto fullValue = format.TryTextToNumber(full);
        if (!fullValue) Fail("NumberToText is not a number", full);
        if (std::fabs(x) > 1e-300 && std::fabs(*fullValue - x) > 1e-14 * std::fabs(x)) {
            Fail("NumberToText reads back wrong", full);
        }
    }
    const std::u16string shortened = format.ShortenNumberText(full);
    if (shortened.size() > kNumberLineLength) Fail("shortened text longer than 12", shortened);
    const auto shortValue = format.TryTextToNumber(shortened);
    if (!shortValue) Fail("shortened text is not a number", shortened);
    // Cutting drops digits, never the magnitude.
    if (std::fabs(x) > 1e-300 && std::fabs(*shortValue - x) > 1e-3 * std::fabs(x))
        Fail("shortened text far from the value", shortened);
}

void RunTexts(Reader& in) {
    static constexpr char16_t kAlphabet[] = u"0123456789012345.,+-E eE+-.9\u00F7\u0660\uFF10";
    NumberFormat format(kRegionals[in.Next() % std::size(kRegionals)]);
    format.SetFaceSeparator(in.Next() & 1 ? u'.' : u',');
    std::u16string text;
    uint64_t bits = 0;
    while (!in.Empty()) {
        const uint8_t b = in.Next();
        text.push_back(b < 0xF0 ? kAlphabet[b % (std::size(kAlphabet) - 1)] : static_cast<char16_t>(b << 4));
        bits = (bits << 8) | b;
    }
    if (const auto value = format.TryTextToNumber(text)) CheckResultText(format, *value);
    try {
        static_cast<void>(format.ShortenNumberText(text));
    } catch (const EngineFailure&) {
        // A text that is no number text at all may fail to shorten.
    }
    CheckResultText(format, std::bit_cast<double>(bits));
}

// The pasted number's value by the C library: blanks dropped, either separator read as ".".
double PastedValue(std::u16string_view text) {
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

// A pasted text (digits, both separators, signs, blanks, line ends, letters, other characters)
// into a fresh calculator of either keypad and face: an accepted one shows the pasted number.
void RunPaste(Reader& in) {
    static constexpr char16_t kAlphabet[] =
        u"0123456789012345678901234567890123456789.,.,--  \t\r\n\u00A0eE+x";
    const uint8_t setup = in.Next();
    const KeypadType calcType = (setup & 1) != 0 ? KeypadType::Full : KeypadType::Compact;
    std::u16string text;
    while (!in.Empty()) {
        const uint8_t b = in.Next();
        text.push_back(b < 0xF0 ? kAlphabet[b % (std::size(kAlphabet) - 1)] : static_cast<char16_t>(b << 4));
    }
    LanguageState language;
    SetCurrentLanguage(language, (setup & 2) != 0 ? 2057 : 1053);  // a "." face and a "," face
    Calculator calc((setup & 4) != 0 ? u'.' : u',');
    calc.BuildKeypad(calcType, language);
    calc.SetDecimalSeparator(FaceDecimalSeparator(language));
    const auto keys = PasteKeys(calcType, text);
    if (!keys) return;
    for (const int16_t key : *keys) PressKeyAt(calc, key);
    CheckNumberLine(calc);
    const double shown = calc.Format().TextToNumber(calc.NumberLine());
    const double pasted = PastedValue(text);
    if (std::fabs(shown - pasted) > 1e-12 * std::fabs(pasted)) Fail("pasted number shown as another", text);
    if (pasted != 0 && std::signbit(shown) != std::signbit(pasted)) Fail("pasted number lost its sign", text);
}

}  // namespace
}  // namespace zorva

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    zorva::Reader in(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: zorva::RunTexts(in); break;
        case 1: zorva::RunKeys(in); break;
        default: zorva::RunPaste(in); break;
    }
    return 0;
}
