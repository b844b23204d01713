// What a person sees of a lesson card: dimmed when over, outlined with a progress bar while running,
// the hint in one place only, the room chip, teacher and parity only when there is something to show,
// and taps that open the details only when the card is given that action.
#include "DrawnBounds.h"
#include "QmlHarness.h"
#include "data/model/Schedule.h"
#include "data/model/VeltTime.h"
#include "platform/ios/uikit/UIKitTesting.h"
#include "ui/strings/Strings.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// A wrapper that makes taps countable. The handlers stay null unless withDetails or withRoute is
// set, which is how a card is told that it has no such action. Tests read the opened and routed
// counters back from the root object.
const QByteArray cardView = R"(
import QtQuick
import Vintari

LessonCard {
    property int opened: 0
    property int routed: 0
    property bool withDetails: false
    property bool withRoute: false
    onOpenDetails: withDetails ? () => opened++ : null
    onOpenRoute: withRoute ? () => routed++ : null
}
)";

// The day is fixed and only the hour and minute vary, because the lessons carry just a time range.
// The zone is the one from VeltTimeZone(), so the machine's own time zone doesn't shift the
// result.
QDateTime moscow(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 2), QTime(hour, minute), VeltTimeZone());
}

// The defaults give a weekly lesson with both room and teacher. A test passes another value only
// for the detail whose absence or look it checks.
Lesson lesson(const QString &time, const QString &room = u"ауд. 2-207"_s, const QString &teacher = u"Петров П. П."_s,
              Frequency frequency = Frequency::WEEKLY)
{
    return Lesson{.time = time,
                  .subject = u"Дискретная математика"_s,
                  .type = LessonType::PRACTICE,
                  .frequency = frequency,
                  .room = room,
                  .teacher = teacher};
}

// Takes the map by value, so the defaults filled in here never reach the caller. The lesson
// argument always wins over a "lesson" key in the map, while currentTime and showProgress keep the
// caller's value if there is one.
QObject *show(QmlHarness &harness, const Lesson &shown, QVariantMap properties = {})
{
    properties.insert(u"lesson"_s, QVariant::fromValue(shown));
    // 10:45 is the moment the expectations below are built on: halfway through 10:00-11:30, after
    // 08:30-10:00 and 55 minutes before 11:40.
    if (!properties.contains(u"currentTime"_s))
        properties.insert(u"currentTime"_s, moscow(10, 45));
    properties.insert(u"showProgress"_s, properties.value(u"showProgress"_s, true));
    return harness.loadText(cardView, properties);
}

// In QML border is a grouped property, an object of its own, so the width takes two steps to read.
// Call it only after the card has loaded, as the item found is used without a check.
qreal borderOf(const QmlHarness &harness)
{
    return harness.find(u"cardBackground"_s)->property("border").value<QObject *>()->property("width").toReal();
}

