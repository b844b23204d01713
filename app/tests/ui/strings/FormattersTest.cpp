/*
 * Pins the texts that the plural, duration, error, date, period and time helpers give for fixed
 * inputs. The longer tests walk a table of input and expected result, so a new case is one more
 * row. Wording comes from the record of one language, built by functions such as stringsRu(); a
 * helper is either a method of that record or takes it as an argument, while pluralOf, formatTime
 * and formatDate need none. The expected texts are mostly literals, so a reworded record fails
 * here as well.
 */
#include "ui/strings/Formatters.h"

#include "app/tests/data/model/ModelTestSupport.h"
#include "data/model/AcademicCalendar.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Plural, followsTheOneFewManyRuleWithNegativeCountsMany)
{
    // The last two digits are decisive before the last one: 21 and 121 end in 1 and take One, but
    // 11 and 111 take Many, as do 12, 14 and 112. 1004 ends in 04, so it is Few. The sign rules
    // out One and Few, even for -1 and -21.
    const std::pair<qint32, Plural> cases[] = {
        {0, Plural::Many},  {1, Plural::One},    {2, Plural::Few},    {4, Plural::Few},   {5, Plural::Many},
        {11, Plural::Many}, {12, Plural::Many},  {14, Plural::Many},  {21, Plural::One},  {22, Plural::Few},
        {25, Plural::Many}, {111, Plural::Many}, {112, Plural::Many}, {121, Plural::One}, {1004, Plural::Few},
        {-1, Plural::Many}, {-2, Plural::Many},  {-21, Plural::Many},
    };
    for (const auto &[count, plural] : cases) {
        EXPECT_EQ(pluralOf(count), plural) << count;
    }
}

TEST(FormatDuration, writesHoursAndMinutesWithTheirPluralWords)
{
    const Strings ru = stringsRu();
    // 125 splits into 2 hours and 5 minutes, each with the word for its own number. A zero part is
    // left out, so 60 has no minutes, yet 0 still writes "0 минут" instead of nothing. Between -59
    // and -1 there is no whole hour and the minutes keep their sign.
    const std::pair<qint32, QString> cases[] = {
        {0, u"0 минут"_s},
        {1, u"1 минута"_s},
        {2, u"2 минуты"_s},
        {5, u"5 минут"_s},
        {11, u"11 минут"_s},
        {12, u"12 минут"_s},
        {21, u"21 минута"_s},
        {22, u"22 минуты"_s},
        {60, u"1 час"_s},
        {61, u"1 час 1 минута"_s},
        {111, u"1 час 51 минута"_s},
        {121, u"2 часа 1 минута"_s},
        {125, u"2 часа 5 минут"_s},
        {660, u"11 часов"_s},
        {1260, u"21 час"_s},
        {-1, u"-1 минут"_s},
        {-59, u"-59 минут"_s},
        // Whole negative hours have no part to show.
        {-60, u""_s},
        {-61, u""_s},
    };
    for (const auto &[minutes, text] : cases) {
        EXPECT_EQ(ru.formatDuration(minutes), text) << minutes;
    }
}

TEST(FormatDuration, choosesTheSameSlotsInEveryLanguage)
{
    const Strings en = stringsEn();
    // The slot depends on the number alone, not on the grammar of the language: 21 picks One and
    // so reads "21 minute", while 22 picks Few, which in English holds the plural word.
    EXPECT_EQ(en.formatDuration(21), u"21 minute"_s);
    EXPECT_EQ(en.formatDuration(22), u"22 minutes"_s);
    EXPECT_EQ(en.formatDuration(61), u"1 hour 1 minute"_s);
    EXPECT_EQ(stringsPt().formatDuration(125), u"2 horas 5 minutos"_s);
}

TEST(ResolveErrorText, mapsMissingAndNetworkMessagesAndPassesTheRestUnchanged)
{
    const Strings ru = stringsRu();
    const QString marker = u"@@velt_network_unavailable@@"_s;
    // Null, empty and blank messages count as missing, and blank includes the no-break space and
    // the em space. The marker is matched as a whole: one space before or after it makes it an
    // ordinary message, which comes back untouched.
    const std::pair<QString, QString> cases[] = {
        {QString(), u"Ошибка загрузки"_s}, {u""_s, u"Ошибка загрузки"_s},
        {u"  "_s, u"Ошибка загрузки"_s},   {u"\t\n\u00a0\u2003"_s, u"Ошибка загрузки"_s},
        {marker, ru.networkErrorMessage},  {u' ' + marker, u' ' + marker},
        {marker + u' ', marker + u' '},    {u"HTTP 404: Not Found"_s, u"HTTP 404: Not Found"_s},
    };
    for (const auto &[message, text] : cases) {
        EXPECT_EQ(ru.resolveErrorText(message), text) << message.toStdString();
    }
    EXPECT_EQ(stringsFr().resolveErrorText(marker), stringsFr().networkErrorMessage);
}

