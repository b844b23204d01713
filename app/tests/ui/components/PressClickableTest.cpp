// Press feedback and clicks of the pressable wrapper.
#include "KitView.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VintariPlugin)

using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(PressClickable, aQuickTapShrinksTheElementAndClicksOnce)
{
    KitView view(uR"(
    PressClickable {
        objectName: "chip"
        x: 100; y: 100
        radius: 8
        Rectangle { implicitWidth: 120; implicitHeight: 32; radius: 8; color: "steelblue" }
    }
)"_s);
    QQuickItem *chip = view.item(u"chip"_s);
    EXPECT_EQ(chip->width(), 120);
    QSignalSpy clicked(chip, SIGNAL(clicked()));
    const QPoint centre = chip->mapToScene({60, 16}).toPoint();

    QTest::mousePress(&view.window(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY_WITH_TIMEOUT(chip->scale() < 0.99, 500);
    QTest::mouseRelease(&view.window(), Qt::LeftButton, {}, centre, 20);
    EXPECT_EQ(clicked.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(chip->scale(), 1.0, 1000);
    EXPECT_GE(chip->scale(), 0.96);

    // Pressed and let go elsewhere: no click.
    QTest::mousePress(&view.window(), Qt::LeftButton, {}, centre);
    QTest::mouseMove(&view.window(), {10, 10});
    QTest::mouseRelease(&view.window(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(clicked.size(), 1);
}

} // namespace