TEST(LessonCardView, PastRunningAndUpcomingLessonsLookApart)
{
    struct Case {
        const char *what;
        QString time;
        bool showProgress;
        qreal opacity;
        qreal border;
        bool bar;
    };
    // All rows are seen at 10:45. With showProgress off, a lesson in progress looks like one to
    // come. A time without an end can't be placed before or after now, so it gets the plain look
    // too. A lesson that starts and ends at 10:45 counts as running, so both ends of the range are
    // inclusive.
    const Case cases[] = {
        {"over", u"08:30-10:00"_s, true, 0.62, 0, false},
        {"running", u"10:00-11:30"_s, true, 1, 1.5, true},
        {"to come", u"11:40-13:10"_s, true, 1, 0, false},
        {"running, clock not looked at", u"10:00-11:30"_s, false, 1, 0, false},
        {"unreadable time", u"10:00"_s, true, 1, 0, false},
        {"running for no time at all", u"10:45-10:45"_s, true, 1, 1.5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QmlHarness harness;
        ASSERT_NE(show(harness, lesson(c.time), {{u"showProgress"_s, c.showProgress}}), nullptr);
        EXPECT_NEAR(harness.opacity(u"lessonTime"_s), c.opacity, 0.001);
        EXPECT_EQ(borderOf(harness), c.border);
        EXPECT_EQ(harness.isShown(u"lessonProgress"_s), c.bar);
    }
}

TEST(LessonCardView, TheBarOfARunningLessonGrowsFromEmptyToItsShare)
{
    QmlHarness harness;
    ASSERT_NE(show(harness, lesson(u"10:00-11:30"_s)), nullptr);
    const QRectF track = harness.geometry(u"lessonProgress"_s);
    EXPECT_EQ(track.height(), 4);
    // 45 of 90 minutes have passed, so the fill is half the track.
    EXPECT_NEAR(harness.geometry(u"progressFill"_s).width(), track.width() / 2, 0.5);
    EXPECT_EQ(harness.geometry(u"progressFill"_s).left(), track.left());

    // The same lesson seen an hour earlier is to come; when it starts its new bar grows from nothing.
    QObject *card = harness.root();
    // One minute before the start the lesson is no longer running and its bar goes away. That sets
    // up the next step, where a bar has to appear anew.
    card->setProperty("currentTime", moscow(9, 59));
    harness.settle();
    EXPECT_FALSE(harness.isShown(u"lessonProgress"_s));
    card->setProperty("currentTime", moscow(11, 0));
    // Read before settle() on purpose, while the fill is still growing. At 11:00 its final share
    // is 60 of 90 minutes, two thirds, so a width under one third shows that it didn't jump there
    // or carry on from the earlier half.
    EXPECT_LT(harness.geometry(u"progressFill"_s).width(), track.width() / 3);
    harness.settle();
    EXPECT_NEAR(harness.geometry(u"progressFill"_s).width(), track.width() * 2 / 3, 0.5);

    // Zero length: an empty bar.
    card->setProperty("lesson", QVariant::fromValue(lesson(u"11:00-11:00"_s)));
    // The clock still stands at 11:00, so this lesson runs for 0 of 0 minutes. The bar stays but
    // its fill must be exactly 0 wide, not an undefined share.
    harness.settle();
    EXPECT_EQ(harness.geometry(u"progressFill"_s).width(), 0);
}

TEST(LessonCardView, AHintStandsBesideTheTimeOfALessonToComeAndUnderTheBarOfARunningOne)
{
    struct Case {
        QString time;
        bool top;
        bool below;
    };
    // The same hint text goes to both cards, so only the lesson's state at 10:45 decides the
    // place. Checking both items each time makes sure the hint is never drawn twice.
    for (const Case &c : {Case{u"11:40-13:10"_s, true, false}, Case{u"10:00-11:30"_s, false, true}}) {
        SCOPED_TRACE(c.time.toStdString());
        QmlHarness harness;
        ASSERT_NE(show(harness, lesson(c.time), {{u"timeHint"_s, u"через 55 минут"_s}}), nullptr);
        EXPECT_EQ(harness.isShown(u"lessonHintTop"_s), c.top);
        EXPECT_EQ(harness.isShown(u"lessonHintBelow"_s), c.below);
        const QString shownHint = c.top ? u"lessonHintTop"_s : u"lessonHintBelow"_s;
        EXPECT_EQ(harness.text(shownHint), u"через 55 минут"_s);
        if (c.below) {
            // Below means clear of the bar: the hint's top edge lies under the bar's bottom edge,
            // with no overlap.
            EXPECT_GT(harness.geometry(shownHint).top(), harness.geometry(u"lessonProgress"_s).bottom());
        } else {
            EXPECT_NEAR(harness.geometry(shownHint).center().y(), harness.geometry(u"lessonTime"_s).center().y(), 2);
        }
    }
}

TEST(LessonCardView, ShowsOnlyTheDetailsThereAreAndMirrorsRightToLeft)
{
    const Strings ru = stringsRu();
    {
        QmlHarness harness;
        ASSERT_NE(show(harness, lesson(u"11:40-13:10"_s, u" "_s, u""_s, Frequency::NUMERATOR),
                       {{u"isPinned"_s, true}}),
                  nullptr);
        // A room made of a single blank still counts as a room and keeps its chip.
        EXPECT_TRUE(harness.isShown(u"lessonRoom"_s));
        EXPECT_FALSE(harness.isShown(u"lessonTeacher"_s));
        EXPECT_EQ(harness.text(u"lessonFrequency"_s), ru.numerator);
        EXPECT_EQ(harness.text(u"pillText"_s), ru.practice);
        EXPECT_TRUE(harness.isShown(u"lessonPinned"_s));
        EXPECT_FALSE(harness.isShown(u"lessonNote"_s));
    }
    {
        QmlHarness harness;
        ASSERT_NE(show(harness, lesson(u"11:40-13:10"_s, u""_s)), nullptr);
        EXPECT_FALSE(harness.isShown(u"lessonRoom"_s));
        EXPECT_EQ(harness.text(u"lessonTeacher"_s), u"Петров П. П."_s);
        // A weekly lesson has no parity to tell, so the label is absent here, while the numerator
        // lesson above shows it.
        EXPECT_FALSE(harness.isShown(u"lessonFrequency"_s));
        EXPECT_FALSE(harness.isShown(u"lessonPinned"_s));
    }
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        QmlHarness harness({.language = language});
        ASSERT_NE(show(harness, lesson(u"11:40-13:10"_s)), nullptr);
        const bool rtl = language == AppLanguage::AR;
        const QRectF time = harness.geometry(u"lessonTime"_s);
        const QRectF room = harness.geometry(u"lessonRoom"_s);
        // The insets differ: 16 at the start edge and 12 at the end. Each is measured from the
        // side where the row begins or ends in that language, so in Arabic the time is measured
        // from the right.
        EXPECT_EQ(rtl ? QmlHarness::WIDTH - time.right() : time.left(), 16);
        EXPECT_EQ(rtl ? room.left() : QmlHarness::WIDTH - room.right(), 12);
    }
}

