// What assistive technology gets from the core: key names and places, a press of a key by
// its accessibility action, the pop-up opened at the face, and the pop-up's items and keys.
#include <gtest/gtest.h>

#include <set>

#include "FakeView.h"
#include "TestSupport.h"
#include "access/AccessibleModel.h"
#include "engine/KeyNames.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorWindow.h"
#include "window/FaceScale.h"

namespace zorva {
namespace {

using test::FakeView;
using test::kEnglishUk;
using test::KeypadWindow;
using test::Utf8;

// One row of the naming table: the key is found by this name through the test window's NameOf, and
// its accessible name must match `spoken` exactly, spaces included.
struct NameCase {
    const char* toolName;  // as calc-keys writes the key
    const char* spoken;
};

// Names say what a key does rather than what its label shows, so "x" is read as "times" and "1/x"
// as "reciprocal", while digits are read as themselves. Only the full keypad is checked against
// the whole table; the compact one is checked for its clear and close keys alone.
TEST(AccessibleKeyNames, NameEveryKeyOfTheFullKeypadByWhatItDoes) {
    static constexpr NameCase kCases[] = {
        {"0", "0"},
        {"7", "7"},
        {".", "decimal point"},
        {"+", "plus"},
        {"-", "minus"},
        {"x", "times"},
        {"/", "divided by"},
        {"=", "equals"},
        {"%", "percent"},
        {"sqrt", "square root"},
        {"1/x", "reciprocal"},
        {"+/-", "change sign"},
        {"MC", "memory clear"},
        {"MR", "memory recall"},
        {"MS", "memory store"},
        {"M+", "memory add"},
        {"C", "clear"},
        {"CE", "clear entry"},
        {"BS", "backspace"},
        {"close", "close"},
    };
    const KeypadWindow full(kFull);
    // The tool name is streamed into each failure, so a wrong row can be told apart from the
    // others.
    for (const NameCase& c : kCases) EXPECT_EQ(full.NameOf(c.toolName), c.spoken) << c.toolName;
    const KeypadWindow compact(kCompact);
    EXPECT_EQ(compact.NameOf("C"), "clear");
    EXPECT_EQ(compact.NameOf("close"), "close");
}

// Each key must carry a name of its own, on both keypads.
TEST(AccessibleKeyNames, AreDistinctAndNeverEmptyOnEitherKeypad) {
    for (const KeypadType calcType : {kFull, kCompact}) {
        const KeypadWindow started(calcType);
        std::set<std::u16string> names;
        for (const KeyOnFace& key : started.window.KeysOnFace()) {
            EXPECT_FALSE(key.name.empty()) << "keypad " << calcType << " key " << key.index;
            // insert() reports false in `.second` when the name is already in the set, which is
            // how a duplicate is caught.
            EXPECT_TRUE(names.insert(key.name).second) << "keypad " << calcType << " " << Utf8(key.name);
        }
        // With every name new, the set holds one entry per key on the face, so this also ties the
        // count of KeysOnFace to the engine's keys.
        EXPECT_EQ(names.size(), started.window.Engine().Keys().size());
    }
}

// The 7 key's box at face size 100 is {34, 97, 60, 123}, right and bottom just outside. At each
// other size the reported box must equal that box passed through ScaleBox with the window's own
// scale.
TEST(KeysOnFace, StandWhereTheFaceDrawsThemAtEveryFaceSize) {
    for (const int32_t faceSize : kFaceSizes) {
        const KeypadWindow started(kFull, kEnglishUk, faceSize);
        const auto keys = started.window.KeysOnFace();
        // The face's keys are indexed by the engine's key index. at() throws on a bad index, so a
        // lookup that misses fails the test instead of reading past the end.
        const Rect seven = keys.at(static_cast<std::size_t>(started.Index("7"))).rect;
        EXPECT_EQ(seven, ScaleBox(Rect{34, 97, 60, 123}, started.window.Scale())) << faceSize;
    }
}

// An accessibility press is a click: the same calls on the view in the same order, the same
// lines, carried out once.
TEST(PressKey, DoesWhatAClickDoesOnce) {
    // Two face sizes, so the click must find the key through scaled boxes as well as at the plain
    // size.
    for (const int32_t faceSize : {100, 300}) {
        // Two windows built alike: one is driven by pointer clicks, the other by PressKey, and
        // their fake views are compared.
        KeypadWindow clicked(kFull, kEnglishUk, faceSize), pressed(kFull, kEnglishUk, faceSize);
        for (const char* key : {"7", "+", "8", "="}) {
            const Point middle = clicked.CentreOf(key);
            clicked.window.OnPointerPress(PointerButton::Primary, middle);
            clicked.window.OnPointerRelease(PointerButton::Primary, middle);
            // PressKey takes the engine's key index, looked up by tool name.
            pressed.window.PressKey(pressed.Index(key));
        }
        // The fake views record every call in order, so equality means the same calls, in the same
        // order, none of them repeated.
        EXPECT_EQ(pressed.view.calls, clicked.view.calls) << faceSize;
        // 7 + 8 = leaves 15 on the number line.
        EXPECT_EQ(Utf8(pressed.view.number), "15") << faceSize;
        EXPECT_EQ(Utf8(pressed.view.expression), Utf8(clicked.view.expression)) << faceSize;
    }
}

// By the test's name none of these indices is a key of the compact keypad, -1 included. Pressing
// them must not reach the view at all.
TEST(PressKey, IndicesTheKeypadHasNoKeyForDoNothing) {
    KeypadWindow compact(kCompact);
    for (const int index : {-1, 18, 27}) compact.window.PressKey(index);
    EXPECT_TRUE(compact.view.calls.empty());
}

// The handler counts through the captured reference, so a close fired twice would show as 2.
TEST(PressKey, TheCloseKeyClosesOnce) {
    KeypadWindow started(kCompact);
    int closes = 0;
    started.window.SetCloseHandler([&closes] { ++closes; });
    started.window.PressKey(started.Index("close"));
    EXPECT_EQ(closes, 1);
}

// The fake view's window rect is {100, 50, 273, 261}. Its middle, (100 + 273) / 2 and (50 + 261) /
// 2 rounded down, is {186, 155}, where the keyboard opens the pop-up. A secondary press instead
// sends a request with no point.
TEST(KeypadPopupFromTheKeyboard, OpensAtTheMiddleOfTheFaceAndAPointerOpensUnderThePointer) {
    KeypadWindow started(kFull);
    started.view.windowRect = {100, 50, 273, 261};
    started.window.OpenKeypadPopupAtFace();
    started.window.OnPointerPress(PointerButton::Secondary, {5, 205});
    // ASSERT stops the test here if a request is missing, since both entries are read just below.
    ASSERT_EQ(started.view.popupRequests.size(), 2u);
    EXPECT_EQ(started.view.popupRequests[0].at, (Point{186, 155}));
    EXPECT_FALSE(started.view.popupRequests[1].at.has_value());
    // Picked from the keyboard, the keypad switches as from a click.
    started.view.popupChoice = kCompact;
    started.window.OpenKeypadPopupAtFace();
    EXPECT_EQ(started.window.CalcType(), kCompact);
}

// Items run the two keypad pictures first, then the four sizes, so indices 0 and 1 are pictures
// and 2 to 5 are sizes. An index outside the items gets the empty name rather than failing.
TEST(PopupItems, AreNamedPicturesThenSizes) {
    std::vector<std::string> names;
    const LanguageState english;
    // A default LanguageState gives these English names.
    for (int item = 0; item < PopupItemCount(); ++item) names.push_back(Utf8(PopupItemName(item, english)));
    EXPECT_EQ(names, (std::vector<std::string>{"full keypad", "compact keypad", "size 100%", "size 150%",
                                               "size 200%", "size 300%"}));
    EXPECT_EQ(Utf8(PopupItemName(PopupItemCount(), english)), "");
    EXPECT_EQ(Utf8(PopupItemName(-1, english)), "");
}

// The second constructor argument changes between passes while the answers stay the same, so
// picking does not depend on it. Item 1 is the compact picture and item 4 the 200% size. Picking a
// size keeps the keypad, and item 6, one past the last, is refused.
TEST(PopupItems, PickingOneIsAClickOnIt) {
    for (const int32_t scale : {100, 200}) {
        KeypadPopup picture(kFull, scale, 100);
        EXPECT_TRUE(picture.PickItem(1));
        EXPECT_EQ(picture.CalcType(), kCompact);
        KeypadPopup size(kFull, scale, 100);
        EXPECT_TRUE(size.PickItem(4));
        EXPECT_EQ(size.FaceSize(), 200);
        EXPECT_EQ(size.CalcType(), kFull);
        EXPECT_FALSE(size.PickItem(6));
    }
}

// With the compact keypad and face size 150 in use, exactly items 1 (compact keypad) and 3 (size
// 150%) report in use.
TEST(PopupItems, InUseAreTheOpenedKeypadAndFaceSize) {
    const KeypadPopup popup(kCompact, 150, 150);
    std::vector<bool> inUse;
    for (int item = 0; item < PopupItemCount(); ++item) inUse.push_back(popup.ItemInUse(item));
    EXPECT_EQ(inUse, (std::vector<bool>{false, true, false, true, false, false}));
}

// Keys in the pop-up: a row of keys pressed, where the highlight ends, and what is left.
struct PopupKeysCase {
    const char* name;
    KeypadType calcType;
    std::vector<PopupKey> keys;
    // The item index the keyboard highlight must end on.
    int focused;
    // What the last OnKey call returned: true when the keys closed the pop-up.
    bool closes;
    // The keypad and face size the pop-up holds after the keys, whether picked or left as they
    // were.
    KeypadType leftCalcType;
    int32_t leftFaceSize;
};

// Googletest prints a parameter through PrintTo when one is declared. Without it, a failing case
// would be shown as raw bytes rather than by its name.
void PrintTo(const PopupKeysCase& c, std::ostream* os) {
    *os << c.name;
}

// An empty fixture whose only role is to carry PopupKeysCase as the parameter.
class PopupKeys : public testing::TestWithParam<PopupKeysCase> {};

TEST_P(PopupKeys, MoveThenPickOrDismiss) {
    const PopupKeysCase& c = GetParam();
    // Every case starts with face size 150 in use, so a pop-up left without a pick must still
    // report 150.
    KeypadPopup popup(c.calcType, 100, 150);
    bool closes = false;
    // Each key overwrites `closes`, so only the last key's answer is checked.
    for (const PopupKey key : c.keys) closes = popup.OnKey(key);
    EXPECT_EQ(popup.FocusedItem(), c.focused);
    // The drawn highlight must surround the focused item's box, so focus and painting cannot drift
    // apart.
    EXPECT_EQ(popup.Highlight(), HighlightAround(popup.ItemBox(c.focused)));
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(popup.CalcType(), c.leftCalcType);
    EXPECT_EQ(popup.FaceSize(), c.leftFaceSize);
}

using K = PopupKey;
// The first focus is the picture in use: 0 for full, 1 for compact. Down goes to the size in use,
// 3 for 150, not to the row's start at 2. Right twice from 3 reaches 5, and picking it gives 300.
// Up from a size returns to the picture that was left, 1 in the Right, Down, Up case. Dismiss
// closes but keeps 150, though the focus stood on item 4. The lambda names each case after its
// `name`.
INSTANTIATE_TEST_SUITE_P(
    Keys, PopupKeys,
    testing::Values(
        PopupKeysCase{"RightPicksTheOtherPicture", kFull, {K::Right, K::Pick}, 1, true, kCompact, 150},
        PopupKeysCase{"LeftStopsAtTheFirstPicture", kCompact, {K::Left, K::Left}, 0, false, kCompact, 150},
        PopupKeysCase{"RightStopsAtTheLastPicture", kCompact, {K::Right}, 1, false, kCompact, 150},
        PopupKeysCase{"DownGoesToTheSizeInUse", kFull, {K::Down}, 3, false, kFull, 150},
        PopupKeysCase{
            "AlongTheSizeRowAndPick", kFull, {K::Down, K::Right, K::Right, K::Pick}, 5, true, kFull, 300},
        PopupKeysCase{
            "SizeRowStopsAtItsEnds", kFull, {K::Down, K::Left, K::Left, K::Left}, 2, false, kFull, 150},
        PopupKeysCase{"UpReturnsToThePictureLeft", kFull, {K::Right, K::Down, K::Up}, 1, false, kFull, 150},
        PopupKeysCase{
            "EscapeLeavesEverything", kFull, {K::Right, K::Down, K::Right, K::Dismiss}, 4, true, kFull, 150},
        PopupKeysCase{"PickingTheKeypadInUse", kCompact, {K::Pick}, 1, true, kCompact, 150}),
    [](const testing::TestParamInfo<PopupKeysCase>& info) { return std::string(info.param.name); });

// Arrows map to moves, Return and Space both to Pick, and Escape to Dismiss. Tab and letters give
// no pop-up key.
TEST(PopupKeys, ComeFromArrowsEnterSpaceAndEsc) {
    struct Row {
        VirtualKey virtualKey;
        std::optional<PopupKey> key;
    };
    using enum VirtualKey;
    static const Row kRows[] = {{Left, K::Left},      {Right, K::Right},   {Up, K::Up},
                                {Down, K::Down},      {Return, K::Pick},   {Space, K::Pick},
                                {Escape, K::Dismiss}, {Tab, std::nullopt}, {A, std::nullopt}};
    for (const Row& row : kRows) {
        // VirtualKeyName puts the key's name into the failure message.
        EXPECT_EQ(PopupKeyFor(row.virtualKey), row.key) << VirtualKeyName(row.virtualKey);
    }
}

// The arrows act as they go down, repeats too; Enter, Space and Esc as they come up, once;
// nothing with Ctrl or Alt held.
struct PopupEventCase {
    const char* name;
    // A whole event: key, direction, modifiers and whether it is a repeat.
    KeyEvent key;
    // nullopt when the pop-up must ignore the event.
    std::optional<PopupKey> popupKey;
};

// Names the case in test output, as for the pop-up key cases.
void PrintTo(const PopupEventCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupKeyEvents : public testing::TestWithParam<PopupEventCase> {};

// PopupKeyFor here takes the whole event, unlike the overload fed a bare VirtualKey above, so
// direction, repeat and modifiers all count.
TEST_P(PopupKeyEvents, ActOnTheirSideOfThePress) {
    EXPECT_EQ(PopupKeyFor(GetParam().key), GetParam().popupKey);
}

// Shift does not stop an arrow (Shift+Down still moves), while Ctrl does. Return and Space act
// only on the way up, and a repeated Space release does nothing, so a held Space picks at most
// once. Alt stops Escape, and Tab is never a pop-up key.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupKeyEvents,
    testing::Values(
        PopupEventCase{"RightDown", KeyEvent::Down(VirtualKey::Right), K::Right},
        PopupEventCase{"RightHeld", KeyEvent::Down(VirtualKey::Right).Repeated(), K::Right},
        PopupEventCase{"RightUp", KeyEvent::Up(VirtualKey::Right), std::nullopt},
        PopupEventCase{"ShiftDown", KeyEvent::Down(VirtualKey::Down, Modifier::Shift), K::Down},
        PopupEventCase{"CtrlRight", KeyEvent::Down(VirtualKey::Right, Modifier::Ctrl), std::nullopt},
        PopupEventCase{"EnterDown", KeyEvent::Down(VirtualKey::Return), std::nullopt},
        PopupEventCase{"EnterUp", KeyEvent::Up(VirtualKey::Return), K::Pick},
        PopupEventCase{"SpaceUp", KeyEvent::Up(VirtualKey::Space), K::Pick},
        PopupEventCase{"SpaceRepeatedUp", KeyEvent::Up(VirtualKey::Space).Repeated(), std::nullopt},
        PopupEventCase{"EscUp", KeyEvent::Up(VirtualKey::Escape), K::Dismiss},
        PopupEventCase{"AltEscUp", KeyEvent::Up(VirtualKey::Escape, Modifier::Alt), std::nullopt},
        PopupEventCase{"TabUp", KeyEvent::Up(VirtualKey::Tab), std::nullopt}),
    [](const testing::TestParamInfo<PopupEventCase>& info) { return std::string(info.param.name); });

// ---- The keyboard focus on the face ----

std::vector<std::string> NamesInFocusOrder(const CalculatorWindow& window) {
    // The children list is fetched once; the focus order gives indices into it.
    const auto children = FaceChildren(window);
    std::vector<std::string> names;
    // at() throws on an index past the children, failing the test rather than reading beyond the
    // list.
    for (const std::size_t child : FaceFocusOrder(window)) names.push_back(Utf8(children.at(child).name));
    return names;
}

// The order starts with the calculation line, then the close key, then the number line, before any
// key row. So the next part after the number line is backspace.
TEST(FocusOrder, ReadsTheFaceRowByRowLeftToRight) {
    const KeypadWindow full(kFull);
    EXPECT_EQ(NamesInFocusOrder(full.window), (std::vector<std::string>{"calculation",
                                                                        "close",
                                                                        "number",
                                                                        "backspace",
                                                                        "clear entry",
                                                                        "clear",
                                                                        "memory clear",
                                                                        "7",
                                                                        "8",
                                                                        "9",
                                                                        "divided by",
                                                                        "square root",
                                                                        "memory recall",
                                                                        "4",
                                                                        "5",
                                                                        "6",
                                                                        "times",
                                                                        "percent",
                                                                        "memory store",
                                                                        "1",
                                                                        "2",
                                                                        "3",
                                                                        "minus",
                                                                        "reciprocal",
                                                                        "memory add",
                                                                        "0",
                                                                        "change sign",
                                                                        "decimal point",
                                                                        "plus",
                                                                        "equals"}));
    // The compact keypad keeps the same three parts first; its keys follow in its own rows.
    const KeypadWindow compact(kCompact);
    EXPECT_EQ(NamesInFocusOrder(compact.window),
              (std::vector<std::string>{
                  "calculation", "close", "number",        "7",     "8", "9", "clear", "4",
                  "5",           "6",     "plus",          "minus", "1", "2", "3",     "times",
                  "divided by",  "0",     "decimal point", "equals"}));
    // The same order at every face size.
    for (const int32_t faceSize : kFaceSizes) {
        // Every face size must give exactly the order of the unscaled full face.
        const KeypadWindow scaled(kFull, kEnglishUk, faceSize);
        EXPECT_EQ(NamesInFocusOrder(scaled.window), NamesInFocusOrder(full.window)) << faceSize;
    }
}

// What is raised after the lines change: the changed lines' value changes, and the number
// announced wherever the readers would not hear it otherwise, so that it is heard once.
struct PresentCase {
    const char* what;
    // When true, the focus is moved by Tab onto a key before the lines are presented.
    bool focusOnAKey;
    bool numberChanged, expressionChanged;
    // How readers hear value changes: of the focused part only, or only through announcements.
    ReadersHear hear;
    std::vector<const char*> changed;  // the lines' names
    // Whether the number must also be announced, besides the changes raised.
    bool announced;
};

void PrintTo(const PresentCase& c, std::ostream* os) {
    *os << c.what;
}

class LinesPresented : public testing::TestWithParam<PresentCase> {};

TEST_P(LinesPresented, HearTheNumberOnce) {
    const PresentCase& c = GetParam();
    KeypadWindow full(kFull);
    // A Tab down and up move the focus off the number line onto the first key.
    if (c.focusOnAKey) {
        full.window.OnKey(KeyEvent::Down(VirtualKey::Tab));
        full.window.OnKey(KeyEvent::Up(VirtualKey::Tab));
    }
    const auto children = FaceChildren(full.window);
    // Changed lines come out number first, then calculation. In these cases an announcement is
    // needed only when the number changed and readers would miss it. With FocusedValueChanges that
    // means the focus is away from the number line; with AnnouncementsOnly it applies even with
    // the number line focused. A change of the calculation alone is not announced.
    const LinesPresentation shown = PresentLines(full.window, c.numberChanged, c.expressionChanged, c.hear);
    std::vector<std::string> names;
    // The returned indices point into the face children and are read here by name.
    for (const std::size_t line : shown.changedLines) names.push_back(Utf8(children.at(line).name));
    EXPECT_EQ(names, std::vector<std::string>(c.changed.begin(), c.changed.end()));
    EXPECT_EQ(shown.announceNumber, c.announced);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, LinesPresented,
    testing::Values(
        PresentCase{"focused number line, value changes heard: its change alone", false, true, true,
                    ReadersHear::FocusedValueChanges, {"number", "calculation"}, false},
        PresentCase{"focus on a key, value changes heard: announced", true, true, true,
                    ReadersHear::FocusedValueChanges, {"number", "calculation"}, true},
        PresentCase{"focused number line, announcements only: announced", false, true, false,
                    ReadersHear::AnnouncementsOnly, {"number"}, true},
        PresentCase{"only the calculation changed: nothing announced", true, false, true,
                    ReadersHear::AnnouncementsOnly, {"calculation"}, false},
        PresentCase{"nothing changed", false, false, false, ReadersHear::FocusedValueChanges, {}, false}));
// clang-format on

// A screen reader's walk among the face's children, by their names ("" for the face itself or
// for nowhere).
struct WalkCase {
    // The starting part's name. Empty starts at the face itself.
    const char* from;
    AccessNavigation walk;
    // The expected part's name, empty when the walk reaches nothing.
    const char* reached;
};

// The walk is printed as its enum number.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << "from '" << c.from << "' walk " << static_cast<int>(c.walk);
}

class FaceWalks : public testing::TestWithParam<WalkCase> {};

TEST_P(FaceWalks, FollowTheFocusOrderAndTheArrowKeys) {
    const KeypadWindow full(kFull);
    const auto children = FaceChildren(full.window);
    std::optional<std::size_t> from;
    // Finds the child whose name matches; if more than one matched, the last would win.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (Utf8(children[i].name) == GetParam().from) from = i;
    }
    // An empty `from` must match nothing and any other name must be found, so a misspelt name
    // fails here rather than walking from the face.
    ASSERT_EQ(from.has_value(), *GetParam().from != '\0');
    // nullopt stands for the face itself, whose first and last children are the ends of the focus
    // order: calculation and equals. Next and Previous follow that order and stop at its ends.
    // Arrows go to grid neighbours, as 8, 2, 4 and 6 around 5. A key has no children, and from the
    // face itself Next and Down reach nothing.
    const auto reached = NavigateFace(full.window, from, GetParam().walk);
    // A walk that reaches nothing is compared as the empty name.
    EXPECT_EQ(reached ? Utf8(children.at(*reached).name) : "", GetParam().reached);
}

