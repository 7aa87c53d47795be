// Helpers shared by the unit tests.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include "engine/KeyNames.h"
#include "engine/TextEncoding.h"
#include "locale/Language.h"

namespace zorva::test {

std::string Utf8(std::u16string_view text) {
    return ToUtf8(text);
}

std::string FakeSettingsStore::SavedCalc(std::u16string_view name) const {
    // The map is read directly, so the store's reads counter is left unchanged.
    const auto it = values.find(Key(u"ZRLegacy", u"Calc", name));
    return it == values.end() ? "<absent>" : Utf8(it->second);
}

void KeypadWindow::Start(KeypadType calcType, int32_t lcid, int32_t faceSize) {
    LanguageState language;
    SetCurrentLanguage(language, lcid);
    window.SetLanguage(language);
    window.SetCalcType(calcType);
    window.SetFaceSize(faceSize);
    window.SizeKeyImageBuffer();
    window.BuildKeypad();
    window.ApplyFaceShape();
    // Cleared last so that expectations on view.calls see only the calls the test itself causes.
    view.calls.clear();
}

int KeypadWindow::Index(std::string_view toolName) const {
    return KeyIndexByName(window.CalcType(), toolName);
}

Point KeypadWindow::CentreOf(std::string_view toolName) const {
    const int index = Index(toolName);
    EXPECT_GE(index, 0) << toolName;
    // After the failed expectation it returns (-1, -1) instead of calling KeyRect with a negative
    // index.
    if (index < 0) return {-1, -1};
    return window.KeyRect(index).Middle();
}

// For example, "1 + 2" gives three clicks, each a press and a release at the same middle point.
void KeypadWindow::Click(std::string_view toolNames) {
    while (!toolNames.empty()) {
        const auto end = toolNames.find(' ');
        const Point centre = CentreOf(toolNames.substr(0, end));
        window.OnPointerPress(PointerButton::Primary, centre);
        window.OnPointerRelease(PointerButton::Primary, centre);
        // After the last name, find returns npos and the empty view ends the loop.
        toolNames = end == std::string_view::npos ? std::string_view{} : toolNames.substr(end + 1);
    }
}

std::string KeypadWindow::NameOf(std::string_view toolName) const {
    // An unknown name's negative index turns into a huge size_t here, so at() throws instead of
    // reading past the end.
    return Utf8(window.KeysOnFace().at(static_cast<std::size_t>(Index(toolName))).name);
}

}  // namespace zorva::test
