/*
 * Checks how a date becomes a schedule page: its form, titles, lessons, pins, events, exams and
 * the pointer to the next date with lessons. PageInputs is the whole input of a PageBuilder, so
 * the tests fill one, ask for pages or lesson counts, and pass changes in through setInputs.
 * Full-time groups read a stored week, while teachers and extramural groups ask a callback for
 * each date. The last two tests cover the exam page by itself and SchedulePages, which turns page
 * numbers into dates from its own clock.
 */
#include "ui/schedule/PageBuilder.h"

#include "app/tests/data/model/CalendarFixtures.h"
#include "app/tests/data/model/ModelTestSupport.h"
#include "data/model/VeltTime.h"
#include "ui/schedule/LessonPins.h"
#include "ui/strings/Formatters.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::day;

const QDate TODAY = day("2025-11-05"); // a Wednesday of the autumn's theory

Lesson lesson(const QString &time, const QString &subject, Frequency frequency = Frequency::WEEKLY)
{
    return Lesson{.time = time, .subject = subject, .frequency = frequency};
}

Exam exam(const char *date, int hour, const QString &subject)
{
    return Exam{.subject = subject, .dateTime = localDateTime(day(date), QTime(hour, 0))};
}

// A calendar whose autumn also holds an internship week.
AcademicCalendar calendar()
{
    // The added week gives 2025-10-07 its internship status, and its title becomes that page's
    // subtitle.
    AcademicCalendar calendar = test::yearCalendar();
    calendar.semesters[0].activities.prepend(test::row(ActivityType::INTERNSHIP_PRODUCTION, "2025-10-06",
                                                       "2025-10-11", u"Производственная практика"_s));
    return calendar;
}

// A group on a Wednesday of a denominator week. Wednesday has three lessons, two of them in the
// 10:40 slot, and Friday has one lesson for numerator weeks only. The second event belongs to
// another owner so that filtering by owner can be seen.
PageInputs fullTime()
{
    // The two competing lessons and the pin share this text, since the pin has to name the same
    // slot to choose between them.
    const QString slot = u"10:40-12:10"_s;
    return PageInputs{
        .today = TODAY,
        .currentTime = QDateTime(TODAY, QTime(9, 0), VeltTimeZone()),
        .selectedSubject = ScheduleSubject::FullTimeGroup{7, u"ИВТ-21"_s},
        .schedule = WeekSchedule{{DaySchedule{u"Среда"_s,
                                              {lesson(u"9:00-10:30"_s, u"Физика"_s), lesson(slot, u"Химия"_s),
                                               lesson(slot, u"Биология"_s)},
                                              {}},
                                  DaySchedule{u"Пятница"_s,
                                              {lesson(u"9:00-10:30"_s, u"Числитель"_s, Frequency::NUMERATOR)},
                                              {}}}},
        .weekType = WeekType::DENOMINATOR,
        .calendar = calendar(),
        .examState =
            ExamScheduleState::Ready{{exam("2026-01-12", 9, u"Физика"_s), exam("2026-01-12", 14, u"Химия"_s),
                                      exam("2026-01-20", 9, u"Биология"_s)}},
        .lessonPins = {LessonPin{.weekStartEpochDays = weekStartEpochDays(TODAY),
                                 .dayOfWeekIso = 3,
                                 .timeSlot = slot,
                                 .pinnedSubject = u"Биология"_s,
                                 .owner = u"g:7"_s}},
        .dayEvents = {DayEvent{.id = 1, .owner = u"g:7"_s, .date = u"2025-11-02"_s, .time = u"10:00"_s},
                      DayEvent{.id = 2, .owner = u"z:other"_s, .date = u"2025-11-02"_s, .time = u"11:00"_s}},
    };
}

// One expected page. An empty title or subtitle means that the has-flag is false and the text is
// empty, so both are checked from one field.
struct FormRow {
    const char *date;
    QString form;
    std::optional<QString> title;
    std::optional<QString> subtitle;
    QString colorRole;
    QString subtitleStyle;
};

