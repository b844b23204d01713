/*
 * Converts between packed ARGB colours and hue, saturation and value, and maps points of the wheel
 * and slider positions to picker values. The conversions work in 32-bit floats, and where a value
 * is rounded or cast is part of the result.
 */
#include "ui/appearance/ColorMathHsv.h"

#include "platform/failures/Failures.h"
#include "ui/theme/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vintari {

Hsv rgbToHsv(int red, int green, int blue)
{
    const float r = float(red) / 255.0f;
    const float g = float(green) / 255.0f;
    const float b = float(blue) / 255.0f;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float delta = max - min;
    float h = 0;
    // A grey has no spread between its channels: it keeps hue 0 and skips a division by zero.
    if (delta != 0) {
        if (max == r)
            h = std::fmod((g - b) / delta, 6.0f);
        else if (max == g)
            h = (b - r) / delta + 2.0f;
        else
            h = (r - g) / delta + 4.0f;
        h = h * 60.0f;
    }
    // The red branch goes negative when blue exceeds green, as fmod keeps the sign: (255, 0, 255)
    // gives -1, then -60, and here 300.
    const float hue = std::fmod(h + 360.0f, 360.0f);
    const float saturation = max == 0 ? 0.0f : delta / max;
    return {hue, saturation, max};
}

qint64 hsvColor(float hue, float saturation, float value)
{
    // Written as negated ranges so that NaN, which fails every comparison, is rejected too.
    if (!(hue >= 0 && hue <= 360) || !(saturation >= 0 && saturation <= 1) || !(value >= 0 && value <= 1))
        throw platform::IllegalArgument(QStringLiteral("HSV (%1, %2, %3) is out of range")
                                            .arg(double(hue))
                                            .arg(double(saturation))
                                            .arg(double(value)));
    // The offsets 5, 3 and 1 give red, green and blue. For hue 120 at full saturation and value, k
    // is 1, 5 and 3, so the channels are 0, 255 and 0.
    const auto channel = [&](float n) {
        const float k = std::fmod(n + hue / 60.0f, 6.0f);
        const float c = value - value * saturation * std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
        return qint64(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return qint64(0xFF000000) | channel(5) << 16 | channel(3) << 8 | channel(1);
}

Hsv hsvOf(qint64 argb)
{
    return rgbToHsv(int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF));
}

WheelPick pickOnWheel(float x, float y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const float dx = x - float(width) / 2.0f;
    const float dy = y - float(height) / 2.0f;
    const float turned = float(std::atan2(double(dy), double(dx))) * 180.0f;
    const float degrees = float(double(turned) / std::numbers::pi);
    // atan2 gives -180 to 180 degrees, and y grows downwards: a point straight above the centre is
    // -90, which becomes 270.
    const float hue = std::fmod(degrees + 360.0f, 360.0f);
    const float radius = float(std::min(width, height)) / 2.0f;
    const float distance = float(std::hypot(double(dx), double(dy)));
    return {hue, std::clamp(distance / radius, 0.0f, 1.0f)};
}

int sliderStep(float position)
{
    // Halves go up for negatives too: -2.5 gives -2, where std::lround would give -3.
    return int(std::floor(position + 0.5f));
}

QString hexOf(qint64 argb)
{
    return QStringLiteral("%1").arg(argb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

qint64 labelColorOn(qint64 argb)
{
    return luminance(argb) > 0.5 ? BLACK : WHITE;
}

} // namespace vintari
