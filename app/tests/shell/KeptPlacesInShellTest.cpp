// The screens that keep their place, as a person leaves them: each list swept from its top to its very end,
// a little less than half its view at a time, and at every stop another tab opened and the list's tab
// again, and the window turned to landscape and back; for the comparison also the other week and back,
// and the other language. At every stop the window answers at once and the list shows the same first row
// at the same offset, or, where the window turned, as near to it as the turned list's bounds allow, with
// its view covered. In Russian and Arabic.
#include "ShellViewFixture.h"

#include "EventLoopWatch.h"
#include "data/model/Exams.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "data/repository/StoredValues.h"
#include "platform/prefs/PreferencesStore.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// How long the main thread may work at a stop without answering: a list put back is one move, however far
// down.
constexpr std::chrono::milliseconds ANSWERS_WITHIN{1000};
// Friday 16 October 2026, 3 a.m. in Moscow: the long-texts group's long day, with no lesson under way (whose
// progress bar, made anew, would grow in the schedule tab).
constexpr qint64 FRIDAY_NIGHT = 1792108800000;

class KeptPlacesInShellTest : public test::ShellViewFixture {
protected:
    // A row of a list: its index, its name (a comparison card's weekday; empty for none), its top in the
    // list's content and its height. A Flickable that is no list is one row, its content.
    struct Row {
        int row = -1;
        QString key;
        qreal top = 0;
        qreal height = 0;
    };

    // Where a list stands: its first row in view and how far that row's top lies below the view's top.
    struct Place {
        int row = -1;
        QString key;
        qreal offset = 0;

        friend std::ostream &operator<<(std::ostream &out, const Place &place)
        {
            return out << "row " << place.row << " " << place.key.toStdString() << " at " << place.offset;
        }
    };

    [[nodiscard]] static qreal real(const QQuickItem *list, const char *name)
    {
        return list->property(name).toReal();
    }
    [[nodiscard]] static bool isListView(const QQuickItem *list) { return list->inherits("QQuickListView"); }
    // A list made whole: a Flickable whose content is one column of rows.
    [[nodiscard]] static QQuickItem *columnOf(const QQuickItem *list)
    {
        auto *content = list->property("contentItem").value<QQuickItem *>();
        return !isListView(list) && content->childItems().size() == 1 &&
                       content->childItems().first()->inherits("QQuickColumn")
                   ? content->childItems().first()
                   : nullptr;
    }

