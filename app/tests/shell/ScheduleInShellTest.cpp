// The schedule tab in the whole application on the demo site, as a person uses it: the day shown after a
// language change and when the pager is made again, drags that start on a card, a day's event saved, edited
// and deleted while the day is scrolled down or rests at its end, a change of the day while it is flung, a
// day resting at its end behind the menu, and the date picker.
#include "EventLoopWatch.h"
#include "HeldFrames.h"
#include "MessageRecorder.h"
#include "ShellViewFixture.h"
#include "WindowWaits.h"

#include "data/model/VeltTime.h"
#include "data/repository/NoteRepository.h"
#include "data/repository/SettingsRepository.h"
#include "ui/schedule/DayListModel.h"

#include <QAbstractItemModel>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <algorithm>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

constexpr int TODAY_PAGE = 5000;

class ScheduleInShellTest : public test::ShellViewFixture {
protected:
    // The index of the pager's page that a day page belongs to, read from the delegate that holds it;
    // -1 outside the pager.
    [[nodiscard]] static int pageIndexOf(QQuickItem *page)
    {
        QQuickItem *delegate = page->parentItem();
        while (delegate && !delegate->property("index").isValid())
            delegate = delegate->parentItem();
        return delegate ? delegate->property("index").toInt() : -1;
    }

    // The pager's pages that cover at least half of the window's width, on the page on top.
    [[nodiscard]] QList<int> pagesInView() const
    {
        QList<int> pages;
        QQuickItem *top = topPage();
        if (!top)
            return pages;
        forEachItem(top, [&](QQuickItem *item) {
            if (item->objectName() != u"schedulePagerPage"_s)
                return true;
            const QRectF inWindow = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                                        .intersected(QRectF(0, 0, QmlHarness::WIDTH, QmlHarness::HEIGHT));
            const int index = pageIndexOf(item);
            if (item->isVisible() && inWindow.width() >= QmlHarness::WIDTH / 2.0 && index >= 0)
                pages.append(index);
            return true;
        });
        return pages;
    }

    void waitForDay(int page)
    {
        try {
            test::waitUntil([&] { return pagesInView() == QList<int>{page}; });
        } catch (...) {
            QStringList shown;
            for (const int p : pagesInView())
                shown.append(QString::number(p));
            ADD_FAILURE() << "Waiting for page " << page << ", the pager shows " << shown.join(u", "_s).toStdString();
            throw;
        }
        harness->settle();
    }

    // The weekday index of the strip's marked day; -1 when none is marked.
    [[nodiscard]] int selectedStripDay() const
    {
        for (int day = 0; day < 7; ++day) {
            const QString name = u"dayCell%1"_s.arg(day);
            QQuickItem *cell = findShown(topPage(), [&](QQuickItem *i) { return i->objectName() == name; });
            if (cell && cell->property("isSelected").toBool())
                return day;
        }
        return -1;
    }

    [[nodiscard]] bool topPageHas(const QString &objectName) const
    {
        return findShown(topPage(), [&](QQuickItem *i) { return i->objectName() == objectName; }) != nullptr;
    }

    // Menu, Appearance (the menu tab comes back on it after the first time), the language of that index,
    // then back to the schedule tab.
    void chooseLanguage(int index)
    {
        tap(u"menuTab"_s);
        test::waitUntil([&] { return topPageHas(u"settingsScreen"_s) || topPageHas(u"appearanceScreen"_s); });
        harness->settle();
        if (topPageHas(u"settingsScreen"_s)) {
            bringIntoView(u"rowAppearance"_s);
            tapOnTopPage(u"rowAppearance"_s);
            test::waitUntil([&] { return topPageHas(u"appearanceScreen"_s); });
            harness->settle();
        }
        const QString row = u"language%1"_s.arg(index);
        bringIntoView(row);
        tapOnTopPage(row);
        harness->settle();
        tap(u"scheduleTab"_s);
        waitForSchedule();
    }