TEST(PageBuilder, AFullTimeGroupsDateTakesTheFormOfItsDayStatus)
{
    const Strings ru = stringsRu();
    // A null QString equals an empty one in the comparison, so this stands for a page without a
    // colour role.
    const QString none;
    const FormRow rows[] = {
        {"2025-11-05", u"day"_s, {}, {}, none, u"bodyMedium"_s},
        {"2025-11-06", u"emptyDay"_s, {}, {}, none, u"bodyMedium"_s}, // no timetable entry
        {"2025-11-07", u"emptyDay"_s, {}, {}, none, u"bodyMedium"_s}, // only the other parity
        {"2025-11-02", u"status"_s, ru.daySunday, ru.dayOff, u"primary"_s, u"bodyLarge"_s},
        {"2025-11-04", u"status"_s, ru.dayStatusHoliday, u"2025-11-04"_s, u"error"_s, u"bodyMedium"_s},
        {"2026-01-31", u"status"_s, ru.dayStatusVacation, u"Каникулы"_s, u"secondary"_s, u"bodyMedium"_s},
        {"2025-10-07", u"status"_s, ru.dayStatusInternship, u"Производственная практика"_s, u"tertiary"_s,
         u"bodyMedium"_s},
        {"2025-12-29", u"status"_s, ru.dayStatusNotInSemester, {}, u"outline"_s, u"bodyMedium"_s},
        {"2026-01-12", u"exam"_s, {}, {}, u"error"_s, u"bodyMedium"_s},
    };
    // One builder answers for all the rows, so a page must not depend on which dates were asked
    // before it.
    PageBuilder builder(fullTime());
    for (const FormRow &row : rows) {
        const PageSpec spec = builder.page(day(row.date), ru);
        EXPECT_EQ(spec.form, row.form) << row.date;
        EXPECT_EQ(spec.hasTitle, row.title.has_value()) << row.date;
        EXPECT_EQ(spec.title, row.title.value_or(QString())) << row.date;
        EXPECT_EQ(spec.hasSubtitle, row.subtitle.has_value()) << row.date;
        EXPECT_EQ(spec.subtitle, row.subtitle.value_or(QString())) << row.date;
        EXPECT_EQ(spec.colorRole, row.colorRole) << row.date;
        EXPECT_EQ(spec.subtitleStyle, row.subtitleStyle) << row.date;
    }

    const PageSpec today = builder.page(TODAY, ru);
    EXPECT_TRUE(today.isToday);
    // The list of day names starts with Monday, so Wednesday is at index 2.
    EXPECT_EQ(today.dayName, ru.daysFull().at(2));
    EXPECT_EQ(today.dayPage.weekType, WeekType::DENOMINATOR);
    EXPECT_EQ(today.dayPage.pins.size(), 1);
    // The owner key is built from the group's id 7, and the same key selects the pins and events
    // of this group.
    EXPECT_EQ(today.dayPage.noteOwner, u"g:7"_s);

    const PageSpec sunday = builder.page(day("2025-11-02"), ru);
    EXPECT_FALSE(sunday.isToday);
    // The assertion stops the test here, because first() below must not run on an empty list.
    ASSERT_EQ(sunday.events.size(), 1) << "only the subject's own events";
    EXPECT_EQ(sunday.events.first().id, 1);
    EXPECT_FALSE(sunday.eventsRoutable);

    const PageSpec examDay = builder.page(day("2026-01-12"), ru);
    EXPECT_TRUE(examDay.exam.showsList);
    // The session has three exams, and two of them are on 12 January.
    EXPECT_EQ(examDay.exam.examsToday.size(), 2);
}

