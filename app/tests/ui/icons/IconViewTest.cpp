// Pictures on screen: tinted in one colour, and mirrored in right-to-left layouts only when asked.
#include "../components/KitView.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VintariPlugin)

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

QString iconRow(const QString &properties)
{
    return uR"(
    Item {
        objectName: "picture"
        x: 100; y: 100; width: 48; height: 48
        %1 { anchors.fill: parent; size: 48; color: "#ff0000"; %2 }
    }
)"_s.arg(properties.startsWith(u"image:"_s) ? u"PathIcon"_s : u"Icon"_s, properties);
}

TEST(Icon, drawsEveryKindOfPictureInItsTintAlone)
{
    for (const QString &properties : {u"drawable: Res.drawable.ms_sticky_note"_s,
                                      u"drawable: Res.drawable.ms_map_fill"_s, u"drawable: Res.drawable.ic_footprints"_s,
                                      u"name: \"arrow_back\""_s, u"image: LocalIcons.CalendarMonth"_s}) {
        SCOPED_TRACE(properties.toStdString());
        KitView view(iconRow(properties));
        const auto [tint, strays] = tintAndStrays(view.grab(view.item(u"picture"_s)), view.schemeColor("background").rgb());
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
            KitView view(iconRow(c.properties));
            leftToRight = view.grab(view.item(u"picture"_s));
        }
        KitView view(iconRow(c.properties), true);
        const QImage rightToLeft = view.grab(view.item(u"picture"_s));
        ASSERT_NE(leftToRight, leftToRight.mirrored(true, false)) << "the picture is symmetric";
        EXPECT_EQ(rightToLeft, c.mirrored ? leftToRight.mirrored(true, false) : leftToRight);
    }
}

TEST(Icon, anUnknownNameDrawsNothingAndWarns)
{
    KitView view(iconRow(u"name: \"no_such_picture\""_s));
    const auto [tint, strays] = tintAndStrays(view.grab(view.item(u"picture"_s)), view.schemeColor("background").rgb());
    EXPECT_EQ(tint + strays, 0);
    const QList<QQmlError> warnings = view.takeWarnings();
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.first().toString().contains(u"no_such_picture"_s)) << warnings.first().toString().toStdString();
}

} // namespace
