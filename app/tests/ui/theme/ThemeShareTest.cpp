/*
 * Pins the text form of a shared palette from both ends. Encoding is compared with one exact
 * string and with a few odd values. Palettes then go through encode and decode and must come back
 * equal, apart from alpha. Last, a table of hand-written texts shows what decode tolerates and
 * what it refuses: a damaged role falls back to its default, while a text with no usable role
 * yields no palette.
 */
#include "ui/theme/ThemeShare.h"

#include "app/tests/data/model/ModelTestSupport.h"
#include "ui/theme/ColorMath.h"
#include "ui/theme/ThemePresets.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ThemeShare, encodesAppVersionAndEveryRoleAsLowerCaseHexWithoutWhiteSpace)
{
    // The whole string is compared, so the order of the roles counts as well as their values:
    // moving or adding one fails here.
    EXPECT_EQ(
        ThemeShare::encode(DefaultThemeColors::Dark, u"1.0.1"_s),
        uR"({"app":"Vintari","appVersion":"1.0.1","colors":{"primary":"#5b9bd5","onPrimary":"#ffffff",)"
        uR"("primaryContainer":"#274c75","onPrimaryContainer":"#cde3f8","secondary":"#4caf50",)"
        uR"("onSecondary":"#ffffff","secondaryContainer":"#1b3a1b","onSecondaryContainer":"#a5d6a7",)"
        uR"("tertiary":"#ff9800","onTertiary":"#ffffff","tertiaryContainer":"#3e2723",)"
        uR"("onTertiaryContainer":"#ffcc80","error":"#e57373","onError":"#ffffff","background":"#0f0f0f",)"
        uR"("onBackground":"#e8e8e8","surface":"#1a1a1a","onSurface":"#e8e8e8","surfaceVariant":"#252525",)"
        uR"("onSurfaceVariant":"#b0b0b0","outline":"#404040","outlineVariant":"#303030"}})"_s);

    CustomThemeColors odd;
    // Only the low 24 bits are written, padded to six digits: -1 has them all set and gives
    // #ffffff, while 0x12000A0B loses its top byte 0x12 and gives #000a0b.
    odd.primary = -1;
    odd.secondary = 0;
    odd.tertiary = 0x12000A0B;
    const QString code = ThemeShare::encode(odd, u"say \"hi\"\\"_s);
    EXPECT_TRUE(code.contains(uR"("appVersion":"say \"hi\"\\")"_s)) << code.toStdString();
    EXPECT_TRUE(code.contains(uR"("primary":"#ffffff")"_s)) << code.toStdString();
    EXPECT_TRUE(code.contains(uR"("secondary":"#000000")"_s)) << code.toStdString();
    EXPECT_TRUE(code.contains(uR"("tertiary":"#000a0b")"_s)) << code.toStdString();
}

TEST(ThemeShare, decodesWhatItEncodedWithAlphaForcedOpaque)
{
    QList<CustomThemeColors> palettes{DefaultThemeColors::Dark, DefaultThemeColors::Light};
    for (const ThemePreset &p : ThemePresets::all()) {
        palettes.append(p.colors);
    }
    for (const CustomThemeColors &colors : palettes) {
        // The version doesn't reach the decoded palette, so an empty one and one full of quotes
        // and braces must both leave the colours intact.
        for (const QString &version : {u"1.0.1"_s, u""_s, u"{\"x\":}"_s}) {
            EXPECT_EQ(ThemeShare::decode(ThemeShare::encode(colors, version)), colors);
        }
    }
    // Alpha isn't part of the code: 0x40123456 travels as #123456 and returns as 0xFF123456. The
    // roles not set here match only because their defaults are opaque already.
    CustomThemeColors translucent;
    translucent.surface = 0x40123456;
    translucent.outline = 0x00ABCDEF;
    CustomThemeColors opaque;
    opaque.surface = 0xFF123456;
    opaque.outline = 0xFFABCDEF;
    EXPECT_EQ(ThemeShare::decode(ThemeShare::encode(translucent, u"1.0.1"_s)), opaque);
}

// Roles other than primary keep their default-constructed values, which is also what decode must
// give for roles a text leaves out.
CustomThemeColors darkWith(qint64 primary)
{
    CustomThemeColors colors;
    colors.primary = primary;
    return colors;
}

TEST(ThemeShare, decodesTheOneCodeInTheTextAndSkipsDamagedRoles)
{
    // Each damaged primary comes with a good secondary so that the code as a whole still decodes.
    const auto withSecondary = [](const QString &primary) {
        // %1 goes in without quotes, so a case can pass a bare number, null or an array; a string
        // has to bring its own quotes.
        return uR"({"colors":{"primary":%1,"secondary":"#010203"}})"_s.arg(primary);
    };
    CustomThemeColors secondaryOnly;
    secondaryOnly.secondary = 0xFF010203;

    struct Case {
        QString text;
        std::optional<CustomThemeColors> expected;
    };
    // A colour may lack its #, have white space around it and mix cases, and of two equal keys the
    // last one wins. Exactly six hex digits are needed, so #1234567 and 1234567 are both dropped.
    // A list around the object does no harm, since its brackets lie outside the outermost braces,
    // but two objects side by side are taken as one piece, which isn't valid JSON.
    const Case cases[] = {
        {u"Theme: "_s + ThemeShare::encode(darkWith(0xFF102030), u"1.0.1"_s) + u" enjoy"_s,
         darkWith(0xFF102030)},
        {uR"({"colors":{"primary":"#000000"}})"_s, darkWith(BLACK)},
        {uR"({"colors":{"primary":"102030"}})"_s, darkWith(0xFF102030)},
        {uR"({"colors":{"primary":"  #aBcDeF\t"}})"_s, darkWith(0xFFABCDEF)},
        {uR"({"app":"Other","colors":{"primary":"#102030"}})"_s, darkWith(0xFF102030)},
        {uR"({"app":1,"appVersion":[],"x":{},"colors":{"primary":"#102030"}})"_s, darkWith(0xFF102030)},
        {uR"({"colors":{"primary":"#111111","primary":"#102030"}})"_s, darkWith(0xFF102030)},
        {withSecondary(u"6044629"_s), secondaryOnly},
        {withSecondary(u"\"#12345\""_s), secondaryOnly},
        {withSecondary(u"\"#1234567\""_s), secondaryOnly},
        {withSecondary(u"\"1234567\""_s), secondaryOnly},
        {withSecondary(u"\"##123456\""_s), secondaryOnly},
        {withSecondary(u"\"#12345g\""_s), secondaryOnly},
        {withSecondary(u"\"# 123456\""_s), secondaryOnly},
        {withSecondary(u"null"_s), secondaryOnly},
        {withSecondary(u"true"_s), secondaryOnly},
        {withSecondary(u"[\"#123456\"]"_s), secondaryOnly},
        {uR"({"colors":{"Primary":"#102030","secondary":"#010203"}})"_s, secondaryOnly},
        {uR"({"colors":{"accent":"#102030","secondary":"#010203"}})"_s, secondaryOnly},
        // Nothing usable, or no single object between the first "{" and the last "}".
        {u""_s, std::nullopt},
        {u"no code here"_s, std::nullopt},
        {u"{"_s, std::nullopt},
        {u"} {"_s, std::nullopt},
        {u"{}"_s, std::nullopt},
        {uR"({"colors":{}})"_s, std::nullopt},
        {uR"({"colors":[]})"_s, std::nullopt},
        {uR"({"colors":"#102030"})"_s, std::nullopt},
        {uR"({"colors":null})"_s, std::nullopt},
        {uR"({"palette":{"primary":"#102030"}})"_s, std::nullopt},
        {uR"({"colors":{"primary":"red"}})"_s, std::nullopt},
        {uR"([{"colors":{"primary":"#102030"}}])"_s, darkWith(0xFF102030)},
        {uR"({"colors":{"primary":"#102030"}} {"colors":{"primary":"#102030"}})"_s, std::nullopt},
        {uR"({"colors":{"primary":"#102030",}})"_s, std::nullopt},
        {uR"({"colors":{"primary":"#102030"}} // }")"_s, std::nullopt},
        {uR"({'colors':{'primary':'#102030'}})"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ThemeShare::decode(c.text), c.expected) << c.text.toStdString();
    }
}

} // namespace
