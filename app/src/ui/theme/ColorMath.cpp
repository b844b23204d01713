/*
 * Does the colour arithmetic behind the palettes: bytes are taken out of an ARGB value, worked on
 * as doubles and packed again with full alpha. Contrast builds on luminance, while hsl and mix
 * share the same truncation to bytes.
 */
#include "ui/theme/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace vintari {

namespace {

int channel(qint64 argb, int shift)
{
    return int((argb >> shift) & 0xFF);
}

double linear(int byte)
{
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A channel value computed in double becomes a byte by truncation toward zero.
int toByte(double value)
{
    return int(std::clamp(std::trunc(value), 0.0, 255.0));
}

qint64 opaque(int red, int green, int blue)
{
    return BLACK | qint64(red) << 16 | qint64(green) << 8 | qint64(blue);
}

} // namespace

double luminance(qint64 argb)
{
    // The grouping of this sum is part of the result: adding in another order could change the
    // last bit.
    return (0.2126 * linear(channel(argb, 16)) + 0.7152 * linear(channel(argb, 8))) +
           0.0722 * linear(channel(argb, 0));
}

double contrast(qint64 a, qint64 b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

qint64 hsl(double hue, double saturation, double lightness)
{
    const double c = (1 - std::abs((lightness + lightness) - 1)) * saturation;
    // The second fmod brings negative hues into range: -30 becomes 330, then 5.5, which falls in
    // the default sector.
    const double h = std::fmod(std::fmod(hue, 360) + 360, 360) / 60;
    const double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
    double r = 0;
    double g = 0;
    double b = 0;
    switch (int(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    // Shifts all three channels to the wanted lightness; hue 0, saturation 1 and lightness 0.5
    // give c = 1, m = 0 and pure red.
    const double m = lightness + c * -0.5;
    return opaque(toByte((m + r) * 255), toByte((m + g) * 255), toByte((m + b) * 255));
}

qint64 mix(qint64 a, qint64 b, double t)
{
    const auto blend = [&](int shift) {
        const int ca = channel(a, shift);
        const int cb = channel(b, shift);
        return toByte(double(cb - ca) * t + ca);
    };
    return opaque(blend(16), blend(8), blend(0));
}

} // namespace vintari