// The count has to agree with what the page of the same date shows, whether that is lessons, exams
// or a status. On 5 November the pin hides one of the three Wednesday lessons, which leaves 2. A
// week later the parity differs from the pin's, so all 3 count.
TEST(PageBuilder, TheWeekStripCountsTheLessonsThePageShows)
{
    PageInputs inputs = fullTime();
    PageBuilder builder(inputs);
    const std::pair<const char *, qint32> rows[] = {
        {"2025-11-05", 2}, // a pinned slot keeps one of its two lessons
        {"2025-11-12", 3}, // a week of the other parity than the pin's shows both
        {"2025-11-07", 0}, // only the other parity
        {"2025-11-14", 1}, // the numerator week
        {"2026-01-12", 2}, // the session's exams of the date
        {"2026-01-13", 0}, // a session day without exams
        {"2025-11-04", 0}, // holiday
        {"2025-11-02", 0}, // Sunday
        {"2026-01-31", 0}, // vacation
    };
    for (const auto &[date, count] : rows) {
        EXPECT_EQ(builder.lessonCount(day(date)), count) << date;
    }

    // With the exam list not yet available a session day counts 0, and a missing week also counts
    // 0 instead of failing.
    inputs.examState = ExamScheduleState::NotYet{day("2026-01-01")};
    inputs.schedule.reset();
    builder.setInputs(inputs);
    EXPECT_EQ(builder.lessonCount(day("2026-01-12")), 0);
    EXPECT_EQ(builder.lessonCount(TODAY), 0) << "no week yet";
}

// Pages of subjects whose lessons come from a callback. The callback writes down its arguments and
// the number of calls, so tests can check what was asked and how often. It captures the fixture,
// which therefore has to outlive the builders.
class NonGroupPages : public ::testing::Test {
protected:
    // The pins of the full-time group are passed in on purpose: a teacher's page must come out
    // without them. The list of published extramural lessons stays empty unless a test fills it.
    PageInputs inputs(ScheduleSubject subject)
    {
        return PageInputs{
            .today = TODAY,
            .currentTime = QDateTime(TODAY, QTime(9, 0), VeltTimeZone()),
            .navAvailable = true,
            .selectedSubject = std::move(subject),
            .weekType = WeekType::NUMERATOR,
            .calendar = calendar(),
            .lessonPins = fullTime().lessonPins,
            .subjectLessonsForDate =
                [this](QDate date, WeekType weekType, bool withTeacherWeek) {
                    ++calls;
                    asked.append({date, weekType, withTeacherWeek});
                    // Both lessons have the same time, so a page that wrongly reduced a slot to
                    // one lesson would show up in the counts.
                    return lessonDates.contains(date) ? QList<Lesson>{lesson(u"9:00-10:30"_s, u"Право"_s),
                                                                      lesson(u"9:00-10:30"_s, u"История"_s)}
                                                      : QList<Lesson>();
                },
        };
    }

    const ScheduleSubject teacher = ScheduleSubject::Teacher{
        .displayName = u"Иванов И. И."_s, .fullTimeId = 12, .fullTimeName = u"Иванов Иван Иванович"_s};
    const ScheduleSubject extramural = ScheduleSubject::ExtramuralGroup{u"ЗЭ-11"_s};
    QList<QDate> lessonDates;
    QList<std::tuple<QDate, WeekType, bool>> asked;
    int calls = 0;
};

// The page reports an unknown week type, although the callback is asked with the real parity of
// the date's week.
TEST_F(NonGroupPages, ADayWithLessonsKeepsThemAllWithoutPins)
{
    lessonDates = {TODAY};
    PageBuilder builder(inputs(teacher));
    const PageSpec spec = builder.page(TODAY, stringsRu());
    EXPECT_EQ(spec.form, u"day"_s);
    EXPECT_EQ(spec.dayPage.weekType, WeekType::UNKNOWN);
    EXPECT_TRUE(spec.dayPage.pins.isEmpty());
    ASSERT_TRUE(spec.dayPage.daySchedule);
    EXPECT_EQ(spec.dayPage.daySchedule->lessons.size(), 2);
    EXPECT_EQ(spec.dayPage.noteOwner, u"t:12"_s);
    EXPECT_EQ(builder.lessonCount(TODAY), 2);
    ASSERT_FALSE(asked.isEmpty());
    // The inputs call the current week a numerator week, and this date lies in it, so the parity
    // is passed on unchanged.
    EXPECT_EQ(asked.last(), std::make_tuple(TODAY, WeekType::NUMERATOR, true));
    // Cleared so that first() below is the first question asked for the Sunday page.
    asked.clear();
    const PageSpec sunday = builder.page(day("2025-11-02"), stringsRu());
    EXPECT_EQ(sunday.form, u"status"_s);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), std::make_tuple(day("2025-11-02"), WeekType::DENOMINATOR, false))
        << "a Sunday of the week before asks without the teacher's week";
    // The search starts from the page's own date, not from today, and finds the only date with
    // lessons three days later.
    EXPECT_EQ(sunday.nextDate, u"2025-11-05"_s);
}

