/*
 * Tests the teacher search behind its screen, first the view model against the demo site and then
 * the pure function that lays out the rows. The view-model tests count finished loads through a
 * signal connection, so that a retry can be awaited just like the first load. The layout test
 * feeds teacherSearchBody a table of states and compares a short text form of the rows, which
 * fixes their order and keys.
 */
#include "ui/teacher/TeacherSearchViewModel.h"

#include "../SubjectScreensFixture.h"
#include "data/repository/FavoriteTeacherRepository.h"
#include "ui/strings/Strings.h"
#include "ui/teacher/TeacherSearchRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

class TeacherSearchViewModelTest : public test::SubjectScreensFixture {
protected:
    std::unique_ptr<TeacherSearchViewModel> open(const QString &query = {})
    {
        auto search = std::make_unique<TeacherSearchViewModel>(container->teacherRepository(),
                                                               container->zaochRepository(),
                                                               container->favoriteTeacherRepository(), query);
        // The lambda takes the raw pointer because the owning pointer is moved out on return. The
        // view model is also the context object, so the connection ends with it. A change to false
        // counts as one finished load.
        QObject::connect(search.get(), &TeacherSearchViewModel::isLoadingChanged, search.get(),
                         [this, holder = search.get()] { loadsEnded += holder->isLoading().value() ? 0 : 1; });
        return search;
    }

    void waitForLoad()
    {
        // Each call waits for one more finished load than the call before: the first needs one,
        // the call after loadTeachers() needs two. Testing isLoading alone could not tell a
        // finished retry from one that had not begun. So there must be one call for each load
        // started.
        const int ended = ++loadsAwaited;
        waitUntil([&] { return loadsEnded >= ended; });
    }

    int loadsEnded = 0;
    int loadsAwaited = 0;
};

TEST_F(TeacherSearchViewModelTest, TheRouteQueryFiltersTheListAsItArrives)
{
    const auto search = open(u" белова "_s);
    // The query is kept as given, blanks included; the filter ignores the blanks around it.
    EXPECT_EQ(search->searchQuery().value(), u" белова "_s);
    waitForLoad();
    ASSERT_EQ(search->filteredTeachers().value().size(), 1);
    EXPECT_EQ(search->filteredTeachers().value().first().fullTimeId, 3952);
    // Typed on the Latin layout.
    search->onSearchQueryChanged(u",tkjdf"_s);
    EXPECT_EQ(search->filteredTeachers().value().size(), 1);
    // A blank query lifts the filter, so the long list of the demo site returns.
    search->onSearchQueryChanged(u"  "_s);
    EXPECT_GT(search->filteredTeachers().value().size(), 10);
}

TEST_F(TeacherSearchViewModelTest, FavouritesFollowTheStoreAndAFailureKeepsThemUsable)
{
    refuse(u"/tplan/tasks/task8_prepview.php"_s);
    refuse(u"/api/teachers"_s);
    const auto search = open();
    waitForLoad();
    ASSERT_TRUE(search->error().value().has_value());
    EXPECT_TRUE(search->filteredTeachers().value().isEmpty());

    const ScheduleSubject::Teacher favorite{u"Белова О.А."_s, 3952, u"Белова О.А."_s, std::nullopt};
    runTask(container->favoriteTeacherRepository().addFavorite(favorite));
    waitUntil([&] { return !search->favorites().value().isEmpty(); });
    const TeacherSearchBody body = search->body(stringsRu()).value<TeacherSearchBody>();
    EXPECT_FALSE(body.fullError);
    // The four rows are error, header, the favourite and spacer, which puts the favourite at index
    // 2.
    ASSERT_EQ(body.rows.size(), 4);
    EXPECT_EQ(body.rows[0].kind, u"error"_s);
    EXPECT_EQ(body.rows[2].teacher, favorite);

    site().clearFaults();
    search->loadTeachers();
    waitForLoad();
    EXPECT_FALSE(search->error().value().has_value());
    EXPECT_FALSE(search->filteredTeachers().value().isEmpty());
}

ScheduleSubject::Teacher teacher(const QString &name, std::optional<qint32> id, std::optional<QString> key = {})
{
    // The full-time name exists only together with an id, so a teacher without one is known by key
    // alone.
    return {name, id, id ? std::optional(name) : std::nullopt, std::move(key)};
}

QStringList kindsAndKeys(const TeacherSearchBody &body)
{
    QStringList shown;
    for (const TeacherSearchRow &row : body.rows)
        shown.append(row.key.isEmpty() ? row.kind : row.kind + u":"_s + row.key);
    return shown;
}

TEST(TeacherSearchRows, TheBodyFollowsLoadingErrorFavouritesAndQuery)
{
    const Strings ru = stringsRu();
    const QList<ScheduleSubject::Teacher> favorites{teacher(u"Иванова"_s, 7), teacher(u"Ёлкина"_s, {}, u"Ёлкина А.В."_s)};
    const QList<ScheduleSubject::Teacher> list{teacher(u"Иванова"_s, 7), teacher(u"Петров"_s, 9)};
    // The body turns this marker into the network message instead of showing it.
    const std::optional<QString> failed = u"@@velt_network_unavailable@@"_s;
    struct Row {
        const char *name;
        bool loading;
        std::optional<QString> error;
        QList<ScheduleSubject::Teacher> favorites;
        QString query;
        QList<ScheduleSubject::Teacher> teachers;
        QStringList shown;
    };
    // The teachers passed in are already filtered, hence list.mid(1) for the typed query.
    // Favourites are keyed by id when they have one and by key otherwise, and a name that occurs
    // twice gets #2 so that row keys stay unique.
    const QList<Row> rows{
        {"loading hides all", true, {}, favorites, {}, list, {}},
        {"blank query", false, {}, favorites, u" "_s, list,
         {u"header"_s, u"favorite:fav_id:7"_s, u"favorite:fav_ex:Ёлкина А.В."_s, u"spacer"_s, u"teacher:Иванова"_s,
          u"teacher:Петров"_s}},
        {"typed query", false, {}, favorites, u"пет"_s, list.mid(1), {u"teacher:Петров"_s}},
        {"nothing matches", false, {}, favorites, u"я"_s, {}, {u"empty"_s}},
        {"error with favourites", false, failed, favorites, {}, {},
         {u"error"_s, u"header"_s, u"favorite:fav_id:7"_s, u"favorite:fav_ex:Ёлкина А.В."_s, u"spacer"_s}},
        {"error without favourites", false, failed, {}, {}, {}, {}},
        {"repeated names", false, {}, {}, {}, {teacher(u"Ким"_s, 1), teacher(u"Ким"_s, 2)},
         {u"teacher:Ким"_s, u"teacher:Ким #2"_s}},
    };
    for (const Row &row : rows) {
        const TeacherSearchBody body = teacherSearchBody(row.loading, row.error, row.favorites, row.query, row.teachers, ru);
        EXPECT_EQ(kindsAndKeys(body), row.shown) << row.name;
        EXPECT_EQ(body.loading, row.loading) << row.name;
        // The error fills the body only when there are no favourites; otherwise it is the first
        // row.
        EXPECT_EQ(body.fullError, row.error && row.favorites.isEmpty()) << row.name;
        EXPECT_EQ(body.errorText, row.error ? ru.networkErrorMessage : QString()) << row.name;
    }
}

} // namespace
} // namespace vintari
