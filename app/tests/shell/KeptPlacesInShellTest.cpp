// The screens that a tab keeps in its history, as a person leaves them: each scrolled down, another tab
// opened and the first one again. Each comes back showing the same first row at the same place, in
// either reading direction, part-way down and at its very end (its tallest rows last), after the window
// was turned and back, after another week was shown and after the language was changed in another tab;
// the window answers throughout.
#include "ShellViewFixture.h"

#include "EventLoopWatch.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

class KeptPlacesInShellTest : public test::ShellViewFixture {
protected:
    // The first row of a list that lies at least partly in its view: its index and its top in the window.
    struct Place {
        int row = -1;
        qreal top = 0;

        friend bool operator==(const Place &, const Place &) = default;
        friend std::ostream &operator<<(std::ostream &out, const Place &place)
        {
            return out << "row " << place.row << " at " << place.top;
        }
    };

    // The list of that name on the page on top, shown; null while there is none.
    [[nodiscard]] QQuickItem *shownList(const QString &objectName) const
    {
        return findShown(topPage(), [&](QQuickItem *item) {
            return item->objectName() == objectName && item->property("count").toInt() > 0;
        });
    }

    [[nodiscard]] static Place firstRowInView(QQuickItem *list)
    {
        auto *content = list->property("contentItem").value<QQuickItem *>();
        const qreal top = list->property("contentY").toReal();
        Place first;
        qreal firstY = 0;
        for (QQuickItem *item : content->childItems()) {
            if (!item->isVisible() || item->height() <= 0 || item->y() + item->height() <= top ||
                item->y() >= top + list->height())
                continue;
            int row = -1;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, item->x() + 1),
                                      Q_ARG(qreal, item->y() + item->height() / 2));
            if (row >= 0 && (first.row < 0 || item->y() < firstY)) {
                first = {row, item->mapToScene(QPointF()).y()};
                firstY = item->y();
            }
        }
        return first;
    }

    // Where the list stands: the first row in its view and that row's top below the list's top.
    [[nodiscard]] static Place placeIn(QQuickItem *list)
    {
        Place place = firstRowInView(list);
        place.top -= list->mapToScene(QPointF()).y();
        return place;
    }

    // The list of that name is left for the schedule tab, and the tab it was in is tapped again: answers
    // the list that its page, made again, shows.
    QQuickItem *throughAnotherTab(const QString &objectName, const QString &tab = u"menuTab"_s)
    {
        // The list left behind is marked, so that its page made again is told from it by what it holds.
        shownList(objectName)->setProperty("leftBehind", true);
        tap(u"scheduleTab"_s);
        waitForSchedule();
        tap(tab);
        return theListMadeAgain(objectName);
    }

    QQuickItem *theListMadeAgain(const QString &objectName)
    {
        test::waitUntil([&] {
            QQuickItem *again = shownList(objectName);
            return again && !again->property("leftBehind").toBool();
        });
        harness->settle();
        return shownList(objectName);
    }

    // The phone turned to landscape and back.
    void turnTheWindowAndBack()
    {
        harness->resize(QSize(QmlHarness::HEIGHT, QmlHarness::WIDTH));
        harness->settle();
        harness->resize(QSize(QmlHarness::WIDTH, QmlHarness::HEIGHT));
        harness->settle();
    }

    // The list is dragged up with a fling, the schedule tab opened, then the menu tab again: the list comes
    // back with the same first row where it was. Then the same from its very end, and the window turned
    // and back.
    void expectTheListKeptAcrossATabRoundTrip(const QString &objectName)
    {
        SCOPED_TRACE(objectName.toStdString());
        test::waitUntil([&] { return shownList(objectName) != nullptr; });
        harness->settle();
        QQuickItem *list = shownList(objectName);
        const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        harness->drag(middle.toPoint(), QPoint(0, -int(list->height() / 2)));
        harness->settle();
        const Place left = firstRowInView(list);
        ASSERT_GT(left.row, 0) << "the list scrolled";
        list = throughAnotherTab(objectName);
        EXPECT_EQ(firstRowInView(list), left);

        dragToItsEnd(list);
        const Place atItsEnd = placeIn(list);
        list = throughAnotherTab(objectName);
        EXPECT_EQ(placeIn(list), atItsEnd) << "at its end";
        expectCoveredWithinBounds(list);
        turnTheWindowAndBack();
        EXPECT_EQ(placeIn(list), atItsEnd) << "turned and back";
        expectCoveredWithinBounds(list);
    }

    void expectEveryScreenKeepsItsPlace(AppLanguage language)
    {
        const test::EventLoopWatch watch("lists put back at their places", std::chrono::seconds(20));
        test::runTask(container->settingsRepository().setLanguage(language));
        follow();
        showApp(language);
        waitForSchedule();

        // The followed group stands on the left; the first group of the list goes on the right.
        openFromTheMenu(u"rowCompare"_s);
        test::waitUntil([&] { return shownList(u"compareGroups"_s) != nullptr; });
        harness->settle();
        tapOnTopPage(u"compareGroup"_s);
        expectTheListKeptAcrossATabRoundTrip(u"compareDays"_s);

        openFromTheMenu(u"rowRoomSearch"_s);
        expectTheListKeptAcrossATabRoundTrip(u"roomSearchList"_s);

        openFromTheMenu(u"rowCurriculum"_s);
        expectTheListKeptAcrossATabRoundTrip(u"curriculumList"_s);

        openFromTheMenu(u"rowCalendar"_s);
        expectTheListKeptAcrossATabRoundTrip(u"calendarList"_s);

        // The teacher search, then the week of the teacher with the most lessons.
        openFromTheMenu(u"rowTeacherSchedule"_s);
        expectTheListKeptAcrossATabRoundTrip(u"teacherList"_s);
        QQuickItem *search =
            findShown(topPage(), [](QQuickItem *item) { return item->objectName() == u"searchField"_s; });
        ASSERT_NE(search, nullptr);
        harness->type(search, u"Белова"_s);
        test::waitUntil([&] {
            QQuickItem *teachers = shownList(u"teacherList"_s);
            return teachers && teachers->property("count").toInt() == 1;
        });
        harness->settle();
        tapOnTopPage(u"teacherRow"_s);
        expectTheListKeptAcrossATabRoundTrip(u"teacherLessons"_s);
    }

    // The centre tab made to hold that action's screen (a row of its sheet, named by its label's key) and
    // opened.
    void showInTheCentreTab(const QString &action, const QString &label)
    {
        hold(u"centerTab"_s);
        tap(u"centerRow"_s + action);
        waitForCenterLabel(label);
        tap(u"centerTab"_s);
    }

    // That screen of the centre tab with its list dragged to its very end, kept across a language change.
    void expectAtItsEndAcrossALanguageChange(const QString &action, const QString &label,
                                             const QString &objectName, int otherLanguage)
    {
        SCOPED_TRACE(objectName.toStdString());
        showInTheCentreTab(action, label);
        test::waitUntil([&] { return shownList(objectName) != nullptr; });
        harness->settle();
        QQuickItem *list = shownList(objectName);
        dragToItsEnd(list);
        expectKeptAcrossALanguageChange(objectName, placeIn(list), otherLanguage);
    }

    // The centre tab's list, left at `left`, the other language chosen in the menu tab and the centre tab
    // again: the list, made again, rests within its bounds with its view covered, on the same first row,
    // at the same offset unless texts of other lengths give the rows other heights and bring its end first.
    void expectKeptAcrossALanguageChange(const QString &objectName, const Place &left, int otherLanguage)
    {
        shownList(objectName)->setProperty("leftBehind", true);
        chooseLanguage(otherLanguage);
        tap(u"centerTab"_s);
        QQuickItem *list = theListMadeAgain(objectName);
        expectCoveredWithinBounds(list);
        const Place shown = placeIn(list);
        EXPECT_EQ(shown.row, left.row);
        if (!list->property("atYEnd").toBool()) {
            EXPECT_EQ(shown, left) << "the other language";
        }
    }

    // The long-texts group followed and compared with 1бИВТ1 in the centre tab, the comparison dragged to
    // its very end, where the last day's card, taller than the view, starts above the view's top.
    QQuickItem *compareTheLongWeekAtItsEnd(AppLanguage language)
    {
        test::runTask(container->settingsRepository().setLanguage(language));
        test::runTask(container->scheduleRepository().saveSelectedSubject(
            ScheduleSubject::FullTimeGroup{1190, u"1бИВТ3"_s}));
        showApp(language);
        waitForSchedule();
        showInTheCentreTab(u"COMPARE"_s, u"centerCompare"_s);
        test::waitUntil([&] { return shownList(u"compareGroups"_s) != nullptr; });
        harness->settle();
        QQuickItem *group = findShown(topPage(), [](QQuickItem *item) {
            return item->objectName() == u"compareGroupName"_s && item->property("text").toString() == u"1бИВТ1"_s;
        });
        if (!group) {
            ADD_FAILURE() << "the picker shows no 1бИВТ1";
            return nullptr;
        }
        const QPoint at = group->mapToScene(QPointF(group->width() / 2, group->height() / 2)).toPoint();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
        test::waitUntil([&] { return shownList(u"compareDays"_s) != nullptr; });
        harness->settle();
        QQuickItem *list = shownList(u"compareDays"_s);
        dragToItsEnd(list);
        return list;
    }

    // The week switch of the comparison: its cell that is not selected, tapped; the switch then selects it.
    void tapTheOtherWeek()
    {
        QQuickItem *weeks = findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"compareWeekSwitch"_s; });
        ASSERT_NE(weeks, nullptr);
        const int selected = weeks->property("selected").toInt();
        QQuickItem *other = findShown(weeks, [](QQuickItem *item) {
            const QVariant current = item->property("current");
            return current.isValid() && !current.toBool();
        });
        ASSERT_NE(other, nullptr);
        const QPoint at = other->mapToScene(QPointF(other->width() / 2, other->height() / 2)).toPoint();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
        EXPECT_NE(weeks->property("selected").toInt(), selected) << "the other week is shown";
    }

    // The comparison at its very end, put back by a tab switch, a window turned, a week switch and a
    // change to the other language: the window answers throughout, and the list rests within its bounds
    // with its view covered, on the same first row at the same offset as far as its bounds allow.
    void expectTheComparisonAtItsEndPutBack(AppLanguage language, int otherLanguage)
    {
        const test::EventLoopWatch watch("the comparison put back at its end", std::chrono::seconds(20));
        QQuickItem *list = compareTheLongWeekAtItsEnd(language);
        ASSERT_NE(list, nullptr);
        const Place atItsEnd = placeIn(list);
        ASSERT_EQ(atItsEnd.row, list->property("count").toInt() - 1);
        ASSERT_LT(atItsEnd.top, 0);

        list = throughAnotherTab(u"compareDays"_s, u"centerTab"_s);
        EXPECT_EQ(placeIn(list), atItsEnd) << "a tab switch";
        expectCoveredWithinBounds(list);

        turnTheWindowAndBack();
        EXPECT_EQ(placeIn(list), atItsEnd) << "turned and back";
        expectCoveredWithinBounds(list);

        tapTheOtherWeek();
        list = shownList(u"compareDays"_s);
        expectCoveredWithinBounds(list);
        tapTheOtherWeek();
        list = shownList(u"compareDays"_s);
        EXPECT_EQ(placeIn(list), atItsEnd) << "the other week and back";
        expectCoveredWithinBounds(list);

        expectKeptAcrossALanguageChange(u"compareDays"_s, atItsEnd, otherLanguage);
        tap(u"scheduleTab"_s);
        waitForSchedule();
    }
};

