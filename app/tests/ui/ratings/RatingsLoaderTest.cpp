/*
 * Drives the ratings loader against the demo site and checks which period it asks for, which
 * answer it shows and how the cards follow. A new loader starts asking on its own; select()
 * changes the period at once, while the earlier answer stays until the next one comes, so the
 * tests wait for hasLoaded() or stale(). The chosen period is remembered outside the loader, and
 * the fixture clears it around each test. The site's record of requests shows what was really
 * asked, and faults set on it delay or fail the answers.
 */
#include "ui/ratings/RatingsLoader.h"

#include "../../di/ContainerFixture.h"
#include "platform/async/Timers.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

// Loaders on the test's container, which asks the demo site: 7 and 30 days have answers of their own,
// any other period an answer without lists.
class RatingsLoaderTest : public test::ContainerFixture {
protected:
    void SetUp() override
    {
        test::ContainerFixture::SetUp();
        // Without this the first loader of a test would start with the period chosen by the test
        // before it.
        RatingsLoader::forgetLastDays();
    }

    void TearDown() override
    {
        // The loader goes before the base class takes the container down, since its requests run
        // on that container.
        loader.reset();
        RatingsLoader::forgetLastDays();
        test::ContainerFixture::TearDown();
    }

    // The new loader is built before the old one is destroyed, and a reference from an earlier
    // call dangles afterwards.
    RatingsLoader &open()
    {
        loader = std::make_unique<RatingsLoader>();
        return *loader;
    }

    // The query strings of the ratings requests that reached the site, one for each request, in
    // the order recorded.
    [[nodiscard]] QStringList askedPeriods()
    {
        QStringList periods;
        for (const demo::RecordedRequest &request : site().requests(u"GET"_s, u"/api/ratings"_s))
            periods.append(request.query);
        return periods;
    }

    // Used before checking that something did not happen, where there is no event to wait for.
    static void settle()
    {
        runTask([]() -> platform::Task<void> { co_await platform::delay(std::chrono::milliseconds(300)); }());
    }

    std::unique_ptr<RatingsLoader> loader;
};

TEST_F(RatingsLoaderTest, AsksForThirtyDaysFirstAndKeepsTheChosenPeriodForTheNextOpening)
{
    RatingsLoader &first = open();
    EXPECT_EQ(first.days(), 30);
    EXPECT_EQ(first.selectedIndex(), 2);
    EXPECT_FALSE(first.hasLoaded());
    waitUntil([&] { return first.hasLoaded(); });
    ASSERT_TRUE(first.loaded()->ratings.has_value());
    EXPECT_EQ(first.loaded()->days, 30);
    EXPECT_EQ(first.loaded()->ratings->groups->size(), 3);
    EXPECT_FALSE(first.stale());

    // The argument is an index, not a number of days: 0, 1 and 2 stand for 1, 7 and 30 days.
    first.select(1);
    EXPECT_EQ(first.days(), 7);
    EXPECT_TRUE(first.stale()) << "the 30-day answer stays on show until the 7-day one comes";
    EXPECT_EQ(first.loaded()->days, 30);
    waitUntil([&] { return !first.stale(); });
    EXPECT_EQ(first.loaded()->ratings->donors, (QStringList{u"Захаров Ю.Н."_s, u"2бЭК1"_s}));

    // Choosing the period on show again asks nothing.
    first.select(1);
    // Here 7 is an index with no period behind it, and it must not cause a request either.
    first.select(7);
    settle();
    EXPECT_EQ(askedPeriods(), (QStringList{u"days=30"_s, u"days=7"_s}));

    // The next page of this process starts with the chosen period and asks afresh.
    RatingsLoader &second = open();
    EXPECT_EQ(second.days(), 7);
    EXPECT_FALSE(second.hasLoaded());
    waitUntil([&] { return second.hasLoaded(); });
    EXPECT_EQ(askedPeriods().last(), u"days=7"_s);

    RatingsLoader::forgetLastDays();
    EXPECT_EQ(open().days(), 30) << "a new process starts with 30 days";
}

