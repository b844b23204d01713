// The screens that a tab keeps in its history, as a person leaves them: each scrolled down, another tab
// opened and the first one again. Each comes back showing the same first row at the same place, in
// either reading direction, and also after the language was changed in another tab.
#include "ShellViewFixture.h"

#include "data/repository/SettingsRepository.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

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

    // Menu, back to its root, the row of that name brought into view and tapped.
    void openFromTheMenu(const QString &row)
    {
        tap(u"menuTab"_s);
        test::waitUntil([&] {
            return findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"settingsScreen"_s; });
        });
        harness->settle();
        if (showsBackArrow()) {
            tap(u"menuTab"_s);
            test::waitUntil([&] { return !showsBackArrow(); });
            harness->settle();
        }
        bringIntoView(row);
        tapOnTopPage(row);
    }

    // The list is dragged up with a fling, the schedule tab opened, then the menu tab again: the list comes
    // back with the same first row where it was.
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

        // The list left behind is marked, so that its page made again is told from it by what it holds.
        list->setProperty("leftBehind", true);
        tap(u"scheduleTab"_s);
        waitForSchedule();
        tap(u"menuTab"_s);
        test::waitUntil([&] {
            QQuickItem *again = shownList(objectName);
            return again && !again->property("leftBehind").toBool();
        });
        harness->settle();
        EXPECT_EQ(firstRowInView(shownList(objectName)), left);
    }

    void expectEveryScreenKeepsItsPlace(AppLanguage language)
    {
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
    hold(u"centerTab"_s);
    tap(u"centerRowCOMPARE"_s);
    waitForCenterLabel(u"centerCompare"_s);
    tap(u"centerTab"_s);
    test::waitUntil([&] { return shownList(u"compareGroups"_s) != nullptr; });
    harness->settle();
    tapOnTopPage(u"compareGroup"_s);
    test::waitUntil([&] { return shownList(u"compareDays"_s) != nullptr; });
    harness->settle();
    // Pulled down a little, clear of its end, which the shorter Arabic days would move.
    QQuickItem *list = shownList(u"compareDays"_s);
    pull(list, -600);
    ASSERT_FALSE(list->property("atYEnd").toBool());
    const Place left = firstRowInView(list);
    const qreal leftListTop = list->mapToScene(QPointF()).y();
    ASSERT_GT(left.row, 0) << "the list scrolled";
    list->setProperty("leftBehind", true);

    // Arabic chosen on the appearance screen of the menu tab, then the centre tab again.
    openFromTheMenu(u"rowAppearance"_s);
    test::waitUntil([&] {
        return findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"appearanceScreen"_s; });
    });
    harness->settle();
    bringIntoView(u"language2"_s);
    tapOnTopPage(u"language2"_s);
    harness->settle();
    tap(u"centerTab"_s);
    test::waitUntil([&] {
        QQuickItem *again = shownList(u"compareDays"_s);
        return again && !again->property("leftBehind").toBool();
    });
    harness->settle();
    EXPECT_TRUE(topPageShowsText(stringsFor(AppLanguage::AR).compareTitle));
    // Measured from the list's top, which labels of another height above it would move.
    QQuickItem *again = shownList(u"compareDays"_s);
    const Place shown = firstRowInView(again);
    EXPECT_EQ(shown.row, left.row);
    EXPECT_EQ(shown.top - again->mapToScene(QPointF()).y(), left.top - leftListTop);
}

} // namespace
} // namespace vintari