    // The date picker of the top bar, the date typed in its field, then apply.
    void goToTypedDate(const QString &typed)
    {
        tapOnTopPage(u"goToDateButton"_s);
        test::waitUntil([&] { return harness->isShown(u"pickerModeSwitch"_s); });
        harness->settle();
        tap(u"pickerModeSwitch"_s);
        ASSERT_TRUE(test::activateAndWait(&harness->window()));
        tap(u"pickerInput"_s);
        QTest::keyClick(&harness->window(), Qt::Key_A, Qt::ControlModifier);
        harness->type(nullptr, typed);
        tap(u"pickerConfirm"_s);
    }
};

TEST_F(ScheduleInShellTest, ALanguageChangeKeepsTodayOnScreenAndTheStripStillMovesThePager)
{
    follow();
    showApp();
    waitForSchedule();
    waitForDay(TODAY_PAGE);
    // Russian to Arabic (the layout turns right to left), Arabic to English, and back to Russian.
    for (const int language : {2, 1, 0}) {
        SCOPED_TRACE(language);
        chooseLanguage(language);
        waitForDay(TODAY_PAGE);
        EXPECT_FALSE(topPageHas(u"todayButton"_s));
        // A tap on another day of the strip turns the pager there, and home brings today back.
        const int selected = selectedStripDay();
        ASSERT_GE(selected, 0);
        const int other = selected < 3 ? selected + 2 : selected - 2;
        tapOnTopPage(u"dayCell%1"_s.arg(other));
        waitForDay(TODAY_PAGE + other - selected);
        tapOnTopPage(u"todayButton"_s);
        waitForDay(TODAY_PAGE);
    }
}

TEST_F(ScheduleInShellTest, ALanguageChangeKeepsTheDayReachedWithTheDatePicker)
{
    const QDate today = veltToday();
    constexpr int DAYS_ON = 152;
    follow();
    showApp();
    waitForSchedule();
    waitForDay(TODAY_PAGE);
    goToTypedDate(today.addDays(DAYS_ON).toString(u"dd.MM.yyyy"_s));
    waitForDay(TODAY_PAGE + DAYS_ON);
    // Russian to English keeps the direction, English to Arabic and Arabic to Russian turn it.
    for (const int language : {1, 2, 0}) {
        SCOPED_TRACE(language);
        chooseLanguage(language);
        waitForDay(TODAY_PAGE + DAYS_ON);
        EXPECT_TRUE(topPageHas(u"todayButton"_s));
    }
}

TEST_F(ScheduleInShellTest, APagerMadeAgainShowsTodayFromItsFirstFrame)
{
    follow();
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    site().setFault({.prefix = u"/api/"_s, .status = 503});
    showApp();
    waitForSchedule();
    test::waitUntil([&] { return topPageHas(u"scheduleRetry"_s); });
    harness->settle();
    site().clearFaults();

    // What each frame shows, read while the frame is being prepared.
    QList<QList<int>> frames;
    const QMetaObject::Connection recording = QObject::connect(
        &harness->window(), &QQuickWindow::beforeSynchronizing, &harness->window(),
        [&] {
            const QList<int> pages = pagesInView();
            if (!pages.isEmpty() && (frames.isEmpty() || frames.last() != pages))
                frames.append(pages);
        },
        Qt::DirectConnection);
    tapOnTopPage(u"scheduleRetry"_s);
    waitForDay(TODAY_PAGE);
    QObject::disconnect(recording);
    EXPECT_EQ(frames, QList<QList<int>>{{TODAY_PAGE}});
}

