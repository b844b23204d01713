/*
 * Checks the exam schedule's view model against the demo site and the container's real store. A
 * test first sets what is followed and stored, then calls start(), and waits on the observable
 * values because loads and store changes arrive asynchronously. Exams reach the state through the
 * store: a refresh writes them there and the view model shows them only when they belong to the
 * followed group. Retakes are asked for separately, and the session is taken from the stored
 * calendar.
 */
#include "ui/exams/ExamScheduleViewModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "../../di/ContainerFixture.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/StoredValues.h"
#include "platform/async/Timers.h"
#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

// Groups of the demo site: 2бЭК1 has published exams and retakes of its own, 1бИВТ1 exams only.
const Group economics{.id = 1203, .name = u"2бЭК1"_s};
const Group informatics{.id = 1187, .name = u"1бИВТ1"_s};

// Wraps a group as the followed subject, keeping its id, since stored exams are matched to the
// followed group by that id.
ScheduleSubject fullTime(const Group &group)
{
    return ScheduleSubject::FullTimeGroup{.id = group.id, .name = group.name};
}

// Its subject is not one the demo site serves, so comparing with this value tells whether the
// state still comes from the store or from a finished refresh.
const ExamScheduleState storedExams = ExamScheduleState::Ready{
    {Exam{u"Из памяти"_s, localDateTime(QDate(2027, 1, 15), QTime(9, 0)), u"ауд. 1"_s, u"Петров А.С."_s}}};

// The holder on the test's container: the demo site behind the repositories and the lookups, the
// store in the container's sandbox, and a clock fixed on 5 January 2027 in Moscow.
class ExamScheduleViewModelTest : public test::ContainerFixture {
protected:
    // The view model was built on the container's repositories, so it goes before the container is
    // torn down.
    void TearDown() override
    {
        holder.reset();
        test::ContainerFixture::TearDown();
    }

    // What is followed and stored beforehand decides whether this first load asks the site. A
    // second call replaces the view model, so a reference from an earlier call must not be used
    // afterwards.
    ExamScheduleViewModel &start()
    {
        holder = std::make_unique<ExamScheduleViewModel>(
            container->scheduleRepository(), container->calendarRepository(),
            Clock::fixed(QDateTime(QDate(2027, 1, 5), QTime(12, 0), VeltTimeZone()).toMSecsSinceEpoch()));
        return *holder;
    }

    void follow(const ScheduleSubject &subject) { runTask(container->scheduleRepository().saveSelectedSubject(subject)); }

    // Writes the value as JSON under the repository's own key, which puts a state in place without
    // any request to the site.
    template <class T> void store(const platform::TextKey &key, const T &value)
    {
        container->dataStore().edit(
            [&](platform::MutablePreferences &contents) { contents.set(key, repoJson.encode(value)); });
    }

    // The group id is stored beside the exams, so a test can leave one group's exams in the store
    // while another group is followed.
    void storeExams(qint32 groupId, const ExamScheduleState &state)
    {
        store(ScheduleRepository::CACHED_EXAMS, CachedExamSchedule{groupId, state, 5});
    }

    // Reads past the view model, straight from the repository, so a test can compare what is shown
    // with what is kept.
    [[nodiscard]] std::optional<ExamScheduleState> stored()
    {
        const std::optional<CachedExamSchedule> cached = runTask(container->scheduleRepository().getCachedExamSchedule());
        return cached ? std::optional(cached->state) : std::nullopt;
    }

    // Exam requests to the site (the form's tab 3) and to the backend.
    [[nodiscard]] qsizetype examRequests()
    {
        qsizetype count = 0;
        for (const demo::RecordedRequest &request : site().requests()) {
            count += request.path.endsWith(u"/exams"_s) ? 1 : 0;
            // The form's address alone is not enough; the start of the body picks out the exam
            // requests among those sent to it.
            count += request.path == u"/tplan/tasks/tableFiller.php"_s && request.body.startsWith("tab=3&") ? 1 : 0;
        }
        return count;
    }

    [[nodiscard]] qsizetype retakesRequests() { return site().requests(u"GET"_s, u"/api/retakes"_s).size(); }

    // Lets the holder's tasks run for a while, for checks that something did not happen.
    static void settle()
    {
        // The lambda captures nothing, so the coroutine does not depend on the temporary lambda
        // while it is suspended.
        runTask([]() -> platform::Task<void> { co_await platform::delay(std::chrono::milliseconds(500)); }());
    }

    std::unique_ptr<ExamScheduleViewModel> holder;
};

