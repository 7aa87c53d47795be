// Prints the key rectangles of a keypad for the end-to-end tests, one key a line:
// "<name> <left> <top> <right> <bottom>" in face pixels, right and bottom included.
#include <cstdio>
#include <cstdlib>

#include "engine/KeyNames.h"
#include "engine/Keypad.h"

int main(int argc, char** argv) {
    using namespace zorva;
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorva-keyrects <keypad type>\n");
        return 2;
    }
    const int32_t calcType = std::atoi(argv[1]);
    const auto rows = KeypadRows(calcType);
    const char* const names[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6", "7",    "8",   "9",
                                 ".",  "+",  "-",  "x",  "/",  "=",  "%", "sqrt", "1/x", "+/-",
                                 "MS", "MR", "MC", "M+", "CE", "BS", "C", "close"};
    for (const char* name : names) {
        const int index = KeyIndexByName(calcType, name);
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) continue;
        const Rect& r = rows[index].rect;
        std::printf("%s %d %d %d %d\n", name, r.left, r.top, r.right, r.bottom);
    }
    return 0;
}
