// What assistive technology gets from the core: key names and places, a press of a key by
// its accessibility action, the pop-up opened at the face, and the pop-up's items and keys.
#include <gtest/gtest.h>

#include <set>

#include "FakeView.h"
#include "TestSupport.h"
#include "engine/KeyNames.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorWindow.h"
#include "window/FaceScale.h"

namespace zorva {
namespace {

using test::FakeKeystrokeLibrary;
using test::FakeView;
using test::Utf8;

// A calculator window started with a keypad, at a face size.
struct StartedWindow {
    explicit StartedWindow(KeypadType calcType, int32_t faceSize = 100) {
        LanguageState language;
        SetCurrentLanguage(language, 2057);
        window.SetLanguage(language);
        window.SetCalcType(calcType);
        window.SetFaceSize(faceSize);
        window.SizeKeyImageBuffer();
        window.BuildKeypad();
        window.ApplyFaceShape();
        view.calls.clear();
    }
    int Index(const char* toolName) const { return KeyIndexByName(window.CalcType(), toolName); }
    std::string NameOf(const char* toolName) const {
        return Utf8(window.KeysOnFace().at(static_cast<std::size_t>(Index(toolName))).name);
    }

    FakeKeystrokeLibrary keystrokes;
    FakeView view;
    CalculatorWindow window{view, keystrokes, u'.'};
};

struct NameCase {
    const char* toolName;  // as calc-keys writes the key
    const char* spoken;
};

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
    const StartedWindow full(kFull);
    for (const NameCase& c : kCases) EXPECT_EQ(full.NameOf(c.toolName), c.spoken) << c.toolName;
    const StartedWindow compact(kCompact);
    EXPECT_EQ(compact.NameOf("C"), "clear");
    EXPECT_EQ(compact.NameOf("close"), "close");
}

TEST(AccessibleKeyNames, AreDistinctAndNeverEmptyOnEitherKeypad) {
    for (const KeypadType calcType : {kFull, kCompact}) {
        const StartedWindow started(calcType);
        std::set<std::u16string> names;
        for (const KeyOnFace& key : started.window.KeysOnFace()) {
            EXPECT_FALSE(key.name.empty()) << "keypad " << calcType << " key " << key.index;
            EXPECT_TRUE(names.insert(key.name).second) << "keypad " << calcType << " " << Utf8(key.name);
        }
        EXPECT_EQ(names.size(), started.window.Engine().Keys().size());
    }
}

TEST(KeysOnFace, StandWhereTheFaceDrawsThemAtEveryFaceSize) {
    for (const int32_t faceSize : kFaceSizes) {
        const StartedWindow started(kFull, faceSize);
        const auto keys = started.window.KeysOnFace();
        const Rect seven = keys.at(static_cast<std::size_t>(started.Index("7"))).rect;
        EXPECT_EQ(seven, ScaleKeyRect(Rect{34, 97, 59, 122}, started.window.Scale())) << faceSize;
    }
}

// An accessibility press is a click: the same calls on the view in the same order, the same
// lines, carried out once.
TEST(PressKey, DoesWhatAClickDoesOnce) {
    for (const int32_t faceSize : {100, 300}) {
        StartedWindow clicked(kFull, faceSize), pressed(kFull, faceSize);
        for (const char* key : {"7", "+", "8", "="}) {
            const Rect r = clicked.window.KeysOnFace().at(static_cast<std::size_t>(clicked.Index(key))).rect;
            const Point middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            clicked.window.OnPointerPress(PointerButton::Primary, middle);
            clicked.window.OnPointerRelease(PointerButton::Primary, middle);
            pressed.window.PressKey(pressed.Index(key));
        }
        EXPECT_EQ(pressed.view.calls, clicked.view.calls) << faceSize;
        EXPECT_EQ(Utf8(pressed.view.number), "15") << faceSize;
        EXPECT_EQ(Utf8(pressed.view.expression), Utf8(clicked.view.expression)) << faceSize;
    }
}

TEST(PressKey, IndicesTheKeypadHasNoKeyForDoNothing) {
    StartedWindow compact(kCompact);
    for (const int index : {-1, 18, 27}) compact.window.PressKey(index);
    EXPECT_TRUE(compact.view.calls.empty());
}

TEST(PressKey, TheCloseKeyClosesOnce) {
    StartedWindow started(kCompact);
    int closes = 0;
    started.window.SetCloseHandler([&closes] { ++closes; });
    started.window.PressKey(started.Index("close"));
    EXPECT_EQ(closes, 1);
}

TEST(KeypadPopupFromTheKeyboard, OpensAtTheMiddleOfTheFaceAndAPointerOpensUnderThePointer) {
    StartedWindow started(kFull);
    started.view.windowRect = {100, 50, 273, 261};
    started.window.OpenKeypadPopupAtFace();
    started.window.OnPointerPress(PointerButton::Secondary, {5, 205});
    ASSERT_EQ(started.view.popupRequests.size(), 2u);
    EXPECT_EQ(started.view.popupRequests[0].at, (Point{186, 155}));
    EXPECT_FALSE(started.view.popupRequests[1].at.has_value());
    // Picked from the keyboard, the keypad switches as from a click.
    started.view.popupChoice = kCompact;
    started.window.OpenKeypadPopupAtFace();
    EXPECT_EQ(started.window.CalcType(), kCompact);
}

TEST(PopupItems, AreNamedPicturesThenSizes) {
    std::vector<std::string> names;
    const LanguageState english;
    for (int item = 0; item < PopupItemCount(); ++item) names.push_back(Utf8(PopupItemName(item, english)));
    EXPECT_EQ(names, (std::vector<std::string>{"full keypad", "compact keypad", "size 100%", "size 150%",
                                               "size 200%", "size 300%"}));
    EXPECT_EQ(Utf8(PopupItemName(PopupItemCount(), english)), "");
    EXPECT_EQ(Utf8(PopupItemName(-1, english)), "");
}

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
    int focused;
    bool closes;
    KeypadType leftCalcType;
    int32_t leftFaceSize;
};