// The limit is inclusive: day 400 is found and day 401 is not. The result of the search is kept
// per date until inputs that it reads change.
TEST_F(NonGroupPages, AnEmptyDayPointsToTheNextDateWithLessonsUpTo400DaysAhead)
{
    const Strings ru = stringsRu();
    PageInputs published = inputs(extramural);
    // One blank entry is enough to count as published, so the page says that there are no lessons
    // rather than that nothing is published.
    published.zaochLessons = {ZaochLesson{}};

    lessonDates = {TODAY.addDays(400)};
    PageBuilder builder(published);
    const PageSpec spec = builder.page(TODAY, ru);
    EXPECT_EQ(spec.form, u"status"_s);
    EXPECT_FALSE(spec.hasTitle);
    EXPECT_EQ(spec.subtitle, ru.noLessons);
    EXPECT_EQ(spec.colorRole, u"onSurfaceVariant"_s);
    EXPECT_TRUE(spec.eventsRoutable);
    ASSERT_TRUE(spec.hasNext);
    EXPECT_EQ(spec.nextDate, TODAY.addDays(400).toString(Qt::ISODate));
    // Pages and days advance together, so 400 days ahead is 400 pages ahead.
    EXPECT_EQ(spec.nextPage, TODAY_PAGE + 400);

    const int searched = calls;
    (void)builder.page(TODAY, ru);
    // The second request still asks for the date itself, which is the one extra call; the days
    // after it are not asked again.
    EXPECT_EQ(calls, searched + 1) << "the search is remembered for the date";
    // Changed exams must drop the remembered search, even though they add no lesson to the
    // callback.
    published.teacherExams = {exam("2026-01-12", 9, u"Физика"_s)};
    builder.setInputs(published);
    (void)builder.page(TODAY, ru);
    // The count stood at searched + 1. A remembered search would add one call, so passing searched
    // + 400 shows that the days ahead were walked again.
    EXPECT_GT(calls, searched + 400) << "a change of what the search reads searches again";

    // A new builder is used because the old one could still hold the answer found for day 400.
    lessonDates = {TODAY.addDays(401)};
    PageBuilder tooFar(published);
    EXPECT_FALSE(tooFar.page(TODAY, ru).hasNext);
}

// With no published entries the subtitle depends on whether the subject is a teacher or a group.
TEST_F(NonGroupPages, NothingPublishedNamesTheSubjectsKind)
{
    Strings ru = stringsRu();
    EXPECT_EQ(PageBuilder(inputs(teacher)).page(TODAY, ru).subtitle, ru.text(u"zaochNotPublishedTeacher"_s));
    EXPECT_EQ(PageBuilder(inputs(extramural)).page(TODAY, ru).subtitle, ru.text(u"zaochNotPublishedGroup"_s));
    ru.texts.remove(u"zaochNotPublishedGroup"_s);
    // A key without a text comes back as the key itself, so a missing string shows up on the page
    // instead of leaving it blank.
    EXPECT_EQ(PageBuilder(inputs(extramural)).page(TODAY, ru).subtitle, u"zaochNotPublishedGroup"_s);
}

// One exam page case; a state of nullopt stands for no exam state at all, which is separate from
// NoData.
struct ExamRow {
    const char *name;
    const char *date;
    std::optional<ExamScheduleState> state;
    bool showsList;
    QString subtitle;
    QStringList subjects;
};