// The demo site's group of long texts, whose days hold more lessons than one screen shows.
class LongWeekInShellTest : public ScheduleInShellTest {
protected:
    void followLongWeek()
    {
        test::runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1190, u"1бИВТ3"_s}));
    }

    // The day list of the page in view.
    [[nodiscard]] QQuickItem *dayList() const
    {
        const QList<int> pages = pagesInView();
        if (pages.size() != 1)
            return nullptr;
        QQuickItem *found = nullptr;
        forEachItem(topPage(), [&](QQuickItem *item) {
            if (item->objectName() == u"schedulePagerPage"_s && pageIndexOf(item) == pages.first()) {
                found = findShown(item, [](QQuickItem *i) { return i->objectName() == u"dayList"_s; });
                return false;
            }
            return true;
        });
        return found;
    }

    struct Row {
        QString key;
        qreal top = 0;
        qreal bottom = 0;
    };

    // The day list's rows that are made and shown and lie in its view, top to bottom, in the window.
    [[nodiscard]] QList<Row> shownRows() const
    {
        QList<Row> rows;
        QQuickItem *list = dayList();
        if (!list)
            return rows;
        const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        forEachItem(list, [&](QQuickItem *item) {
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (item->isVisible() && item->objectName().startsWith(u"row_"_s) && at.intersects(view))
                rows.append({item->objectName().mid(4), at.top(), at.bottom()});
            return true;
        });
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.top < b.top; });
        return rows;
    }

    // The keys of the day list's rows that lie in its view, top to bottom, with their tops in the window.
    [[nodiscard]] QList<std::pair<QString, qreal>> rowsInView() const
    {
        QList<std::pair<QString, qreal>> rows;
        for (const Row &row : shownRows())
            rows.append({row.key, row.top});
        return rows;
    }

    // The top row in view but for the day's events, which the test adds, moves and removes, and where it is.
    [[nodiscard]] std::string topLessonRow() const
    {
        for (const auto &[key, top] : rowsInView())
            if (!key.startsWith(u"event_"_s))
                return u"%1 at %2"_s.arg(key).arg(top).toStdString();
        return {};
    }

    // The key of the day's one event row; empty when it has none.
    [[nodiscard]] QString eventRow() const
    {
        QQuickItem *list = dayList();
        const auto *model =
            list ? qobject_cast<QAbstractItemModel *>(list->property("model").value<QObject *>()) : nullptr;
        for (int row = 0; model && row < model->rowCount(); ++row)
            if (const QString key = model->index(row, 0).data(DayListModel::KeyRole).toString();
                key.startsWith(u"event_"_s))
                return key;
        return {};
    }

    // A finger's slow drag up (negative) or down the day list: no fling.
    void pullDay(int dy)
    {
        QQuickItem *list = dayList();
        ASSERT_NE(list, nullptr);
        pull(list, dy);
    }

    // Pulls the day until the top of the row of that key lies between those fractions of the list's height.
    void bringRowBetween(const QString &key, qreal high, qreal low)
    {
        QQuickItem *list = dayList();
        ASSERT_NE(list, nullptr);
        const qreal top = list->mapToScene(QPointF()).y();
        for (int attempt = 0; attempt < 12; ++attempt) {
            const QList<std::pair<QString, qreal>> rows = rowsInView();
            const auto at =
                std::find_if(rows.cbegin(), rows.cend(), [&](const auto &row) { return row.first == key; });
            if (at == rows.cend()) {
                pullDay(!rows.isEmpty() && rowIndex(key) < rowIndex(rows.first().first) ? 200 : -200);
                continue;
            }
            if (at->second < top + list->height() * high)
                pullDay(120);
            else if (at->second > top + list->height() * low)
                pullDay(-120);
            else
                return;
        }
        ADD_FAILURE() << key.toStdString() << " never came to its place in the day";
    }

    [[nodiscard]] int rowIndex(const QString &key) const
    {
        const auto *model =
            qobject_cast<QAbstractItemModel *>(dayList()->property("model").value<QObject *>());
        for (int row = 0; model && row < model->rowCount(); ++row)
            if (model->index(row, 0).data(DayListModel::KeyRole).toString() == key)
                return row;
        return -1;
    }

    // The centre of the day's lesson card nearest the middle of the window.
    [[nodiscard]] QPoint aCardInTheMiddle() const
    {
        QPoint best;
        qreal distance = 1e9;
        forEachItem(dayList(), [&](QQuickItem *item) {
            if (item->objectName() == u"lessonCard"_s && item->isVisible()) {
                const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                if (std::abs(centre.y() - QmlHarness::HEIGHT / 2.0) < distance) {
                    distance = std::abs(centre.y() - QmlHarness::HEIGHT / 2.0);
                    best = centre.toPoint();
                }
            }
            return true;
        });
        return best;
    }

    // A weekday of this week other than today, so that the clock marks none of its lessons.
    void showAnotherWeekday()
    {
        const int today = selectedStripDay();
        const int day = today == 4 ? 3 : 4;
        tapOnTopPage(u"dayCell%1"_s.arg(day));
        waitForDay(TODAY_PAGE + day - today);
    }

    // The day's first lesson card, held, the note written in its sheet and saved: the card of the same
    // subject at the end of the day grows with it.
    void writeANoteOnTheFirstLesson()
    {
        QQuickItem *first = nullptr;
        forEachItem(dayList(), [&](QQuickItem *item) {
            if (item->objectName() == u"lessonCard"_s && item->isVisible() &&
                (!first || item->mapToScene({}).y() < first->mapToScene({}).y()))
                first = item;
            return true;
        });
        ASSERT_NE(first, nullptr);
        harness->hold(first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint());
        test::waitUntil([&] { return harness->isShown(u"sheetNote"_s); });
        harness->settle();
        tap(u"sheetNote"_s);
        test::waitUntil([&] { return harness->isShown(u"noteText"_s); });
        harness->settle();
        harness->type(harness->find(u"textAreaEditor"_s), u"Перечитать"_s);
        tap(u"dialogConfirm"_s);
        test::waitUntil([&] {
            return !harness->isShown(u"noteDialog"_s) &&
                   findShown(dayList(), [](QQuickItem *i) { return i->objectName() == u"lessonNoteText"_s; });
        });
        harness->settle();
    }

    // Drags the day list up until it rests at its end, the add button in view.
    void dragTheDayListToItsEnd()
    {
        QQuickItem *list = dayList();
        ASSERT_NE(list, nullptr);
        for (int attempt = 0; attempt < 12 && !list->property("atYEnd").toBool(); ++attempt) {
            harness->drag(QPoint(QmlHarness::WIDTH / 2, QmlHarness::HEIGHT / 2), QPoint(0, -300));
            harness->settle();
        }
        ASSERT_TRUE(list->property("atYEnd").toBool());
        ASSERT_TRUE(harness->isShown(u"addEventButton"_s));
    }

    // Waits until the menu tab shows the settings screen, settled.
    void openTheMenu()
    {
        tap(u"menuTab"_s);
        test::waitUntil([&] { return topPageHas(u"settingsScreen"_s); });
        harness->settle();
    }

    // The long-texts group's Friday of this week, tapped on the strip; answers its page.
    int showTheLongWeeksFriday(AppLanguage language = AppLanguage::RU)
    {
        test::runTask(container->settingsRepository().setLanguage(language));
        followLongWeek();
        showApp(language);
        waitForSchedule();
        waitForDay(TODAY_PAGE);
        const int friday = TODAY_PAGE + 4 - selectedStripDay();
        tapOnTopPage(u"dayCell4"_s);
        waitForDay(friday);
        return friday;
    }

    // A day whose last card grew with a note on its first lesson, its list resting at its end, and the menu
    // tab over it.
    void leaveADayWithANoteAtItsEndBehindTheMenu()
    {
        followLongWeek();
        showApp();
        waitForSchedule();
        waitForDay(TODAY_PAGE);
        showAnotherWeekday();
        writeANoteOnTheFirstLesson();
        dragTheDayListToItsEnd();
        openTheMenu();
    }

    // The day's event added through the add button, with that text, at that hour.
    void addAnEventAt(const QString &hours)
    {
        tapOnTopPage(u"addEventButton"_s);
        test::waitUntil([&] { return harness->isShown(u"dayEventText"_s); });
        harness->settle();
        harness->type(harness->find(u"dayEventText"_s), u"Забрать дневник практики"_s);
        harness->type(harness->find(u"timeHours"_s), hours);
        tap(u"dialogConfirm"_s);
        test::waitUntil([&] { return !eventRow().isEmpty() && !harness->find(u"dayEventText"_s); });
        harness->settle();
    }

    // The day's one event tapped and deleted in its dialog.
    void deleteTheEvent()
    {
        tapOnTopPage(u"eventText"_s);
        test::waitUntil([&] { return harness->isShown(u"dialogDismiss"_s); });
        harness->settle();
        tap(u"dialogDismiss"_s);
        test::waitUntil([&] { return eventRow().isEmpty() && !harness->find(u"dayEventText"_s); });
        harness->settle();
    }

    // The long week's Friday in that language, an event added at six in the evening, above the add button,
    // then deleted with the day at its very end, and again with the add button just out of view: the list
    // rests within its bounds with every row in view drawn, and the rows above come down by what the
    // deletion takes from the content beyond what lay below the view.
    void expectADeletionAtTheDaysEndBringsTheRowsAboveDown(AppLanguage language)
    {
        showTheLongWeeksFriday(language);

        // At its very end, then with the event card at the bottom and the add button just off the view.
        for (const bool nearTheEnd : {false, true}) {
            SCOPED_TRACE(nearTheEnd);
            dragTheDayListToItsEnd();
            addAnEventAt(u"18"_s);
            dragTheDayListToItsEnd();
            QQuickItem *list = dayList();
            const qreal atTheEnd = list->property("contentY").toReal();
            if (nearTheEnd) {
                // Short pulls of a finger until the add button has just left the view.
                const Row add = shownRows().last();
                pullDay(int(add.bottom - add.top));
                for (int pull = 0; pull < 12 && shownRows().last().key == u"add_event"_s; ++pull)
                    pullDay(30);
                ASSERT_EQ(shownRows().last().key, eventRow());
            }
            const QList<Row> before = shownRows();
            const auto event = std::find_if(before.cbegin(), before.cend(),
                                            [&](const Row &r) { return r.key == eventRow(); });
            ASSERT_NE(event, before.cend()) << "the event is in view";
            ASSERT_NE(before.first().key, event->key);
            // The rows come down by what the deletion takes from the content beyond what lay below the view.
            const qreal hiddenBelow = atTheEnd - list->property("contentY").toReal();
            const qreal comesDown = std::max(0.0, event->bottom - event->top + 8 - hiddenBelow);

            deleteTheEvent();
            expectCoveredWithinBounds(dayList());
            const QList<Row> after = shownRows();
            const auto top = std::find_if(after.cbegin(), after.cend(),
                                          [&](const Row &r) { return r.key == before.first().key; });
            ASSERT_NE(top, after.cend()) << before.first().key.toStdString();
            EXPECT_NEAR(top->top, before.first().top + comesDown, 1) << top->key.toStdString();
        }
    }

    // The schedule tab again, its day list at rest and still moving under a finger.
    void expectTheDayListStillAnswers()
    {
        tap(u"scheduleTab"_s);
        waitForSchedule();
        QQuickItem *list = dayList();
        ASSERT_NE(list, nullptr);
        const qreal before = list->property("contentY").toReal();
        harness->drag(QPoint(QmlHarness::WIDTH / 2, QmlHarness::HEIGHT / 2), QPoint(0, 200));
        harness->settle();
        EXPECT_LT(list->property("contentY").toReal(), before - 100);
    }
};

