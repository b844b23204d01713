// What a person sees of a day page: the all-day entries, lessons, breaks and events in order with the add
// button last, the empty-day page when no lesson of the week's parity remains, today's hints, and the
// exam-session page with its exams or its status line.
#include "app/tests/di/ContainerFixture.h"

#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/model/Exams.h"
#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "data/model/VeltTime.h"
#include "ui/schedule/ExamPageRules.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"
#include "ui/theme/Theme.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// The two callbacks write to properties of the root, where a test reads what a click did. The
// schedule, week type, clock and event list are left for show() to set.
const QByteArray dayPageView = R"(
import QtQuick
import Vintari

DayPage {
    property var eventList: []
    property int added: 0
    property var edited: null
    dayName: "Понедельник"
    date: "2026-03-02"
    events: ({ events: eventList, onAdd: () => added++, onEdit: event => edited = event.id })
}
)";

const QDate MONDAY(2026, 3, 2);

QDateTime moscow(int hour, int minute)
{
    // Lesson times are wall-clock times of this zone, so the clock is built in it too.
    return QDateTime(MONDAY, QTime(hour, minute), VeltTimeZone());
}

Lesson lesson(const QString &time, const QString &subject, Frequency frequency = Frequency::WEEKLY)
{
    return Lesson{.time = time, .subject = subject, .type = LessonType::LECTURE, .frequency = frequency,
                  .room = u"ауд. 101"_s, .teacher = {}};
}

DayEvent event(qint64 id, const QString &time, const QString &text)
{
    return DayEvent{.id = id, .owner = u"g:1187"_s, .date = u"2026-03-02"_s, .time = time, .text = text, .room = {}};
}

class DayPageViewTest : public test::ContainerFixture {
protected:
    // Builds a fresh view for each call. The week type goes in as its text name, and the default
    // makes lessons and entries of the numerator visible.
    QObject *show(const DaySchedule &day, const QList<DayEvent> &events, const QDateTime &now, bool isToday,
                  const QString &weekType = u"NUMERATOR"_s)
    {
        // Replacing the harness destroys the view before it, so item pointers taken earlier must
        // not be used after another show().
        harness = std::make_unique<QmlHarness>();
        // QML needs a list it can walk like an array, so each event is wrapped in its own
        // QVariant.
        QVariantList eventList;
        for (const DayEvent &e : events)
            eventList.append(QVariant::fromValue(e));
        return harness->loadText(dayPageView, {{u"daySchedule"_s, QVariant::fromValue(day)},
                                               {u"weekType"_s, weekType},
                                               {u"isToday"_s, isToday},
                                               {u"currentTime"_s, now},
                                               {u"eventList"_s, eventList}});
    }

    // The keys of the list's rows from top to bottom.
    [[nodiscard]] QStringList rowKeys() const
    {
        // The order of child items need not be the order on the screen, so the rows are sorted by
        // their y. That is relative to the parent, so it compares rows of one parent.
        QList<QQuickItem *> rows;
        collectRows(harness->find(u"dayList"_s), rows);
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QStringList keys;
        for (QQuickItem *row : rows)
            keys.append(row->objectName().mid(4));
        return keys;
    }

    // Looks only inside the one row, since names such as "lessonSubject" occur in every lesson
    // row. Callers compare the result with null to learn that a part is not shown.
    [[nodiscard]] QQuickItem *inRow(const QString &key, const QString &name) const
    {
        return test::findVisibleItem(harness->find(u"row_"_s + key), name);
    }

    static void collectRows(QQuickItem *item, QList<QQuickItem *> &rows)
    {
        // The walk stops at a visible row, so nothing inside it is taken for a row of its own.
        if (item->objectName().startsWith(u"row_"_s) && item->isVisible()) {
            rows.append(item);
            return;
        }
        for (QQuickItem *child : item->childItems())
            collectRows(child, rows);
    }

    std::unique_ptr<QmlHarness> harness;
};