// Without exam data the page shows a stub line, before publication it shows the date from which
// exams are available, and with data it shows either the day's exams or a line that there are
// none.
TEST(ExamPage, ChoosesTheDaysExamsOrAStatusLineWithTheNextExam)
{
    const Strings ru = stringsRu();
    // Later exams out of date order: the first in list order wins.
    const QList<Exam> exams{exam("2026-01-09", 9, u"Раньше"_s), exam("2026-01-12", 14, u"Химия"_s),
                            exam("2026-01-20", 10, u"Позже"_s), exam("2026-01-12", 9, u"Физика"_s),
                            exam("2026-01-14", 9, u"Ближе"_s)};
    // The exams of 12 January are expected in list order, so the one at 14:00 comes before the one
    // at 9:00. In the last row mid(0, 1) leaves only the exam of 9 January, which is already over
    // by the 12th.
    const ExamRow rows[] = {
        {"no state", "2026-01-12", std::nullopt, false, ru.dayStatusExamSessionStub, {}},
        {"no data", "2026-01-12", ExamScheduleState::NoData{}, false, ru.dayStatusExamSessionStub, {}},
        {"not yet",
         "2026-01-12",
         ExamScheduleState::NotYet{day("2026-01-05")},
         false,
         QString(ru.examsAvailableFrom).replace(u"{date}"_s, u"05.01.2026"_s),
         {}},
        {"exams on the date",
         "2026-01-12",
         ExamScheduleState::Ready{exams},
         true,
         {},
         {u"Химия"_s, u"Физика"_s}},
        {"a later exam", "2026-01-13", ExamScheduleState::Ready{exams}, false, ru.noExamsToday, {}},
        {"none later", "2026-01-12", ExamScheduleState::Ready{exams.mid(0, 1)}, false, ru.noExamsToday, {}},
    };
    for (const ExamRow &row : rows) {
        const ExamPageSpec spec = examPage(day(row.date), row.state, ru);
        EXPECT_EQ(spec.title, ru.dayStatusExamSession) << row.name;
        EXPECT_EQ(spec.showsList, row.showsList) << row.name;
        EXPECT_EQ(spec.subtitle, row.subtitle) << row.name;
        QStringList subjects;
        for (const Exam &each : spec.examsToday) {
            subjects.append(each.subject);
        }
        EXPECT_EQ(subjects, row.subjects) << row.name;
    }

    const ExamPageSpec later = examPage(day("2026-01-13"), ExamScheduleState::Ready{exams}, ru);
    ASSERT_TRUE(later.hasNextExam);
    // From 13 January both the 20th and the 14th are later, and the 20th stands first in the list,
    // so it wins although the 14th is nearer.
    EXPECT_EQ(later.nextExam.subject, u"Позже"_s);
    EXPECT_EQ(later.nextExamDate, u"2026-01-20"_s);
    EXPECT_EQ(later.nextExamText, dayMonth(ru, day("2026-01-20"), false) + u", 10:00"_s);
    // An exam before the page's date is never offered as the next one.
    EXPECT_FALSE(examPage(day("2026-01-12"), ExamScheduleState::Ready{exams.mid(0, 1)}, ru).hasNextExam);
}

// No state holder is attached here, so only the clock decides the answers.
TEST(SchedulePages, AnswersByPageNumberFromTheScreensClock)
{
    SchedulePages pages;
    int revisions = 0;
    QObject::connect(&pages, &SchedulePages::revisionChanged, [&] { ++revisions; });
    // Late on Wednesday evening in Los Angeles is already Thursday at the university.
    pages.setCurrentTime(QDateTime(TODAY, QTime(22, 0), QTimeZone("America/Los_Angeles")));
    // Setting the clock once must announce exactly one revision, as views reread their pages on
    // that signal.
    EXPECT_EQ(revisions, 1);
    // 22:00 on 5 November at UTC-8 is 06:00 UTC on the 6th and 09:00 at the university, so today's
    // page is the 6th.
    EXPECT_EQ(pages.dateOfPage(TODAY_PAGE), u"2025-11-06"_s);
    EXPECT_EQ(pages.dateOfPage(TODAY_PAGE - 4), u"2025-11-02"_s);
    const PageSpec today = pages.page(TODAY_PAGE);
    EXPECT_TRUE(today.isToday);
    EXPECT_EQ(today.form, u"emptyDay"_s) << "nothing followed and no week";
    // Four pages back is 2 November, and a Sunday gets its status page even without a calendar.
    EXPECT_EQ(pages.page(TODAY_PAGE - 4).form, u"status"_s);
    EXPECT_EQ(pages.lessonCount(TODAY_PAGE), 0);
}

} // namespace
} // namespace vintari
