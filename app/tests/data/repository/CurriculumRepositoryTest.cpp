/*
 * Covers the search for a group's curriculum and the repository that stores the plan found. The
 * search tests use canned options to show which course-and-semester entry is chosen; the
 * repository tests run against the demo site with its backend routes, under a clock that the tests
 * set. That clock matters twice: it stamps stored plans, and its month decides which semester the
 * automatic set-up wants. A plan that fails to load is passed over, whereas failed options end the
 * search.
 */
#include "data/repository/CurriculumRepository.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "FlowRecorder.h"
#include "StoreFixture.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "platform/http/HttpClient.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::FlowRecorder;
using test::runTask;

const QString planPage = u"/tplan/tasks/tableFiller.php"_s;

// In order: level 2, year 27, form 1, specialty 52, course 2, then the course-and-semester text
// that is sent to the site.
const CurriculumSelection economics2Autumn{2, 27, 1, 52, 2, u"2 Курс, Осенний семестр"_s};

// option(2, true) gives number 2, the text "2 Курс, Осенний семестр", course 2 and autumn. The
// text goes on into the selection, so its spelling must match what the tests compare.
CourseSemesterOption option(qint32 course, bool autumn)
{
    return CourseSemesterOption{
        course, u"%1 Курс, %2 семестр"_s.arg(course).arg(autumn ? u"Осенний"_s : u"Весенний"_s), course,
        autumn};
}

CurriculumSelectors offered(QList<qint32> yearIds, QList<CourseSemesterOption> courses)
{
    CurriculumSelectors selectors;
    for (const qint32 id : yearIds)
        selectors.years.append(AcademicYearOption{id, QString::number(2000 + id)});
    selectors.forms = {StudyForm::DAY};
    // A single specialty carries бЭК here, so each year tried adds one load.
    selectors.specialties = {{45, u"09.03.01 - бИВТ - Информатика"_s}, {52, u"38.03.01 - бЭК - Экономика"_s}};
    selectors.courses = std::move(courses);
    return selectors;
}

TEST(FindGroupCurriculumTest, TheCourseOptionFollowsTheGroupsCourseAndTheWantedSemester)
{
    struct Case {
        const char *what;
        CurriculumSelectors selectors;
        bool autumn;
        QStringList loads;
    };
    // The group's course outranks the semester: with autumn wanted, option(2, false) is still
    // taken when course 2 has no autumn entry. When the course is absent the first option wins
    // outright, so option(3, false) is chosen over option(4, true) although the latter has the
    // wanted semester.
    const Case cases[] = {
        {"autumn wanted",
         offered({27}, {option(1, true), option(2, false), option(2, true)}),
         true,
         {u"27/52/2/2 Курс, Осенний семестр"_s}},
        {"spring wanted",
         offered({27}, {option(2, true), option(2, false)}),
         false,
         {u"27/52/2/2 Курс, Весенний семестр"_s}},
        {"the course is offered only in the other semester",
         offered({27}, {option(1, false), option(2, false)}),
         true,
         {u"27/52/2/2 Курс, Весенний семестр"_s}},
        {"the course is not offered",
         offered({27}, {option(3, false), option(4, true)}),
         true,
         {u"27/52/3/3 Курс, Весенний семестр"_s}},
        {"two years of three, one specialty",
         offered({27, 26, 25}, {option(2, true)}),
         true,
         {u"27/52/2/2 Курс, Осенний семестр"_s, u"26/52/2/2 Курс, Осенний семестр"_s}},
        {"no course options", offered({27}, {}), true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int selectorRequests = 0;
        QStringList loads;
        const CurriculumSelectorsSource selectors =
            [&](qint32 levelId) -> platform::Task<CurriculumSelectors> {
            ++selectorRequests;
            EXPECT_EQ(levelId, 2);
            co_return c.selectors;
        };
        // Finding nothing each time keeps the search going, so loads shows the full list of
        // attempts, two years at most.
        const CurriculumSource load =
            [&](CurriculumSelection s) -> platform::Task<std::optional<Curriculum>> {
            loads.append(u"%1/%2/%3/%4"_s.arg(s.yearId).arg(s.specialtyId).arg(s.crsNo).arg(s.crsSem));
            co_return std::nullopt;
        };
        EXPECT_EQ(runTask(findGroupCurriculum(u"2бЭК1"_s, c.autumn, selectors, load)), std::nullopt);
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(selectorRequests, 1);
    }
}

TEST(FindGroupCurriculumTest, ANameThatDoesNotDecodeAsksForNothing)
{
    // Any call fails the test: "бЭК" has no course number, so the search must end before asking
    // for options.
    const CurriculumSelectorsSource selectors = [](qint32) -> platform::Task<CurriculumSelectors> {
        ADD_FAILURE() << "no options are asked for";
        co_return CurriculumSelectors{};
    };
    const CurriculumSource load = [](CurriculumSelection) -> platform::Task<std::optional<Curriculum>> {
        co_return std::nullopt;
    };
    EXPECT_EQ(runTask(findGroupCurriculum(u"бЭК"_s, true, selectors, load)), std::nullopt);
}

class CurriculumRepositoryTest : public test::DemoSiteFixture {
protected:
    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        velt = std::make_unique<VeltApi>(http, baseUrl());
        // As this clock reads now at each call, changing the member moves time for the backup
        // client and the repository together.
        reserve = std::make_unique<ReserveApi>(http, baseUrl(), Clock([this] { return now; }));
        curricula = std::make_unique<CurriculumRepository>(*velt, *store.store, reserve.get(),
                                                           Clock([this] { return now; }));
    }

    [[nodiscard]] std::optional<CachedCurriculum> stored() const
    {
        return readStoredJson<CachedCurriculum>(store.store->snapshot(),
                                                CurriculumRepository::CACHED_CURRICULUM);
    }

    // The course-and-semester text of every plan the site was asked for.
    [[nodiscard]] QStringList askedSemesters()
    {
        QStringList semesters;
        for (const demo::RecordedRequest &request : site().requests(u"POST"_s, planPage)) {
            // In a form body "+" stands for a space, which QUrlQuery does not undo, so it is
            // replaced before parsing. A real plus arrives as %2B and is decoded only afterwards.
            // The copy is needed because replace() changes the array in place.
            QByteArray body = request.body;
            semesters.append(QUrlQuery(QString::fromUtf8(body.replace('+', ' ')))
                                 .queryItemValue(u"crs_sem"_s, QUrl::FullyDecoded));
        }
        return semesters;
    }

    // Noon on 1 December, an autumn month: tests that expect "Осенний" from the automatic set-up
    // without setting the clock rely on it.
    qint64 now = QDateTime(QDate(2026, 12, 1), QTime(12, 0), VeltTimeZone()).toMSecsSinceEpoch();
    test::StoreFixture store;
    platform::HttpClient http;
    std::unique_ptr<VeltApi> velt;
    std::unique_ptr<ReserveApi> reserve;
    std::unique_ptr<CurriculumRepository> curricula;
};

