// The keyboard map: which key index a released key selects, with and without a modifier.
#include <gtest/gtest.h>

#include <optional>

#include "engine/KeyboardMap.h"

namespace zorva {
namespace {

constexpr int kNone = -1;

struct MapCase {
    int32_t virtualKey;
    int indexPlain;     // no modifier held
    int indexModified;  // Shift, Ctrl or Alt held
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << "virtual key " << c.virtualKey; }

class KeyboardMap : public testing::TestWithParam<MapCase> {};

int Lookup(int32_t virtualKey, bool modifier) {
    const std::optional<int16_t> index = KeyIndexForKeyUp(virtualKey, modifier);
    return index ? *index : kNone;
}

TEST_P(KeyboardMap, SelectsTheKeyIndex) {
    EXPECT_EQ(Lookup(GetParam().virtualKey, false), GetParam().indexPlain);
    EXPECT_EQ(Lookup(GetParam().virtualKey, true), GetParam().indexModified);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyboardMap, testing::Values(
    MapCase{8, 4, 4},        // Backspace
    MapCase{13, 17, 17},     // Enter
    MapCase{27, 19, 19},     // Esc
    MapCase{48, 15, 15}, MapCase{96, 15, 15},
    MapCase{49, 10, 10}, MapCase{97, 10, 10},
    MapCase{50, 11, 11}, MapCase{98, 11, 11},
    MapCase{51, 12, 12}, MapCase{99, 12, 12},
    MapCase{52, 5, 5}, MapCase{100, 5, 5},
    MapCase{53, 6, 21},      // 5, or percent
    MapCase{101, 6, 6},
    MapCase{54, 7, 7}, MapCase{102, 7, 7},
    MapCase{55, 1, 1}, MapCase{103, 1, 1},
    MapCase{56, 2, 13},      // 8, or multiply
    MapCase{104, 2, 2},
    MapCase{57, 3, 3}, MapCase{105, 3, 3},
    MapCase{106, 13, 13}, MapCase{107, 8, 8},
    MapCase{109, 9, 9}, MapCase{189, 9, 9},
    MapCase{110, 16, 16}, MapCase{190, 16, 16},
    MapCase{111, 14, 14}, MapCase{191, 14, 14},
    MapCase{187, 17, 8},     // equals, or plus
    // Keys the map does not know.
    MapCase{188, kNone, kNone},  // comma
    MapCase{46, kNone, kNone},   // Delete
    MapCase{45, kNone, kNone},   // numeric-pad 0 with Num Lock off
    MapCase{35, kNone, kNone},   // numeric-pad 1 with Num Lock off
    MapCase{12, kNone, kNone},   // numeric-pad 5 with Num Lock off
    MapCase{16, kNone, kNone},   // Shift itself
    MapCase{65, kNone, kNone},
    MapCase{0, kNone, kNone}, MapCase{-1, kNone, kNone}, MapCase{255, kNone, kNone},
    MapCase{48 + 65536, kNone, kNone}));

TEST(KeyboardMap, NeverSelectsTheCloseKey) {
    for (int32_t vk = -1; vk < 512; ++vk) {
        EXPECT_NE(Lookup(vk, false), 0) << vk;
        EXPECT_NE(Lookup(vk, true), 0) << vk;
    }
}

}  // namespace
}  // namespace zorva