TEST_F(ExamScheduleViewModelTest, TheFollowedGroupsStoredExamsShowWithoutAskingTheSite)
{
    follow(fullTime(economics));
    storeExams(economics.id, storedExams);
    ExamScheduleViewModel &exams = start();
    waitUntil([&] { return exams.state().value().has_value() && !exams.retakes().value().isEmpty(); });
    // A request sent late would slip past the zero count below without this pause.
    settle();

    EXPECT_EQ(exams.state().value(), storedExams);
    EXPECT_EQ(exams.selectedGroup().value(), economics);
    EXPECT_EQ(examRequests(), 0);
    // Asserted rather than expected, because the next line indexes the first request.
    ASSERT_EQ(retakesRequests(), 1);
    // The group name goes out percent-encoded as UTF-8: the digits stay as they are and "б"
    // becomes %D0%B1.
    EXPECT_EQ(site().requests(u"GET"_s, u"/api/retakes"_s)[0].query, u"group=2%D0%B1%D0%AD%D0%9A1"_s);
    EXPECT_EQ(exams.retakes().value().size(), 2);
    EXPECT_EQ(exams.retakes().value()[0].discipline, u"Микроэкономика"_s);
    EXPECT_FALSE(exams.isLoading().value());
    EXPECT_FALSE(exams.loadFailed().value());
}

TEST_F(ExamScheduleViewModelTest, AnotherGroupsOrNoStoredExamsAreFetchedAtOnce)
{
    // First nothing is stored; then the store holds the first group's exams while the second is followed.
    for (const Group &group : {economics, informatics}) {
        SCOPED_TRACE(group.name.toStdString());
        // The count below is per round; without this the second group would also count the first
        // group's request.
        site().clearRequests();
        follow(fullTime(group));
        // The site answers slowly, so that the load can be seen.
        site().setFault({.prefix = u"/tplan/tasks/tableFiller.php"_s, .delayMs = 400});
        ExamScheduleViewModel &exams = start();
        waitUntil([&] { return exams.isLoading().value(); });
        EXPECT_EQ(exams.state().value(), std::nullopt) << "another group's exams never show";

        waitUntil([&] { return !exams.isLoading().value(); });
        // The end of loading and the arrival of the stored exams are separate events, so both are
        // waited for.
        waitUntil([&] { return exams.state().value().has_value(); });
        EXPECT_EQ(exams.state().value(), stored()) << "the refreshed exams reach the screen through the store";
        ASSERT_TRUE(std::holds_alternative<ExamScheduleState::Ready>(*exams.state().value()));
        EXPECT_FALSE(exams.loadFailed().value());
        // The site answered, slowly but well, so the backend was not asked for the exams too.
        EXPECT_EQ(examRequests(), 1);
        site().clearFaults();
    }
}

TEST_F(ExamScheduleViewModelTest, WithoutAFullTimeGroupNothingIsAskedAndNothingShows)
{
    // In this order: the first row finds an empty store, the others a group's stored exams.
    struct Row {
        const char *name;
        std::optional<ScheduleSubject> subject;
    };
    for (const Row &row : {Row{"nothing followed, nothing stored", std::nullopt},
                           Row{"extramural group", ScheduleSubject::ExtramuralGroup{.name = u"ЗбЭК1"_s}},
                           Row{"teacher", ScheduleSubject::Teacher{.displayName = u"Белова О.А."_s}}}) {
        SCOPED_TRACE(row.name);
        if (row.subject) {
            // Gives the view model a group's exams that it could wrongly show for a subject that
            // is not a full-time group.
            storeExams(economics.id, storedExams);
            follow(*row.subject);
        }
        site().clearRequests();
        ExamScheduleViewModel &exams = start();
        // Even an explicit refresh must send nothing, not only the first load.
        exams.refresh();
        settle();
        EXPECT_EQ(site().requests().size(), 0);
        EXPECT_EQ(exams.state().value(), std::nullopt);
        EXPECT_EQ(exams.selectedGroup().value(), std::nullopt);
        EXPECT_TRUE(exams.retakes().value().isEmpty());
        EXPECT_FALSE(exams.isLoading().value());
        EXPECT_FALSE(exams.loadFailed().value());
    }
}