TEST_F(DayPageViewTest, ListsAllDayEntriesLessonsBreaksAndEventsInOrderWithTheAddButtonLast)
{
    // The all-day entry is kept because show() defaults to the numerator week. The lessons leave
    // 40 minutes free, enough for a break row, and the event at 10:40 follows the lesson that
    // starts at that minute. The event without a readable time comes after the timed ones.
    const DaySchedule day{.dayOfWeek = u"Понедельник"_s,
                          .lessons = {lesson(u"08:30-10:00"_s, u"Философия"_s), lesson(u"10:40-12:10"_s, u"Физика"_s)},
                          .allDay = {AllDayActivity{.title = u"Военная кафедра"_s, .frequency = Frequency::NUMERATOR}}};
    const QList<DayEvent> events{event(1, u"08:00"_s, u"Кофе"_s), event(2, u"10:10"_s, u"Библиотека"_s),
                                 event(3, u"10:40"_s, u"Звонок"_s), event(4, u"потом"_s, u"Без времени"_s)};
    ASSERT_NE(show(day, events, moscow(7, 0), false), nullptr);
    EXPECT_EQ(rowKeys(), (QStringList{u"allday_0"_s, u"event_1"_s, u"lesson_0"_s, u"gap_1"_s, u"event_2"_s,
                                      u"lesson_1"_s, u"event_3"_s, u"event_4"_s, u"add_event"_s}));
    const Strings ru = stringsRu();
    // The card shows both parts of the label in capitals, while the plain all-day label has the
    // parity word in lower case.
    EXPECT_EQ(inRow(u"allday_0"_s, u"allDayLabel"_s)->property("text").toString(),
              ru.text(u"allDay"_s).toUpper() + u" · "_s + ru.numerator.toUpper());
    EXPECT_EQ(inRow(u"gap_1"_s, u"gapText"_s)->property("text").toString(),
              ru.lessonGap + u' ' + ru.formatDuration(40));
    EXPECT_EQ(inRow(u"event_2"_s, u"eventText"_s)->property("text").toString(), u"Библиотека"_s);
    EXPECT_EQ(inRow(u"lesson_1"_s, u"lessonSubject"_s)->property("text").toString(), u"Физика"_s);
    EXPECT_FALSE(harness->isShown(u"emptyDay"_s));

    // A tap on an event edits it; the button adds one.
    QTest::mouseClick(&harness->window(), Qt::LeftButton, {},
                      harness->geometry(u"row_event_2"_s).center().toPoint());
    harness->settle();
    // The property starts as null, so 2 shows both that the callback ran and that it was given the
    // event that was clicked.
    EXPECT_EQ(harness->root()->property("edited").toLongLong(), 2);
    QQuickItem *add = inRow(u"add_event"_s, u"addEventButton"_s);
    // The position of the button is relative to its parent, while the click needs window
    // coordinates, so the centre is mapped to the scene.
    QTest::mouseClick(&harness->window(), Qt::LeftButton, {},
                      add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
    harness->settle();
    EXPECT_EQ(harness->root()->property("added").toInt(), 1);
}

TEST_F(DayPageViewTest, ADayWhoseLessonsAllKeepTheOtherParityShowsTheEmptyDayAboveItsEvents)
{
    // The one lesson belongs to the numerator and the page is shown in a denominator week, so no
    // lesson is left. The event has no parity and must still be seen, now under the empty-day
    // texts.
    const DaySchedule day{.dayOfWeek = u"Понедельник"_s,
                          .lessons = {lesson(u"08:30-10:00"_s, u"Философия"_s, Frequency::NUMERATOR)}};
    ASSERT_NE(show(day, {event(7, u"12:00"_s, u"Встреча"_s)}, moscow(7, 0), false, u"DENOMINATOR"_s), nullptr);
    EXPECT_FALSE(harness->isShown(u"dayList"_s));
    EXPECT_EQ(harness->text(u"emptyDayName"_s), u"Понедельник"_s);
    EXPECT_EQ(harness->text(u"emptyDayDate"_s), dayMonth(stringsRu(), MONDAY, false));
    EXPECT_EQ(harness->text(u"emptyDayNoLessons"_s), stringsRu().noLessons);
    EXPECT_EQ(harness->text(u"eventText"_s), u"Встреча"_s);
    // The day's name stands above the event, the event above the add button.
    EXPECT_LT(harness->geometry(u"emptyDayNoLessons"_s).bottom(), harness->geometry(u"eventText"_s).top());
    EXPECT_LT(harness->geometry(u"eventText"_s).bottom(), harness->geometry(u"addEventButton"_s).top());
}

TEST_F(DayPageViewTest, TodaysHintsCountDownToTheFirstLessonAndTheEndOfTheRunningOne)
{
    const Strings ru = stringsRu();
    const DaySchedule day{.dayOfWeek = u"Понедельник"_s,
                          .lessons = {lesson(u"08:30-10:00"_s, u"Философия"_s), lesson(u"10:10-11:40"_s, u"Физика"_s)}};
    // Expected texts for the two lessons: the wait stands at the top of a card and the time left
    // below it. An empty string means that the hint is not shown.
    struct Case {
        QDateTime now;
        QString top0;
        QString below0;
        bool running0;
        QString top1;
    };
    // At 9:59 the first lesson has 1 minute left and the second starts in 11. At 10:00 the first
    // still shows its progress but no time left, so it counts as running through its end minute.
    // At 7:00 only the first lesson has a wait, of 90 minutes.
    const Case cases[] = {
        {moscow(9, 59), {}, ru.timeRemaining + u' ' + ru.formatDuration(1), true, ru.timeIn + u' ' + ru.formatDuration(11)},
        {moscow(10, 0), {}, {}, true, ru.timeIn + u' ' + ru.formatDuration(10)},
        {moscow(7, 0), ru.timeIn + u' ' + ru.formatDuration(90), {}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString());
        ASSERT_NE(show(day, {}, c.now, true), nullptr);
        QQuickItem *top = inRow(u"lesson_0"_s, u"lessonHintTop"_s);
        QQuickItem *below = inRow(u"lesson_0"_s, u"lessonHintBelow"_s);
        // A hint without text may have no visible item, so a null pointer is read as an empty
        // string.
        EXPECT_EQ(top ? top->property("text").toString() : QString(), c.top0);
        EXPECT_EQ(below ? below->property("text").toString() : QString(), c.below0);
        EXPECT_EQ(inRow(u"lesson_0"_s, u"lessonProgress"_s) != nullptr, c.running0);
        QQuickItem *top1 = inRow(u"lesson_1"_s, u"lessonHintTop"_s);
        EXPECT_EQ(top1 ? top1->property("text").toString() : QString(), c.top1);
    }
}

class ExamPageViewTest : public test::ContainerFixture {
protected:
    QObject *show(const ExamPageSpec &spec)
    {
        harness = std::make_unique<QmlHarness>();
        return harness->loadText(R"(
import QtQuick
import Vintari

ExamPage {
    property string navigatedTo
    date: "2026-01-12"
    onNavigateToDate: date => navigatedTo = date
}
)",
                                 {{u"exam"_s, QVariant::fromValue(spec)}});
    }

    [[nodiscard]] QColor error()
    {
        // The singleton belongs to one QML engine, so it is taken from the engine of the current
        // view and can be asked for only after show(). Comparing with it keeps the test free of a
        // fixed colour value.
        auto *theme = harness->engine().singletonInstance<Theme *>(qmlTypeId("Vintari", 1, 0, "Theme"));
        return theme->colorScheme().error;
    }

    std::unique_ptr<QmlHarness> harness;
};

