/*
 * Checks the texts beside the menu's rows and the filter behind its minutes fields. The subtitle
 * and label rules take stored data, the strings and where needed today's date, and return the
 * text, or nothing when there is nothing worth saying. The filter takes what was typed and a
 * maximum, and returns two results: the text to show and the minutes to store, which may be
 * missing while the text stays.
 */
#include "ui/settings/MenuRules.h"
#include "ui/settings/MinutesFilter.h"

#include "../../data/model/ModelTestSupport.h"
#include "ui/strings/Formatters.h"
#include "ui/theme/ThemePresets.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Only the date matters to these tests; the fixed hour just makes it a complete date and time.
Exam examOn(QDate date)
{
    Exam exam;
    exam.dateTime = localDateTime(date, QTime(9, 0));
    return exam;
}

TEST(MenuRulesTest, TheExamSubtitleNamesTheOpeningDateOrTheFirstListedExamFromToday)
{
    const Strings strings = stringsEn();
    const QDate today(2025, 6, 10);
    // Builds the expected subtitle from the day and month, in that order, always in 2025.
    const auto next = [&](int day, int month) {
        return strings.text(u"examsNextShort"_s).replace(u"{date}"_s, dayMonth(strings, QDate(2025, month, day), false));
    };
    EXPECT_EQ(examSubtitle(std::nullopt, today, strings), std::nullopt);
    EXPECT_EQ(examSubtitle(ExamScheduleState::NotYet{QDate(2025, 2, 1)}, today, strings),
              QString(strings.examsAvailableFromShort).replace(u"{date}"_s, u"01.02.2025"_s));
    EXPECT_EQ(examSubtitle(ExamScheduleState::NoData{}, today, strings), strings.text(u"examsNotPublishedShort"_s));
    // Both exams lie before today, the later one by a single day, so there is none left to
    // announce.
    EXPECT_EQ(examSubtitle(ExamScheduleState::Ready{{examOn(QDate(2025, 6, 1)), examOn(QDate(2025, 6, 9))}}, today,
                           strings),
              std::nullopt);
    EXPECT_EQ(examSubtitle(ExamScheduleState::Ready{}, today, strings), std::nullopt);
    // An exam held today still counts as coming, while the earlier one in the list is passed over.
    EXPECT_EQ(examSubtitle(ExamScheduleState::Ready{{examOn(QDate(2025, 6, 1)), examOn(today)}}, today, strings),
              next(10, 6));
    EXPECT_EQ(examSubtitle(ExamScheduleState::Ready{{examOn(QDate(2025, 6, 20)), examOn(QDate(2025, 6, 12))}}, today,
                           strings),
              next(20, 6))
        << "list order, not date order";
}

TEST(MenuRulesTest, CalendarAndCurriculumRowsSayWhatIsStored)
{
    const Strings strings = stringsEn();
    const QDate today(2025, 10, 1);
    EXPECT_EQ(calendarSubtitle(std::nullopt, today, strings), strings.academicCalendarNotConfigured);
    EXPECT_EQ(calendarSubtitle(CachedCalendar{}, today, strings), strings.academicCalendarConfigured)
        << "no period for today";

    CachedCurriculum curriculum;
    EXPECT_EQ(curriculumSubtitle(std::nullopt, strings), strings.curriculumNotConfigured);
    // A semester of nothing but blanks, the no-break space included, is treated as missing, and
    // the row falls back to saying that a curriculum is there.
    curriculum.curriculum.meta.courseSemester = u" \t\u00A0"_s;
    EXPECT_EQ(curriculumSubtitle(curriculum, strings), strings.academicCalendarConfigured);
    curriculum.curriculum.meta.courseSemester = u" 2 курс, 3 семестр"_s;
    // Blanks are only looked at to decide whether there is a text; the text itself is shown
    // untrimmed, leading space and all.
    EXPECT_EQ(curriculumSubtitle(curriculum, strings), u" 2 курс, 3 семестр"_s);
}

TEST(MenuRulesTest, TheThemeLabelNamesTheMatchingPresetsFamily)
{
    Strings strings = stringsEn();
    // A later variant of the family, to show that the label gives the family's name whichever of
    // its variants matches.
    const ThemePreset variant = ThemePresets::ofFamily(u"ocean"_s)[3];
    const AppSettings custom{ThemeMode::CUSTOM};
    EXPECT_EQ(themeLabel(custom, variant.colors, strings), strings.themePresetNames.value(u"ocean"_s));
    CustomThemeColors changed = variant.colors;
    // One colour off by one is enough to stop being a preset, so the match has to be exact.
    changed.outline += 1;
    EXPECT_EQ(themeLabel(custom, changed, strings), strings.themeCustom);
    EXPECT_EQ(themeLabel(custom, std::nullopt, strings), strings.themeCustom);
    // Outside the custom mode the colours are ignored, even when they match a preset.
    EXPECT_EQ(themeLabel(AppSettings{ThemeMode::LIGHT}, variant.colors, strings), strings.themeLight);
    EXPECT_EQ(themeLabel(AppSettings{ThemeMode::SYSTEM}, std::nullopt, strings), strings.themeSystem);
    // A preset without a translated name falls back to the custom label, not to an empty one.
    strings.themePresetNames.remove(u"ocean"_s);
    EXPECT_EQ(themeLabel(custom, variant.colors, strings), strings.themeCustom);

    EXPECT_EQ(subjectCardName(std::nullopt), u"—"_s);
    EXPECT_EQ(subjectCardName(ScheduleSubject::Teacher{u"Иванов И. И."_s}), u"Иванов И. И."_s);
    EXPECT_EQ(versionLine(), u"Vintari 1.0.1"_s);
}

TEST(MinutesFilterTest, KeepsThreeDecimalDigitsOfAnyScriptAndAcceptsOnlyOneToTheMaximum)
{
    struct Row {
        QString typed;
        qint32 max;
        QString shown;
        std::optional<qint32> stored;
    };
    // The digits are gathered first and cut to three, and only then compared with the maximum. So
    // "12345" becomes "123", which is stored under 240 but not under 90, though it is shown in
    // both cases. The last row's digits take two UTF-16 units each, so they have to be counted as
    // whole characters: cutting after three units would split the second one.
    const Row rows[] = {
        {u"1"_s, 90, u"1"_s, 1},
        {u"12"_s, 90, u"12"_s, 12},
        {u"120"_s, 90, u"120"_s, std::nullopt},
        {u"300"_s, 240, u"300"_s, std::nullopt},
        {u"240"_s, 240, u"240"_s, 240},
        {u"0"_s, 240, u"0"_s, std::nullopt},
        {u"00"_s, 240, u"00"_s, std::nullopt},
        {u"05"_s, 240, u"05"_s, 5},
        {u""_s, 240, u""_s, std::nullopt},
        {u"ab 1-x5 "_s, 240, u"15"_s, 15},
        {u"12345"_s, 240, u"123"_s, 123},
        {u"12345"_s, 90, u"123"_s, std::nullopt},
        {u"\u0664\u0665"_s, 90, u"\u0664\u0665"_s, 45},
        {u"\U0001D7D1\U0001D7CE"_s, 90, u"\U0001D7D1\U0001D7CE"_s, 30},
    };
    for (const Row &row : rows) {
        const MinutesEdit edit = filterMinutes(row.typed, row.max);
        EXPECT_EQ(edit.text, row.shown) << row.typed.toStdString();
        // Text and minutes are checked apart because they may disagree: "0" stays visible but
        // stores nothing.
        EXPECT_EQ(edit.minutes, row.stored) << row.typed.toStdString();
    }
}

} // namespace
} // namespace vintari
