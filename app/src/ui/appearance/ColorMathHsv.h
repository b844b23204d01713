// The colour picker's arithmetic: hue, saturation and value in 32-bit floats, the colour they make,
// a point of the hue wheel, the sliders' whole steps and the hexadecimal text of a colour. Results
// are exact to the last bit: the sources build without fused multiply-add.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vintari {

// Hue in degrees (0 ≤ hue < 360 for everything made here), saturation and value in 0..1.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;

    friend bool operator==(const Hsv &, const Hsv &) = default;
};

// The hue, saturation and value of the red, green and blue bytes.
[[nodiscard]] Hsv rgbToHsv(int red, int green, int blue);

// The opaque colour 0xFFRRGGBB (a non-negative 64-bit value) of the triple. IllegalArgument when the
// hue lies outside 0..360 or the saturation or value outside 0..1.
[[nodiscard]] qint64 hsvColor(float hue, float saturation, float value);
[[nodiscard]] inline qint64 hsvColor(const Hsv &hsv)
{
    return hsvColor(hsv.hue, hsv.saturation, hsv.value);
}

// The triple of an ARGB colour's red, green and blue; its alpha plays no part.
[[nodiscard]] Hsv hsvOf(qint64 argb);

// The hue and saturation under a point of a wheel of the given size, the point relative to its
// top-left corner: hue 0 at the right, growing clockwise on screen; saturation by the distance from
// the centre, 1 on the rim and beyond it. A wheel without area gives hue 0 and saturation 0.
struct WheelPick {
    float hue = 0;
    float saturation = 0;

    friend bool operator==(const WheelPick &, const WheelPick &) = default;
};
[[nodiscard]] WheelPick pickOnWheel(float x, float y, int width, int height);

// A slider position to the whole step it reports: the nearest integer, halves upward.
[[nodiscard]] int sliderStep(float position);

// The six upper-case hexadecimal digits RRGGBB of the colour, without "#".
[[nodiscard]] QString hexOf(qint64 argb);

// Black or white, whichever a label on the colour should be: black on a colour whose relative
// luminance is above 0.5. Alpha plays no part.
[[nodiscard]] qint64 labelColorOn(qint64 argb);

} // namespace vintari