TEST_F(LongWeekInShellTest, SavingEditingAndDeletingAnEventLeavesTheDayScrolledWhereItWas)
{
    showTheLongWeeksFriday();
    // Down to the day's add button, at its end.
    for (int pull = 0; pull < 12 && rowsInView().last().first != u"add_event"_s; ++pull)
        pullDay(-300);
    ASSERT_EQ(rowsInView().last().first, u"add_event"_s);

    // Added at noon, among the lessons at the top of the view or above it.
    ASSERT_GT(rowIndex(rowsInView().first().first), 0) << "the day is scrolled";
    std::string shown = topLessonRow();
    addAnEventAt(u"12"_s);
    EXPECT_EQ(topLessonRow(), shown) << "saved";

    // Moved to three in the afternoon, between the last two lessons, below the rows in view above it.
    const QString event = eventRow();
    bringRowBetween(event, 1 / 3.0, 2 / 3.0);
    shown = topLessonRow();
    const int place = rowIndex(event);
    tapOnTopPage(u"eventText"_s);
    test::waitUntil([&] { return harness->isShown(u"timeHours"_s); });
    harness->settle();
    harness->type(harness->find(u"timeHours"_s), u"15"_s);
    tap(u"dialogConfirm"_s);
    test::waitUntil([&] { return rowIndex(event) != place && !harness->find(u"dayEventText"_s); });
    harness->settle();
    EXPECT_EQ(topLessonRow(), shown) << "edited";

    // Deleted low in the view, with more of the day below it.
    bringRowBetween(event, 1 / 2.0, 5 / 6.0);
    ASSERT_NE(rowsInView().last().first, u"add_event"_s);
    shown = topLessonRow();
    deleteTheEvent();
    EXPECT_EQ(topLessonRow(), shown) << "deleted";
}

