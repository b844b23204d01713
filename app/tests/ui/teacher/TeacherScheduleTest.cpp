/*
 * Checks a teacher's timetable in two layers. The fixture tests build a view model over the
 * repositories of a demo site, let its load finish and read the published properties, with
 * requests refused or counted to see how the full-time week and the extramural rows combine. The
 * plain tests call teacherTimetableBody and retakeDetails directly with hand-made state and fixed
 * dates, so their results do not depend on the day they run.
 */
#include "ui/teacher/TeacherScheduleViewModel.h"

#include "../SubjectScreensFixture.h"
#include "data/repository/FavoriteTeacherRepository.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"
#include "ui/teacher/TeacherTimetableRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

const QString IVANOVA_KEY = u"Иванова Н.П. (кафедра экономики)"_s;
const QString ZAOCH = u"/assets/generated/zaoch"_s;

class TeacherScheduleViewModelTest : public test::SubjectScreensFixture {
protected:
    // Hands back a view model whose first load has ended, so a test can read its values straight
    // away. An id of -1 and a null name or key stand for an identity the teacher does not have.
    std::unique_ptr<TeacherScheduleViewModel> open(qint32 id, const QString &name, const QString &key,
                                                   const QString &displayName = u"Преподаватель"_s)
    {
        auto timetable = std::make_unique<TeacherScheduleViewModel>(
            container->teacherRepository(), container->zaochRepository(), container->favoriteTeacherRepository(),
            displayName, id, name, key, WeekType::NUMERATOR, container->clock());
        // The load starts on the next turn of the event loop.
        test::runQueuedCalls();
        // This wait has meaning only once the load has begun, so it must stay behind the turn of
        // the event loop.
        waitUntil([&] { return !timetable->isLoading().value(); });
        return timetable;
    }

    [[nodiscard]] qsizetype teacherRequests()
    {
        qsizetype count = 0;
        for (const demo::RecordedRequest &request : site().requests())
            count += request.path.contains(u"teacher"_s) || request.body.contains("pr_id") ? 1 : 0;
        return count;
    }
};

TEST_F(TeacherScheduleViewModelTest, IdentitiesDecideWhatIsFetchedAndWhetherItCountsAsNotPublished)
{
    struct Row {
        const char *name;
        qint32 id;
        QString fullTimeName;
        QString key;
        bool notPublished;
        bool week;
        bool rows;
    };
    // An id counts only together with a name: 3952 with no name gives no week, and subject() then
    // has no full-time id. A key for which no rows exist also ends as not published, not as an
    // error.
    const QList<Row> rows{
        {"no identity", -1, {}, {}, true, false, false},
        {"id without a name, key without rows", 3952, {}, u"Никто Н.Н."_s, true, false, false},
        {"extramural only", -1, {}, IVANOVA_KEY, false, false, true},
        {"full-time only", 3952, u"Белова О.А."_s, {}, false, true, false},
    };
    for (const Row &row : rows) {
        const auto timetable = open(row.id, row.fullTimeName, row.key);
        EXPECT_EQ(timetable->notPublished().value(), row.notPublished) << row.name;
        EXPECT_FALSE(timetable->error().value().has_value()) << row.name;
        EXPECT_EQ(timetable->schedule().value().has_value(), row.week) << row.name;
        EXPECT_EQ(!timetable->zaochLessons().value().isEmpty(), row.rows) << row.name;
        EXPECT_EQ(timetable->subject().fullTimeId.has_value(), row.week) << row.name;
    }
    // An id with neither a name nor a key is not enough of an identity to be stored as a
    // favourite.
    EXPECT_FALSE(open(3952, {}, {})->canFavorite());
}

TEST_F(TeacherScheduleViewModelTest, WhenEverythingFailsTheLaterFailureIsShownAndAPartAloneShowsNone)
{
    refuse(ZAOCH);
    const std::optional<QString> extramural = open(-1, {}, IVANOVA_KEY)->error().value();
    ASSERT_TRUE(extramural.has_value());
    refuse(u"/tplan/tasks/tableFiller.php"_s);
    refuse(u"/api/teachers"_s);
    const auto both = open(3952, u"Белова О.А."_s, IVANOVA_KEY);
    // With both parts refused the extramural error wins. The teacher is not reported as not
    // published, because a failed load says nothing about what exists.
    EXPECT_EQ(both->error().value(), extramural);
    EXPECT_FALSE(both->notPublished().value());

    site().clearFault(ZAOCH);
    // The full-time paths are still refused, so the week is missing, but the rows that did arrive
    // suppress the error.
    const auto rowsOnly = open(3952, u"Белова О.А."_s, IVANOVA_KEY);
    EXPECT_FALSE(rowsOnly->error().value().has_value());
    EXPECT_FALSE(rowsOnly->schedule().value().has_value());
    EXPECT_FALSE(rowsOnly->zaochLessons().value().isEmpty());
}

