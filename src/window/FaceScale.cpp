// The face at a scale.
#include "window/FaceScale.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace zorva {

int32_t SnapToArtScale(int32_t monitorPercent, int32_t faceSizePercent) {
    // A monitor percent of 0 or less counts as 100.
    const int64_t monitor = monitorPercent > 0 ? monitorPercent : 100;
    // Wanted scale in hundredths of a percent, so that ties compare exactly.
    const int64_t wanted = monitor * faceSizePercent;
    int32_t best = kArtScales[0];
    for (int32_t scale : kArtScales) {
        // Using <= lets later, larger scales win ties. For 22500, 200 and 250 both miss by 2500,
        // so 250 is kept, and 300 misses by 7500.
        if (std::llabs(int64_t{scale} * 100 - wanted) <= std::llabs(int64_t{best} * 100 - wanted))
            best = scale;
    }
    return best;
}

std::optional<int32_t> TryFaceSizeFromText(std::optional<std::u16string_view> text) {
    // Allowing at most three digits keeps the value from overflowing. Absent or empty text gives
    // nothing.
    if (!text || text->empty() || text->size() > 3) return std::nullopt;
    int32_t value = 0;
    for (char16_t c : *text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    // Only listed sizes are accepted. "125", and "050" which reads as 50, both give nothing.
    if (std::ranges::find(kFaceSizes, value) == std::end(kFaceSizes)) return std::nullopt;
    return value;
}

int32_t FaceSizeFromText(std::optional<std::u16string_view> text) {
    return TryFaceSizeFromText(text).value_or(kDefaultFaceSize);
}

int32_t StepFaceSize(int32_t faceSizePercent, int32_t step) {
    const auto* it = std::ranges::find(kFaceSizes, faceSizePercent);
    const std::ptrdiff_t count = std::ssize(kFaceSizes);
    // A size not in the list counts as the first one, so from 125 a step up gives 150.
    const std::ptrdiff_t index = it == std::end(kFaceSizes) ? 0 : it - std::begin(kFaceSizes);
    // Only the sign of the step counts, and the result is clamped: stepping up from 300 stays at
    // 300.
    return kFaceSizes[std::clamp<std::ptrdiff_t>(index + (step > 0 ? 1 : step < 0 ? -1 : 0), 0, count - 1)];
}

int32_t ScaleLength(int32_t value, int32_t percent) {
    const int64_t product = int64_t{value} * percent;
    // Halves round away from zero: 7 at 150 is 1050, giving 11, and -7 gives -11.
    const int64_t rounded = product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100);
    return static_cast<int32_t>(rounded);
}

Size ScaleSize(Size size, int32_t percent) {
    return {ScaleLength(size.width, percent), ScaleLength(size.height, percent)};
}

Rect ScaleBox(const Rect& box, int32_t percent) {
    return {ScaleLength(box.left, percent), ScaleLength(box.top, percent), ScaleLength(box.right, percent),
            ScaleLength(box.bottom, percent)};
}

Point ScalePoint(Point p, int32_t percent) {
    return {ScaleLength(p.x, percent), ScaleLength(p.y, percent)};
}

Point UnscalePoint(Point p, int32_t percent) {
    const auto down = [percent](int32_t v) {
        const int64_t n = int64_t{v} * 100;
        // Division rounds toward minus infinity. At 150, x 5 gives 3 and x -5 gives -4.
        return static_cast<int32_t>(n >= 0 ? n / percent : -((-n + percent - 1) / percent));
    };
    return {down(p.x), down(p.y)};
}

FaceGeometry ScaleFace(const FaceGeometry& face, int32_t percent) {
    if (percent == 100) return face;
    const float factor = static_cast<float>(percent) / 100.0f;
    FaceGeometry scaled = face;
    scaled.window = ScaleSize(face.window, percent);
    // An even ellipse: the system's region then centres its corner circle where the art does.
    scaled.cornerEllipse = {2 * ScaleLength(face.cornerEllipse.width / 2, percent),
                            2 * ScaleLength(face.cornerEllipse.height / 2, percent)};
    scaled.output = ScaleBox(face.output, percent);
    // Font sizes scale by the exact factor, with no rounding.
    scaled.outputFontPoints = face.outputFontPoints * factor;
    scaled.input = ScaleBox(face.input, percent);
    scaled.inputFontPoints = face.inputFontPoints * factor;
    // The margin counts whole shifts: with 2 the row above the key moves in, at any scale.
    scaled.keyImageMargin = face.keyImageMargin * PressedShift(percent);
    return scaled;
}

int32_t PressedShift(int32_t percent) {
    // The shift is never below one pixel. At 250 it is 3, because 2.5 rounds up.
    return std::max(1, ScaleLength(1, percent));
}

Size KeyImageBufferSize(int32_t percent) {
    return ScaleSize(kKeyImageBufferSize, percent);
}

std::u16string ScaledImageName(std::u16string_view stem, int32_t percent) {
    std::u16string name(stem);
    // The 1x art has no scale mark.
    if (percent == 100) return name;
    name.push_back(u'@');
    // The digits from to_string are ASCII, so each char widens directly to char16_t.
    for (char c : std::to_string(percent)) name.push_back(static_cast<char16_t>(c));
    return name;
}

}  // namespace zorva