TEST_F(LongWeekInShellTest, DeletingTheEventAtTheDaysEndBringsTheRowsAboveDownWithNoneMissing)
{
    expectADeletionAtTheDaysEndBringsTheRowsAboveDown(AppLanguage::RU);
}

TEST_F(LongWeekInShellTest, DeletingTheEventAtTheDaysEndBringsTheRowsAboveDownWithNoneMissingInArabic)
{
    expectADeletionAtTheDaysEndBringsTheRowsAboveDown(AppLanguage::AR);
}

TEST_F(LongWeekInShellTest, DeletingTheEventAtTheDaysEndBringsTheRowsAboveDownWithNoneMissingInEnglish)
{
    expectADeletionAtTheDaysEndBringsTheRowsAboveDown(AppLanguage::EN);
}

TEST_F(LongWeekInShellTest, AChangeOfTheDaysRowsWhileItIsFlickedLeavesItMoving)
{
    const int friday = showTheLongWeeksFriday();
    QQuickItem *list = dayList();
    ASSERT_NE(list, nullptr);
    const auto flicking = [&] { return list->property("flicking").toBool(); };
    const auto contentY = [&] { return list->property("contentY").toReal(); };

    // A fling up the day. Its frames are held from then on: the fling stands still, mid-way, until the
    // change has come however long that takes.
    test::HeldFrames frames(harness->window());
    const QPoint from = list->mapToScene(QPointF(list->width() / 2, list->height() * 3 / 4)).toPoint();
    harness->drag(from, QPoint(0, -200));
    ASSERT_TRUE(flicking());

    // A refresh's answer, as it were: the day gains an event at noon, among the lessons.
    const DayEvent event{.id = 7001,
                         .owner =
                             ScheduleSubject(ScheduleSubject::FullTimeGroup{1190, u"1бИВТ3"_s}).noteOwner(),
                         .date = veltToday().addDays(friday - TODAY_PAGE).toString(Qt::ISODate),
                         .time = u"12:00"_s,
                         .text = u"Сдать отчёт"_s};
    test::runTask(container->noteRepository().saveEvent(event));
    test::waitUntil([&] { return !eventRow().isEmpty(); });
    EXPECT_TRUE(flicking());
    const qreal atTheChange = contentY();

    frames.release();
    harness->settle();
    EXPECT_GT(contentY(), atTheChange + 50) << "the fling went on";
    expectCoveredWithinBounds(dayList());
}

