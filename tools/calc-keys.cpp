// calc-keys: drives the calculator's engine and window logic headlessly and prints both
// display lines as JSON.
//
//   calc-keys [--keypad N] [--lcid N] [--regional-decimal C] [--trace] KEY...
//
// KEY: a face key by name (0-9 . + - x / = % sqrt 1/x +/- MS MR MC M+ CE C BS close),
// #N (press key index N), vk:N or vk:N:mod (a keyboard key pressed and released, with Shift held
// throughout for :mod; N is a virtual-key code or its name: vk:13 or vk:Return),
// switch:N (the keypad switch when the pop-up picks keypad N), copy and copy-number (Ctrl+C and
// Ctrl+Shift+C onto the driver's own clipboard), paste (Ctrl+V from it) and paste:TEXT (TEXT put
// on it, then Ctrl+V).
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/KeyNames.h"
#include "engine/TextEncoding.h"
#include "window/CalculatorWindow.h"
#include "window/HostRelay.h"

namespace {

using namespace zorva;

class RecordingKeystrokes final : public KeystrokeLibrary {
public:
    std::vector<std::pair<int16_t, uint8_t>> sent;
    bool Start() override { return true; }
    void Stop() override {}
    void SendKey(int16_t virtualKey, uint8_t up) override { sent.emplace_back(virtualKey, up); }
};

// A desktop whose one other window always holds the focus: every key the relay presses into the
// host is recorded at once.
class FocusedHost final : public HostRelayPort {
public:
    WindowId ActiveWindow() override { return 2; }
    WindowFacts Facts(WindowId) override { return {.hasTypeList = true, .typeListHasNormal = true}; }
    bool HoldsFocus(WindowId) override { return true; }
    void Activate(WindowId) override {}
    void StartTimer(int) override {}
    void StopTimer() override {}
};

// A window that shows nothing; its pop-up picks the keypad the driver was told to, and its
// clipboard is a text of its own.
class HeadlessView final : public CalculatorView {
public:
    KeypadType popupChoice = KeypadType::Full;
    std::u16string clipboard;
    void ShowLines(std::u16string_view, std::u16string_view) override {}
    void LayoutDisplayControls(const FaceGeometry&, float, float) override {}
    void LoadFaceResources(const FaceResources&) override {}
    void ApplyFaceShape(const FaceGeometry&) override {}
    void SizeKeyImageBuffer(Size) override {}
    void SetAlwaysOnTop(bool) override {}
    void CopyWindowToBuffer(const Rect&) override {}
    void CopyWithinWindow(const Rect&, Point) override {}
    void CopyBufferToWindow(Size, Point) override {}
    void CapturePointer() override {}
    void ReleasePointer() override {}
    void BeginWindowMove(Point) override {}
    PopupChoice ShowKeypadPopup(const PopupRequest& request) override {
        return {popupChoice, request.faceSize};
    }
    int32_t DisplayScalePercent() override { return 100; }
    void StartTextDrag(std::u16string_view) override {}
    void SetClipboardText(std::u16string_view text) override { clipboard = text; }
    std::u16string ClipboardText() override { return clipboard; }
    Rect WindowRect() override { return {}; }
    void MoveWindow(Point) override {}
    void Show() override {}
    void HideFocusHolder() override {}
    void FocusFocusHolder() override {}
    void EndProgram() override {}
};

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    const auto value = ParseInteger(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::string JsonString(std::u16string_view text) {
    std::string out = "\"";
    for (char c : ToUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
                    out += buffer;
                } else {
                    out.push_back(c);
                }
        }
    }
    return out + "\"";
}

void PrintState(const CalculatorWindow& window, const RecordingKeystrokes& keys, bool closed) {
    std::string line = "{\"number\": " + JsonString(window.Engine().NumberLine()) +
                       ", \"expression\": " + JsonString(window.Engine().ExpressionLine()) +
                       ", \"sendkey\": [";
    for (std::size_t i = 0; i < keys.sent.size(); ++i) {
        if (i) line += ",";
        line += "[" + std::to_string(keys.sent[i].first) + "," + std::to_string(keys.sent[i].second) + "]";
    }
    line += std::string("], \"closed\": ") + (closed ? "true" : "false") + "}";
    std::puts(line.c_str());
}

