// The date picker dialog as a person uses it: the month in the locale's language and week, a tapped day
// confirmed as the milliseconds of its UTC midnight, and the ways to leave it unanswered.
#include "WindowWaits.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 DAY = 86'400'000;

// The dialog, open on 2 March 2026, answers kept in `answers` ("none" for no date, "dismissed").
QByteArray pickerOn(const QString &tag, const QString &selection)
{
    return uR"(
import QtQuick
import Vintari

Item {
    property var answers: []
    DatePickerDialog {
        localeTag: "%1"
        selection: %2
        today: new Date(2026, 2, 2)
        title: LocalStrings.strings.goToDate
        confirmText: LocalStrings.strings.apply
        dismissText: LocalStrings.strings.colorCancel
        visible: true
        onConfirmed: selection => parent.answers = parent.answers.concat([selection === undefined ? "none" : selection])
        onDismissed: parent.answers = parent.answers.concat(["dismissed"])
    }
}
)"_s.arg(tag, selection)
        .toUtf8();
}

QVariantList answers(QmlHarness &harness)
{
    return harness.root()->property("answers").toList();
}

void tap(QmlHarness &harness, const QString &objectName)
{
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry(objectName).center().toPoint());
    harness.settle();
}

TEST(DatePickerDialog, showsTheMonthInTheLanguageWithTheRegionsFirstWeekday)
{
    struct Case {
        AppLanguage language;
        QString tag;
        QString month;
        QString monday;
    };
    for (const Case &c : {Case{AppLanguage::RU, u"en-RU"_s, u"March 2026"_s, u"M"_s},
                          Case{AppLanguage::AR, u"ar-RU"_s, u"مارس ٢٠٢٦"_s, u"ن"_s}}) {
        SCOPED_TRACE(c.tag.toStdString());
        QmlHarness harness({.language = c.language});
        ASSERT_NE(harness.loadText(pickerOn(c.tag, QString::number(20'514 * DAY))), nullptr);
        EXPECT_TRUE(harness.isShown(u"pickerTitle"_s));
        EXPECT_EQ(harness.text(u"pickerMonth"_s), c.month);
        EXPECT_EQ(harness.text(u"weekday0"_s), c.monday);
        // Monday first: the 2nd, a Monday, stands under the first weekday, the 1st, a Sunday, under the last.
        const QRectF monday = harness.geometry(u"weekday0"_s);
        const QRectF second = harness.geometry(u"day2"_s);
        EXPECT_EQ(second.center().x(), monday.center().x());
        const QRectF sunday = harness.geometry(u"weekday6"_s);
        EXPECT_EQ(harness.geometry(u"day1"_s).center().x(), sunday.center().x());
        EXPECT_EQ(monday.center().x() < sunday.center().x(), c.language != AppLanguage::AR);
    }
}

TEST(DatePickerDialog, confirmsTheTappedDayAndLeavesUnansweredOtherwise)
{
    {
        QmlHarness harness;
        ASSERT_NE(harness.loadText(pickerOn(u"ru-RU"_s, QString::number(20'514 * DAY))), nullptr);
        tap(harness, u"pickerNext"_s);
        EXPECT_EQ(harness.text(u"pickerMonth"_s), u"Апрель 2026"_s);
        tap(harness, u"day15"_s);
        EXPECT_EQ(harness.text(u"pickerHeadline"_s), u"15 апреля 2026"_s);
        tap(harness, u"pickerConfirm"_s);
        EXPECT_EQ(answers(harness), QVariantList{double(20'558 * DAY)});
        EXPECT_FALSE(harness.isShown(u"pickerGrid"_s));
    }
    {
        QmlHarness harness;
        ASSERT_NE(harness.loadText(pickerOn(u"ru-RU"_s, u"undefined"_s)), nullptr);
        EXPECT_FALSE(harness.isShown(u"pickerHeadline"_s));
        EXPECT_EQ(harness.text(u"pickerMonth"_s), u"Март 2026"_s) << "today's month without a selection";
        tap(harness, u"pickerConfirm"_s);
        EXPECT_EQ(answers(harness), QVariantList{u"none"_s});
    }
    for (const char *way : {"button", "outside", "escape"}) {
        SCOPED_TRACE(way);
        QmlHarness harness;
        ASSERT_NE(harness.loadText(pickerOn(u"ru-RU"_s, QString::number(20'514 * DAY))), nullptr);
        ASSERT_TRUE(activateAndWait(&harness.window()));
        if (QByteArray(way) == "button")
            tap(harness, u"pickerDismiss"_s);
        else if (QByteArray(way) == "outside")
            QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(10, 10));
        else
            QTest::keyClick(&harness.window(), Qt::Key_Escape);
        harness.settle();
        EXPECT_EQ(answers(harness), QVariantList{u"dismissed"_s});
        EXPECT_FALSE(harness.isShown(u"pickerGrid"_s));
    }
}

} // namespace
