// Teacher search as a person sees it, on the demo site.
#include "../SubjectScreensFixture.h"
#include "../SubjectViewsSupport.h"
#include "QmlHarness.h"
#include "data/repository/FavoriteTeacherRepository.h"
#include "ui/strings/LocalStrings.h"
#include "ui/strings/Strings.h"
#include "ui/teacher/TeacherSearchViewModel.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::runTask;
using test::shownTexts;
using test::shows;
using test::waitUntil;

// A favourite stored under another name than the merged list gives the same teacher.
const ScheduleSubject::Teacher STORED{u"Белова О.А."_s, 3952, u"Белова О.А."_s, std::nullopt};

// Loads the real QML screen over a view model of the demo site and acts on it by taps and typing.
// show() has to run first, since the helpers that touch the screen use the harness and view model
// it creates.
class TeacherSearchScreenTest : public test::SubjectScreensFixture {
protected:
    // The order matters: the loaded QML refers to the view model, and the view model works on
    // repositories taken from the fixture's container, so each goes before what it uses.
    void TearDown() override
    {
        harness.reset();
        search.reset();
        SubjectScreensFixture::TearDown();
    }

    void show(const QString &initialQuery = {})
    {
        search = std::make_unique<TeacherSearchViewModel>(container->teacherRepository(), container->zaochRepository(),
                                                          container->favoriteTeacherRepository(), initialQuery);
        harness = std::make_unique<QmlHarness>();
        QJSValue picked = harness->engine().newArray();
        harness->engine().globalObject().setProperty(u"picked"_s, picked);
        // The callback runs in the QML engine and notes each choice as name|id in a global array,
        // which picked() later reads back in tap order.
        const QJSValue onSelected = harness->engine().evaluate(
            u"(function (teacher) { picked.push(teacher.displayName + '|' + teacher.fullTimeId) })"_s);
        ASSERT_NE(harness->load(u"ui/teacher/TeacherSearchScreen.qml"_s,
                                {{u"viewModel"_s, QVariant::fromValue<QObject *>(search.get())},
                                 {u"onTeacherSelected"_s, QVariant::fromValue(onSelected)}}),
                  nullptr);
    }

    void waitForList()
    {
        // The view model finishes first; the screen needs a further settle before its rows match.
        waitUntil([&] { return !search->isLoading().value(); });
        harness->settle();
    }

    [[nodiscard]] QStringList picked()
    {
        return harness->engine().globalObject().property(u"picked"_s).toVariant().toStringList();
    }

    void type(const QString &text)
    {
        // The typed text replaces what the field holds.
        QQuickItem *field = harness->find(u"searchField"_s);
        QMetaObject::invokeMethod(field, "selectAll");
        harness->type(field, text);
        harness->settle();
    }

    void tap(QQuickItem *item)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(item, nullptr);
        test::tapItem(*harness, item);
        harness->settle();
    }

    void storeFavorite() { runTask(container->favoriteTeacherRepository().addFavorite(STORED)); }

    std::unique_ptr<TeacherSearchViewModel> search;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(TeacherSearchScreenTest, FavouritesStandAboveABlankQueryAlsoWhenListedAndATapHandsOnTheirOwnRecord)
{
    storeFavorite();
    show();
    waitForList();
    // The end of the list's load does not promise that the favourites, which come from the store,
    // are shown yet.
    waitUntil([&] { return shows(*harness, u"favoriteRow"_s); });
    harness->settle();
    EXPECT_TRUE(shows(*harness, u"favoritesHeader"_s));
    EXPECT_EQ(shownTexts(*harness, u"favoriteName"_s), QStringList{STORED.displayName});
    ASSERT_LT(harness->geometry(u"favoriteRow"_s).bottom(), harness->geometry(u"teacherRow"_s).top());

    tap(test::shownItems(*harness, u"favoriteRow"_s).first());
    // A query typed on the Latin layout finds the same teacher in the list, and the favourites go.
    type(u",tkjdf"_s);
    // The keys just typed, comma t k j d f, carry б е л о в а on the Russian layout.
    EXPECT_FALSE(shows(*harness, u"favoriteRow"_s));
    EXPECT_FALSE(shows(*harness, u"favoritesHeader"_s));
    const QStringList found = shownTexts(*harness, u"teacherName"_s);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found.first().startsWith(u"Белова"_s));
    tap(test::shownItems(*harness, u"teacherRow"_s).first());
    // Both taps give id 3952, but each with the name of the row that was tapped, so a favourite is
    // passed on as stored and not swapped for the list's record.
    EXPECT_EQ(picked(), (QStringList{STORED.displayName + u"|3952"_s, found.first() + u"|3952"_s}));

    type(u"яяяя"_s);
    EXPECT_EQ(shownTexts(*harness, u"emptyListHint"_s), QStringList{stringsFor(AppLanguage::RU).nothingFound});
}

TEST_F(TeacherSearchScreenTest, TheRouteQueryStandsInTheFieldAndFiltersFromTheStart)
{
    storeFavorite();
    show(u"белова"_s);
    // Read before the load has ended, because the query comes with the screen and not with the
    // list.
    EXPECT_EQ(harness->find(u"searchField"_s)->property("text").toString(), u"белова"_s);
    waitForList();
    EXPECT_FALSE(shows(*harness, u"favoriteRow"_s));
    EXPECT_EQ(shownTexts(*harness, u"teacherName"_s).size(), 1);
}

TEST_F(TeacherSearchScreenTest, AFailureTakesTheWholeBodyWithoutFavouritesAndOnlyTheFirstRowWithThem)
{
    refuse(u"/tplan/tasks/task8_prepview.php"_s);
    refuse(u"/api/teachers"_s);
    show();
    waitForList();
    // With neither a list nor a favourite there is nothing else to show, so the error takes the
    // screen. The empty-list hint stays away because a failed load is not an empty result.
    EXPECT_TRUE(shows(*harness, u"teacherSearchError"_s));
    EXPECT_TRUE(shows(*harness, u"retryButton"_s));
    EXPECT_FALSE(shows(*harness, u"emptyListHint"_s));
    const QString message = harness->text(u"errorText"_s);
    EXPECT_FALSE(message.isEmpty());

    storeFavorite();
    // The test asks for no reload here: the stored favourite alone turns the full error into a row
    // above it with the same message.
    waitUntil([&] { return shows(*harness, u"favoriteRow"_s); });
    harness->settle();
    EXPECT_FALSE(shows(*harness, u"teacherSearchError"_s));
    EXPECT_EQ(shownTexts(*harness, u"inlineErrorText"_s), QStringList{message});
    EXPECT_LT(harness->geometry(u"inlineRetry"_s).bottom(), harness->geometry(u"favoriteRow"_s).top());
    EXPECT_FALSE(shows(*harness, u"emptyListHint"_s));

    site().clearFault(u"/tplan/tasks/task8_prepview.php"_s);
    site().clearFault(u"/api/teachers"_s);
    // The retry can succeed only because both faults were cleared before the tap.
    tap(test::shownItems(*harness, u"inlineRetry"_s).first());
    waitForList();
    EXPECT_FALSE(shows(*harness, u"inlineErrorText"_s));
    EXPECT_TRUE(shows(*harness, u"teacherRow"_s));
}

} // namespace
} // namespace vintari
