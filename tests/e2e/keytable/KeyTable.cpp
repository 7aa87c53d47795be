// Prints a keypad's key table as the end-to-end tests read it:
// one line per key, "name index left top right bottom" (face pixels, right and bottom included).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/KeyNames.h"
#include "engine/Keypad.h"

namespace {

constexpr std::string_view kNames[] = {"0", "1", "2", "3", "4",  "5",  "6",  "7",  "8",  "9",
                                       ".", "+", "-", "x", "/",  "=",  "%",  "sqrt", "1/x", "+/-",
                                       "MS", "MR", "MC", "M+", "CE", "BS", "C", "close"};

}  // namespace

int main(int argc, char** argv) {
    const zorva::KeypadType calcType =
        argc > 1 ? zorva::KeypadTypeFromNumber(std::atoi(argv[1])) : zorva::KeypadType::Full;
    const auto rows = zorva::KeypadRows(calcType);
    for (std::string_view name : kNames) {
        const int index = zorva::KeyIndexByName(calcType, name);
        if (index < 0) continue;
        const zorva::Rect& r = rows[static_cast<std::size_t>(index)].rect;
        std::printf("%.*s %d %d %d %d %d\n", static_cast<int>(name.size()), name.data(), index, r.left, r.top,
                    r.right, r.bottom);
    }
    return 0;
}
