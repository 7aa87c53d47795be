// The calculator program's start and close sequences.
#include "app/CalculatorApp.h"

#include <algorithm>
#include <vector>

#include "base/Rounding.h"
#include "locale/StringResources.h"
#include "screen/Placement.h"
#include "window/FaceScale.h"

namespace zorva {
namespace {

int16_t ClampToInt16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// A value the start reads: the user's own when it is readable, else the machine-wide default
// when that is readable, else nothing (the built-in default). An unreadable value of the user's
// counts as none, as it always has; it is not written back until the next close.
template <typename Parse>
auto ReadUserOrMachine(SettingsStore& settings, std::u16string_view name, Parse parse) {
    if (auto user = parse(settings.Read(kSettingsApplication, kSettingsSection, name))) return user;
    return parse(settings.ReadMachineDefault(kSettingsApplication, kSettingsSection, name));
}

std::optional<int32_t> TrySavedFaceSize(const std::optional<std::u16string>& saved) {
    return TryFaceSizeFromText(saved ? std::optional<std::u16string_view>(*saved) : std::nullopt);
}

std::u16string DecimalText(int32_t value) {
    std::u16string text;
    for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
    return text;
}

}  // namespace

CalculatorApp::CalculatorApp(PlatformPorts ports)
    : ports_(ports), window_(ports.view, ports.keystrokes, ports.regionalDecimal) {
    // The send-to-page icon is an image: it has a data field and a standard tip, no tag.
    addToPageTip_.dataField = u"";
    addToPageTip_.toolTipText = u"";
    // The close key unloads the tooltip window first, then closes the calculator.
    window_.SetCloseHandler([this] {
        tooltip_.Unload();
        OnCloseRequest();
    });
    window_.SetResizeHandler([this](const Rect& before) { PlaceResizedWindow(before); });
    window_.SetMoveEndHandler([this] { KeepNumberLineOnScreen(); });
}

bool CalculatorApp::Start(std::u16string_view commandLine) {
    MonitorSource& screen = ports_.monitors;

    // The start procedure: the command line's fields, then the monitor table.
    const CommandLine fields = SplitCommandLine(commandLine);
    monitors_.Build(screen);

    // The window's load.
    if (!ports_.keystrokes.Start()) return false;

    int32_t typeNumber = fields.calcType;
    int32_t faceSize = kDefaultFaceSize;
    std::optional<int32_t> left;
    std::optional<int32_t> top;
    if (!commandLine.empty()) {
        left = fields.left;
        top = fields.top;
    } else {
        // Each value on its own: the user's, else the machine's, else the built-in default.
        SettingsStore& settings = ports_.settings;
        left = ReadUserOrMachine(settings, u"Left", TryReadSavedNumber);
        top = ReadUserOrMachine(settings, u"Top", TryReadSavedNumber);
        typeNumber =
            ReadUserOrMachine(settings, u"Type", TryReadSavedNumber).value_or(KeypadNumber(KeypadType::Full));
        faceSize = ReadUserOrMachine(settings, u"Scale", TrySavedFaceSize).value_or(kDefaultFaceSize);
    }
    const KeypadType calcType = KeypadTypeFromNumber(typeNumber);
    SetCurrentLanguage(language_, LcidFromCommandLine(commandLine, ports_.userDefaultLcid));

    const Size primary = screen.PrimaryScreenSize();
    screenW_ = ClampToInt16(primary.width);
    screenH_ = ClampToInt16(primary.height);
    fontScale_ = FontScaleFor({screenW_, screenH_}, screen.DotsPerInchY());
    monitors_.Build(screen);

    window_.SetTwipsPerPixel(monitors_.TwipsPerPixelX(), monitors_.TwipsPerPixelY());
    window_.SetLanguage(language_);
    window_.SetFontScale(fontScale_);
    window_.SetCalcType(calcType);
    window_.SetMonitorScale(window_.View().DisplayScalePercent());
    window_.SetFaceSize(faceSize);
    window_.SizeKeyImageBuffer();
    window_.BuildKeypad();
    window_.ApplyFaceShape();
    window_.SetAlwaysOnTop(true);

    calcLeft_ = left ? *left : CentredLeft();
    calcTop_ = top ? *top : CentredTop();
    window_.Move(calcLeft_, calcTop_);
    KeepWindowOnScreen();
    window_.View().Show();

    SetControlTip(addToPageTip_, LoadLangString(kSendToPageTipStringId));
    window_.View().HideFocusHolder();
    return true;
}

void CalculatorApp::OnCloseRequest() {
    // The program ends on the next turn of the message loop; a further request before then
    // has nothing left to do.
    if (closing_) return;
    closing_ = true;
    ports_.keystrokes.Stop();
    // One save with every value, so a store that keeps them in a file writes it once, whole.
    std::vector<SettingsValue> values;
    // A window whose place the platform keeps to itself would save (0, 0) over the place the
    // user left it last time: keep that one instead.
    if (window_.View().KnowsScreenPlace()) {
        const Rect bounds = window_.Bounds();
        values.push_back({u"Left", DecimalText(bounds.left)});
        values.push_back({u"Top", DecimalText(bounds.top)});
    }
    values.push_back({u"Type", DecimalText(KeypadNumber(window_.CalcType()))});
    values.push_back({u"Scale", DecimalText(window_.FaceSize())});
    ports_.settings.WriteValues(kSettingsApplication, kSettingsSection, values);
    window_.View().EndProgram();
}

void CalculatorApp::KeepWindowOnScreen() {
    int32_t monitor = 0;
    KeepOnScreen(window_, monitors_, ports_.monitors, BoundsVirtualScreen, monitor, CentreIfMoved);
}

// A face grown or shrunk keeps the corner nearest its monitor's edges, then only the least
// move brings it back onto the screens: it stays where the teacher put it.
void CalculatorApp::PlaceResizedWindow(const Rect& before) {
    const TwipsArea screen = monitors_.VirtualTwips();
    Rect monitor{screen.left, screen.top, screen.right, screen.bottom};
    if (monitors_.MonitorOfWindow(before)) {
        const TwipsArea m = monitors_.MonitorTwips(monitors_.WindowMonitor());
        monitor = Rect::OfSize(m.left, m.top, m.width, m.height);
    }
    const Point topLeft = resizeCorner_.Place(before, window_.Bounds().Extent(), monitor);
    window_.Move(topLeft.x, topLeft.y);
    int32_t unused = 0;
    KeepOnScreen(window_, monitors_, ports_.monitors, BoundsVirtualScreen, unused, ClampOnly);
    resizeCorner_.Settled(window_.Bounds());
}

// A drag may end with most of the face off the screens: the number line at least comes back
// onto a monitor, by the least move, so that the face can be reached and dragged again.
void CalculatorApp::KeepNumberLineOnScreen() {
    const Rect bounds = window_.Bounds();
    const FaceGeometry face = window_.Face();
    if (face.window.width <= 0 || face.window.height <= 0) return;
    // Face pixels to the window's twips, whatever the shell's pixels per face pixel.
    const auto x = [&](int32_t px) {
        return ClampToInt32(bounds.left + int64_t{px} * bounds.Width() / face.window.width);
    };
    const auto y = [&](int32_t px) {
        return ClampToInt32(bounds.top + int64_t{px} * bounds.Height() / face.window.height);
    };
    const Rect line{x(face.input.left), y(face.input.top), x(face.input.right), y(face.input.bottom)};
    const Point by = PullOntoMonitor(monitors_, line);
    if (by != Point{})
        window_.Move(ClampToInt32(int64_t{bounds.left} + by.x), ClampToInt32(int64_t{bounds.top} + by.y));
}

int32_t CalculatorApp::PrimaryMonitor() const {
    // The primary monitor is the one at the origin of the screen coordinates.
    for (int32_t i = 0; i < monitors_.MonitorCount(); ++i) {
        const Rect r = monitors_.MonitorRect(i);
        if (r.Contains({0, 0})) return i;
    }
    return 0;
}

int32_t CalculatorApp::CentredLeft() const {
    const int32_t width = window_.Bounds().Width();
    if (monitors_.MonitorCount() == 0) return RoundHalfEven((monitors_.VirtualTwips().width - width) / 2.0);
    const TwipsArea m = monitors_.MonitorTwips(PrimaryMonitor());
    return RoundHalfEven(m.left + (m.width - width) / 2.0);
}

int32_t CalculatorApp::CentredTop() const {
    const int32_t height = window_.Bounds().Height();
    if (monitors_.MonitorCount() == 0) return RoundHalfEven((monitors_.VirtualTwips().height - height) / 2.0);
    const TwipsArea m = monitors_.MonitorTwips(PrimaryMonitor());
    return RoundHalfEven(m.top + (m.height - height) / 2.0);
}

}  // namespace zorva