TEST(DayMonth, writesTheDayAndTheMonthFormWithTheYearOnlyWhenAsked)
{
    const QDate september1(2025, 9, 1);
    EXPECT_EQ(dayMonth(stringsRu(), september1, false), u"1 сентября"_s);
    EXPECT_EQ(dayMonth(stringsRu(), september1, true), u"1 сентября 2025"_s);
    EXPECT_EQ(dayMonth(stringsEn(), QDate(2026, 5, 31), false), u"31 May"_s);
    // The Portuguese month form brings its own "de"; the year follows after a plain space.
    EXPECT_EQ(dayMonth(stringsPt(), QDate(2026, 1, 5), true), u"5 de janeiro 2026"_s);
    // A null date gives an empty text even when the year is asked for.
    EXPECT_EQ(dayMonth(stringsRu(), QDate(), true), u""_s);
}

TEST(PeriodText, namesTheActivityWithTheEndOfTheRunningPeriodOrTheStartOfTheNext)
{
    const QDate start(2026, 2, 1);
    const QDate end(2026, 2, 8);
    struct Case {
        ActivityType type;
        bool isNow;
        std::optional<QDate> end;
        QString text;
    };
    // A running period is written with its end and a coming one with its start. When a running
    // period has no end, its start stands in, hence "до 1 февраля". Types other than theory, exams
    // and vacation share the word "практика", including SEMESTER_START and OTHER.
    const Case cases[] = {
        {ActivityType::THEORY, true, end, u"Сейчас занятия, до 8 февраля"_s},
        {ActivityType::THEORY, false, end, u"Дальше занятия с 1 февраля"_s},
        {ActivityType::EXAM_SESSION, true, end, u"Сейчас сессия, до 8 февраля"_s},
        {ActivityType::VACATION, false, end, u"Дальше каникулы с 1 февраля"_s},
        {ActivityType::VACATION, true, std::nullopt, u"Сейчас каникулы, до 1 февраля"_s},
        {ActivityType::INTERNSHIP_PRODUCTION, true, end, u"Сейчас практика, до 8 февраля"_s},
        {ActivityType::INTERNSHIP_ACADEMIC, false, end, u"Дальше практика с 1 февраля"_s},
        {ActivityType::SEMESTER_START, false, end, u"Дальше практика с 1 февраля"_s},
        {ActivityType::OTHER, true, end, u"Сейчас практика, до 8 февраля"_s},
    };
    const Strings ru = stringsRu();
    for (const Case &c : cases) {
        const AcademicPeriod period{.activity = {.start = start, .end = c.end, .type = c.type},
                                    .isNow = c.isNow};
        EXPECT_EQ(periodText(ru, period), c.text) << enumName(c.type).toStdString() << " " << c.isNow;
    }
    // isNow is left to its default here, and the expected texts rely on that meaning a period
    // still to come.
    const AcademicPeriod vacation{.activity = {.start = start, .end = end, .type = ActivityType::VACATION}};
    EXPECT_EQ(periodText(stringsEn(), vacation), u"Next: holidays from 1 February"_s);
    EXPECT_EQ(periodText(stringsFr(), vacation), u"Ensuite : vacances à partir du 1 février"_s);
}

TEST(FormatTime, padsEachNumberToTwoCharacters)
{
    // Padding sets a minimum width and checks no range: 100 keeps its three characters, and -5
    // already has two because the sign counts as one.
    const std::tuple<qint32, qint32, QString> cases[] = {
        {7, 30, u"07:30"_s}, {23, 5, u"23:05"_s},   {9, 5, u"09:05"_s},
        {0, 0, u"00:00"_s},  {100, 7, u"100:07"_s}, {-5, 0, u"-5:00"_s},
    };
    for (const auto &[hour, minute, text] : cases) {
        EXPECT_EQ(formatTime(hour, minute), text);
    }
}

TEST(FormatDate, writesDayMonthAndYearWithDots)
{
    EXPECT_EQ(formatDate(QDate(2026, 1, 1)), u"01.01.2026"_s);
    EXPECT_EQ(formatDate(QDate(2025, 12, 31)), u"31.12.2025"_s);
    EXPECT_EQ(formatDate(QDate(2025, 3, 5)), u"05.03.2025"_s);
}

} // namespace
