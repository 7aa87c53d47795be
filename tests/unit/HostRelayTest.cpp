// The press into the host: at once where the host holds the focus, else after its activation
// and once the shell reports the focus there, within one bounded wait; never into another
// window, and never waiting in the caller.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "window/HostRelay.h"

namespace zorva {
namespace {

constexpr WindowFacts kNormal{.hasTypeList = true, .typeListHasNormal = true};
constexpr WindowFacts kOurs{.ours = true, .hasTypeList = true, .typeListHasNormal = true};
constexpr WindowFacts kPanel{.hasTypeList = true};
constexpr WindowFacts kMinimised{.hasTypeList = true, .typeListHasNormal = true, .hidden = true};

constexpr WindowId kCalculator = 1;
constexpr WindowId kEditor = 2;
constexpr WindowId kBoard = 3;
constexpr WindowId kDock = 4;

const int16_t kEnter = static_cast<int16_t>(Code(VirtualKey::Return));

// A desktop: the windows' facts, the active window, the one holding the focus, and a log of
// what the relay asked for and what reached which window.
class FakeDesktop final : public HostRelayPort, public KeystrokeLibrary {
public:
    std::map<WindowId, WindowFacts> facts{
        {kCalculator, kOurs}, {kEditor, kNormal}, {kBoard, kNormal}, {kDock, kPanel}};
    WindowId active = 0;
    WindowId focus = 0;
    bool timerRunning = false;
    bool activatesAtOnce = false;  // the system makes a window active within the request
    std::vector<WindowId> topDown;
    std::vector<std::string> log;

    WindowId ActiveWindow() override { return active; }
    WindowFacts Facts(WindowId window) override {
        const auto found = facts.find(window);
        return found != facts.end() ? found->second : WindowFacts{.hidden = true};
    }
    bool HoldsFocus(WindowId window) override { return active == window && focus == window; }
    void Activate(WindowId window) override {
        log.push_back("activate " + std::to_string(window));
        if (activatesAtOnce) active = focus = window;
    }
    void StartTimer(int) override { timerRunning = true; }
    void StopTimer() override { timerRunning = false; }
    std::vector<WindowId> WindowsTopDown() override { return topDown; }