TEST_F(TeacherScheduleViewModelTest, ExamsAndRetakesLoadOnceOnTheFirstVisitOfTheTab)
{
    const auto timetable = open(3952, u"Белова О.А."_s, {});
    timetable->toggleExams();
    // Both answers must be in before the requests are counted, or a late first request would look
    // like a repeated one.
    waitUntil([&] { return timetable->examState().value().has_value() && !timetable->retakes().value().isEmpty(); });
    const qsizetype asked = teacherRequests() + requestsTo(u"/api/retakes"_s);
    timetable->toggleExams();
    timetable->toggleExams();
    EXPECT_TRUE(timetable->showExams().value());
    settle();
    EXPECT_EQ(teacherRequests() + requestsTo(u"/api/retakes"_s), asked);
}

TEST_F(TeacherScheduleViewModelTest, AFavouriteWithTheSameIdUnderAnotherNameIsThisTeacher)
{
    // The stored display name differs from the one given to open() below; id 3952 and the
    // full-time name are what the two have in common.
    runTask(container->favoriteTeacherRepository().addFavorite({u"Белова Ольга"_s, 3952, u"Белова О.А."_s, std::nullopt}));
    const auto timetable = open(3952, u"Белова О.А."_s, {}, u"О. А. Белова"_s);
    waitUntil([&] { return timetable->isFavorite().value(); });
    timetable->toggleFavorite();
    waitUntil([&] { return !timetable->isFavorite().value(); });

    const auto nobody = open(-1, {}, {});
    nobody->toggleFavorite();
    settle();
    // The predicate accepts whatever list comes first, so this reads the current store. An empty
    // list shows both that the removal was saved and that a teacher without identity added
    // nothing.
    EXPECT_TRUE(runTask(container->favoriteTeacherRepository().favoritesFlow.first([](const auto &) { return true; }))
                    .isEmpty());
}

TeacherLesson teacherLesson(Frequency frequency, const QString &subject)
{
    return TeacherLesson{.time = u"10:10-11:40"_s, .subject = subject, .frequency = frequency};
}

TEST(TeacherTimetableRows, TheFirstMatchingRuleDecidesTheContent)
{
    const Strings ru = stringsRu();
    const TeacherSchedule week{{TeacherDaySchedule{u"Понедельник"_s, {teacherLesson(Frequency::WEEKLY, u"A"_s)}}}};
    const ZaochLesson row{QDate(2026, 11, 2), u"9:00"_s, u"B"_s, {}, {}, false};
    struct Row {
        TeacherTimetableState state;
        QString content;
    };
    // Several fields are set at once to show which one wins. Extramural rows do not end the
    // loading state but a week does, notPublished goes before an error, and an open exam tab goes
    // before the rows. An error that is present but empty still counts as an error.
    const QList<Row> rows{
        {{.isLoading = true}, u"loading"_s},
        {{.zaochLessons = {row}, .isLoading = true}, u"loading"_s},
        {{.schedule = week, .isLoading = true}, u"lessons"_s},
        {{.error = u"x"_s, .notPublished = true}, u"notPublished"_s},
        {{.error = QString()}, u"error"_s},
        {{}, u"nothing"_s},
        {{.zaochLessons = {row}, .showExams = true}, u"exams"_s},
    };
    for (const Row &r : rows)
        EXPECT_EQ(teacherTimetableBody(r.state, QDate(2026, 10, 14), ru).content, r.content) << r.content.toStdString();
    EXPECT_EQ(teacherTimetableBody({.error = QString()}, QDate(2026, 10, 14), ru).errorText, ru.loadingError);
}

