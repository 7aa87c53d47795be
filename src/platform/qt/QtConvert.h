// The Qt shell's conversions of the core's text, colours and rectangles.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "base/Geometry.h"
#include "window/FaceGeometry.h"

namespace zorva::qt {

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToColor(Rgb rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A rectangle of the core (right and bottom outside it) as Qt's.
inline QRect ToRect(const Rect& box) {
    return {box.left, box.top, box.Width(), box.Height()};
}

}  // namespace zorva::qt