TEST_F(KeptPlacesInShellTest, EveryScrollingScreenOfATabComesBackWithTheSameFirstRowWhereItWas)
{
    expectEveryScreenKeepsItsPlace(AppLanguage::RU);
}

TEST_F(KeptPlacesInShellTest, EveryScrollingScreenOfATabComesBackWithTheSameFirstRowWhereItWasInArabic)
{
    expectEveryScreenKeepsItsPlace(AppLanguage::AR);
}

TEST_F(KeptPlacesInShellTest, AComparisonLeftForALanguageChangeComesBackOnTheSameFirstRowInTheNewLanguage)
{
    follow();
    showApp();
    waitForSchedule();
    // The comparison as the centre tab, a group picked for its empty side.
    showInTheCentreTab(u"COMPARE"_s, u"centerCompare"_s);
    test::waitUntil([&] { return shownList(u"compareGroups"_s) != nullptr; });
    harness->settle();
    tapOnTopPage(u"compareGroup"_s);
    test::waitUntil([&] { return shownList(u"compareDays"_s) != nullptr; });
    harness->settle();
    // Pulled down a little, clear of its end, which the shorter Arabic days would move.
    QQuickItem *list = shownList(u"compareDays"_s);
    pull(list, -600);
    ASSERT_FALSE(list->property("atYEnd").toBool());
    const Place left = placeIn(list);
    ASSERT_GT(left.row, 0) << "the list scrolled";
    list->setProperty("leftBehind", true);

    // Arabic chosen on the appearance screen of the menu tab, then the centre tab again.
    chooseLanguage(2);
    tap(u"centerTab"_s);
    QQuickItem *again = theListMadeAgain(u"compareDays"_s);
    EXPECT_TRUE(topPageShowsText(stringsFor(AppLanguage::AR).compareTitle));
    // Measured from the list's top, which labels of another height above it would move.
    EXPECT_EQ(placeIn(again), left);
}