TEST(LessonCardView, ALongRoomWrapsInItsChipAfterTheTimeAndTheHintAndALongSubjectAndTeacherWrapInsideTheCard)
{
    // The underscore is there because long is a C++ keyword. Every text is long enough to need
    // wrapping, and pin, route, parity and hint are all present, so this is the most crowded card
    // of the suite.
    const Lesson long_{.time = u"11:40-13:10"_s,
                       .subject = u"Методология научно-исследовательской деятельности в области "
                                  u"информационно-коммуникационных технологий и системного анализа"_s,
                       .type = LessonType::LAB,
                       .frequency = Frequency::NUMERATOR,
                       .room = u"ауд. 2-207, ауд. 2-301 (корпус Б, третий этаж, левое крыло)"_s,
                       .teacher = u"Константинопольский-Новосельцев Александр Владимирович"_s};
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(enumName(language).toStdString());
        QmlHarness harness({.language = language});
        ASSERT_NE(show(harness, long_,
                       {{u"isPinned"_s, true}, {u"withRoute"_s, true}, {u"timeHint"_s, u"через 55 минут"_s}}),
                  nullptr);
        // Checks the whole window at once; on failure the message lists the offending items, one
        // per line.
        const QStringList outside = test::drawnOutsideBounds(harness.window());
        EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();

        // Time, hint and chip on one line in the layout's direction, the chip at the card's end.
        const bool rtl = language == AppLanguage::AR;
        // These turn a rectangle into distances that don't depend on direction, so one set of
        // checks serves both languages. A time whose right edge is at WIDTH - 16 in Arabic gives
        // 16, the same as a left edge at 16 in Russian.
        const auto fromStart = [&](const QRectF &r) { return rtl ? QmlHarness::WIDTH - r.right() : r.left(); };
        const auto fromEnd = [&](const QRectF &r) { return rtl ? r.left() : QmlHarness::WIDTH - r.right(); };
        const QRectF time = harness.geometry(u"lessonTime"_s);
        const QRectF hint = harness.geometry(u"lessonHintTop"_s);
        const QRectF room = harness.geometry(u"lessonRoom"_s);
        EXPECT_EQ(fromStart(time), 16);
        // Start plus width is the end of the previous item along the reading direction, so this
        // and the next check forbid overlap in either language.
        EXPECT_GE(fromStart(hint), fromStart(time) + time.width());
        EXPECT_GE(fromStart(room), fromStart(hint) + hint.width());
        EXPECT_EQ(fromEnd(room), 12);
        QQuickItem *roomText = harness.find(u"roomChipText"_s);
        EXPECT_GT(roomText->property("lineCount").toInt(), 1);
        // More than one line and not truncated together mean that the room wrapped in full; the
        // line count alone would also pass for a text cut off at its last line.
        EXPECT_FALSE(roomText->property("truncated").toBool());

        // The subject wraps over the card's width; the name wraps instead of being cut; the badge shows.
        QQuickItem *subject = harness.find(u"lessonSubject"_s);
        EXPECT_GE(subject->property("lineCount").toInt(), 3);
        EXPECT_EQ(fromStart(harness.geometry(u"lessonSubject"_s)), 16);
        EXPECT_EQ(fromEnd(harness.geometry(u"lessonSubject"_s)), 12);
        QQuickItem *teacher = harness.find(u"lessonTeacher"_s);
        EXPECT_EQ(teacher->property("lineCount").toInt(), 2);
        EXPECT_FALSE(teacher->property("truncated").toBool());
        // 28 is the start inset of 16 plus the end inset of 12, the same width the subject fills.
        EXPECT_LE(harness.geometry(u"lessonTeacher"_s).width(), QmlHarness::WIDTH - 28);
        EXPECT_TRUE(harness.isShown(u"lessonPinned"_s));
        EXPECT_TRUE(harness.isShown(u"lessonFrequency"_s));
    }
}

