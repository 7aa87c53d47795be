// The keyboard map: which key index a released key selects, with and without a modifier.
#include <gtest/gtest.h>

#include <optional>

#include "engine/KeyboardMap.h"

namespace zorva {
namespace {

constexpr int kNone = -1;

struct MapCase {
    VirtualKey key;
    int indexPlain;     // no modifier held
    int indexModified;  // Shift, Ctrl or Alt held
};

void PrintTo(const MapCase& c, std::ostream* os) {
    const std::string_view name = VirtualKeyName(c.key);
    if (name.empty()) {
        *os << "virtual key " << Code(c.key);
    } else {
        *os << name;
    }
}

class KeyboardMap : public testing::TestWithParam<MapCase> {};

int Lookup(VirtualKey key, Modifiers held) {
    const std::optional<int16_t> index = KeyIndexForKeyUp(key, held);
    return index ? *index : kNone;
}

// Shift, Ctrl and Alt count alike, alone or together.
TEST_P(KeyboardMap, SelectsTheKeyIndex) {
    for (const Modifiers held : kEveryModifierSet) {
        EXPECT_EQ(Lookup(GetParam().key, held), held.Empty() ? GetParam().indexPlain : GetParam().indexModified);
    }
}

using enum VirtualKey;

INSTANTIATE_TEST_SUITE_P(Table, KeyboardMap, testing::Values(
    MapCase{Back, 4, 4},
    MapCase{Return, 17, 17},
    MapCase{Escape, 19, 19},
    MapCase{Digit0, 15, 15}, MapCase{Numpad0, 15, 15},
    MapCase{Digit1, 10, 10}, MapCase{Numpad1, 10, 10},
    MapCase{Digit2, 11, 11}, MapCase{Numpad2, 11, 11},
    MapCase{Digit3, 12, 12}, MapCase{Numpad3, 12, 12},
    MapCase{Digit4, 5, 5}, MapCase{Numpad4, 5, 5},
    MapCase{Digit5, 6, 21},  // 5, or percent
    MapCase{Numpad5, 6, 6},
    MapCase{Digit6, 7, 7}, MapCase{Numpad6, 7, 7},
    MapCase{Digit7, 1, 1}, MapCase{Numpad7, 1, 1},
    MapCase{Digit8, 2, 13},  // 8, or multiply
    MapCase{Numpad8, 2, 2},
    MapCase{Digit9, 3, 3}, MapCase{Numpad9, 3, 3},
    MapCase{Multiply, 13, 13}, MapCase{Add, 8, 8},
    MapCase{Subtract, 9, 9}, MapCase{Minus, 9, 9},
    MapCase{Decimal, 16, 16}, MapCase{Period, 16, 16},
    MapCase{Divide, 14, 14}, MapCase{Slash, 14, 14},
    MapCase{Equals, 17, 8},  // equals, or plus
    // Keys the map does not know.
    MapCase{Comma, kNone, kNone},
    MapCase{Delete, kNone, kNone},
    MapCase{Insert, kNone, kNone},   // numeric-pad 0 with Num Lock off
    MapCase{End, kNone, kNone},      // numeric-pad 1 with Num Lock off
    MapCase{Clear, kNone, kNone},    // numeric-pad 5 with Num Lock off
    MapCase{Shift, kNone, kNone},    // Shift itself
    MapCase{A, kNone, kNone}));

// Codes of no named key select nothing, nor do named keys' codes beyond 16 bits (which agree
// with a key's code in their low bits).
TEST(KeyboardMap, UnnamedCodesSelectNothing) {
    for (int32_t code = -1; code < 512; ++code) {
        const VirtualKey key = VirtualKeyFromCode(code);
        if (VirtualKeyName(key).empty()) {
            EXPECT_EQ(Lookup(key, {}), kNone) << code;
        }
        EXPECT_EQ(Lookup(VirtualKeyFromCode(code + 65536), Modifier::Shift), kNone) << code;
    }
}

TEST(KeyboardMap, NeverSelectsTheCloseKey) {
    for (int32_t code = -1; code < 512; ++code) {
        for (const Modifiers held : kEveryModifierSet) EXPECT_NE(Lookup(VirtualKeyFromCode(code), held), 0) << code;
    }
}

}  // namespace
}  // namespace zorva