TEST_F(KeptPlacesInShellTest, TheComparisonLeftAtItsVeryEndComesBackThereAndTheWindowAnswers)
{
    expectTheComparisonAtItsEndPutBack(AppLanguage::RU, 2);
}

TEST_F(KeptPlacesInShellTest, TheComparisonLeftAtItsVeryEndComesBackThereAndTheWindowAnswersInArabic)
{
    expectTheComparisonAtItsEndPutBack(AppLanguage::AR, 0);
}

// The room search, the curriculum and the teacher search, each in turn the centre tab's screen at its
// very end, across a language change: Russian to Arabic, back, and to Arabic again.
TEST_F(KeptPlacesInShellTest, ListsOfTheCentreTabLeftAtTheirEndComeBackThereInTheOtherLanguage)
{
    const test::EventLoopWatch watch("lists put back across a language change", std::chrono::seconds(20));
    follow();
    showApp();
    waitForSchedule();
    expectAtItsEndAcrossALanguageChange(u"ROOM"_s, u"centerRoom"_s, u"roomSearchList"_s, 2);
    expectAtItsEndAcrossALanguageChange(u"CURRICULUM"_s, u"centerCurriculum"_s, u"curriculumList"_s, 0);
    expectAtItsEndAcrossALanguageChange(u"TEACHER"_s, u"centerTeacher"_s, u"teacherList"_s, 2);
}

} // namespace
} // namespace vintari