TEST_F(LongWeekInShellTest, ADragThatStartsOnALessonCardScrollsTheDayAndASidewaysOneTurnsIt)
{
    const int friday = showTheLongWeeksFriday();
    QQuickItem *list = dayList();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->property("contentHeight").toReal(), list->height()) << "the day fits the screen";
    const qreal top = list->property("contentY").toReal();

    const QPoint card = aCardInTheMiddle();
    ASSERT_FALSE(card.isNull());
    harness->drag(card, QPoint(0, -200));
    harness->settle();
    EXPECT_GT(list->property("contentY").toReal(), top + 100);
    EXPECT_EQ(pagesInView(), QList<int>{friday});

    // Sideways from a card: the next day, whatever the day list had under the finger.
    harness->drag(aCardInTheMiddle(), QPoint(-QmlHarness::WIDTH / 2, 0));
    waitForDay(friday + 1);
}

TEST_F(LongWeekInShellTest, APagerJumpingFarDropsThePagesItPassesWithoutAWord)
{
    followLongWeek();
    showApp();
    waitForSchedule();
    waitForDay(TODAY_PAGE);
    constexpr int DAYS_ON = 152;
    test::MessageRecorder messages;
    for (int round = 0; round < 3; ++round) {
        goToTypedDate(veltToday().addDays(DAYS_ON).toString(u"dd.MM.yyyy"_s));
        waitForDay(TODAY_PAGE + DAYS_ON);
        tapOnTopPage(u"todayButton"_s);
        waitForDay(TODAY_PAGE);
    }
    EXPECT_EQ(messages.containing(u".qml"_s), QStringList{});
}