    bool Start() override { return true; }
    void Stop() override {}
    void SendKey(int16_t key, uint8_t up) override {
        log.push_back((up != 0 ? "up " : "down ") + std::to_string(key) + " in " + std::to_string(focus));
    }
};

std::vector<std::string> EnterIn(WindowId window) {
    return {"down 13 in " + std::to_string(window), "up 13 in " + std::to_string(window)};
}

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Relay : testing::Test {
    FakeDesktop desktop;
    HostRelay relay{desktop};

    Relay() {
        relay.Attach(desktop);
        relay.Start();
    }
    // The user works in a window: it becomes active, with the focus.
    void WorkIn(WindowId window) {
        desktop.active = desktop.focus = window;
        relay.OnActiveWindow(window);
    }
    void PressEnter() { PressVirtualKey(relay, VirtualKey::Return); }
};

TEST_F(Relay, AHostHoldingTheFocusGetsTheKeyAtOnce) {
    WorkIn(kEditor);
    PressEnter();
    EXPECT_EQ(desktop.log, EnterIn(kEditor));
    EXPECT_FALSE(relay.Waiting());
}

TEST_F(Relay, TheKeyWaitsForTheHostToTakeTheFocusThenGoesThere) {
    WorkIn(kEditor);
    WorkIn(kCalculator);  // a tap on the calculator
    PressEnter();
    // Nothing is pressed yet: the calculator holds the focus.
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
    EXPECT_TRUE(relay.Waiting());
    EXPECT_TRUE(desktop.timerRunning);
    // The window manager makes it active first, the focus follows.
    desktop.active = kEditor;
    relay.OnActiveWindow(kEditor);
    EXPECT_EQ(desktop.log.size(), 1u);
    desktop.focus = kEditor;
    relay.OnFocusChanged();
    EXPECT_EQ(desktop.log, Then({"activate 2"}, EnterIn(kEditor)));
    EXPECT_FALSE(relay.Waiting());
    EXPECT_FALSE(desktop.timerRunning);
}

TEST_F(Relay, ASystemThatActivatesWithinTheRequestGetsTheKeyAtOnce) {
    WorkIn(kEditor);
    WorkIn(kCalculator);
    desktop.activatesAtOnce = true;
    PressEnter();
    EXPECT_EQ(desktop.log, Then({"activate 2"}, EnterIn(kEditor)));
    EXPECT_FALSE(desktop.timerRunning);
}

TEST_F(Relay, AHostThatNeverTakesTheFocusGetsNothingAndNothingGoesElsewhere) {
    WorkIn(kEditor);
    WorkIn(kCalculator);
    PressEnter();
    relay.OnTimer();
    EXPECT_FALSE(relay.Waiting());
    // The focus arriving after the wait presses nothing.
    desktop.active = desktop.focus = kEditor;
    relay.OnActiveWindow(kEditor);
    relay.OnFocusChanged();
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
    // A later press starts afresh, and the host holding the focus now gets it at once.
    PressEnter();
    EXPECT_EQ(desktop.log, Then({"activate 2"}, EnterIn(kEditor)));
}

TEST_F(Relay, KeysAskedForDuringAWaitFollowTheFirstOnce) {
    WorkIn(kEditor);
    WorkIn(kCalculator);
    PressEnter();
    PressEnter();
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
    desktop.active = desktop.focus = kEditor;
    relay.OnFocusChanged();
    EXPECT_EQ(desktop.log, Then(Then({"activate 2"}, EnterIn(kEditor)), EnterIn(kEditor)));
}

TEST_F(Relay, TheFocusInAnotherWindowDuringTheWaitPressesNothing) {
    WorkIn(kEditor);
    WorkIn(kCalculator);
    PressEnter();
    WorkIn(kBoard);  // the user went on to another window meanwhile
    relay.OnFocusChanged();
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
    relay.OnTimer();
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
    // The window worked in last is the host from now on.
    EXPECT_EQ(relay.Host(), kBoard);
}

TEST_F(Relay, AHostClosedDuringTheWaitEndsIt) {
    WorkIn(kEditor);
    WorkIn(kCalculator);
    PressEnter();
    desktop.facts.erase(kEditor);
    relay.OnWindowGone(kEditor);
    EXPECT_FALSE(relay.Waiting());
    EXPECT_FALSE(desktop.timerRunning);
    EXPECT_EQ(relay.Host(), 0u);
}

struct NoHostCase {
    std::string_view story;
    std::vector<WindowId> worked;  // the windows worked in, in turn
    WindowFacts hostNow;           // what the last ordinary one is at the press
};

void PrintTo(const NoHostCase& c, std::ostream* os) {
    *os << c.story;
}

class NoHost : public testing::TestWithParam<NoHostCase> {};

// Where no window may take the key, nothing is activated and nothing pressed.
TEST_P(NoHost, PressesNothing) {
    FakeDesktop desktop;
    HostRelay relay(desktop);
    relay.Attach(desktop);
    relay.Start();
    for (WindowId window : GetParam().worked) {
        desktop.active = desktop.focus = window;
        relay.OnActiveWindow(window);
    }
    desktop.facts[kEditor] = GetParam().hostNow;
    PressVirtualKey(relay, VirtualKey::Return);
    EXPECT_EQ(desktop.log, std::vector<std::string>{});
    EXPECT_FALSE(relay.Waiting());
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, NoHost,
    testing::Values(NoHostCase{"only the calculator", {kCalculator}, kNormal},
                    NoHostCase{"a dock and the calculator", {kDock, kCalculator}, kNormal},
                    NoHostCase{"the host minimised since", {kEditor, kCalculator}, kMinimised},
                    NoHostCase{
                        "the host closed since", {kEditor, kCalculator}, WindowFacts{.hidden = true}}));

TEST(RelayWithoutEvents, TheWindowActiveAtThePressCountsThenTheTopmostHost) {
    FakeDesktop desktop;
    HostRelay relay(desktop);
    relay.Attach(desktop);
    relay.Start();
    // Before any event: the active window.
    desktop.active = desktop.focus = kBoard;
    PressVirtualKey(relay, VirtualKey::Return);
    EXPECT_EQ(desktop.log, EnterIn(kBoard));
    // The board closed, nothing active: the topmost window that may host, past ours and a dock.
    desktop.log.clear();
    desktop.facts.erase(kBoard);
    desktop.active = desktop.focus = 0;
    desktop.topDown = {kCalculator, kDock, kEditor};
    PressVirtualKey(relay, VirtualKey::Return);
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
}

TEST(RelayLifetime, NothingIsPressedBeforeTheStartNorAfterTheStop) {
    FakeDesktop desktop;
    HostRelay relay(desktop);
    desktop.active = desktop.focus = kEditor;
    PressVirtualKey(relay, VirtualKey::Return);  // not attached, not started
    relay.Attach(desktop);
    PressVirtualKey(relay, VirtualKey::Return);  // not started
    EXPECT_EQ(desktop.log, std::vector<std::string>{});
    relay.Start();
    desktop.focus = kCalculator;
    PressVirtualKey(relay, VirtualKey::Return);
    relay.Stop();  // the close, during the wait
    EXPECT_FALSE(desktop.timerRunning);
    desktop.focus = kEditor;
    relay.OnFocusChanged();
    PressVirtualKey(relay, VirtualKey::Return);
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
}

// The one key the calculator asks for itself: a clear of the compact keypad presses Enter, through
// the same wait as any key, until the first keypad switch; the full keypad's clears press nothing.
TEST_F(Relay, AClearOfTheCompactKeypadPressesEnterUntilTheFirstSwitch) {
    WorkIn(kEditor);
    relay.OnCleared(KeypadType::Full);
    EXPECT_EQ(desktop.log, std::vector<std::string>{});
    relay.OnCleared(KeypadType::Compact);
    EXPECT_EQ(desktop.log, EnterIn(kEditor));

    desktop.log.clear();
    WorkIn(kCalculator);
    relay.OnCleared(KeypadType::Compact);
    EXPECT_EQ(desktop.log, std::vector<std::string>{"activate 2"});
    desktop.active = desktop.focus = kEditor;
    relay.OnFocusChanged();
    EXPECT_EQ(desktop.log, Then({"activate 2"}, EnterIn(kEditor)));

    desktop.log.clear();
    relay.OnKeypadSwitched();
    relay.OnCleared(KeypadType::Compact);
    relay.OnCleared(KeypadType::Full);
    EXPECT_EQ(desktop.log, std::vector<std::string>{});
    EXPECT_TRUE(relay.KeypadSwitched());
}

}  // namespace
}  // namespace zorva
