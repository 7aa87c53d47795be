// A calculator started as the program starts it (language, keypad, face separator), driven
// by key names so that tests read as what a person pressed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "TestSupport.h"
#include "engine/Calculator.h"
#include "locale/Language.h"

namespace zorva::test {

class KeySession {
public:
    // lcid: handed to SetCurrentLanguage; regionalDecimal: the user's regional separator.
    explicit KeySession(KeypadType calcType = KeypadType::Full, int32_t lcid = 2057,
                        char16_t regionalDecimal = u'.');

    // Presses keys separated by spaces. A key is a face key name ("7", ".", "+", "x", "/",
    // "=", "%", "sqrt", "1/x", "+/-", "MS", "MR", "MC", "M+", "CE", "C", "BS", "close"),
    // a run of digits ("200" is 2, 0, 0), "#N" (Press(N)), "vk:NAME" or
    // "vk:NAME:mod" (a keyboard key coming up by its virtual key's name, "vk:Return", the second
    // with Shift/Ctrl/Alt held) or "switch:N"
    // (the pop-up switching to keypad type N). An unknown name fails the test.
    void Press(std::string_view keys);

    std::string Number() const { return Utf8(calc.NumberLine()); }
    std::string Expression() const { return Utf8(calc.ExpressionLine()); }

    LanguageState language;
    Calculator calc;
    int closeRequests = 0;

private:
    void PressOne(std::string_view key);
    void PressIndex(int index);
};

}  // namespace zorva::test