TEST(LessonCardView, ALongNoteEndsWithAnEllipsisAfterTwoLines)
{
    QmlHarness harness;
    const QString note = u"Принести тетрадь с конспектом, распечатанное задание, калькулятор и пропуск; "
                         u"после пары зайти на кафедру и подписать отчёт по практике у руководителя"_s;
    ASSERT_NE(show(harness, lesson(u"11:40-13:10"_s), {{u"note"_s, note}}), nullptr);
    QQuickItem *text = harness.find(u"lessonNoteText"_s);
    EXPECT_TRUE(harness.isShown(u"lessonNote"_s));
    // Two lines alone could be a note that just fits. Only together with truncated do they show
    // that the rest was cut.
    EXPECT_EQ(text->property("lineCount").toInt(), 2);
    EXPECT_TRUE(text->property("truncated").toBool());
}

TEST(LessonCardView, ATapAndALongPressOpenTheDetailsOnceEachOnlyWhenGivenAndTheRoomChipRoutes)
{
    // A shorter interval, in milliseconds, makes the hold register sooner. The setting is global
    // to the application, so the end of the test has to put it back.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(150);
    for (const bool withDetails : {true, false}) {
        SCOPED_TRACE(withDetails);
        // A new recorder and harness each round start the counts from zero, so the second round
        // can't pass or fail on events of the first.
        ios::testing::Recorder recorder;
        QmlHarness harness;
        ASSERT_NE(show(harness, lesson(u"11:40-13:10"_s, u""_s), {{u"withDetails"_s, withDetails}}), nullptr);
        const QPoint at = harness.geometry(u"lessonSubject"_s).center().toPoint();
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
        harness.settle();
        EXPECT_EQ(harness.root()->property("opened").toInt(), withDetails ? 1 : 0);
        harness.hold(at);
        harness.settle();
        // The counter runs on from the tap, so 2 means the hold added exactly one. Had its release
        // also counted as a tap, this would be 3.
        EXPECT_EQ(harness.root()->property("opened").toInt(), withDetails ? 2 : 0);
        // Two openings but one impact: only one of the two gestures gives haptic feedback, and
        // without the action there is none.
        EXPECT_EQ(recorder.impacts().size(), withDetails ? 1 : 0);
    }
    // The room chip on a card with details takes its own tap.
    QmlHarness harness;
    ASSERT_NE(show(harness, lesson(u"11:40-13:10"_s), {{u"withDetails"_s, true}, {u"withRoute"_s, true}}), nullptr);
    // The chip lies inside the card's own tap area, so both counters are checked: the route opens
    // once and the tap doesn't go on to the details.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry(u"lessonRoom"_s).center().toPoint());
    harness.settle();
    EXPECT_EQ(harness.root()->property("routed").toInt(), 1);
    EXPECT_EQ(harness.root()->property("opened").toInt(), 0);
    // A negative value drops the override, so Qt goes back to the platform's interval for later
    // tests.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(-1);
}

} // namespace
} // namespace vintari
