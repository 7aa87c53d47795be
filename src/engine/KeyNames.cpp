// Names of the face keys.
#include "engine/KeyNames.h"

#include "engine/Keypad.h"

namespace zorva {
namespace {

// One key name: the action it presses and, for a digit, the character code FindKeyIndex matches;
// other actions keep keyCode 0, which FindKeyIndex ignores.
struct KeyName {
    std::string_view name;
    KeyAction action;
    int16_t keyCode = 0;
};

// There is no row for "C", because that key's action differs between keypads and is resolved
// before this search; "." names the decimal key whichever separator the face types.
constexpr KeyName kKeyNames[] = {
    {"0", KeyAction::Digit, '0'},       {"1", KeyAction::Digit, '1'},
    {"2", KeyAction::Digit, '2'},       {"3", KeyAction::Digit, '3'},
    {"4", KeyAction::Digit, '4'},       {"5", KeyAction::Digit, '5'},
    {"6", KeyAction::Digit, '6'},       {"7", KeyAction::Digit, '7'},
    {"8", KeyAction::Digit, '8'},       {"9", KeyAction::Digit, '9'},
    {".", KeyAction::DecimalPoint},     {"+", KeyAction::Add},
    {"-", KeyAction::Subtract},         {"x", KeyAction::Multiply},
    {"/", KeyAction::Divide},           {"=", KeyAction::Equals},
    {"%", KeyAction::Percent},          {"sqrt", KeyAction::SquareRoot},
    {"1/x", KeyAction::Reciprocal},     {"+/-", KeyAction::Negate},
    {"MS", KeyAction::MemoryStore},     {"MR", KeyAction::MemoryRecall},
    {"MC", KeyAction::MemoryClear},     {"M+", KeyAction::MemoryAdd},
    {"CE", KeyAction::ClearEntry},      {"BS", KeyAction::Backspace},
    {"close", KeyAction::Close},
};

}  // namespace

int KeyIndexByName(KeypadType calcType, std::string_view name) {
    // The full keypad's clear key has the ClearAll action (index 27) and the compact keypad's has
    // Clear (index 4), so each keypad gets the one it actually has.
    if (name == "C") {
        return FindKeyIndex(calcType, calcType == KeypadType::Full ? KeyAction::ClearAll : KeyAction::Clear);
    }
    for (const KeyName& key : kKeyNames) {
        // A name the keypad lacks, such as "MR" on the compact keypad, gets -1 from FindKeyIndex,
        // returned at once.
        if (key.name == name) return FindKeyIndex(calcType, key.action, key.keyCode);
    }
    return -1;
}

}  // namespace zorva