TEST_F(RatingsLoaderTest, AnAnswerForAPeriodLeftWhileItWasPendingIsNeverShown)
{
    // The backend answers slowly, so that the 30-day request is still out when the period changes.
    site().setFault({.prefix = u"/api/ratings"_s, .delayMs = 1000});
    RatingsLoader &ratings = open();
    QList<qint32> shown;
    // Records each answer as it is shown. Reading loaded() at the end would miss a 30-day answer
    // that appeared briefly and was then replaced.
    QObject::connect(&ratings, &RatingsLoader::loadedChanged, [&] {
        if (ratings.loaded())
            shown.append(ratings.loaded()->days);
    });
    // The first request must have reached the site before the period changes; otherwise nothing
    // would be pending to be left behind.
    waitUntil([&] { return askedPeriods().size() == 1; });
    ratings.select(0);
    waitUntil([&] { return ratings.hasLoaded(); });
    // Two pauses, 600 ms together, give a late 30-day answer time to turn up in the list.
    settle();
    settle();

    EXPECT_EQ(askedPeriods(), (QStringList{u"days=30"_s, u"days=1"_s}));
    EXPECT_EQ(shown, QList<qint32>{1});
    ASSERT_TRUE(ratings.loaded()->ratings.has_value());
    // A good answer without lists: each card is the notice alone, and there are no donors.
    EXPECT_FALSE(ratings.groupsCard().available);
    EXPECT_FALSE(ratings.devicesCard().available);
    EXPECT_FALSE(ratings.sourcesCard().available);
    EXPECT_TRUE(ratings.donors().isEmpty());
}

TEST_F(RatingsLoaderTest, AFailedLookupIsAnAnswerWithoutRankings)
{
    site().setFault({.prefix = u"/api/ratings"_s, .status = 503});
    RatingsLoader &ratings = open();
    waitUntil([&] { return ratings.hasLoaded(); });
    // A 503 still ends the waiting: loaded() is set, with the period asked for and no ratings in
    // it, so hasLoaded() is true and nothing is stale.
    EXPECT_EQ(ratings.loaded(), (Loaded{std::nullopt, 30}));
    EXPECT_FALSE(ratings.stale());
    EXPECT_FALSE(ratings.groupsCard().available);
    EXPECT_FALSE(ratings.sourcesCard().available);
    EXPECT_TRUE(ratings.donors().isEmpty());
}

TEST_F(RatingsLoaderTest, TheCardsFollowTheAnswerTheOwnGroupAndTheTexts)
{
    RatingsLoader &ratings = open();
    // Changed before the first answer is in, so the answer waited for is the 7-day one.
    ratings.select(1);
    waitUntil([&] { return ratings.hasLoaded(); });
    ratings.setGroupName(u"1бИВТ1"_s);
    ratings.setStrings(stringsEn());

    const GroupsCardModel groups = ratings.groupsCard();
    ASSERT_EQ(groups.rows.size(), 3);
    EXPECT_TRUE(groups.rows[1].mine);
    EXPECT_EQ(groups.rows[0].segments.size(), 2) << "the leader's bar is split by its device counts";
    EXPECT_EQ(groups.legend[0].label, stringsEn().text(u"ratingsPc"_s));

    QStringList devices;
    // value(0) gives a default segment for a row without segments, so a missing bar shows up as a
    // failed comparison and not as a bad index.
    for (const RatingRowModel &row : ratings.devicesCard().rows)
        devices.append(row.label + u' ' + row.value + u' ' + row.segments.value(0).colorRole);
    // The total is 176: 112 of it is 63.6%, shown as 64%, and 64 of it is 36.4%, shown as 36%.
    EXPECT_EQ(devices, (QStringList{u"iOS 112 · 64% primary"_s, u"Android 64 · 36% secondary"_s}));
    QStringList sources;
    for (const RatingRowModel &row : ratings.sourcesCard().rows)
        sources.append(row.label);
    EXPECT_EQ(sources, (QStringList{stringsEn().text(u"ratingsApp"_s), stringsEn().text(u"ratingsBrowser"_s)}));

    // An invalid QVariant means no group. The card is asked for again because the model taken
    // above is a copy and keeps its mark.
    ratings.setGroupName(QVariant());
    EXPECT_FALSE(ratings.groupsCard().rows[1].mine);
}

} // namespace
} // namespace vintari