using Walk = AccessNavigation;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Walks, FaceWalks,
                         testing::Values(WalkCase{"", Walk::FirstChild, "calculation"},
                                         WalkCase{"", Walk::LastChild, "equals"},
                                         WalkCase{"number", Walk::Next, "backspace"},
                                         WalkCase{"backspace", Walk::Previous, "number"},
                                         WalkCase{"calculation", Walk::Previous, ""},
                                         WalkCase{"equals", Walk::Next, ""},
                                         WalkCase{"5", Walk::Up, "8"},
                                         WalkCase{"5", Walk::Down, "2"},
                                         WalkCase{"5", Walk::Left, "4"},
                                         WalkCase{"5", Walk::Right, "6"},
                                         WalkCase{"calculation", Walk::Up, ""},
                                         WalkCase{"5", Walk::FirstChild, ""},
                                         WalkCase{"", Walk::Next, ""},
                                         WalkCase{"", Walk::Down, ""}));
// clang-format on

TEST(PopupWalks, GoAlongTheItemsAndStopAtTheEnds) {
    // Here the pop-up items form one line: Next and Left step along it, Up goes nowhere, and the
    // ends give nothing.
    const std::size_t last = static_cast<std::size_t>(PopupItemCount()) - 1;
    EXPECT_EQ(NavigatePopup(std::nullopt, Walk::FirstChild), 0u);
    EXPECT_EQ(NavigatePopup(std::nullopt, Walk::LastChild), last);
    EXPECT_EQ(NavigatePopup(0, Walk::Next), 1u);
    // Left from item 2 reaches item 1, across pictures and sizes. In the PopupKeys case
    // SizeRowStopsAtItsEnds, by contrast, the keyboard stays at 2.
    EXPECT_EQ(NavigatePopup(2, Walk::Left), 1u);
    EXPECT_EQ(NavigatePopup(last, Walk::Next), std::nullopt);
    EXPECT_EQ(NavigatePopup(0, Walk::Previous), std::nullopt);
    EXPECT_EQ(NavigatePopup(1, Walk::Up), std::nullopt);
    // An item has no children, so FirstChild from one reaches nothing.
    EXPECT_EQ(NavigatePopup(1, Walk::FirstChild), std::nullopt);
}

