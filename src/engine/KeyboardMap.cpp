// The keyboard map as a table.
#include "engine/KeyboardMap.h"

namespace zorva {
namespace {

enum class Modifier : uint8_t { Any, None, Held };

struct KeyboardRow {
    int32_t virtualKey;
    Modifier modifier;
    int16_t keyIndex;
};

// Virtual-key code, modifier condition, key index.
constexpr KeyboardRow kKeyboardMap[] = {
    {8, Modifier::Any, 4},     // Backspace: backspace (full), clear (compact)
    {13, Modifier::Any, 17},   // Enter: =
    {27, Modifier::Any, 19},   // Esc: CE (full only)
    {48, Modifier::Any, 15},  {96, Modifier::Any, 15},   // 0
    {49, Modifier::Any, 10},  {97, Modifier::Any, 10},   // 1
    {50, Modifier::Any, 11},  {98, Modifier::Any, 11},   // 2
    {51, Modifier::Any, 12},  {99, Modifier::Any, 12},   // 3
    {52, Modifier::Any, 5},   {100, Modifier::Any, 5},   // 4
    {53, Modifier::None, 6},  {53, Modifier::Held, 21},  // 5, or % (full only)
    {101, Modifier::Any, 6},                             // numeric-pad 5
    {54, Modifier::Any, 7},   {102, Modifier::Any, 7},   // 6
    {55, Modifier::Any, 1},   {103, Modifier::Any, 1},   // 7
    {56, Modifier::None, 2},  {56, Modifier::Held, 13},  // 8, or x
    {104, Modifier::Any, 2},                             // numeric-pad 8
    {57, Modifier::Any, 3},   {105, Modifier::Any, 3},   // 9
    {106, Modifier::Any, 13},                            // numeric-pad *
    {107, Modifier::Any, 8},                             // numeric-pad +
    {109, Modifier::Any, 9},  {189, Modifier::Any, 9},   // minus
    {110, Modifier::Any, 16}, {190, Modifier::Any, 16},  // decimal key, full stop
    {111, Modifier::Any, 14}, {191, Modifier::Any, 14},  // divide, slash
    {187, Modifier::None, 17}, {187, Modifier::Held, 8}, // equals, or + with a modifier
};

bool Matches(Modifier rule, bool held) {
    return rule == Modifier::Any || (rule == Modifier::Held) == held;
}

}  // namespace

std::optional<int16_t> KeyIndexForKeyUp(int32_t virtualKey, bool modifierHeld) {
    for (const KeyboardRow& row : kKeyboardMap) {
        if (row.virtualKey == virtualKey && Matches(row.modifier, modifierHeld)) return row.keyIndex;
    }
    return std::nullopt;
}

}  // namespace zorva
