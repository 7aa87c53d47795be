// Random command lines, saved values and monitor layouts through the whole start and close
// sequence with fake ports: the start never fails on them, the window always lands where it
// overlaps the screen and, when it fits on every monitor, wholly on monitors, and the keypad
// type saved back is 1 or 2.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FakeView.h"
#include "ScreenFakes.h"
#include "TestSupport.h"
#include "app/CalculatorApp.h"

namespace {

using namespace zorva;

class Input {
public:
    Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int32_t Int() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        return static_cast<int32_t>(v);
    }
    std::u16string Text() {
        static constexpr char16_t kAlphabet[] = u"0123456789#.-+ \t\nEe&HhOoxyz,\u00F7";
        std::u16string text;
        const int length = Byte() % 24;
        for (int i = 0; i < length; ++i) text.push_back(kAlphabet[Byte() % (sizeof kAlphabet / 2 - 1)]);
        return text;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Input in(data, size);
    test::FakeHost host{false};  // opened by the start
    test::FakeSettingsStore settings;
    test::FakeView view;

    std::vector<Rect> rects;
    const int monitorCount = 1 + in.Byte() % 3;
    for (int i = 0; i < monitorCount; ++i) {
        const int32_t left = static_cast<int16_t>(in.Int() & 0xFFFF) % 5000;
        const int32_t top = static_cast<int16_t>(in.Int() & 0xFFFF) % 5000;
        rects.push_back({left, top, left + 320 + in.Byte() * 8, top + 240 + in.Byte() * 4});
    }
    auto monitors = test::FakeMonitorSource::WithMonitors(rects);
    monitors.dpiX = monitors.dpiY = 48 + in.Byte();

    const bool useCommandLine = in.Byte() & 1;
    const std::u16string commandLine = useCommandLine ? in.Text() : std::u16string();
    for (const char16_t* name : {u"Left", u"Top", u"Type"}) {
        if (in.Byte() & 1)
            settings.values[test::FakeSettingsStore::Key(u"ZRLegacy", u"Calc", name)] = in.Text();
    }
    // The machine-wide defaults: read where the user's values are absent or unreadable.
    for (const char16_t* name : {u"Left", u"Top", u"Type", u"Scale"}) {
        if (in.Byte() & 1) settings.SaveMachineDefault(name, in.Text());
    }

    CalculatorApp app({host.relay, settings, monitors, view, in.Int(), in.Byte() & 1 ? u',' : u'.'});
    if (!app.Start(commandLine)) std::abort();  // the keystroke library is ready: the start must succeed
    if (KeypadNumber(app.CalcType()) != 1 && KeypadNumber(app.CalcType()) != 2) std::abort();

    // The window overlaps the virtual screen.
    const MonitorTable& table = app.Monitors();
    const Rect b = app.Window().Bounds();
    const TwipsArea screen = table.VirtualTwips();
    if (b.right < screen.left || b.left > screen.right || b.bottom < screen.top || b.top > screen.bottom) {
        std::abort();
    }
    // A window that fits on every monitor lies wholly on monitors, never in a strip or gap
    // between them.
    bool fitsEverywhere = true;
    for (int32_t i = 0; i < table.MonitorCount(); ++i) {
        fitsEverywhere = fitsEverywhere && b.Width() <= table.MonitorTwips(i).width &&
                         b.Height() <= table.MonitorTwips(i).height;
    }
    if (fitsEverywhere && !table.MonitorsShowAll(b)) std::abort();
    app.OnCloseRequest();
    const auto type = settings.values[test::FakeSettingsStore::Key(u"ZRLegacy", u"Calc", u"Type")];
    if (type != u"1" && type != u"2") std::abort();
    return 0;
}
