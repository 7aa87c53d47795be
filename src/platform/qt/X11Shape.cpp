// The window's shape in device pixels through the X11 shape extension.
#include "X11Shape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace zorva::qt {

// Each span becomes a rectangle one pixel high; a span whose right is not past its left is
// skipped. ShapeSet replaces the whole bounding shape. YXBanded requires the rows sorted by y,
// then by x, and each coordinate must fit X's 16-bit fields.
bool SetX11WindowShape(void* display, unsigned long window, const std::vector<RegionSpan>& rows) {
    auto* x = static_cast<Display*>(display);
    int eventBase = 0;
    int errorBase = 0;
    if (x == nullptr || !XShapeQueryExtension(x, &eventBase, &errorBase)) return false;
    std::vector<XRectangle> rects;
    rects.reserve(rows.size());
    for (const RegionSpan& row : rows) {
        if (row.right <= row.left) continue;
        rects.push_back({static_cast<short>(row.left), static_cast<short>(row.y),
                         static_cast<unsigned short>(row.right - row.left), 1});
    }
    XShapeCombineRectangles(x, window, ShapeBounding, 0, 0, rects.data(), static_cast<int>(rects.size()),
                            ShapeSet, YXBanded);
    XFlush(x);
    return true;
}

}  // namespace zorva::qt