TEST(TeacherTimetableRows, DaysAreFilteredByParityAndDatedInTheWeekShown)
{
    const Strings ru = stringsRu();
    const TeacherSchedule week{{
        TeacherDaySchedule{u"Вторник"_s, {teacherLesson(Frequency::NUMERATOR, u"Числ"_s)}},
        TeacherDaySchedule{u"Среда"_s, {teacherLesson(Frequency::DENOMINATOR, u"Знам"_s)}},
        TeacherDaySchedule{u"Воскресенье"_s, {teacherLesson(Frequency::WEEKLY, u"Всегда"_s)}},
    }};
    const QList<ZaochLesson> rows{{QDate(2026, 11, 2), u"9:00"_s, u"Поздно"_s, {}, {}, false},
                                  {QDate(2026, 9, 1), u"10:00"_s, u"Рано"_s, {}, {}, false},
                                  {QDate(2026, 11, 2), u"10:30"_s, u"Рано днём"_s, {}, {}, false}};
    // Sunday 18 October 2026: the current week began on the 12th.
    const QDate sunday(2026, 10, 18);
    const auto body = [&](WeekType shown, WeekType current) {
        return teacherTimetableBody({.schedule = week, .zaochLessons = rows, .weekType = shown, .currentWeekType = current},
                                    sunday, ru);
    };

    const TeacherTimetableBody current = body(WeekType::NUMERATOR, WeekType::NUMERATOR);
    ASSERT_EQ(current.days.size(), 2);
    EXPECT_EQ(current.days[0], (TeacherDayItem{u"day-Вторник"_s, ru.daysFull()[1], dayMonth(ru, QDate(2026, 10, 13), false),
                                               week.days[0].lessons}));
    EXPECT_EQ(current.days[1].dayName, u"Воскресенье"_s);
    EXPECT_EQ(current.days[1].date, QString());
    EXPECT_EQ(current.weekSwitch.selected, 0);

    const TeacherTimetableBody next = body(WeekType::DENOMINATOR, WeekType::NUMERATOR);
    // The other parity means the following week: Wednesday of the week of the 12th is the 14th,
    // and seven days later is the 21st.
    EXPECT_EQ(next.days[0].date, dayMonth(ru, QDate(2026, 10, 21), false));
    EXPECT_EQ(next.weekSwitch.selected, 1);

    const TeacherTimetableBody unknown = body(WeekType::UNKNOWN, WeekType::UNKNOWN);
    // With the parity unknown nothing is filtered out, no switch position is selected and the
    // dates are those of the current week.
    EXPECT_EQ(unknown.days.size(), 3);
    EXPECT_EQ(unknown.weekSwitch.selected, -1);
    EXPECT_EQ(unknown.days[0].date, dayMonth(ru, QDate(2026, 10, 13), false));

    ASSERT_EQ(current.zaochDates.size(), 2);
    EXPECT_EQ(current.zaochDates[0].key, u"zaoch-2026-09-01"_s);
    // 10:30 is expected ahead of 9:00, which is the order of the two times as text, where 1 sorts
    // before 9.
    EXPECT_EQ(current.zaochDates[1].lessons[0].subject, u"Рано днём"_s);
}

TEST(TeacherTimetableRows, RetakeDetailsLeaveOutUnreadableDatesAndBlankParts)
{
    const Strings ru = stringsRu();
    const Retake full{.kafedra = u"Кафедра"_s, .discipline = u"Физика"_s, .teacher = u"Белова О.А."_s,
                      .groups = {u"2бЭК1"_s, u"2мЭК1"_s}, .dates = {u"2026-02-03"_s, u"2026-02-10"_s},
                      .time = u"10:00"_s, .room = u"205"_s, .source = u"site"_s};
    const QString dates = dayMonth(ru, QDate(2026, 2, 3), false) + u", "_s + dayMonth(ru, QDate(2026, 2, 10), false);
    struct Row {
        Retake retake;
        bool showTeacher;
        QString details;
    };
    Retake bare = full;
    // None of these is a real day written as yyyy-MM-dd: words, a date with a time, missing zeros,
    // and a thirtieth of February.
    bare.dates = {u"3 февраля"_s, u"2026-02-03T10:00"_s, u"2026-2-3"_s, u"2026-02-30"_s};
    bare.time = u"  "_s;
    bare.groups = {};
    bare.room = QString();
    // The third place holds the teacher or the groups, depending on showTeacher. Parts that drop
    // out take their separator with them, so the bare retake gives an empty text or the teacher
    // alone.
    const QList<Row> rows{
        {full, true, dates + u" · 10:00 · Белова О.А. · 205"_s},
        {full, false, dates + u" · 10:00 · 2бЭК1, 2мЭК1 · 205"_s},
        {bare, false, QString()},
        {bare, true, u"Белова О.А."_s},
    };
    for (const Row &row : rows)
        EXPECT_EQ(retakeDetails(row.retake, row.showTeacher, ru), row.details) << row.details.toStdString();
}

} // namespace
} // namespace vintari
