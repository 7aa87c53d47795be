// The calculator program's start and close: the start procedure and the window's load
// sequence, in order, against the platform's ports; the close sequence that saves the
// position and keypad type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/SettingsStore.h"
#include "locale/Language.h"
#include "screen/ControlTip.h"
#include "screen/MonitorSource.h"
#include "screen/MonitorTable.h"
#include "screen/Placement.h"
#include "tooltip/TooltipWindow.h"
#include "window/CalculatorView.h"
#include "window/CalculatorWindow.h"
#include "window/HostRelay.h"

namespace zorva {

// Where the saved settings live in the per-user settings store.
inline constexpr std::u16string_view kSettingsApplication = u"ZRLegacy";
inline constexpr std::u16string_view kSettingsSection = u"Calc";

struct PlatformPorts {
    // The keys into the host, with the keystroke library under them (opened at the start).
    HostRelay& keystrokes;
    SettingsStore& settings;
    MonitorSource& monitors;
    ViewSource view;
    int32_t userDefaultLcid;
    char16_t regionalDecimal;
};

class CalculatorApp {
public:
    explicit CalculatorApp(PlatformPorts ports);

    // Runs the start: command line, monitor table, keystroke library, settings or command-line
    // position and keypad, language, screen, keypad and face, shape, topmost, placement, show.
    // False when the program must end without showing anything (the keystroke library could
    // not start).
    bool Start(std::u16string_view commandLine);

    // A close request (the close key or the system): shuts the keystroke library down, saves
    // "Left", "Top", "Type" and "Scale" (the face size), and ends the program.
    void OnCloseRequest();

    CalculatorWindow& Window() { return window_; }
    const CalculatorWindow& Window() const { return window_; }
    const MonitorTable& Monitors() const { return monitors_; }
    const LanguageState& Language() const { return language_; }
    KeypadType CalcType() const { return window_.CalcType(); }
    int32_t CalcLeft() const { return calcLeft_; }
    int32_t CalcTop() const { return calcTop_; }
    float FontScale() const { return fontScale_; }
    int16_t ScreenW() const { return screenW_; }
    int16_t ScreenH() const { return screenH_; }
    const TipControlFields& AddToPageTip() const { return addToPageTip_; }
    const TooltipWindow& Tooltip() const { return tooltip_; }
    bool Closing() const { return closing_; }

private:
    // The first position when none is given or saved: centred on the primary monitor.
    int32_t CentredLeft() const;
    int32_t CentredTop() const;
    int32_t PrimaryMonitor() const;
    // Brings the window back onto the screens by the placement rules of the start.
    void KeepWindowOnScreen();
    void PlaceResizedWindow(const Rect& before);
    void KeepNumberLineOnScreen();

    PlatformPorts ports_;
    MonitorTable monitors_;
    ResizeCorner resizeCorner_;
    CalculatorWindow window_;
    TooltipWindow tooltip_;
    TipControlFields addToPageTip_;
    LanguageState language_;
    int32_t calcLeft_ = 0;
    int32_t calcTop_ = 0;
    float fontScale_ = 1.0f;
    int16_t screenW_ = 0;
    int16_t screenH_ = 0;
    bool closing_ = false;
};

}  // namespace zorva