void PrintTo(const PopupKeysCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupKeys : public testing::TestWithParam<PopupKeysCase> {};

TEST_P(PopupKeys, MoveThenPickOrDismiss) {
    const PopupKeysCase& c = GetParam();
    KeypadPopup popup(c.calcType, 100, 150);
    bool closes = false;
    for (const PopupKey key : c.keys) closes = popup.OnKey(key);
    EXPECT_EQ(popup.FocusedItem(), c.focused);
    EXPECT_EQ(popup.Highlight(), HighlightAround(popup.ItemBox(c.focused)));
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(popup.CalcType(), c.leftCalcType);
    EXPECT_EQ(popup.FaceSize(), c.leftFaceSize);
}

using K = PopupKey;
INSTANTIATE_TEST_SUITE_P(
    Keys, PopupKeys,
    testing::Values(
        PopupKeysCase{"RightPicksTheOtherPicture", kFull, {K::Right, K::Pick}, 1, true, kCompact, 150},
        PopupKeysCase{"LeftStopsAtTheFirstPicture", kCompact, {K::Left, K::Left}, 0, false, kCompact, 150},
        PopupKeysCase{"RightStopsAtTheLastPicture", kCompact, {K::Right}, 1, false, kCompact, 150},
        PopupKeysCase{"DownGoesToTheSizeInUse", kFull, {K::Down}, 3, false, kFull, 150},
        PopupKeysCase{"AlongTheSizeRowAndPick", kFull, {K::Down, K::Right, K::Right, K::Pick}, 5, true, kFull, 300},
        PopupKeysCase{"SizeRowStopsAtItsEnds", kFull, {K::Down, K::Left, K::Left, K::Left}, 2, false, kFull, 150},
        PopupKeysCase{"UpReturnsToThePictureLeft", kFull, {K::Right, K::Down, K::Up}, 1, false, kFull, 150},
        PopupKeysCase{
            "EscapeLeavesEverything", kFull, {K::Right, K::Down, K::Right, K::Dismiss}, 4, true, kFull, 150},
        PopupKeysCase{"PickingTheKeypadInUse", kCompact, {K::Pick}, 1, true, kCompact, 150}),
    [](const testing::TestParamInfo<PopupKeysCase>& info) { return std::string(info.param.name); });

TEST(PopupKeys, ComeFromArrowsEnterSpaceAndEsc) {
    struct Row {
        VirtualKey virtualKey;
        std::optional<PopupKey> key;
    };
    using enum VirtualKey;
    static const Row kRows[] = {{Left, K::Left},      {Right, K::Right},  {Up, K::Up},
                                {Down, K::Down},      {Return, K::Pick},  {Space, K::Pick},
                                {Escape, K::Dismiss}, {Tab, std::nullopt}, {A, std::nullopt}};
    for (const Row& row : kRows) {
        EXPECT_EQ(PopupKeyFor(row.virtualKey), row.key) << VirtualKeyName(row.virtualKey);
    }
}

// The arrows act as they go down, repeats too; Enter, Space and Esc as they come up, once;
// nothing with Ctrl or Alt held.
struct PopupEventCase {
    const char* name;
    KeyEvent key;
    std::optional<PopupKey> popupKey;
};

void PrintTo(const PopupEventCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupKeyEvents : public testing::TestWithParam<PopupEventCase> {};

TEST_P(PopupKeyEvents, ActOnTheirSideOfThePress) {
    EXPECT_EQ(PopupKeyFor(GetParam().key), GetParam().popupKey);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupKeyEvents,
    testing::Values(PopupEventCase{"RightDown", KeyEvent::Down(VirtualKey::Right), K::Right},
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

}  // namespace
}  // namespace zorva
