// A calculator driven by key names.
#include "KeySession.h"

#include <gtest/gtest.h>

#include <charconv>

#include "engine/KeyNames.h"
#include "window/KeyBindings.h"

namespace zorva::test {
namespace {

// Parses the whole text as a decimal int. A parse error or trailing characters records a non-fatal
// failure and still returns value, which stays 0 when from_chars fails.
int ParseInt(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        ADD_FAILURE() << "not a number: " << text;
    }
    return value;
}

// An empty string is not all digits, so an empty token never takes the digit-by-digit path.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// calc gets the regional separator when it is constructed. After the keypad is built, the face's
// separator taken from the language is set on top of it.
KeySession::KeySession(KeypadType calcType, int32_t lcid, char16_t regionalDecimal) : calc(regionalDecimal) {
    SetCurrentLanguage(language, lcid);
    calc.BuildKeypad(calcType, language);
    calc.SetDecimalSeparator(FaceDecimalSeparator(language));
}

// Splits on single spaces. Empty tokens from doubled or trailing spaces are skipped, and the last
// token, having no space after it, ends the loop.
void KeySession::Press(std::string_view keys) {
    while (!keys.empty()) {
        const auto space = keys.find(' ');
        const std::string_view key = keys.substr(0, space);
        if (!key.empty()) PressOne(key);
        if (space == std::string_view::npos) break;
        keys.remove_prefix(space + 1);
    }
}

void KeySession::PressOne(std::string_view key) {
    // A run of digits such as 42 is pressed as 4 then 2. A single digit falls through to the name
    // lookup at the end.
    if (AllDigits(key) && key.size() > 1) {
        for (std::size_t i = 0; i < key.size(); ++i) PressOne(key.substr(i, 1));
    } else if (key.starts_with("#")) {
        // A token #n presses keypad index n directly.
        PressIndex(static_cast<int16_t>(ParseInt(key.substr(1))));
    } else if (key.starts_with("vk:")) {
        std::string_view rest = key.substr(3);
        bool modifier = false;
        // A trailing :mod releases the key with Shift held instead of with nothing.
        if (rest.ends_with(":mod")) {
            modifier = true;
            rest.remove_suffix(4);
        }
        // A keyboard key coming up: the keypad's key its binding selects, if the keypad has it.
        const auto virtualKey = VirtualKeyByName(rest);
        if (!virtualKey) {
            ADD_FAILURE() << "no virtual key " << rest;
            return;
        }
        // Only a KeypadKey command presses anything. Other commands, and keys with no binding, are
        // dropped without a failure.
        const auto command = KeyUpCommand(*virtualKey, modifier ? Modifier::Shift : Modifiers{});
        if (const auto* key = command ? std::get_if<KeypadKey>(&*command) : nullptr) {
            PressIndex(FindKeyIndex(calc.CalcType(), key->ActionIn(calc.CalcType()),
                                    static_cast<int16_t>(key->digit)));
        }
    } else if (key.starts_with("switch:")) {
        // The keypad switch: the window rebuilds the keypad and loads the face (which sets the
        // separator).
        calc.BuildKeypad(KeypadTypeFromNumber(ParseInt(key.substr(7))), language);
        calc.SetDecimalSeparator(FaceDecimalSeparator(language));
    } else {
        // Any other token is a key name looked up in the current keypad; a negative index fails
        // the test.
        const int index = KeyIndexByName(calc.CalcType(), key);
        if (index < 0) {
            ADD_FAILURE() << "no key " << key << " in this keypad";
            return;
        }
        PressIndex(index);
    }
}

void KeySession::PressIndex(int index) {
    // Presses through PressKeyAt and counts each press whose outcome asks to close.
    const KeyOutcome outcome = PressKeyAt(calc, index);
    if (outcome.closeAsked) ++closeRequests;
}

}  // namespace zorva::test
