/*
 * Filters the typed text, then reads it as a colour only when it is complete; until then the
 * current colour is handed back with the text, so half-typed input does not disturb the picker.
 */
#include "ui/appearance/HexField.h"

namespace vintari {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

HexEdit editHex(const Hsv &current, const QString &typed)
{
    QString text = typed;
    text.remove(QLatin1Char('#'));
    // A character outside the Basic Multilingual Plane is never cut in half.
    if (text.size() > 6)
        text.truncate(text.at(5).isHighSurrogate() ? 5 : 6);
    if (text.size() != 6)
        return {text, current};
    int rgb = 0;
    for (const QChar c : std::as_const(text)) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return {text, current};
        // Each digit shifts the earlier ones up four bits: "1A" gives 1, then 16 + 10 = 26.
        rgb = rgb << 4 | digit;
    }
    const Hsv read = rgbToHsv(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    // Black has saturation 0 as well, so it also keeps the current hue.
    return {text, read.saturation != 0 ? read : Hsv{current.hue, read.saturation, read.value}};
}

} // namespace vintari