TEST_F(LongWeekInShellTest, TheGroupPickerOpensOverADayListRestingAtItsEndWithANote)
{
    leaveADayWithANoteAtItsEndBehindTheMenu();

    // The picker hides the bar, so that the schedule page behind the menu grows taller.
    const test::EventLoopWatch watch("the group picker over a day list at its end", std::chrono::seconds(20));
    tapOnTopPage(u"groupCardAction"_s);
    test::waitUntil([&] { return topPageHas(u"groupSelectionScreen"_s); });
    test::runQueuedCalls();
    harness->settle();
    EXPECT_FALSE(harness->isShown(u"bottomBar"_s));

    // Back on the menu the bar shows again and the page behind grows shorter.
    tapBackArrow();
    test::waitUntil([&] { return topPageHas(u"settingsScreen"_s) && harness->isShown(u"bottomBar"_s); });
    test::runQueuedCalls();
    expectTheDayListStillAnswers();
}

TEST_F(LongWeekInShellTest, AWindowGrownWhileTheDayListRestsAtItsEndBehindTheMenuKeepsAnswering)
{
    leaveADayWithANoteAtItsEndBehindTheMenu();

    const test::EventLoopWatch watch("a window grown over a day list at its end", std::chrono::seconds(20));
    for (const int growth : {78, 86, 101}) {
        SCOPED_TRACE(growth);
        harness->resize(QSize(QmlHarness::WIDTH, QmlHarness::HEIGHT + growth));
        test::runQueuedCalls();
        harness->settle();
        EXPECT_TRUE(topPageHas(u"settingsScreen"_s));
        harness->resize(QSize(QmlHarness::WIDTH, QmlHarness::HEIGHT));
        test::runQueuedCalls();
        harness->settle();
    }
    expectTheDayListStillAnswers();
}

TEST_F(LongWeekInShellTest, TheDayListComesBackOnTheSameFirstRowAfterTheLanguageChangedEitherWay)
{
    const int friday = showTheLongWeeksFriday();
    pullDay(-400);
    // The top row in view and where it lies below the list's top.
    const auto topRow = [&] {
        const QList<Row> rows = shownRows();
        return rows.isEmpty() ? std::pair<std::string, qreal>()
                              : std::pair{rows.first().key.toStdString(),
                                          rows.first().top - dayList()->mapToScene(QPointF()).y()};
    };
    const std::pair<std::string, qreal> left = topRow();
    ASSERT_LT(left.second, 0) << "the day is scrolled part-way";

    // Arabic, which lays every page out anew from the other edge, then Russian again.
    for (const int language : {2, 0}) {
        SCOPED_TRACE(language);
        dayList()->setProperty("leftBehind", true);
        chooseLanguage(language);
        tap(u"scheduleTab"_s);
        waitForSchedule();
        waitForDay(friday);
        EXPECT_FALSE(dayList()->property("leftBehind").toBool()) << "the day was laid out anew";
        EXPECT_EQ(topRow(), left);
        expectCoveredWithinBounds(dayList());
    }
}

} // namespace
} // namespace vintari