TEST_F(CurriculumRepositoryTest, TheAutomaticSetUpWantsTheSemesterOfTheMonthAtTheUniversity)
{
    struct Case {
        QDateTime moment;
        QString semester;
        bool found;
    };
    // The moments lie half an hour either side of the two turning points: spring is wanted from 1
    // February to 31 July, autumn otherwise. Taking the month from this machine's clock would put
    // the second row in January and ask for autumn.
    const Case cases[] = {
        {QDateTime(QDate(2027, 1, 31), QTime(23, 30), VeltTimeZone()), u"2 Курс, Осенний семестр"_s, true},
        // 13:30 on 31 January on this machine's clock.
        {QDateTime(QDate(2027, 2, 1), QTime(0, 30), VeltTimeZone()), u"2 Курс, Весенний семестр"_s, false},
        {QDateTime(QDate(2027, 7, 31), QTime(23, 30), VeltTimeZone()), u"2 Курс, Весенний семестр"_s, false},
        {QDateTime(QDate(2027, 8, 1), QTime(0, 30), VeltTimeZone()), u"2 Курс, Осенний семестр"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        now = c.moment.toMSecsSinceEpoch();
        // The stored plan and the recorded requests both outlive a row, so they are emptied before
        // the next set-up.
        runTask(curricula->clearCache());
        site().clearRequests();
        EXPECT_EQ(runTask(curricula->tryAutoSetup(u"2бЭК1"_s)), c.found);
        // Without a plan for the first year the second is tried, never the other semester.
        const QStringList asked = c.found ? QStringList{c.semester} : QStringList{c.semester, c.semester};
        EXPECT_EQ(askedSemesters(), asked);
        // The demo site has no spring plan for this group, so the store must stay as empty as the
        // clear left it.
        EXPECT_EQ(stored() ? std::optional(stored()->selection) : std::nullopt,
                  c.found ? std::optional(economics2Autumn) : std::nullopt);
    }
}

TEST_F(CurriculumRepositoryTest, AFailedLoadCountsAsNoPlanAndTheSearchGoesOn)
{
    // The first year's plan fails with the site and the backend down; the backend has the second's.
    EXPECT_TRUE(runTask(curricula->tryAutoSetup(u"5сТД1"_s)));
    // Year 26 is the second one tried, which shows that the failure for 27 did not end the search.
    const CurriculumSelection expected{5, 26, 1, 70, 5, u"5 Курс, Осенний семестр"_s};
    EXPECT_EQ(stored()->selection, expected);
    EXPECT_EQ(stored()->cachedAt, now);
    EXPECT_EQ(stored()->curriculum.meta.courseSemester, u"5 Курс, Осенний семестр"_s);

    // Now the options fail at both sources. That failure must reach the caller, and the plan
    // stored above must survive it.
    site().setFault({.prefix = u"/tplan/tasks/task1_rabplan.php"_s, .status = 503});
    site().setFault({.prefix = u"/api/curriculum/selectors"_s, .status = 503});
    EXPECT_THROW(runTask(curricula->tryAutoSetup(u"2бЭК1"_s)), VeltNetworkException);
    EXPECT_EQ(stored()->selection, expected);
}

TEST_F(CurriculumRepositoryTest, APlanFoundIsStoredAndNoneFoundKeepsIt)
{
    // Recording starts on an empty store, so the plan is the second value.
    FlowRecorder<std::optional<CachedCurriculum>> recorder(curricula->cachedCurriculumFlow());
    const std::optional<Curriculum> plan = runTask(curricula->loadCurriculum(economics2Autumn));
    ASSERT_TRUE(plan);
    const CachedCurriculum expected{economics2Autumn, *plan, now};
    recorder.waitFor(2);
    EXPECT_EQ(recorder.last(), expected);

    // With the clock moved on, rewriting the old entry would change its cachedAt and break the
    // last comparison.
    now += 60'000;
    // The evening form's page has no discipline rows, and the backend knows no plan for it.
    const CurriculumSelection evening{2, 27, 2, 52, 2, u"2 Курс, Осенний семестр"_s};
    EXPECT_EQ(runTask(curricula->loadCurriculum(evening)), std::nullopt);
    EXPECT_EQ(stored(), expected);
}

TEST_F(CurriculumRepositoryTest, RefreshingAndClearingWorkOnTheStoredSelection)
{
    EXPECT_EQ(runTask(curricula->refreshCachedCurriculum()), std::nullopt);
    // Text that cannot be decoded is treated like an empty store: no exception and, as the check
    // below shows for both refreshes, no request.
    store.putText(CurriculumRepository::CACHED_CURRICULUM, "not json");
    EXPECT_EQ(runTask(curricula->refreshCachedCurriculum()), std::nullopt);
    EXPECT_TRUE(site().requests().isEmpty());

    ASSERT_TRUE(runTask(curricula->loadCurriculum(economics2Autumn)));
    // Leaves the refresh's own request as the single one that askedSemesters() reports.
    site().clearRequests();
    now += 3'600'000;
    EXPECT_TRUE(runTask(curricula->refreshCachedCurriculum()));
    EXPECT_EQ(stored()->cachedAt, now);
    EXPECT_EQ(askedSemesters(), QStringList{u"2 Курс, Осенний семестр"_s});

    runTask(curricula->clearCache());
    EXPECT_FALSE(store.text(CurriculumRepository::CACHED_CURRICULUM));
}

TEST_F(CurriculumRepositoryTest, TheLevelsComeFromTheCurriculumsOwnPages)
{
    const QList<EducationLevel> levels = runTask(curricula->getEducationLevels());
    EXPECT_EQ(levels.size(), 4);
    EXPECT_EQ(runTask(curricula->getSelectors(2)).courses.size(), 8);
    // One post is for the levels and one for the options of level 2; the calendar's options page,
    // task2_uchplan.php, must stay unasked.
    EXPECT_EQ(site().requests(u"POST"_s, u"/tplan/tasks/task1_rabplan.php"_s).size(), 2);
    EXPECT_TRUE(site().requests(u"POST"_s, u"/tplan/tasks/task2_uchplan.php"_s).isEmpty());

    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    EXPECT_EQ(runTask(curricula->getEducationLevels()), levels);
    EXPECT_EQ(site().requests(u"GET"_s, u"/api/curriculum/levels"_s).size(), 1);
    // The fallback has to keep the two kinds apart as well: the curriculum's levels come from its
    // own backend route.
    EXPECT_TRUE(site().requests(u"GET"_s, u"/api/calendar/levels"_s).isEmpty());
}

TEST_F(CurriculumRepositoryTest, WithoutABackupClientTheSitesFailureReachesTheCaller)
{
    // Built with a null backup client beside the fixture's repository, on the same store, so
    // stored() would show anything it wrote.
    CurriculumRepository siteOnly(*velt, *store.store, nullptr, Clock([this] { return now; }));
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    EXPECT_THROW(runTask(siteOnly.getSelectors(2)), VeltNetworkException);
    EXPECT_THROW(runTask(siteOnly.loadCurriculum(economics2Autumn)), VeltNetworkException);
    EXPECT_EQ(stored(), std::nullopt);
    for (const demo::RecordedRequest &request : site().requests())
        EXPECT_FALSE(request.path.startsWith(u"/api/"_s)) << request.path.toStdString();
}

} // namespace
} // namespace vintari
