// The date picker's month: names from the locale's language, the week from its region, and the
// selection kept as the epoch milliseconds of a UTC midnight.
#include "ui/components/MonthModel.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

// Milliseconds in one day. A UTC midnight is a whole number of these, so expected selections can
// be written as a day count since 1970 times DAY.
constexpr qint64 DAY = 86'400'000;
// 2026-03-02, a Monday.
constexpr qint64 MARCH_2 = 20'514 * DAY;

// Counts the cells before day 1, which are those whose "day" is missing or 0. The loop stops only
// at a real day, so a month must be shown: call it after a today or a selection is set.
int blanksBeforeTheFirst(const MonthModel &month)
{
    const QVariantList days = month.days();
    int blanks = 0;
    while (days.at(blanks).toMap().value(u"day"_s).toInt() == 0)
        ++blanks;
    return blanks;
}

// Language and region are varied separately: en-RU and en-US share a title but start the week
// differently. With Monday first, a month beginning on Sunday has 6 blanks; with Sunday first it
// has none.
TEST(MonthModel, takesTheNamesFromTheLanguageAndTheFirstWeekdayFromTheRegion)
{
    struct Case {
        QString tag;
        QString title;
        QString firstWeekday;
        int blanks;
    };
    // March 2026 begins on a Sunday.
    const Case cases[] = {
        {u"en-RU"_s, u"March 2026"_s, u"M"_s, 6},
        {u"ru-RU"_s, u"Март 2026"_s, u"П"_s, 6},
        {u"ar-RU"_s, u"مارس ٢٠٢٦"_s, u"ن"_s, 6},
        {u"en-US"_s, u"March 2026"_s, u"S"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        MonthModel month;
        month.setLocaleTag(c.tag);
        month.setSelection(MARCH_2);
        EXPECT_EQ(month.title(), c.title);
        ASSERT_EQ(month.weekdays().size(), 7);
        EXPECT_EQ(month.weekdays().first(), c.firstWeekday);
        EXPECT_EQ(blanksBeforeTheFirst(month), c.blanks);
        // The grid is made of whole weeks, so cells are also added after the last day: 6 blanks
        // and 31 days make 37, which is not a multiple of 7.
        EXPECT_EQ(month.days().size() % 7, 0);
    }
}

TEST(MonthModel, answersTheSelectedDateAsTheMillisecondsOfItsUtcMidnight)
{
    MonthModel month;
    month.setLocaleTag(u"ru-RU"_s);
    EXPECT_FALSE(month.selection().isValid());
    EXPECT_TRUE(month.days().isEmpty()) << "no month to show without a selection or a today";

    // Today alone is enough to choose a month, which is held as its first day.
    month.setToday(QDate(2026, 3, 2));
    EXPECT_EQ(month.shownMonth(), QDate(2026, 3, 1));
    // The step counts from the month shown and crosses the year: March 2026 less 3 is December
    // 2025.
    month.showMonth(-3);
    EXPECT_EQ(month.shownMonth(), QDate(2025, 12, 1));
    EXPECT_EQ(month.title(), u"Декабрь 2025"_s);

    // Day 15 lies 14 cells after day 1, wherever the blanks put that.
    const QVariantMap fifteenth = month.days().at(blanksBeforeTheFirst(month) + 14).toMap();
    EXPECT_EQ(fifteenth.value(u"day"_s).toInt(), 15);
    month.select(fifteenth.value(u"millis"_s).toLongLong());
    EXPECT_EQ(month.selection().toLongLong(), 20'437 * DAY);
    EXPECT_EQ(month.headline(), u"15 декабря 2025"_s);
    // The days are read again because the map taken above is a copy from before the selection.
    EXPECT_TRUE(month.days().at(blanksBeforeTheFirst(month) + 14).toMap().value(u"selected"_s).toBool());

    // A time within the day stands for the day; none clears the selection.
    month.setSelection(MARCH_2 + 3 * 3'600'000);
    // Three hours past midnight is cut back to the midnight itself, and the month shown moves from
    // December to the selection's.
    EXPECT_EQ(month.selection().toLongLong(), MARCH_2);
    EXPECT_EQ(month.shownMonth(), QDate(2026, 3, 1));
    month.setSelection(QVariant());
    EXPECT_FALSE(month.selection().isValid());
    EXPECT_TRUE(month.headline().isEmpty());
}

// A date is impossible only when its form is right for the locale but no such day exists.
// 29.02.2027 is impossible while 29.02.2028, in a leap year, is not. A short year, a missing part
// or another separator is a matter of form and answers false, as empty text does.
TEST(MonthModel, tellsADateInTheRightFormThatTheCalendarLacksFromTextInAnotherForm)
{
    const struct {
        const char *tag;
        QString text;
        bool impossible;
    } cases[] = {
        {"ru-RU", u"31.02.2027"_s, true},  {"ru-RU", u" 29.2.2027 "_s, true},
        {"ru-RU", u"31.13.2027"_s, true},  {"ru-RU", u"00.01.2027"_s, true},
        {"ru-RU", u"29.02.2028"_s, false}, {"ru-RU", u"31.02"_s, false},
        {"ru-RU", u"31/02/2027"_s, false}, {"ru-RU", u"31.02.27"_s, false},
        {"ru-RU", u""_s, false},           {"ar-RU", u"٣١/٠٢/٢٠٢٧"_s, true},
        {"ar-RU", u"31/02/2027"_s, true},  {"ar-RU", u"٢٨/٠٢/٢٠٢٧"_s, false},
    };
    MonthModel month;
    for (const auto &c : cases) {
        month.setLocaleTag(QString::fromLatin1(c.tag));
        EXPECT_EQ(month.isImpossibleDate(c.text), c.impossible) << c.tag << " " << c.text.toStdString();
        // Only impossible dates are parsed here: a false answer covers both real dates and text in
        // a wrong form, so it says nothing of what parse gives.
        if (c.impossible) {
            EXPECT_FALSE(month.parse(c.text).isValid()) << c.text.toStdString();
        }
    }
}

} // namespace