// Keys pressed from the start (focus on the number line) and the part they leave the focus on.
struct FocusKeysCase {
    const char* name;
    KeypadType calcType;
    std::vector<KeyEvent> keys;  // each goes down and comes up
    const char* focused;         // the accessible name of the focused part
};

void PrintTo(const FocusKeysCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusKeys : public testing::TestWithParam<FocusKeysCase> {};

TEST_P(FocusKeys, MoveTheFocus) {
    const FocusKeysCase& c = GetParam();
    KeypadWindow started(c.calcType);
    // Each event goes down and then again as an up, and both must be reported as handled.
    for (const KeyEvent& key : c.keys) {
        EXPECT_TRUE(started.window.OnKey(key)) << VirtualKeyName(key.key);
        KeyEvent up = key;
        // Only the direction changes; key and modifiers stay, so Shift+Tab comes up with Shift
        // still held.
        up.direction = KeyDirection::Up;
        EXPECT_TRUE(started.window.OnKey(up)) << VirtualKeyName(key.key);
    }
    // The focused child's index is looked up in the children so the focus can be compared by name.
    EXPECT_EQ(Utf8(FaceChildren(started.window).at(FocusedFaceChild(started.window)).name), c.focused);
    // Moving the focus presses nothing.
    EXPECT_EQ(Utf8(started.view.number), "0");
}

// Only the down events are kept; the tests send the matching release themselves where they need
// one.
const KeyEvent kTab = KeyEvent::Down(VirtualKey::Tab);
const KeyEvent kShiftTab = KeyEvent::Down(VirtualKey::Tab, Modifier::Shift);
const KeyEvent kLeft = KeyEvent::Down(VirtualKey::Left);
const KeyEvent kRight = KeyEvent::Down(VirtualKey::Right);
const KeyEvent kUp = KeyEvent::Down(VirtualKey::Up);
const KeyEvent kDown = KeyEvent::Down(VirtualKey::Down);

// Each case starts on the number line. Tab goes to backspace and Shift+Tab to close. A third
// Shift+Tab wraps from calculation round to equals, and Tab from the last key wraps to
// calculation. Left and Right step along the same order but stop at calculation instead of
// wrapping. From backspace, Down reaches 7, then 4; Up from 5 reaches 8. Up from the key rows
// climbs to the lines and stops at calculation, and Down stops at the bottom row.
INSTANTIATE_TEST_SUITE_P(
    Moves, FocusKeys,
    testing::Values(
        FocusKeysCase{"NothingPressedLeavesTheNumberLine", kFull, {}, "number"},
        FocusKeysCase{"TabGoesToTheFirstKey", kFull, {kTab}, "backspace"},
        FocusKeysCase{"ShiftTabGoesBackToTheCloseKey", kFull, {kShiftTab}, "close"},
        FocusKeysCase{
            "ShiftTabFromTheTopGoesRoundToTheLastKey", kFull, {kShiftTab, kShiftTab, kShiftTab}, "equals"},
        FocusKeysCase{"TabFromTheLastKeyGoesRoundToTheCalculation",
                      kCompact,
                      {kShiftTab, kShiftTab, kShiftTab, kTab},
                      "calculation"},
        FocusKeysCase{"RightAndLeftFollowTheOrder", kFull, {kRight, kRight, kLeft}, "backspace"},
        FocusKeysCase{"LeftStopsAtTheCalculation", kFull, {kLeft, kLeft, kLeft, kLeft}, "calculation"},
        FocusKeysCase{"DownGoesToTheKeyBelow", kFull, {kTab, kDown, kDown}, "4"},
        FocusKeysCase{"UpGoesToTheKeyAbove", kFull, {kTab, kDown, kDown, kRight, kUp}, "8"},
        FocusKeysCase{"UpFromTheKeysReachesTheLines", kCompact, {kDown, kUp, kUp}, "calculation"},
        FocusKeysCase{
            "DownStopsAtTheBottomRow", kCompact, {kDown, kDown, kDown, kDown, kDown, kDown}, "decimal point"},
        FocusKeysCase{"UpStopsAtTheTopRow", kFull, {kUp, kUp, kUp}, "calculation"}),
    [](const testing::TestParamInfo<FocusKeysCase>& info) { return std::string(info.param.name); });

TEST(FocusKeys, WithOtherModifiersAreNotFocusMoves) {
    KeypadWindow started(kFull);
    // Ctrl+Up and Ctrl+Down still change the face size; Alt+Tab and Ctrl+Tab are the system's.
    EXPECT_TRUE(started.window.OnKey(KeyEvent::Down(VirtualKey::Up, Modifier::Ctrl)));
    // Ctrl+Up raised the face size to 150 and was reported as handled.
    EXPECT_EQ(started.window.FaceSize(), 150);
    for (const Modifiers held : {Modifiers(Modifier::Alt), Modifiers(Modifier::Ctrl)}) {
        // The window returns false for Alt+Tab and Ctrl+Tab, leaving them unhandled.
        EXPECT_FALSE(started.window.OnKey(KeyEvent::Down(VirtualKey::Tab, held)));
    }
    // The focus is still on the number line, and the view saw no move.
    EXPECT_EQ(started.window.Focus().Item(), FocusItem::NumberLine());
    EXPECT_TRUE(started.view.focusMoves.empty());
}

// From the number line, a Down and its repeat make two moves ending on divided by; the release of
// Down moves nothing.
TEST(FocusKeys, TellTheViewOfEachMoveAndHeldArrowsRepeat) {
    KeypadWindow started(kFull);
    started.window.OnKey(kDown);
    started.window.OnKey(kDown.Repeated());
    started.window.OnKey(KeyEvent::Up(VirtualKey::Down));
    // ASSERT comes before back(), which needs a recorded move.
    ASSERT_EQ(started.view.focusMoves.size(), 2u);
    // The view is told the focus's new item on each move, so its last record equals the window's
    // focus.
    EXPECT_EQ(started.view.focusMoves.back(), started.window.Focus().Item());
    EXPECT_EQ(Utf8(FaceChildren(started.window).at(FocusedFaceChild(started.window)).name), "divided by");
}

// Space presses the focused key exactly as a click on it; Enter stays equals wherever the focus is.
TEST(SpaceKey, PressesTheFocusedKeyAsAClick) {
    // Two full windows: one walked and pressed with the keyboard, the other clicked at the key
    // centres.
    KeypadWindow byKeyboard(kFull), clicked(kFull);
    const KeyEvent space = KeyEvent::Down(VirtualKey::Space);
    // Walk to a key and press it: 7, +, 8.
    auto press = [&](std::initializer_list<KeyEvent> moves, const char* toolName) {
        // Moves are sent as down events only, since arrows and Tab act on the way down.
        for (const KeyEvent& move : moves) byKeyboard.window.OnKey(move);
        // Both call counts are taken before the press, so only the calls this press adds are
        // compared.
        const auto clicksBefore = clicked.view.calls.size();
        const auto callsBefore = byKeyboard.view.calls.size();
        byKeyboard.window.OnKey(space);
        byKeyboard.window.OnKey(KeyEvent::Up(VirtualKey::Space));
        const Point middle = clicked.CentreOf(toolName);
        clicked.window.OnPointerPress(PointerButton::Primary, middle);
        clicked.window.OnPointerRelease(PointerButton::Primary, middle);
        // The calls added by Space must equal those added by the click, in the same order.
        EXPECT_EQ(std::vector(byKeyboard.view.calls.begin() + static_cast<std::ptrdiff_t>(callsBefore),
                              byKeyboard.view.calls.end()),
                  std::vector(clicked.view.calls.begin() + static_cast<std::ptrdiff_t>(clicksBefore),
                              clicked.view.calls.end()))
            << toolName;
    };
    // Tab then Down reach 7, below backspace.
    press({kTab, kDown}, "7");
    // From 7, three Downs and three Rights reach plus.
    press({kDown, kDown, kDown, kRight, kRight, kRight}, "+");
    // From plus, three Ups and two Lefts reach 8.
    press({kUp, kUp, kUp, kLeft, kLeft}, "8");
    EXPECT_EQ(Utf8(byKeyboard.view.expression), "7 + 8");
    // Enter is equals with the focus on a key.
    byKeyboard.window.OnKey(KeyEvent::Down(VirtualKey::Return));
    byKeyboard.window.OnKey(KeyEvent::Up(VirtualKey::Return));
    EXPECT_EQ(Utf8(byKeyboard.view.number), "15");
    // Pressing keeps the focus and its mark.
    EXPECT_EQ(Utf8(FaceChildren(byKeyboard.window).at(FocusedFaceChild(byKeyboard.window)).name), "8");
    EXPECT_TRUE(byKeyboard.window.Focus().MarkShown());
}

TEST(SpaceKey, OnALineOrWithoutItsPressDoesNothing) {
    KeypadWindow started(kFull);
    started.window.OnKey(KeyEvent::Down(VirtualKey::Space));
    started.window.OnKey(KeyEvent::Up(VirtualKey::Space));  // the number line: nothing
    started.window.OnKey(kTab);
    started.window.OnKey(kDown);                            // 7, below the backspace
    started.window.OnKey(KeyEvent::Up(VirtualKey::Space));  // a release whose press went elsewhere
    started.window.OnKey(KeyEvent::Down(VirtualKey::Space));
    // A repeat of the held Space must not add a second press; the number ends as a single 7.
    started.window.OnKey(KeyEvent::Down(VirtualKey::Space).Repeated());
    started.window.OnKey(KeyEvent::Up(VirtualKey::Space));  // held: one press
    // Only the last down and up pair pressed the 7. The number-line press and the stray release
    // left no digit.
    EXPECT_EQ(Utf8(started.view.number), "7");
}

TEST(FocusMark, ShowsOnlyOnceTheKeyboardMovedTheFocusAndGoesWithAPress) {
    KeypadWindow started(kFull);
    EXPECT_FALSE(started.window.Focus().MarkShown());
    // Typing and clicking show no mark.
    started.window.OnKey(KeyEvent::Down(VirtualKey::Digit7));
    started.window.OnKey(KeyEvent::Up(VirtualKey::Digit7));
    // {46, 110} lies inside the 7 key's box {34, 97, 60, 123}, so this is a click on 7, and it
    // still shows no mark.
    started.window.OnPointerPress(PointerButton::Primary, {46, 110});
    started.window.OnPointerRelease(PointerButton::Primary, {46, 110});
    EXPECT_TRUE(started.view.focusMarks.empty());
    // Tab: the mark around the first key (right and bottom outside).
    started.window.OnKey(kTab);
    ASSERT_EQ(started.view.focusMarks.size(), 1u);
    EXPECT_EQ(started.view.focusMarks.back(), (Rect{8, 63, 60, 89}));
    // At another face size the mark follows the key.
    started.window.OnKey(KeyEvent::Down(VirtualKey::Up, Modifier::Ctrl));
    // Ctrl+Up takes the face from 100 to 150: 8 × 1.5 = 12, 63 × 1.5 = 94.5 becomes 95, 60 × 1.5 =
    // 90, and 89 × 1.5 = 133.5 becomes 134.
    EXPECT_EQ(started.view.focusMarks.back(), (Rect{12, 95, 90, 134}));
    // A press on the face takes the mark away; the focus stays where it was.
    started.window.OnPointerPress(PointerButton::Primary, {0, 0});
    started.window.OnPointerRelease(PointerButton::Primary, {0, 0});
    // A hidden mark is reported to the view as nullopt.
    EXPECT_EQ(started.view.focusMarks.back(), std::nullopt);
    EXPECT_FALSE(started.window.Focus().MarkShown());
    // The focus itself stays on the first key, index 4.
    EXPECT_EQ(started.window.Focus().Item(), FocusItem::Key(4));
}

// Switching keypad moves the focus to the number line and puts the mark on the new face's input
// box. A dismissed pop-up leaves the focus where it was and reports it again.
TEST(FocusMark, OnTheNumberLineAfterAKeypadSwitchAndTheFocusComesBackWhenThePopupCloses) {
    KeypadWindow started(kFull);
    started.window.OnKey(kTab);
    // The fake view picks the compact keypad when the pop-up opens.
    started.view.popupChoice = kCompact;
    started.window.OpenKeypadPopupAtFace();
    EXPECT_EQ(started.window.Focus().Item(), FocusItem::NumberLine());
    EXPECT_EQ(started.view.focusMarks.back(), kCompactFace.input);
    // Dismissed: the focus stays and comes back.
    started.view.popupChoice.reset();
    started.window.OpenKeypadPopupAtFace();
    // The moves are: Tab's move to key 4, the switch's move to the number line, then the number
    // line again as the dismissed pop-up gives the focus back.
    EXPECT_EQ(started.view.focusMoves,
              (std::vector<FocusItem>{FocusItem::Key(4), FocusItem::NumberLine(), FocusItem::NumberLine()}));
}

// ---- The accessibility model ----

TEST(AccessibleModel, FaceChildrenAreTheKeysThenTheLines) {
    // Children are the keys in engine index order, then the number line, then the calculation
    // line.
    KeypadWindow started(kFull);
    started.window.OnKey(KeyEvent::Down(VirtualKey::Digit7));
    started.window.OnKey(KeyEvent::Up(VirtualKey::Digit7));
    const auto children = FaceChildren(started.window);
    ASSERT_EQ(children.size(), started.window.Engine().Keys().size() + 2);
    // A key's child index is its engine index.
    const AccessibleChild& seven = children.at(static_cast<std::size_t>(started.Index("7")));
    EXPECT_EQ(seven.role, AccessRole::PushButton);
    EXPECT_EQ(Utf8(seven.name), "7");
    // The place is the key's face box, the same box KeysOnFace gives at size 100.
    EXPECT_EQ(seven.place, (Rect{34, 97, 60, 123}));
    EXPECT_EQ(Utf8(seven.action), "Press");
    // A key at rest is focusable and nothing else: not focused, checked or read-only.
    EXPECT_EQ(seven.states, (AccessStates{.focusable = true}));
    // The lines sit after the keys, number first.
    const AccessibleChild& number = children.at(children.size() - 2);
    const AccessibleChild& calculation = children.back();
    EXPECT_EQ(number.kind, AccessibleChild::Kind::NumberLine);
    EXPECT_EQ(Utf8(number.name), "number");
    // The number line's text follows the typed 7.
    EXPECT_EQ(Utf8(number.text), "7");
    EXPECT_EQ(number.place, kFullFace.input);
    // At the start the focus is on the number line, which can be read but not edited.
    EXPECT_EQ(number.states, (AccessStates{.focusable = true, .focused = true, .readOnly = true}));
    EXPECT_EQ(Utf8(calculation.name), "calculation");
    EXPECT_EQ(calculation.place, kFullFace.output);
    // The calculation line offers no action.
    EXPECT_TRUE(calculation.action.empty());
    EXPECT_EQ(FocusedFaceChild(started.window), children.size() - 2);
    // The focus on a key: that key alone is focused.
    started.window.OnKey(kTab);
    std::vector<std::string> focused;
    for (const AccessibleChild& child : FaceChildren(started.window)) {
        if (child.states.focused) focused.push_back(Utf8(child.name));
    }
    EXPECT_EQ(focused, std::vector<std::string>{"backspace"});
}

// Each key lists a shortcut that presses it; the two lines list none.
TEST(AccessibleModel, EveryKeyCarriesTheShortcutThatPressesItAndTheLinesNone) {
    for (const KeypadType calcType : {kFull, kCompact}) {
        const KeypadWindow started(calcType);
        const auto children = FaceChildren(started.window);
        const std::size_t keys = started.window.Engine().Keys().size();
        for (std::size_t i = 0; i < keys; ++i)
            EXPECT_FALSE(children.at(i).shortcut.empty()) << Utf8(children.at(i).name);
        // Index `keys` is the number line and `keys + 1` the calculation line.
        EXPECT_TRUE(children.at(keys).shortcut.empty());
        EXPECT_TRUE(children.at(keys + 1).shortcut.empty());
        EXPECT_EQ(Utf8(children.at(static_cast<std::size_t>(started.Index("7"))).shortcut), "7");
        // The close key's shortcut is Ctrl+W on both keypads.
        EXPECT_EQ(Utf8(children.at(static_cast<std::size_t>(started.Index("close"))).shortcut), "Ctrl+W");
    }
    // The memory keys are checked on the full keypad only.
    const KeypadWindow full(kFull);
    EXPECT_EQ(Utf8(FaceChildren(full.window).at(static_cast<std::size_t>(full.Index("MS"))).shortcut),
              "Ctrl+M");
}

// DoDefaultAction presses a key as a click does and returns true. For the two lines, and for the
// index one past them, it returns false and presses nothing.
TEST(AccessibleModel, DefaultActionPressesKeysAndLinesHaveNone) {
    KeypadWindow started(kCompact);
    const std::size_t keys = started.window.Engine().Keys().size();
    EXPECT_TRUE(DoDefaultAction(started.window, static_cast<std::size_t>(started.Index("9"))));
    for (const std::size_t line : {keys, keys + 1, keys + 2})
        EXPECT_FALSE(DoDefaultAction(started.window, line));
    // Only the 9 was pressed.
    EXPECT_EQ(Utf8(started.view.number), "9");
}

// Compact keypad at face size 150: Down takes the focus to size 150%, which is also the size in
// use.
TEST(AccessibleModel, PopupItemsAreCheckedWhenInUseAndFocusedWhereTheKeyboardIs) {
    KeypadPopup popup(kCompact, 100, 150);
    popup.OnKey(PopupKey::Down);
    LanguageState language;
    // One child per pop-up item.
    const auto items = PopupChildren(popup, language);
    ASSERT_EQ(items.size(), static_cast<std::size_t>(PopupItemCount()));
    std::vector<std::string> checked, focused;
    for (const AccessibleChild& item : items) {
        EXPECT_EQ(item.role, AccessRole::MenuItem);
        // Each item's place is the box the pop-up draws for it, found by the child's index.
        EXPECT_EQ(item.place, popup.ItemBox(item.index));
        if (item.states.checked) checked.push_back(Utf8(item.name));
        if (item.states.focused) focused.push_back(Utf8(item.name));
    }
    EXPECT_EQ(checked, (std::vector<std::string>{"compact keypad", "size 150%"}));
    EXPECT_EQ(focused, std::vector<std::string>{"size 150%"});
    // The pop-up's own accessible name.
    EXPECT_EQ(Utf8(PopupAccessibleName(language)), "keypad");
}

}  // namespace
}  // namespace zorva
