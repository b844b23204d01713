/*
 * Checks when following a full-time group sets up its academic calendar and curriculum, and when
 * what is stored is kept. The decision rests on the group name stored by the last set-up and on
 * the state of the cached calendar and curriculum. Tests fill the store, follow a subject, start
 * the model and then count the events that the set-ups report, one for the calendar and one for
 * the curriculum. Failed set-ups report too, which lets most cases here do without real data.
 */
#include "ScheduleViewModelFixture.h"

using namespace vintari;
using namespace vintari::test;
using platform::json::Json;

namespace {

// A full-time group whose name the set-up cannot decode: both set-ups fail at once, without a request.
const Group undecodable{.id = 1187, .name = QStringLiteral("группа")};

Json event(const char *source, const char *outcome)
{
    Json extra = Json::object();
    extra["source"] = source;
    extra["outcome"] = outcome;
    return extra;
}

CachedCalendar storedCalendar(std::optional<QDate> semester1Start, bool withSemesters, const QString &standard)
{
    AcademicCalendar calendar;
    calendar.meta.standard = standard;
    calendar.meta.semester1Start = semester1Start;
    // Without this the semester list stays empty, which is one half of what makes a calendar count
    // as empty; the other half is a missing standard.
    if (withSemesters)
        calendar.semesters = {SemesterSchedule{.number = 1}};
    return CachedCalendar{.calendar = calendar, .cachedAt = 5};
}

CachedCurriculum storedCurriculum()
{
    Curriculum curriculum;
    curriculum.disciplines = {CurriculumDiscipline{.name = QStringLiteral("Физика")}};
    return CachedCurriculum{.curriculum = curriculum, .cachedAt = 5};
}

class ScheduleViewModelSetUpTest : public ScheduleViewModelTest {
protected:
    // Follows each subject in turn, each once its load has asked for the widget's refresh.
    void followInTurn(const QList<std::pair<ScheduleSubject, int>> &subjectsAndRefreshes)
    {
        // The number is a running total of refreshes since the start, not a count per subject.
        // Waiting for it keeps the next follow from overtaking a load that is still running.
        for (const auto &[subject, refreshes] : subjectsAndRefreshes) {
            follow(subject);
            // The model starts only after the first subject is stored, so its first load is
            // already for that subject.
            if (!viewModel)
                start();
            waitFor([&] { return viewModel->selectedSubject().value() == subject && widgetRefreshes >= refreshes; });
        }
    }

    // Waits for the events, then makes sure no further ones come.
    QList<Json> settledEvents(qsizetype expected)
    {
        waitFor([&] { return autoSetupEvents().size() >= expected; });
        // A surplus event would arrive during this pause and make the returned list longer than
        // expected, so comparing sizes also catches a repeated set-up.
        settle();
        return autoSetupEvents();
    }
};

// Has only the extramural identity, with no full-time id or name.
const ScheduleSubject extramuralTeacher =
    ScheduleSubject::Teacher{.displayName = QStringLiteral("Иванова Н.П."),
                             .extramuralKey = QStringLiteral("Иванова Н.П. (кафедра экономики)")};

TEST_F(ScheduleViewModelSetUpTest, GroupFollowedAgainAfterATeacherIsNotSetUpAgain)
{
    // The group's own week comes from the network, then from the cache with a background refresh.
    followInTurn({{fullTime(ivt1), 1}, {extramuralTeacher, 1}, {fullTime(ivt1), 2}});
    // One calendar and one curriculum event from the first visit; the teacher in between does not
    // count as a change of group.
    EXPECT_EQ(settledEvents(2).size(), 2);
}

TEST_F(ScheduleViewModelSetUpTest, GroupFollowedAgainAfterAnotherGroupIsSetUpAgain)
{
    followInTurn({{fullTime(ivt1), 1}, {fullTime(ivt2), 2}, {fullTime(ivt1), 3}});
    // Each of the three tasks finds the group changed and sets both up.
    EXPECT_EQ(settledEvents(6).size(), 6);
    EXPECT_EQ(store.text(SettingsRepository::AUTO_SETUP_GROUP), ivt1.name);
}

TEST_F(ScheduleViewModelSetUpTest, ChangedGroupClearsCalendarAndCurriculumAndReportsBothSetUps)
{
    store.put(SettingsRepository::AUTO_SETUP_GROUP, ivt2.name);
    // This calendar has semesters and began less than a year before the test's day, so only the
    // change of group can be the reason for clearing it.
    putJson(CalendarRepository::CACHED_CALENDAR, storedCalendar(QDate(2026, 9, 1), true, QStringLiteral("ФГОС")));
    putJson(CurriculumRepository::CACHED_CURRICULUM, storedCurriculum());
    follow(fullTime(undecodable));
    start();

    EXPECT_EQ(settledEvents(2), (QList<Json>{event("calendar", "failed"), event("curriculum", "failed")}));
    // The old group's data is dropped even though nothing replaces it, so it cannot be shown for
    // the new group.
    EXPECT_EQ(store.text(CalendarRepository::CACHED_CALENDAR), std::nullopt);
    EXPECT_EQ(store.text(CurriculumRepository::CACHED_CURRICULUM), std::nullopt);
    // Stored even though both failed.
    EXPECT_EQ(store.text(SettingsRepository::AUTO_SETUP_GROUP), undecodable.name);
}

TEST_F(ScheduleViewModelSetUpTest, CalendarOfTheSameGroupIsRenewedOnlyWhenItsYearIsOverOrItIsEmpty)
{
    // The year is over once the start date plus one year is today or earlier. With 14 October 2026
    // as today, a start on 14 October 2025 is renewed and one on 15 October is not. Without a
    // start date, either semesters or a standard are enough to keep the calendar.
    const struct {
        const char *name;
        CachedCalendar calendar;
        bool renewed;
    } rows[] = {
        {"first semester began more than a year ago", storedCalendar(QDate(2025, 9, 2), true, {}), true},
        {"a year ago to the day", storedCalendar(QDate(2025, 10, 14), true, {}), true},
        {"a year ago tomorrow", storedCalendar(QDate(2025, 10, 15), true, {}), false},
        {"no start but semesters", storedCalendar(std::nullopt, true, {}), false},
        {"no semesters but a standard", storedCalendar(std::nullopt, false, QStringLiteral("ФГОС")), false},
        {"neither semesters nor standard", storedCalendar(std::nullopt, false, {}), true},
    };
    // The stored name equals the followed group's, which rules out a change of group as the cause
    // of a renewal.
    store.put(SettingsRepository::AUTO_SETUP_GROUP, undecodable.name);
    follow(fullTime(undecodable));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        putJson(CalendarRepository::CACHED_CALENDAR, row.calendar);
        // Events pile up over the rows, so each row looks only at those after this count.
        const qsizetype before = autoSetupEvents().size();
        start();
        // No curriculum is stored, so every task ends with its report.
        const QList<Json> events = settledEvents(before + 1).mid(before);
        const QList<Json> expected = row.renewed
                                         ? QList<Json>{event("calendar", "failed"), event("curriculum", "failed")}
                                         : QList<Json>{event("curriculum", "failed")};
        EXPECT_EQ(events, expected);
        // A renewal clears the old calendar first, and since it then fails, the store is left
        // without one.
        EXPECT_EQ(store.text(CalendarRepository::CACHED_CALENDAR).has_value(), !row.renewed);
        // The next row needs a new model, because its calendar is judged when a model starts.
        viewModel.reset();
    }
}

} // namespace
