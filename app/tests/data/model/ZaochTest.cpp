/*
 * Checks how timetable data for these sections is read: a date found in free text, table rows
 * turned into lessons, and a JSON index with its staleness rule. Lesson parsing depends on the
 * date search, because a row without a real date gives no lesson. Staleness compares the academic
 * year named in the index with the one the given day falls into.
 */
#include "data/model/Zaoch.h"

#include "ModelTestSupport.h"

#include "data/model/ModelJson.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;
using platform::json::decode;

TEST(Zaoch, DateIsTheFirstRealDayMonthYearInTheText)
{
    // Day and month need two digits and the date must exist: 29.02 passes for 2024, a leap year,
    // and fails for 2025. In 115.10.20251 the match starts at the second digit and stops after
    // four digits of the year.
    const std::pair<std::optional<QString>, std::optional<QDate>> rows[] = {
        {u"01.09.2025"_s, QDate(2025, 9, 1)},
        {u"Пн, 15.10.2025 (ауд.)"_s, QDate(2025, 10, 15)},
        {u"15.10.2025 - 16.10.2025"_s, QDate(2025, 10, 15)},
        {u"115.10.20251"_s, QDate(2025, 10, 15)}, // inside longer runs of digits
        {u"29.02.2024"_s, QDate(2024, 2, 29)},
        {u"29.02.2025"_s, std::nullopt},
        {u"31.04.2025"_s, std::nullopt},
        {u"00.01.2025"_s, std::nullopt},
        {u"01.13.2025"_s, std::nullopt},
        {u"1.9.2025"_s, std::nullopt},
        {u"٠١.٠٩.٢٠٢٥"_s, std::nullopt}, // other digits than 0 to 9
        {u"Установочная сессия"_s, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &[text, date] : rows) {
        EXPECT_EQ(parseZaochDate(text), date) << text.value_or(u"null"_s).toStdString();
    }
}

TEST(Zaoch, TableRowsAfterTheHeaderBecomeLessonsWhenTheyHoldADate)
{
    // Eight rows give four lessons. The first is skipped as the header although it holds a date;
    // the session title, the empty row and 31 April have no real date. Cells lose surrounding
    // blanks, including the no-break and the ideographic space, missing cells become empty texts
    // and a sixth cell is ignored.
    const QList<QStringList> rows{
        {u"01.09.2025"_s, u"header"_s},
        {u"Сессия 1"_s, u"9:00"_s},
        {u"Пн 01.09.2025"_s, u" 9:00-10:30\u00a0"_s, u"\u3000Право "_s, u"Иванов И.И."_s, u" 301"_s,
         u"extra"_s},
        {},
        {u"31.04.2025"_s, u"9:00-10:30"_s},
        {u"02.09.2025"_s, u"10:40-12:10"_s},
        {u"02.09.2025"_s, u"10:40-12:10"_s, u" \t"_s},
        {u"01.09.2025"_s, u"9:00-10:30"_s, u"Право"_s, u"Иванов И.И."_s, u"301"_s},
    };
    // Row order is kept and equal rows are not merged: the first and the last lesson are the same.
    const QList<ZaochLesson> expected{
        {QDate(2025, 9, 1), u"9:00-10:30"_s, u"Право"_s, u"Иванов И.И."_s, u"301"_s, true},
        {QDate(2025, 9, 2), u"10:40-12:10"_s, u""_s, u""_s, u""_s, true},
        {QDate(2025, 9, 2), u"10:40-12:10"_s, u""_s, u""_s, u""_s, true},
        {QDate(2025, 9, 1), u"9:00-10:30"_s, u"Право"_s, u"Иванов И.И."_s, u"301"_s, true},
    };
    EXPECT_EQ(parseZaochLessons(rows, true), expected);
    // The row is doubled because its first copy is consumed as the header. The second argument
    // ends up in isExam.
    EXPECT_FALSE(parseZaochLessons(rows.mid(5, 1) + rows.mid(5, 1), false).first().isExam);
    EXPECT_TRUE(parseZaochLessons(rows.mid(0, 1), false).isEmpty());
    EXPECT_TRUE(parseZaochLessons({}, false).isEmpty());
}

TEST(Zaoch, SectionIsStaleOnceTheAcademicYearOfItsYearTextHasEnded)
{
    const ZaochIndex index = decode<ZaochIndex>(uR"({
        "year": "2024/2025",
        "sections": {
            "15": {"year": "уч. год 2025-2026", "periods": {"1": ["a"]}},
            "16": {"periods": {}},
            "17": {"year": "без года"},
            "18": {"year": "20245"}
        }
    })"_s);
    // An academic year turns over on 1 September, so 2024/2025 still runs on 31 August 2025 and
    // has ended a day later.
    const QDate august(2025, 8, 31);
    const QDate september(2025, 9, 1);
    struct Row {
        QString section;
        bool staleInAugust, staleInSeptember;
    };
    const Row rows[] = {
        {u"15"_s, false, false}, {u"16"_s, false, true}, // the index's year
        {u"99"_s, false, true},                          // a missing section too
        {u"17"_s, false, false}, // its own year text has no four digits: the index's is not asked
        {u"18"_s, false, true},  // the first four of a longer run
    };
    for (const Row &row : rows) {
        EXPECT_EQ(index.isStale(row.section, august), row.staleInAugust) << row.section.toStdString();
        EXPECT_EQ(index.isStale(row.section, september), row.staleInSeptember) << row.section.toStdString();
    }
    EXPECT_TRUE(index.isStale(u"16"_s, QDate(2027, 1, 10)));
    // Without a year text in the section or the index there is nothing to compare, and the section
    // does not count as stale.
    EXPECT_FALSE(ZaochIndex{}.isStale(u"15"_s, september));
}

TEST(Zaoch, IndexReadsEveryKeyAsOptionalButRejectsWrongKinds)
{
    EXPECT_EQ(decode<ZaochIndex>(u"{}"_s), ZaochIndex{});
    // The unknown keys "x" and "other" are skipped, whatever kind of value they hold.
    const ZaochIndex index = decode<ZaochIndex>(
        uR"({"sections":{"17":{"periods":{"2":["З-21","З-22"],"1":["З-21"]},"x":1}},"other":[]})"_s);
    EXPECT_EQ(index.year, std::nullopt);
    EXPECT_EQ(index.sections.value(u"17"_s).periods.value(u"2"_s), (QStringList{u"З-21"_s, u"З-22"_s}));
    // A key may be absent but not null, and a period list accepts texts only.
    const QString failing[] = {
        uR"({"year":2025})"_s,
        uR"({"sections":null})"_s,
        uR"({"sections":{"17":{"periods":null}}})"_s,
        uR"({"sections":{"17":{"periods":{"1":[1]}}}})"_s,
    };
    for (const QString &json : failing) {
        EXPECT_THROW((void)decode<ZaochIndex>(json), platform::JsonDecodingError) << json.toStdString();
    }
}
