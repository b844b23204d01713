// Pictures on screen: tinted in one colour, and mirrored in right-to-left layouts only when asked.
#include "QmlHarness.h"

#include "ui/theme/Theme.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QRgb TINT = qRgb(255, 0, 0);

// How many pixels of the picture are the tint, and how many are neither the tint nor the background;
// edges blend the two, so those are counted only when far from both.
std::pair<int, int> tintAndStrays(const QImage &image, QRgb background)
{
    int tint = 0;
    int strays = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == TINT)
                ++tint;
            else if (qGreen(pixel) > qGreen(background) + 8 || qBlue(pixel) > qBlue(background) + 8)
                ++strays;
        }
    }
    return {tint, strays};
}

// A 48 dp picture in red: an Icon, or a PathIcon for properties that name an image.
QByteArray iconView(const QString &properties)
{
    return uR"(
import QtQuick
import Vintari

Item {
    Item {
        objectName: "picture"
        x: 100; y: 100; width: 48; height: 48
        %1 { anchors.fill: parent; size: 48; color: "#ff0000"; %2 }
    }
}
)"_s.arg(properties.startsWith(u"image:"_s) ? u"PathIcon"_s : u"Icon"_s, properties)
        .toUtf8();
}

QImage picture(QmlHarness &harness)
{
    return harness.grab().copy(harness.geometry(u"picture"_s).toAlignedRect());
}

QRgb background(QmlHarness &harness)
{
    auto *theme = harness.engine().singletonInstance<Theme *>(qmlTypeId("Vintari", 1, 0, "Theme"));
    return theme->colorScheme().background.rgb();
}

TEST(Icon, drawsEveryKindOfPictureInItsTintAlone)
{
    for (const QString &properties :
         {u"drawable: Res.drawable.ms_sticky_note"_s, u"drawable: Res.drawable.ms_map_fill"_s,
          u"drawable: Res.drawable.ic_footprints"_s, u"name: \"arrow_back\""_s, u"image: LocalIcons.CalendarMonth"_s}) {
        SCOPED_TRACE(properties.toStdString());
        QmlHarness harness;
        ASSERT_NE(harness.loadText(iconView(properties)), nullptr);
        const auto [tint, strays] = tintAndStrays(picture(harness), background(harness));
        EXPECT_GT(tint, 48 * 48 / 20);
        EXPECT_EQ(strays, 0);
    }
}

TEST(Icon, isMirroredRightToLeftOnlyWhenItAsksForIt)
{
    struct Case {
        QString properties;
        bool mirrored;
    };
    const Case cases[] = {
        {u"name: \"arrow_back\"; autoMirror: true"_s, true},
        {u"name: \"arrow_back\""_s, false},
        {u"drawable: Res.drawable.ms_chevron_right"_s, false},
        {u"image: LocalIcons.CalendarMonth"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.properties.toStdString());
        QImage leftToRight;
        {
            QmlHarness harness;
            ASSERT_NE(harness.loadText(iconView(c.properties)), nullptr);
            leftToRight = picture(harness);
        }
        QmlHarness harness({.language = AppLanguage::AR});
        ASSERT_NE(harness.loadText(iconView(c.properties)), nullptr);
        // Right to left the picture's box itself moves to the mirrored place.
        const QImage rightToLeft = picture(harness);
        ASSERT_NE(leftToRight, leftToRight.mirrored(true, false)) << "the picture is symmetric";
        EXPECT_EQ(rightToLeft, c.mirrored ? leftToRight.mirrored(true, false) : leftToRight);
    }
}

TEST(Icon, anUnknownNameDrawsNothingAndWarns)
{
    QmlHarness harness;
    harness.allowWarning(QRegularExpression(u"Cannot open: qrc:/Vintari/symbols/no_such_picture.svg"_s));
    ASSERT_NE(harness.loadText(iconView(u"name: \"no_such_picture\""_s)), nullptr);
    const auto [tint, strays] = tintAndStrays(picture(harness), background(harness));
    EXPECT_EQ(tint + strays, 0);
    EXPECT_FALSE(harness.warnings().isEmpty());
}

} // namespace