Exam exam(const QString &subject, QDate date)
{
    // Each exam is at 9:00, which is where the ", 09:00" in the text of the next exam comes from.
    return Exam{.subject = subject, .dateTime = localDateTime(date, QTime(9, 0)), .room = u"ауд. 305"_s,
                .teacher = u"Иванов И. И."_s};
}

TEST_F(ExamPageViewTest, ADayWithTwoExamsShowsTheHeadingInTheErrorColourAndTwoCardsWithoutDates)
{
    const QDate day(2026, 1, 12);
    // The third exam is three days later and must get no card on this page, so examDayCard2 is
    // expected to be missing.
    const ExamScheduleState state{ExamScheduleReady{{exam(u"Алгебра"_s, day), exam(u"Физика"_s, day),
                                                      exam(u"Химия"_s, day.addDays(3))}}};
    ASSERT_NE(show(examPage(day, state, stringsRu())), nullptr);
    EXPECT_EQ(harness->text(u"examDayHeading"_s), stringsRu().dayStatusExamSession);
    EXPECT_EQ(harness->find(u"examDayHeading"_s)->property("color").value<QColor>(), error());
    EXPECT_TRUE(harness->isShown(u"examDayCard0"_s));
    EXPECT_TRUE(harness->isShown(u"examDayCard1"_s));
    EXPECT_EQ(harness->find(u"examDayCard2"_s), nullptr);
    // The cards stand under a page that already names the day, so their date block stays hidden,
    // and so does the line saying that there are no exams.
    EXPECT_FALSE(harness->isShown(u"examDateBlock"_s));
    EXPECT_FALSE(harness->isShown(u"statusSubtitle"_s));
}

TEST_F(ExamPageViewTest, ADayWithoutExamsShowsTheStatusLineAndTheNextExamOnlyWhenThereIsOne)
{
    const Strings ru = stringsRu();
    const QDate day(2026, 1, 12);
    {
        // The only exam is two days after the page's day, so the page shows its status line and
        // offers that exam as the next one.
        const ExamScheduleState later{ExamScheduleReady{{exam(u"Химия"_s, QDate(2026, 1, 14))}}};
        ASSERT_NE(show(examPage(day, later, ru)), nullptr);
        EXPECT_EQ(harness->text(u"statusTitle"_s), ru.dayStatusExamSession);
        EXPECT_EQ(harness->find(u"statusTitle"_s)->property("color").value<QColor>(), error());
        EXPECT_EQ(harness->text(u"statusSubtitle"_s), ru.noExamsToday);
        EXPECT_EQ(harness->text(u"statusDate"_s), dayMonth(ru, day, false));
        EXPECT_EQ(harness->text(u"nextExamSubject"_s), u"Химия"_s);
        EXPECT_EQ(harness->text(u"nextExamDate"_s), dayMonth(ru, QDate(2026, 1, 14), false) + u", 09:00"_s);
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {},
                          harness->geometry(u"nextExamCard"_s).center().toPoint());
        harness->settle();
        // The click hands over the date of the exam as ISO text, which the handler stores on the
        // root.
        EXPECT_EQ(harness->root()->property("navigatedTo").toString(), u"2026-01-14"_s);
    }
    {
        // An exam on the 10th is already past on the 12th, so it is not offered as the next one.
        // The status line stays, and the card is not created at all.
        const ExamScheduleState none{ExamScheduleReady{{exam(u"Химия"_s, QDate(2026, 1, 10))}}};
        ASSERT_NE(show(examPage(day, none, ru)), nullptr);
        EXPECT_EQ(harness->text(u"statusSubtitle"_s), ru.noExamsToday);
        EXPECT_EQ(harness->find(u"nextExamCard"_s), nullptr);
        EXPECT_FALSE(harness->isShown(u"examDayList"_s));
    }
}

} // namespace
} // namespace vintari
