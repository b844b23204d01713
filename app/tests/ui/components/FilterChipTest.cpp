// Filter chips as a person sees them: outlined or filled with a check, and only reporting taps.
#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The selected state belongs to the root and the chip is merely bound to it, as with a real owner.
// Tests set it when loading, and the alias lets them watch the chip's own signal and property.
const QByteArray chipView = R"(
import QtQuick
import Vintari

Item {
    property alias chip: chip
    property bool selected: false
    FilterChip {
        id: chip
        objectName: "chip"
        x: 16
        y: 16
        text: "Каждую неделю"
        selected: parent.selected
    }
}
)";

TEST(FilterChip, showsACheckAndAFilledContainerOnlyWhileSelectedOnTheReadingSide)
{
    struct Case {
        AppLanguage language;
        bool selected;
    };
    // Right to left is tried only with a selected chip, because mirroring is judged by the side
    // the check is on and an unselected chip shows none.
    for (const Case c : {Case{AppLanguage::RU, false}, Case{AppLanguage::RU, true}, Case{AppLanguage::AR, true}}) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << (c.language == AppLanguage::AR ? " rtl" : ""));
        QmlHarness harness({.language = c.language});
        ASSERT_NE(harness.loadText(chipView, {{u"selected"_s, c.selected}}), nullptr);
        const QRectF chip = harness.geometry(u"chipBackground"_s);
        const QRectF label = harness.geometry(u"chipLabel"_s);
        EXPECT_EQ(chip.height(), 32);
        EXPECT_EQ(harness.text(u"chipLabel"_s), u"Каждую неделю"_s);
        EXPECT_EQ(harness.isShown(u"chipIcon"_s), c.selected);
        // A point inside the chip beside the label: the container's colour, or the screen's behind it.
        const QColor inside = harness.pixel(int(chip.center().x()), int(chip.top() + 3));
        EXPECT_EQ(inside, c.selected ? harness.colorScheme().secondaryContainer : harness.colorScheme().background);
        // The leftmost column is sampled at half height, where the rounded corners do not cut in.
        // It shows the outline on an unselected chip and the container's colour on a selected one.
        EXPECT_EQ(harness.pixel(int(chip.left()), int(chip.center().y())),
                  c.selected ? harness.colorScheme().secondaryContainer : harness.colorScheme().outlineVariant);
        if (c.selected) {
            // The comparisons are strict, so the check must stand wholly before the label in
            // reading order, without touching it: left of it in Russian, right of it in Arabic.
            const QRectF icon = harness.geometry(u"chipIcon"_s);
            if (c.language == AppLanguage::AR)
                EXPECT_GT(icon.left(), label.right());
            else
                EXPECT_LT(icon.right(), label.left());
        }
    }
}

// Starts from the selected state because that is where a chip that toggled itself would show it,
// by losing its check after the tap.
TEST(FilterChip, aTapOnlyAsksTheOwnerEvenOnTheSelectedChip)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(chipView, {{u"selected"_s, true}}), nullptr);
    QObject *chip = harness.root()->property("chip").value<QObject *>();
    QSignalSpy clicked(chip, SIGNAL(clicked()));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry(u"chipLabel"_s).center().toPoint());
    harness.settle();
    EXPECT_EQ(clicked.size(), 1);
    // The owner here does not react to the click, so selected must still be true. A chip that
    // wrote the property itself would also replace the binding to the root's value.
    EXPECT_TRUE(chip->property("selected").toBool());
    EXPECT_TRUE(harness.isShown(u"chipIcon"_s));
}

} // namespace
