// Fakes of the core's ports and small helpers shared by the unit tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FakeView.h"
#include "app/SettingsStore.h"
#include "base/Geometry.h"
#include "engine/KeyEvent.h"
#include "engine/KeypadType.h"
#include "window/CalculatorWindow.h"
#include "window/HostRelay.h"
#include "window/KeystrokeLibrary.h"

namespace zorva {

// The keypads as the tests name them.
inline constexpr KeypadType kFull = KeypadType::Full;
inline constexpr KeypadType kCompact = KeypadType::Compact;

// Readable values in failing expectations.
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline std::ostream& operator<<(std::ostream& os, KeypadType type) {
    return os << (type == KeypadType::Full ? "full keypad" : "compact keypad");
}
inline void PrintTo(const KeyEvent& key, std::ostream* os) {
    const std::string_view name = VirtualKeyName(key.key);
    *os << (key.direction == KeyDirection::Down ? "down " : "up ");
    if (key.held.Has(Modifier::Ctrl)) *os << "Ctrl+";
    if (key.held.Has(Modifier::Alt)) *os << "Alt+";
    if (key.held.Has(Modifier::Shift)) *os << "Shift+";
    if (name.empty()) {
        *os << "virtual key " << Code(key.key);
    } else {
        *os << name;
    }
    if (key.repeat) *os << " (repeat)";
}

}  // namespace zorva

namespace zorva::test {

// Records every SendKey call; Start answers as told.
class FakeKeystrokeLibrary final : public KeystrokeLibrary {
public:
    bool initResult = true;
    int initCalls = 0;
    int uninitCalls = 0;
    std::vector<std::pair<int16_t, uint8_t>> sent;

    bool Start() override {
        ++initCalls;
        return initResult;
    }
    void Stop() override { ++uninitCalls; }
    void SendKey(int16_t virtualKey, uint8_t up) override { sent.emplace_back(virtualKey, up); }
};

// The host relay as the window logic gets it, beside a desktop whose one other window always
// holds the focus: each key the relay presses reaches `keys` at once. A relay made for the
// program's start (started false) is opened by that start.
class FakeHost final : public HostRelayPort {
public:
    explicit FakeHost(bool started = true) {
        relay.Attach(*this);
        if (started) relay.Start();
    }
    WindowId ActiveWindow() override { return 2; }
    WindowFacts Facts(WindowId) override { return {.hasTypeList = true, .typeListHasNormal = true}; }
    bool HoldsFocus(WindowId) override { return true; }
    void Activate(WindowId) override {}
    void StartTimer(int) override {}
    void StopTimer() override {}

    FakeKeystrokeLibrary keys;
    HostRelay relay{keys};
};

// A settings store in memory, keyed "application/section/name"; counts reads and writes of the
// user's values. machine holds the machine-wide defaults.
class FakeSettingsStore final : public SettingsStore {
public:
    std::map<std::u16string, std::u16string> values;
    std::map<std::u16string, std::u16string> machine;
    int reads = 0;
    int writes = 0;  // values written
    int saves = 0;   // calls that wrote several values at once

    static std::u16string Key(std::u16string_view application, std::u16string_view section,
                              std::u16string_view name) {
        return std::u16string(application) + u"/" + std::u16string(section) + u"/" + std::u16string(name);
    }
    std::optional<std::u16string> Read(std::u16string_view application, std::u16string_view section,
                                       std::u16string_view name) override {
        ++reads;
        const auto it = values.find(Key(application, section, name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void Write(std::u16string_view application, std::u16string_view section, std::u16string_view name,
               std::u16string_view value) override {
        ++writes;
        values[Key(application, section, name)] = std::u16string(value);
    }
    void WriteValues(std::u16string_view application, std::u16string_view section,
                     std::span<const SettingsValue> batch) override {
        ++saves;
        SettingsStore::WriteValues(application, section, batch);
    }
    std::optional<std::u16string> ReadMachineDefault(std::u16string_view application,
                                                     std::u16string_view section,
                                                     std::u16string_view name) override {
        const auto it = machine.find(Key(application, section, name));
        if (it == machine.end()) return std::nullopt;
        return it->second;
    }
    void SaveMachineDefault(std::u16string_view name, std::u16string_view value) {
        machine[Key(u"ZRLegacy", u"Calc", name)] = std::u16string(value);
    }

    // The calculator's own values ("ZRLegacy", "Calc"): one put there as a last run saved it,
    // and one as saved (UTF-8, "<absent>" when there is none).
    void SaveCalc(std::u16string_view name, std::u16string_view value) {
        values[Key(u"ZRLegacy", u"Calc", name)] = std::u16string(value);
    }
    std::string SavedCalc(std::u16string_view name) const;
};

// UTF-16 to UTF-8, so that failing expectations print readable text.
std::string Utf8(std::u16string_view text);

inline constexpr int32_t kEnglishUk = 2057;  // "." face

// A calculator window started as the program starts it: in a language, at a face size, with
// its key image buffer sized, its keypad built and the face's shape applied; the calls the
// start made on the view are forgotten.
class KeypadWindow {
public:
    KeypadWindow() = default;
    explicit KeypadWindow(KeypadType calcType, int32_t lcid = kEnglishUk, int32_t faceSize = 100) {
        Start(calcType, lcid, faceSize);
    }
    KeypadWindow(const KeypadWindow&) = delete;
    KeypadWindow& operator=(const KeypadWindow&) = delete;

    void Start(KeypadType calcType, int32_t lcid = kEnglishUk, int32_t faceSize = 100);
    // A key's index by its name as calc-keys writes it ("7", "+", "C", "close").
    int Index(std::string_view toolName) const;
    // The middle of a key on the face at its present size.
    Point CentreOf(std::string_view toolName) const;
    // Clicks the keys named (space separated) at their middles.
    void Click(std::string_view toolNames);
    // A key's accessible name, UTF-8.
    std::string NameOf(std::string_view toolName) const;

    FakeHost host;
    FakeView view;
    CalculatorWindow window{view, host.relay, u'.'};
};

}  // namespace zorva::test
