// Prints the key rectangles of a keypad for the end-to-end tests, one key a line:
// "<name> <left> <top> <right> <bottom>" in face pixels, right and bottom the first column and
// row outside the key (as every rectangle of the core), at a scale
// (whole percent, 100 when not given); then the window region's corner rows at that scale,
// "region <y> <left> <right>", for the rows the rounded corners cut.
#include <cstdio>
#include <cstdlib>

#include "engine/KeyNames.h"
#include "window/FaceGeometry.h"
#include "window/FaceScale.h"
#include "window/RoundRegion.h"

int main(int argc, char** argv) {
    using namespace zorva;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: zorva-keyrects <keypad type> [scale percent]\n");
        return 2;
    }
    const KeypadType calcType = KeypadTypeFromNumber(std::atoi(argv[1]));
    const int32_t percent = argc == 3 ? std::atoi(argv[2]) : 100;
    if (percent <= 0) {
        std::fprintf(stderr, "zorva-keyrects: the scale must be a positive percent\n");
        return 2;
    }
    const auto rects = KeyRectsFor(calcType);
    const char* const names[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6", "7",    "8",   "9",
                                 ".",  "+",  "-",  "x",  "/",  "=",  "%", "sqrt", "1/x", "+/-",
                                 "MS", "MR", "MC", "M+", "CE", "BS", "C", "close"};
    for (const char* name : names) {
        const int index = KeyIndexByName(calcType, name);
        if (index < 0 || static_cast<std::size_t>(index) >= rects.size()) continue;
        const Rect r = ScaleBox(rects[static_cast<std::size_t>(index)], percent);
        std::printf("%s %d %d %d %d\n", name, r.left, r.top, r.right, r.bottom);
    }
    const FaceGeometry face = ScaleFace(FaceGeometryFor(calcType), percent);
    for (const RegionSpan& span : RoundRectRegionRows(face.window, face.cornerEllipse)) {
        if (span.left > 0) std::printf("region %d %d %d\n", span.y, span.left, span.right);
    }
    return 0;
}
