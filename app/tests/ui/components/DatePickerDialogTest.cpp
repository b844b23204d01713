// The date picker dialog as a person uses it: the month in the locale's language and week, a tapped day
// confirmed as the milliseconds of its UTC midnight, and the ways to leave it unanswered.
#include "DrawnLook.h"
#include "QmlHarness.h"
#include "WindowWaits.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QFontMetricsF>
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

QString at(const QDate &date)
{
    return QString::number(QDate(1970, 1, 1).daysTo(date) * DAY);
}

// Taps the typing field, selects all of it with the keyboard and types the text over it.
void retype(QmlHarness &harness, const QString &text)
{
    ASSERT_TRUE(activateAndWait(&harness.window()));
    tap(harness, u"pickerInput"_s);
    QTest::keyClick(&harness.window(), Qt::Key_A, Qt::ControlModifier);
    harness.type(nullptr, text);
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

TEST(DatePickerDialog, keepsItsHeightAndArrowsInPlaceFromMonthToMonth)
{
    // February 2021 takes four Monday-first weeks, March and April five, May six.
    QmlHarness harness;
    ASSERT_NE(harness.loadText(pickerOn(u"ru-RU"_s, at(QDate(2021, 2, 1)))), nullptr);
    const QRectF surface = harness.geometry(u"pickerSurface"_s);
    const QRectF next = harness.geometry(u"pickerNext"_s);
    const QRectF confirm = harness.geometry(u"pickerConfirm"_s);
    for (const QString &shown : {u"Март 2021"_s, u"Апрель 2021"_s, u"Май 2021"_s}) {
        tap(harness, u"pickerNext"_s);
        ASSERT_EQ(harness.text(u"pickerMonth"_s), shown);
        EXPECT_EQ(harness.geometry(u"pickerSurface"_s), surface) << shown.toStdString();
        EXPECT_EQ(harness.geometry(u"pickerNext"_s), next) << shown.toStdString();
        EXPECT_EQ(harness.geometry(u"pickerConfirm"_s), confirm) << shown.toStdString();
    }
}

TEST(DatePickerDialog, choosesAYearFromTheListAndKeepsTheSelection)
{
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        const bool rtl = language == AppLanguage::AR;
        SCOPED_TRACE(rtl ? "ar" : "ru");
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.loadText(pickerOn(rtl ? u"ar-RU"_s : u"ru-RU"_s, at(QDate(2026, 3, 2)))), nullptr);
        const QRectF surface = harness.geometry(u"pickerSurface"_s);
        tap(harness, u"pickerMonthLabel"_s);
        EXPECT_TRUE(harness.isShown(u"pickerYears"_s));
        EXPECT_FALSE(harness.isShown(u"pickerGrid"_s));
        EXPECT_EQ(harness.geometry(u"pickerSurface"_s), surface);
        ASSERT_TRUE(harness.isShown(u"year2027"_s)) << "the shown year's neighbours are in view";
        // 2026 opens a row of the list, 2027 follows it in the reading direction.
        EXPECT_EQ(harness.geometry(u"year2026"_s).x() > harness.geometry(u"year2027"_s).x(), rtl);
        EXPECT_EQ(harness.geometry(u"pickerMonthLabel"_s).center().x() > surface.center().x(), rtl);

        tap(harness, u"year2027"_s);
        EXPECT_FALSE(harness.isShown(u"pickerYears"_s));
        EXPECT_TRUE(harness.isShown(u"pickerGrid"_s));
        EXPECT_EQ(harness.text(u"pickerMonth"_s), rtl ? u"مارس ٢٠٢٧"_s : u"Март 2027"_s);
        EXPECT_EQ(harness.text(u"pickerHeadline"_s), rtl ? u"٢ مارس ٢٠٢٦"_s : u"2 марта 2026"_s);
        tap(harness, u"pickerConfirm"_s);
        EXPECT_EQ(answers(harness), QVariantList{double(20'514 * DAY)});
    }
}

struct TypedCase {
    AppLanguage language;
    QString tag;
    QString shown;
    QString valid;
    QString headline;
    // The error that names the expected form takes two lines under the field.
    bool formErrorWraps;
};

// The edit button swaps the calendar for a field holding the selection. Text that is no date cannot be
// confirmed: one not in the expected form names that form under the field, whole; one in the form that
// the calendar lacks (31 February) says that there is no such date. A valid date is confirmed.
void typeDates(const TypedCase &c)
{
    const bool rtl = c.language == AppLanguage::AR;
    QmlHarness harness({.language = c.language});
    ASSERT_NE(harness.loadText(pickerOn(c.tag, at(QDate(2026, 3, 2)))), nullptr);
    const QRectF surface = harness.geometry(u"pickerSurface"_s);
    EXPECT_EQ(harness.geometry(u"pickerModeSwitch"_s).center().x() < surface.center().x(), rtl);
    tap(harness, u"pickerModeSwitch"_s);
    EXPECT_TRUE(harness.isShown(u"pickerInput"_s));
    EXPECT_FALSE(harness.isShown(u"pickerGrid"_s));
    EXPECT_EQ(harness.text(u"pickerInput"_s), c.shown);
    EXPECT_EQ(harness.geometry(u"pickerSurface"_s), surface);

    const QChar separator = c.valid.at(2);
    retype(harness, u"31.02"_s.replace(u'.', separator));
    ASSERT_TRUE(harness.isShown(u"fieldSupportingText"_s));
    QQuickItem *error = harness.find(u"fieldSupportingText"_s);
    // Invisible joiners hold the form together.
    EXPECT_TRUE(harness.text(u"fieldSupportingText"_s)
                    .remove(QChar(0x2060))
                    .contains(rtl ? u"DD/MM/YYYY"_s : u"DD.MM.YYYY"_s))
        << harness.text(u"fieldSupportingText"_s).toStdString();
    EXPECT_FALSE(error->property("truncated").toBool());
    const QRect drawn = drawnTextRect(harness.grab(), error);
    const qreal oneLine = QFontMetricsF(error->property("font").value<QFont>()).height();
    EXPECT_EQ(drawn.height() > oneLine, c.formErrorWraps) << drawn.height() << " drawn, a line " << oneLine;
    EXPECT_TRUE(windowRect(error).contains(drawn));
    tap(harness, u"pickerConfirm"_s);
    EXPECT_TRUE(answers(harness).isEmpty()) << "confirm stays disabled while the text is no date";

    retype(harness, u"31.02.2026"_s.replace(u'.', separator));
    EXPECT_EQ(harness.text(u"fieldSupportingText"_s), stringsFor(c.language).dateNoSuchDay);
    tap(harness, u"pickerConfirm"_s);
    EXPECT_TRUE(answers(harness).isEmpty());
    EXPECT_TRUE(harness.isShown(u"pickerInput"_s));

    retype(harness, c.valid);
    EXPECT_FALSE(harness.isShown(u"fieldSupportingText"_s));
    EXPECT_EQ(harness.text(u"pickerHeadline"_s), c.headline);
    tap(harness, u"pickerConfirm"_s);
    EXPECT_EQ(answers(harness), QVariantList{double(20'558 * DAY)});
}

// One window a process: typing needs the focus of the window system.
TEST(DatePickerDialog, confirmsATypedDateAndRefusesAnInvalidOne)
{
    typeDates({AppLanguage::RU, u"ru-RU"_s, u"02.03.2026"_s, u"15.04.2026"_s, u"15 апреля 2026"_s, true});
}

TEST(DatePickerDialog, takesATypedDateInArabicRightToLeft)
{
    typeDates({AppLanguage::AR, u"ar-RU"_s, u"٠٢/٠٣/٢٠٢٦"_s, u"15/04/2026"_s, u"١٥ أبريل ٢٠٢٦"_s, false});
}

// English names the form "MM/DD/YYYY", whose slashes a line may break after: the error breaks before the
// form and draws it whole on its last line.
TEST(DatePickerDialog, drawsTheFormNamedByTheErrorOnOneLine)
{
    QmlHarness harness({.language = AppLanguage::EN});
    ASSERT_NE(harness.loadText(pickerOn(u"en-RU"_s, at(QDate(2026, 3, 2)))), nullptr);
    tap(harness, u"pickerModeSwitch"_s);
    retype(harness, u"31/02"_s);
    ASSERT_TRUE(harness.isShown(u"fieldSupportingText"_s));
    QQuickItem *error = harness.find(u"fieldSupportingText"_s);
    const QFontMetricsF metrics(error->property("font").value<QFont>());
    const QImage image = harness.grab();
    const QRect drawn = drawnTextRect(image, error);
    ASSERT_GT(drawn.height(), metrics.height()) << "the error takes two lines";
    // The lower half of the last line's capitals: the glyphs of that line alone.
    const int half = int(metrics.capHeight() / 2);
    const QRect lastLine = inkRect(image, QRect(drawn.left(), drawn.bottom() - half, drawn.width(), half + 1),
                                   image.pixelColor(windowRect(error).topLeft()));
    EXPECT_GE(lastLine.width(), metrics.horizontalAdvance(u"MM/DD/YYYY"_s) - 4)
        << harness.text(u"fieldSupportingText"_s).remove(QChar(0x2060)).toStdString();
}

} // namespace