    // The rows the list has made, top to bottom.
    [[nodiscard]] static QList<Row> madeRows(QQuickItem *list)
    {
        QList<Row> rows;
        if (QQuickItem *column = columnOf(list)) {
            for (QQuickItem *item : column->childItems())
                if (item->isVisible() && item->height() > 0)
                    rows.append({int(rows.size()), item->property("rowKey").toString(),
                                 column->y() + item->y(), item->height()});
            return rows;
        }
        if (!isListView(list))
            return {{0, {}, 0, real(list, "contentHeight")}};
        for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (!item->isVisible() || item->height() <= 0)
                continue;
            // Rows the list has let go of stay its content's children until they are deleted.
            int row = -1;
            QQuickItem *made = nullptr;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, item->x() + 1),
                                      Q_ARG(qreal, item->y() + item->height() / 2));
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, made), Q_ARG(int, row));
            if (row >= 0 && made == item)
                rows.append({row, {}, item->y(), item->height()});
        }
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.row < b.row; });
        return rows;
    }

    [[nodiscard]] static QList<Row> rowsInView(QQuickItem *list)
    {
        const qreal top = real(list, "contentY");
        QList<Row> rows;
        for (const Row &row : madeRows(list))
            if (row.top + row.height > top && row.top < top + list->height())
                rows.append(row);
        return rows;
    }

    [[nodiscard]] static Place placeOf(QQuickItem *list)
    {
        const QList<Row> rows = rowsInView(list);
        if (rows.isEmpty())
            return {};
        return {rows.first().row, rows.first().key, rows.first().top - real(list, "contentY")};
    }

    // Where the list's view may rest: from its beginning to its end.
    [[nodiscard]] static std::pair<qreal, qreal> boundsOf(const QQuickItem *list)
    {
        const qreal lowest = real(list, "originY") - real(list, "topMargin");
        return {lowest, std::max(lowest, real(list, "originY") + real(list, "contentHeight") +
                                             real(list, "bottomMargin") - list->height())};
    }

    // The list shows `asked`: its row (by name where it has one) at the same offset, or, where the list's
    // bounds do not allow that, the list rests at the bound nearest to it. `exactly`: the bounds allow it.
    static void expectShows(QQuickItem *list, const Place &asked, bool exactly, const char *after)
    {
        SCOPED_TRACE(after);
        ASSERT_NE(list, nullptr);
        const auto [lowest, highest] = boundsOf(list);
        const qreal at = real(list, "contentY");
        EXPECT_GE(at, lowest - 0.5);
        EXPECT_LE(at, highest + 0.5);
        std::optional<Row> row;
        for (const Row &made : madeRows(list))
            if (asked.key.isEmpty() ? made.row == asked.row : made.key == asked.key)
                row = made;
        if (row) {
            const qreal offset = row->top - at;
            if (exactly) {
                EXPECT_NEAR(offset, asked.offset, 1) << asked << ", shown " << placeOf(list);
            } else {
                // A row now shorter than it was cut at the top shows its last line.
                const qreal kept = std::max(asked.offset, 1 - row->height);
                EXPECT_NEAR(at, std::clamp(row->top - kept, lowest, highest), 1)
                    << asked << ", shown " << placeOf(list);
            }
        } else {
            // A row of a ListView that lies beyond what it has made: the list rests at the end towards it.
            EXPECT_FALSE(exactly) << asked << " is not made, shown " << placeOf(list);
            const bool below = !madeRows(list).isEmpty() && asked.row > madeRows(list).last().row;
            EXPECT_NEAR(at, below ? highest : lowest, 1) << asked << ", shown " << placeOf(list);
        }
        if (isListView(list))
            expectCoveredWithinBounds(list);
    }

    // The list of that name on the page on top that lies in the window, shown; null while there is none.
    [[nodiscard]] QQuickItem *shownList(const QString &objectName) const
    {
        return findShown(topPage(), [&](QQuickItem *item) {
            if (item->objectName() != objectName)
                return false;
            const qreal middle = item->mapToScene(QPointF(item->width() / 2, 0)).x();
            return middle > 0 && middle < harness->window().width() && !madeRows(item).isEmpty();
        });
    }

    QQuickItem *waitForList(const QString &objectName)
    {
        test::waitUntil([&] { return shownList(objectName) != nullptr; });
        harness->settle();
        return shownList(objectName);
    }

    // What is done at a stop of a sweep; answers the list shown afterwards, which may have been made again.
    using AtAStop = std::function<QQuickItem *(QQuickItem *list, const Place &left)>;

    // The list is swept from its top to its very end, a little less than half its view at a time, and at
    // every stop the window answers within a second of each of `atEveryStop`.
    void sweep(const QString &objectName, const std::vector<AtAStop> &atEveryStop)
    {
        SCOPED_TRACE(objectName.toStdString());
        const test::EventLoopWatch watch("a list put back at a stop", std::chrono::seconds(20),
                                         ANSWERS_WITHIN);
        QQuickItem *list = waitForList(objectName);
        ASSERT_NE(list, nullptr);
        int stops = 0;
        bool atItsEnd = false;
        for (; !atItsEnd && stops < 80; ++stops) {
            atItsEnd = list->property("atYEnd").toBool();
            const Place left = placeOf(list);
            SCOPED_TRACE(::testing::Message() << "stop " << stops << ", " << left);
            for (const AtAStop &action : atEveryStop) {
                list = action(list, left);
                ASSERT_NE(list, nullptr);
                if (::testing::Test::HasFailure())
                    return;
            }
            if (!atItsEnd)
                pull(list, -int(list->height() / 2 - 16));
        }
        EXPECT_TRUE(atItsEnd) << "the sweep reached the list's end";
        EXPECT_GE(stops, 2);
    }

    // Another tab, then the list's own tab again: the list, made again with its page unless its tab keeps
    // it, shows the place it was left at.
    AtAStop throughAnotherTab(const QString &listsTab)
    {
        return [this, listsTab](QQuickItem *list, const Place &left) {
            const QString objectName = list->objectName();
            tap(listsTab == u"scheduleTab"_s ? u"menuTab"_s : u"scheduleTab"_s);
            tap(listsTab);
            list = waitForList(objectName);
            expectShows(list, left, true, "another tab and back");
            return list;
        };
    }

    // The window turned to landscape, where the list shows the place as far as its bounds allow, and back,
    // where it shows it again.
    AtAStop turnedAndBack()
    {
        return [this](QQuickItem *list, const Place &left) {
            const QString objectName = list->objectName();
            harness->resize(QSize(QmlHarness::HEIGHT, QmlHarness::WIDTH));
            harness->settle();
            expectShows(shownList(objectName), left, false, "turned");
            harness->resize(QSize(QmlHarness::WIDTH, QmlHarness::HEIGHT));
            harness->settle();
            list = shownList(objectName);
            expectShows(list, left, true, "turned and back");
            return list;
        };
    }

    // The comparison's other week, where the same weekday's card comes first as far as the list's bounds
    // allow when that week has the weekday, and the first week again, where the place is as it was.
    AtAStop theOtherWeekAndBack()
    {
        return [this](QQuickItem *list, const Place &left) {
            tapTheOtherWeek();
            list = shownList(u"compareDays"_s);
            const QList<Row> days = madeRows(list);
            if (std::any_of(days.begin(), days.end(), [&](const Row &day) { return day.key == left.key; }))
                expectShows(list, left, false, "the other week");
            tapTheOtherWeek();
            list = shownList(u"compareDays"_s);
            expectShows(list, left, true, "the other week and back");
            return list;
        };
    }

    // The week switch of the comparison: its cell that is not selected, tapped; the switch then selects it.
    void tapTheOtherWeek()
    {
        QQuickItem *weeks =
            findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"compareWeekSwitch"_s; });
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

    // The centre tab made to hold that action's screen (a row of its sheet, named by its label's key) and
    // opened.
    void showInTheCentreTab(const QString &action, const QString &label)
    {
        hold(u"centerTab"_s);
        tap(u"centerRow"_s + action);
        waitForCenterLabel(label);
        tap(u"centerTab"_s);
    }

    // The long-texts group followed, the app shown in that language.
    void followTheLongWeek(AppLanguage language)
    {
        clockShift = FRIDAY_NIGHT - QDateTime::currentMSecsSinceEpoch();
        test::runTask(container->settingsRepository().setLanguage(language));
        test::runTask(container->scheduleRepository().saveSelectedSubject(
            ScheduleSubject::FullTimeGroup{1190, u"1бИВТ3"_s}));
        showApp(language);
        waitForSchedule();
    }

    // The long-texts group compared with 1бИВТ1 in the centre tab.
    void compareTheLongWeek(AppLanguage language)
    {
        followTheLongWeek(language);
        showInTheCentreTab(u"COMPARE"_s, u"centerCompare"_s);
        waitForList(u"compareGroups"_s);
        QQuickItem *group = findShown(topPage(), [](QQuickItem *item) {
            return item->objectName() == u"compareGroupName"_s &&
                   item->property("text").toString() == u"1бИВТ1"_s;
        });
        ASSERT_NE(group, nullptr) << "the picker shows 1бИВТ1";
        const QPoint at = group->mapToScene(QPointF(group->width() / 2, group->height() / 2)).toPoint();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
    }

    // The language of that row of the appearance screen (0 Russian, 2 Arabic) chosen in the menu tab, and the
    // centre tab again: its list, made again, shows the same first row as far as its bounds allow.
    QQuickItem *inTheLanguage(int row, QQuickItem *list, const Place &left)
    {
        const QString objectName = list->objectName();
        list->setProperty("leftBehind", true);
        // The menu tab shows the appearance screen where it was left, after the first time.
        tap(u"menuTab"_s);
        if (!findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"appearanceScreen"_s; })) {
            chooseLanguage(row);
        } else {
            bringIntoView(u"language%1"_s.arg(row));
            tapOnTopPage(u"language%1"_s.arg(row));
        }
        tap(u"centerTab"_s);
        test::waitUntil([&] {
            QQuickItem *again = shownList(objectName);
            return again && !again->property("leftBehind").toBool();
        });
        harness->settle();
        list = shownList(objectName);
        expectShows(list, left, false, "the other language");
        return list;
    }
};

