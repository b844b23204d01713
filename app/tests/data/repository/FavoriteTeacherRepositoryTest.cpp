/*
 * Checks how favourite teachers are kept as a JSON array under one preference key. A test builds a
 * StoreFixture, seeds the key where it needs a starting state, constructs the repository on the
 * fixture's store and drives its coroutines to completion with runTask. Results are compared as
 * exact stored text, as decoded lists or as values recorded from favoritesFlow. Exact text matters
 * because it also reveals element order, dropped members and where elements that cannot be decoded
 * end up. Further tests cover racing edits, failed commits and calls made from a pool thread.
 */
#include "data/repository/FavoriteTeacherRepository.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "FlowRecorder.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <functional>

using namespace vintari;
using vintari::test::FlowRecorder;
using vintari::test::runTask;
using vintari::test::StoreFixture;

namespace {

using Favorite = ScheduleSubject::Teacher;

// One name fills both displayName and fullTimeName, so fullTime(1, "Иванов") is the record whose
// stored form is A.
Favorite fullTime(qint32 id, const char *name)
{
    return Favorite{
        .displayName = QString::fromUtf8(name), .fullTimeId = id, .fullTimeName = QString::fromUtf8(name)};
}

// The full-time id stays unset, so favKey falls back to the extramural key.
Favorite extramural(const char *key)
{
    return Favorite{.displayName = QString::fromUtf8(key), .extramuralKey = QString::fromUtf8(key)};
}

// A and B must match the encoder byte for byte, member order and missing spaces included, because
// stored text is compared without parsing it.
const char *const A = R"({"displayName":"Иванов","fullTimeId":1,"fullTimeName":"Иванов"})";
const char *const B = R"({"displayName":"Петров","fullTimeId":2,"fullTimeName":"Петров"})";

// Joins raw JSON elements without whitespace, the way the repository writes them: {"5", A} becomes
// "[5," followed by A and "]". Nothing is validated, so numbers and malformed records can stand
// beside readable ones.
QString text(std::initializer_list<const char *> elements)
{
    QStringList parts;
    for (const char *element : elements)
        parts.append(QString::fromUtf8(element));
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

TEST(FavoriteTeacherRepositoryTest, EditsFollowTheKeyAndKeepWhatCannotBeRead)
{
    struct Row {
        const char *name;
        // nullopt leaves the key absent, as on a first start.
        std::optional<QString> stored;
        std::function<platform::Task<void>(FavoriteTeacherRepository &)> edit;
        QString expected;
    };
    // The teacher is captured by value and lives in the row's std::function, so it still exists
    // when the loop below runs the edit.
    const auto add = [](Favorite teacher) {
        return [teacher](FavoriteTeacherRepository &r) { return r.addFavorite(teacher); };
    };
    const auto remove = [](Favorite teacher) {
        return [teacher](FavoriteTeacherRepository &r) { return r.removeFavorite(teacher); };
    };
    // Elements that cannot be decoded are kept, but a write moves them behind the readable ones in
    // their old order: [5,A] plus B becomes [A,B,5]. A site record with id and name is rewritten
    // as A, its name going into both name members. A string id, a fractional id or a missing id
    // makes such a record unreadable. Stored text that is not an array is left untouched. Adding a
    // known id keeps the old name, yet the spaces in the seed disappear, which shows that the text
    // was still rewritten. Removal matches by key, so id 1 leaves extramuralKey "1" alone.
    const QList<Row> rows{
        {"first favourite", std::nullopt,
         add(Favorite{.displayName = QStringLiteral("Сидоров С.С."), .fullTimeId = 42}),
         QStringLiteral(R"([{"displayName":"Сидоров С.С.","fullTimeId":42}])")},
        {"every member the teacher has", std::nullopt,
         add(Favorite{.displayName = QStringLiteral("Сидоров"),
                      .fullTimeId = 42,
                      .fullTimeName = QStringLiteral("Сидоров С."),
                      .extramuralKey = QStringLiteral("Сидоров С. (каф)")}),
         QStringLiteral(
             R"j([{"displayName":"Сидоров","fullTimeId":42,"fullTimeName":"Сидоров С.","extramuralKey":"Сидоров С. (каф)"}])j")},
        {"remove from nothing", std::nullopt, remove(fullTime(1, "x")), QStringLiteral("[]")},
        {"object stays byte-identical", QStringLiteral(R"({"a":1})"), add(fullTime(1, "Иванов")),
         QStringLiteral(R"({"a":1})")},
        {"text that is not JSON stays", QStringLiteral("Иванов, Петров"), remove(fullTime(1, "Иванов")),
         QStringLiteral("Иванов, Петров")},
        {"unreadable goes behind", text({"5", A}), add(fullTime(2, "Петров")), text({A, B, "5"})},
        {"site record rewritten in the current form", text({R"({"id":1,"name":"Иванов"})"}),
         add(fullTime(2, "Петров")), text({A, B})},
        {"neither form readable",
         text({R"({"name":"Иванов"})", R"({"id":"1","name":"x"})", R"({"id":1.5,"name":"x"})"}),
         add(fullTime(2, "Петров")),
         text({B, R"({"name":"Иванов"})", R"({"id":"1","name":"x"})", R"({"id":1.5,"name":"x"})"})},
        {"type member dropped",
         text({R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.Teacher","displayName":"Д"})"}),
         remove(fullTime(9, "x")), text({R"({"displayName":"Д"})"})},
        {"known id under another name still rewrites",
         QStringLiteral(R"([ {"displayName":"Иванов", "fullTimeId":1, "fullTimeName":"Иванов"} ])"),
         add(fullTime(1, "Иванов-Петров")), text({A})},
        {"remove by full-time id only",
         text(
             {A, R"({"displayName":"Иванов","fullTimeId":1})", R"({"displayName":"X","extramuralKey":"1"})"}),
         remove(fullTime(1, "другое имя")), text({R"({"displayName":"X","extramuralKey":"1"})"})},
        {"without id or key: one favourite", text({R"({"displayName":"Без ключа"})"}),
         add(Favorite{.displayName = QStringLiteral("Другой")}), text({R"({"displayName":"Без ключа"})"})},
        {"without id or key: either removes", text({R"({"displayName":"Без ключа"})"}),
         remove(Favorite{.displayName = QStringLiteral("Другой")}), QStringLiteral("[]")},
        {"last readable removed", text({A, "[true]"}), remove(fullTime(1, "Иванов")), text({"[true]"})},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new store for each row keeps one row's result from becoming the next row's starting
        // state.
        StoreFixture fixture;
        if (row.stored)
            fixture.put(FavoriteTeacherRepository::FAV_TEACHERS, *row.stored);
        FavoriteTeacherRepository repository(*fixture.store);
        runTask(row.edit(repository));
        EXPECT_EQ(fixture.text(FavoriteTeacherRepository::FAV_TEACHERS), row.expected);
    }
}

// The key decides which favourites count as the same teacher, and the prefixes keep id 1 and
// extramural key "1" apart.
TEST(FavoriteTeacherRepositoryTest, FavKeyIsTheFullTimeIdElseTheExtramuralKey)
{
    EXPECT_EQ(FavoriteTeacherRepository::favKey(fullTime(42, "x")), QStringLiteral("id:42"));
    EXPECT_EQ(FavoriteTeacherRepository::favKey(fullTime(-3, "x")), QStringLiteral("id:-3"));
    Favorite both = extramural("Петров (каф)");
    // With both members set the id wins, so the extramural key has no influence on the result.
    both.fullTimeId = 7;
    EXPECT_EQ(FavoriteTeacherRepository::favKey(both), QStringLiteral("id:7"));
    EXPECT_EQ(FavoriteTeacherRepository::favKey(extramural("Петров (каф)")),
              QStringLiteral("ex:Петров (каф)"));
    // Teachers with neither member share the key "ex:". That is why the table above lets only one
    // of them be stored and lets either remove the other.
    EXPECT_EQ(FavoriteTeacherRepository::favKey(Favorite{.displayName = QStringLiteral("x")}),
              QStringLiteral("ex:"));
}

TEST(FavoriteTeacherRepositoryTest, StreamShowsTheReadableFavouritesOnEveryChange)
{
    StoreFixture fixture;
    // The number 5 must not show up in the stream, while the record in the site's form must appear
    // already converted.
    fixture.put(FavoriteTeacherRepository::FAV_TEACHERS, text({"5", R"({"id":1,"name":"Иванов"})"}));
    FavoriteTeacherRepository repository(*fixture.store);
    FlowRecorder<QList<Favorite>> favorites(repository.favoritesFlow);
    EXPECT_EQ(favorites.last(), QList<Favorite>{fullTime(1, "Иванов")});

    // A change to an unrelated key also produces a value, so the count rises to 2 although the
    // list stays the same. The later waitFor counts depend on this.
    fixture.putText(keys::themeMode, "LIGHT");
    favorites.waitFor(2);
    EXPECT_EQ(favorites.last(), QList<Favorite>{fullTime(1, "Иванов")});

    runTask(repository.addFavorite(extramural("Петров (каф)")));
    favorites.waitFor(3);
    // The extra parentheses stop the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(favorites.last(), (QList<Favorite>{fullTime(1, "Иванов"), extramural("Петров (каф)")}));

    // Text that is not an array reads as an empty list instead of ending the stream.
    fixture.putText(FavoriteTeacherRepository::FAV_TEACHERS, "{}");
    favorites.waitFor(4);
    EXPECT_EQ(favorites.last(), QList<Favorite>{});
}

TEST(FavoriteTeacherRepositoryTest, EditsRacingFromMainThreadAndPoolAllTakeEffect)
{
    StoreFixture fixture;
    // The unreadable 5 has to survive all the rewrites, which the last check of this test
    // confirms.
    fixture.putText(FavoriteTeacherRepository::FAV_TEACHERS, "[5]");
    FavoriteTeacherRepository repository(*fixture.store);
    constexpr int perSide = 40;
    platform::Scope pool(platform::backgroundExecutor());
    const platform::Job job = pool.launch([&]() -> platform::Task<void> {
        // Ids 1000 to 1039 here and 0 to 39 on the main thread never collide, so each add must
        // leave its own element. An edit based on an outdated list would overwrite another one and
        // bring the total below 80.
        for (int i = 0; i < perSide; ++i)
            co_await repository.addFavorite(fullTime(1000 + i, "pool"));
    });
    for (int i = 0; i < perSide; ++i)
        runTask(repository.addFavorite(fullTime(i, "main")));
    // Joining first ensures that the pool's last add has finished before the store is reopened and
    // counted.
    runTask(job.join());

    const StoredList<Favorite> stored =
        readStoredList<Favorite>(fixture.reopened(), FavoriteTeacherRepository::FAV_TEACHERS);
    EXPECT_EQ(stored.items.size(), 2 * perSide);
    EXPECT_EQ(stored.unreadable.size(), 1);
}

TEST(FavoriteTeacherRepositoryTest, FailedCommitReachesTheCallerAndLosesNothing)
{
    StoreFixture fixture;
    FavoriteTeacherRepository repository(*fixture.store);
    runTask(repository.addFavorite(fullTime(1, "Иванов")));
    // With a file in the folder's place the commit cannot succeed, so both edits below have to
    // throw.
    fixture.replaceFolderWithFile();
    EXPECT_THROW(runTask(repository.addFavorite(fullTime(2, "Петров"))), platform::IllegalState);
    EXPECT_THROW(runTask(repository.removeFavorite(fullTime(1, "Иванов"))), platform::IllegalState);
    // The failed add and the failed removal must both be invisible, even in the store that is
    // still open.
    EXPECT_EQ(fixture.text(FavoriteTeacherRepository::FAV_TEACHERS), text({A}));

    fixture.restoreFolder();
    // The result [A,B] also shows that the failed removal of id 1 is not applied later, together
    // with the next good commit.
    runTask(repository.addFavorite(fullTime(2, "Петров")));
    EXPECT_EQ(fixture.reopened().get(FavoriteTeacherRepository::FAV_TEACHERS), text({A, B}));
}

TEST(FavoriteTeacherRepositoryTest, EveryOperationWorksFromThePool)
{
    StoreFixture fixture;
    FavoriteTeacherRepository repository(*fixture.store);
    // The lambda captures nothing and receives the repository as a parameter, so the coroutine
    // frame holds the reference itself and does not depend on the closure.
    runTask([](FavoriteTeacherRepository &r) -> platform::Task<void> {
        co_await platform::onBackground();
        // Guards the test's premise: on the main thread the remaining checks could pass without
        // proving anything about the pool.
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
        const Favorite first = fullTime(1, "Иванов");
        const Favorite second = fullTime(2, "Петров");
        co_await r.addFavorite(first);
        co_await r.addFavorite(second);
        co_await r.removeFavorite(first);
        // Accepts whatever list comes first, so first() returns the current state.
        const auto any = [](const QList<Favorite> &) { return true; };
        const QList<Favorite> left{second};
        EXPECT_EQ(co_await r.favoritesFlow.first(any), left);
    }(repository));
}

} // namespace