// The clipboard tokens as the key presses that carry them out.
struct ClipboardToken {
    std::string_view name;
    KeyEvent press;
};
constexpr ClipboardToken kClipboardTokens[] = {
    {"copy", KeyEvent::Down(VirtualKey::C, Modifier::Ctrl)},
    {"copy-number", KeyEvent::Down(VirtualKey::C, Modifier::Ctrl | Modifier::Shift)},
    {"paste", KeyEvent::Down(VirtualKey::V, Modifier::Ctrl)},
};

const ClipboardToken* FindClipboardToken(std::string_view name) {
    for (const ClipboardToken& token : kClipboardTokens) {
        if (token.name == name) return &token;
    }
    return nullptr;
}

int Usage(const char* message) {
    std::fprintf(
        stderr,
        "error: %s\nusage: calc-keys [--keypad N] [--lcid N] [--regional-decimal C] [--trace] KEY...\n",
        message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int32_t keypadNumber = KeypadNumber(KeypadType::Full);
    int32_t lcid = 2057;
    char16_t regionalDecimal = u'.';
    bool trace = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "--trace") {
            trace = true;
        } else if (arg == "--keypad" || arg == "--lcid" || arg == "--regional-decimal") {
            if (first + 1 >= argc) return Usage("missing value after an option");
            const std::string_view value = argv[++first];
            if (arg == "--regional-decimal") {
                const std::u16string text = FromUtf8(value);
                if (text.size() != 1) return Usage("--regional-decimal takes one character");
                regionalDecimal = text[0];
            } else {
                const auto number = ParseInt32(value);
                if (!number) return Usage("--keypad and --lcid take a whole number");
                (arg == "--keypad" ? keypadNumber : lcid) = *number;
            }
        } else if (arg == "--") {
            ++first;
            break;
        } else {
            break;
        }
    }

    RecordingKeystrokes keystrokes;
    FocusedHost host;
    HostRelay relay(keystrokes);
    relay.Attach(host);
    relay.Start();
    HeadlessView view;
    CalculatorWindow window(view, relay, regionalDecimal);
    bool closed = false;
    window.SetCloseHandler([&closed] { closed = true; });
    LanguageState language;
    SetCurrentLanguage(language, lcid);
    window.SetLanguage(language);
    // As the program reads a keypad number: 1 the full keypad, any other the compact one.
    window.SetCalcType(KeypadTypeFromNumber(keypadNumber));
    window.BuildKeypad();

    for (int i = first; i < argc; ++i) {
        const std::string_view key = argv[i];
        if (closed) continue;  // the window has gone
        if (key.size() > 1 && key[0] == '#') {
            const auto index = ParseInteger(key.substr(1));
            if (!index) return Usage("#N takes a whole number");
            const bool fits = *index >= INT16_MIN && *index <= INT16_MAX;
            window.PressEngineKey(fits ? static_cast<int>(*index) : -1);
        } else if (key.starts_with("vk:")) {
            std::string_view rest = key.substr(3);
            bool modifier = false;
            if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
                if (rest.substr(colon + 1) != "mod") return Usage("vk:N:mod is the only modifier form");
                modifier = true;
                rest = rest.substr(0, colon);
            }
            const auto code = ParseInt32(rest);
            const auto named = VirtualKeyByName(rest);
            if (!code && !named) return Usage("vk:N takes a whole number or a key's name");
            const VirtualKey typed = named ? *named : VirtualKeyFromCode(*code);
            const Modifiers held = modifier ? Modifier::Shift : Modifiers{};
            window.OnKey(KeyEvent::Down(typed, held));
            window.OnKey(KeyEvent::Up(typed, held));
        } else if (key.starts_with("paste:")) {
            view.clipboard = FromUtf8(key.substr(6));
            window.OnKey(FindClipboardToken("paste")->press);
        } else if (const ClipboardToken* token = FindClipboardToken(key)) {
            window.OnKey(token->press);
        } else if (key.starts_with("switch:")) {
            const auto type = ParseInt32(key.substr(7));
            if (!type) return Usage("switch:N takes a whole number");
            view.popupChoice = KeypadTypeFromNumber(*type);
            window.OnPointerPress(PointerButton::Secondary, {0, 0});
        } else {
            const int index = KeyIndexByName(window.CalcType(), key);
            if (index < 0) {
                std::fprintf(stderr, "error: no key %.*s in this keypad\n", static_cast<int>(key.size()),
                             key.data());
                return 2;
            }
            window.PressEngineKey(index);
        }
        if (trace) PrintState(window, keystrokes, closed);
    }
    PrintState(window, keystrokes, closed);
    return 0;
}