// The comparison, swept from its first weekday to the end of its last, which is taller than the view.
class ComparisonSweep : public KeptPlacesInShellTest, public ::testing::WithParamInterface<AppLanguage> {};

TEST_P(ComparisonSweep, AtEveryPlaceATabSwitchLeavesTheSameDayWhereItWas)
{
    compareTheLongWeek(GetParam());
    sweep(u"compareDays"_s, {throughAnotherTab(u"centerTab"_s)});
}

TEST_P(ComparisonSweep, AtEveryPlaceLandscapeAndBackLeaveTheSameDayWhereItWas)
{
    compareTheLongWeek(GetParam());
    sweep(u"compareDays"_s, {turnedAndBack()});
}

TEST_P(ComparisonSweep, AtEveryPlaceTheOtherWeekShowsTheSameDayAndTheWeekAgainThePlace)
{
    compareTheLongWeek(GetParam());
    sweep(u"compareDays"_s, {theOtherWeekAndBack()});
}

INSTANTIATE_TEST_SUITE_P(, ComparisonSweep, ::testing::Values(AppLanguage::RU, AppLanguage::AR),
                         [](const auto &info) {
                             return info.param == AppLanguage::AR ? "Arabic" : "Russian";
                         });

TEST_F(KeptPlacesInShellTest, AtEveryPlaceOfTheComparisonTheOtherLanguageShowsTheSameDayEitherWay)
{
    compareTheLongWeek(AppLanguage::RU);
    // Each stop in the other language than the stop before: Russian to Arabic and back, all down the list.
    int language = 0;
    sweep(u"compareDays"_s, {[&](QQuickItem *list, const Place &left) {
              language = 2 - language;
              return inTheLanguage(language, list, left);
          }});
}