TEST_F(ExamScheduleViewModelTest, AFailedRefreshKeepsWhatIsStoredAndTheNextGoodOneClearsTheFailure)
{
    follow(fullTime(economics));
    storeExams(economics.id, storedExams);
    ExamScheduleViewModel &exams = start();
    waitUntil([&] { return !exams.retakes().value().isEmpty(); });

    // Every path begins with "/", so the site, the backend and the retakes all fail together.
    site().setFault({.prefix = u"/"_s, .cutAfter = 0});
    exams.refresh();
    // A failed refresh empties the retakes but keeps the stored exams, as the checks below show.
    waitUntil([&] { return exams.loadFailed().value() && exams.retakes().value().isEmpty(); });
    EXPECT_FALSE(exams.isLoading().value());
    EXPECT_EQ(exams.state().value(), storedExams);
    EXPECT_EQ(stored(), storedExams);

    site().clearFaults();
    exams.refresh();
    // The cleared failure flag alone would not prove that the new exams have come through the
    // store.
    waitUntil([&] { return !exams.loadFailed().value() && exams.state().value() != storedExams; });
    EXPECT_EQ(exams.retakes().value().size(), 2);
}

TEST_F(ExamScheduleViewModelTest, AFailedFirstLoadLeavesNothingShownButTheFailure)
{
    follow(fullTime(economics));
    site().setFault({.prefix = u"/"_s, .cutAfter = 0});
    ExamScheduleViewModel &exams = start();
    waitUntil([&] { return exams.loadFailed().value(); });
    EXPECT_FALSE(exams.isLoading().value());
    EXPECT_EQ(exams.state().value(), std::nullopt);
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(ExamScheduleViewModelTest, OverlappingRefreshesEachClearTheLoadingFlagWhenTheyEnd)
{
    follow(fullTime(economics));
    storeExams(economics.id, storedExams);
    ExamScheduleViewModel &exams = start();
    // Lets the work begun by start() finish, so that the loading seen below belongs to the two
    // refreshes.
    settle();
    site().setFault({.prefix = u"/tplan/tasks/tableFiller.php"_s, .delayMs = 300});
    exams.refresh();
    exams.refresh();
    waitUntil([&] { return exams.isLoading().value(); });
    // Two calls make two requests: a refresh is not dropped or merged because another is running.
    waitUntil([&] { return examRequests() == 2; });
    // A flag cleared by only one of the two refreshes would leave this wait hanging.
    waitUntil([&] { return !exams.isLoading().value(); });
    waitUntil([&] { return exams.state().value() != storedExams; });
    EXPECT_FALSE(exams.loadFailed().value());
}

TEST_F(ExamScheduleViewModelTest, ANewFollowedGroupShowsNothingUntilTheStoreHoldsItsExams)
{
    follow(fullTime(economics));
    storeExams(economics.id, storedExams);
    ExamScheduleViewModel &exams = start();
    waitUntil([&] { return exams.state().value().has_value(); });
    settle();

    follow(fullTime(informatics));
    waitUntil([&] { return exams.selectedGroup().value() == informatics; });
    // The store still holds the exams of group 1203 while 1187 is followed, so the state has to
    // become empty.
    waitUntil([&] { return !exams.state().value().has_value(); });
    settle();
    EXPECT_EQ(examRequests(), 0) << "a change of group starts no refresh by itself";

    // Any writer of the stored exams will do: here the repository itself, as another screen would.
    const ExamScheduleState fetched = runTask(container->scheduleRepository().refreshExamSchedule(informatics.id));
    waitUntil([&] { return exams.state().value().has_value(); });
    EXPECT_EQ(exams.state().value(), fetched);
}

TEST_F(ExamScheduleViewModelTest, TheSessionComesFromTheStoredCalendarWhenItChanges)
{
    const auto session = [](QDate start, QDate end) {
        return AcademicActivity{start, end, ActivityType::EXAM_SESSION, u"Сессия"_s};
    };
    AcademicCalendar calendar;
    // With the clock on 5 January 2027 the June 2026 session is over, so the one from 10 to 31
    // January is expected.
    calendar.semesters = {SemesterSchedule{1, {session(QDate(2026, 6, 1), QDate(2026, 6, 30)),
                                               session(QDate(2027, 1, 10), QDate(2027, 1, 31))}}};

    ExamScheduleViewModel &exams = start();
    settle();
    EXPECT_EQ(exams.session().value(), std::nullopt) << "no calendar stored";

    store(CalendarRepository::CACHED_CALENDAR, CachedCalendar{CalendarSelection{}, calendar, 5});
    waitUntil([&] { return exams.session().value().has_value(); });
    EXPECT_EQ(exams.session().value(), (DateRange{QDate(2027, 1, 10), QDate(2027, 1, 31)}));

    // Only the June 2026 session is left, and a past session counts as none.
    calendar.semesters[0].activities.removeLast();
    store(CalendarRepository::CACHED_CALENDAR, CachedCalendar{CalendarSelection{}, calendar, 6});
    waitUntil([&] { return !exams.session().value().has_value(); });
}

} // namespace
} // namespace vintari