// The room search, the curriculum and the teacher search, each in turn the centre tab's screen left at its
// very end, across a language change: Russian to Arabic, back, and to Arabic again.
TEST_F(KeptPlacesInShellTest, ListsOfTheCentreTabLeftAtTheirEndComeBackThereInTheOtherLanguage)
{
    const test::EventLoopWatch watch("lists put back across a language change", std::chrono::seconds(20),
                                     ANSWERS_WITHIN);
    followTheLongWeek(AppLanguage::RU);
    const struct {
        const char16_t *action;
        const char16_t *label;
        const char16_t *objectName;
        int language;
    } lists[] = {{u"ROOM", u"centerRoom", u"roomSearchList", 2},
                 {u"CURRICULUM", u"centerCurriculum", u"curriculumList", 0},
                 {u"TEACHER", u"centerTeacher", u"teacherList", 2}};
    for (const auto &shown : lists) {
        const QString objectName = QString::fromUtf16(shown.objectName);
        SCOPED_TRACE(objectName.toStdString());
        showInTheCentreTab(QString::fromUtf16(shown.action), QString::fromUtf16(shown.label));
        QQuickItem *list = waitForList(objectName);
        dragToItsEnd(list);
        inTheLanguage(shown.language, list, placeOf(list));
    }
}

class ListSweep;

// Every other list that keeps its place, each in its own window: how it is reached, and its tab.
struct KeptList {
    const char *name;
    const char *objectName;
    const char *tab;
    std::function<void(ListSweep &)> open;

    friend void PrintTo(const KeptList &list, std::ostream *out) { *out << list.name; }
};

class ListSweep : public KeptPlacesInShellTest,
                  public ::testing::WithParamInterface<std::tuple<KeptList, AppLanguage>> {
public:
    void openInTheMenuTab(const QString &row) { openFromTheMenu(row); }
    void openTheMenu() { tap(u"menuTab"_s); }
    // The followed group's exams, 16 of them, with the refresh that the exam screen starts held back.
    void openManyExams()
    {
        QList<Exam> many;
        for (int day = 0; day < 16; ++day)
            many.append(Exam{u"Экзамен "_s + QString::number(day + 1),
                             QDateTime(QDate(2027, 1, 10).addDays(day), QTime(10, 0)), u"ауд. 2-207"_s,
                             u"Волкова Т.Г."_s});
        container->dataStore().edit([&](platform::MutablePreferences &contents) {
            contents.set(ScheduleRepository::CACHED_EXAMS,
                         repoJson.encode(CachedExamSchedule{1190, ExamScheduleState::Ready{many}, 5}));
        });
        site().setFault({.prefix = u"/tplan/tasks/tableFiller.php"_s, .held = true});
        openFromTheMenu(u"rowExamSchedule"_s);
    }
    void openATeachersWeek()
    {
        openFromTheMenu(u"rowTeacherSchedule"_s);
        waitForList(u"teacherList"_s);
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
    }

protected:
    void TearDown() override
    {
        site().clearFaults();
        site().release();
        KeptPlacesInShellTest::TearDown();
    }
};

TEST_P(ListSweep, AtEveryPlaceATabSwitchAndATurnLeaveTheSameFirstRowWhereItWas)
{
    const auto &[list, language] = GetParam();
    followTheLongWeek(language);
    list.open(*this);
    sweep(QString::fromLatin1(list.objectName),
          {throughAnotherTab(QString::fromLatin1(list.tab)), turnedAndBack()});
}

const KeptList keptLists[] = {
    {"DayList", "dayList", "scheduleTab", [](ListSweep &) {}},
    {"Exams", "examList", "menuTab", [](ListSweep &test) { test.openManyExams(); }},
    {"RoomSearch", "roomSearchList", "menuTab",
     [](ListSweep &test) { test.openInTheMenuTab(u"rowRoomSearch"_s); }},
    {"Curriculum", "curriculumList", "menuTab",
     [](ListSweep &test) { test.openInTheMenuTab(u"rowCurriculum"_s); }},
    {"Calendar", "calendarList", "menuTab", [](ListSweep &test) { test.openInTheMenuTab(u"rowCalendar"_s); }},
    {"TeacherSearch", "teacherList", "menuTab",
     [](ListSweep &test) { test.openInTheMenuTab(u"rowTeacherSchedule"_s); }},
    {"TeachersWeek", "teacherLessons", "menuTab", [](ListSweep &test) { test.openATeachersWeek(); }},
    {"Menu", "settingsContent", "menuTab", [](ListSweep &test) { test.openTheMenu(); }},
};

INSTANTIATE_TEST_SUITE_P(, ListSweep,
                         ::testing::Combine(::testing::ValuesIn(keptLists),
                                            ::testing::Values(AppLanguage::RU, AppLanguage::AR)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == AppLanguage::AR ? "InArabic" : "InRussian");
                         });

} // namespace
} // namespace vintari
