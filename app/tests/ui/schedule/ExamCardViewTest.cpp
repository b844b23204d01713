// What a person sees of an exam card and its small labels: the date block, the days left counted from
// the day the card appeared, the room beside the time, the teacher when asked for.
#include "app/tests/di/ContainerFixture.h"

#include "QmlHarness.h"
#include "data/model/Exams.h"
#include "data/model/Schedule.h"
#include "data/model/VeltTime.h"
#include "ui/strings/Strings.h"
#include "ui/theme/Theme.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// Exam dates here are built from the container's clock rather than fixed dates, so the expected
// day counts hold on whatever day the suite runs. The helpers only build and load: examIn() makes
// the data and show() puts it in a harness that the test owns, so each test decides how long its
// card lives.
class ExamCardViewTest : public test::ContainerFixture {
protected:
    // An exam `days` after today at the university, at 9:00 in room "ауд. 305".
    [[nodiscard]] Exam examIn(int days, const QString &room = u"ауд. 305"_s) const
    {
        // A negative count gives an exam in the past, since addDays() accepts it. The hour stays
        // 9:00 on every date, and the tests rely on that when they expect "09:00" with a leading
        // zero.
        return Exam{.subject = u"Математический анализ"_s,
                    .dateTime = localDateTime(container->clock().today().addDays(days), QTime(9, 0)),
                    .room = room,
                    .teacher = u"Иванов И. И."_s};
    }

    // The map keys must match the card's QML property names. Callers compare the result with
    // nullptr through ASSERT_NE before they read any item, so a card that fails to load ends the
    // test there.
    QObject *show(QmlHarness &harness, const Exam &exam, bool showDate, bool showTeacher)
    {
        return harness.load(u"ui/schedule/ExamCard.qml"_s, {{u"exam"_s, QVariant::fromValue(exam)},
                                                            {u"showDate"_s, showDate},
                                                            {u"showTeacher"_s, showTeacher}});
    }
};

TEST_F(ExamCardViewTest, CountsTheDaysLeftFromTodayAndNothingForAPastExam)
{
    const Strings ru = stringsRu();
    struct Case {
        int days;
        QString daysLeft;
    };
    // Today and tomorrow have words of their own and the number starts at 2. The last row leaves
    // daysLeft empty, which the loop reads as "no badge": yesterday's exam still shows its date,
    // time and teacher.
    const Case cases[] = {
        {0, u"сегодня"_s}, {1, u"завтра"_s}, {2, u"через 2 дн."_s}, {40, u"через 40 дн."_s}, {-1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.days);
        // A new harness for each case makes a new card, so no count is carried over from the
        // previous exam.
        QmlHarness harness;
        ASSERT_NE(show(harness, examIn(c.days), true, true), nullptr);
        EXPECT_EQ(harness.isShown(u"examDaysLeft"_s), !c.daysLeft.isEmpty());
        if (!c.daysLeft.isEmpty()) {
            EXPECT_EQ(harness.text(u"examDaysLeft"_s), c.daysLeft);
        }
        EXPECT_TRUE(harness.isShown(u"examDateBlock"_s));
        EXPECT_EQ(harness.text(u"examTime"_s), u"09:00"_s);
        EXPECT_EQ(harness.text(u"examTeacher"_s), u"Иванов И. И."_s);
    }
}

TEST_F(ExamCardViewTest, TheDateBlockShowsTheDayMonthAndLowerCasedWeekday)
{
    QmlHarness harness;
    const Exam exam{.subject = u"Физика"_s, .dateTime = localDateTime(QDate(2026, 1, 14), QTime(13, 5))};
    ASSERT_NE(show(harness, exam, true, false), nullptr);
    EXPECT_EQ(harness.text(u"examDay"_s), u"14"_s);
    // The date is 14 January 2026, a Wednesday. Month names are indexed from 0, so January is
    // at(0); short day names start at Monday, so Wednesday is at(2).
    EXPECT_EQ(harness.text(u"examMonth"_s), stringsRu().monthsShort.at(0));
    EXPECT_EQ(harness.text(u"examWeekday"_s), stringsRu().daysShort().at(2).toLower());
    EXPECT_EQ(harness.text(u"examTime"_s), u"13:05"_s);
    // Past, without a teacher and without a room: no last row and no badge.
    EXPECT_FALSE(harness.isShown(u"examDaysLeft"_s));
    EXPECT_FALSE(harness.isShown(u"examTeacher"_s));
    EXPECT_FALSE(harness.isShown(u"examRoom"_s));
}

TEST_F(ExamCardViewTest, WithoutTheDateNeitherTheBlockNorTheDaysLeftShowAndTheDetailsStartAtTheEdge)
{
    // The exam is today, so a badge would be due; it stays hidden only because showDate is false.
    // Arabic repeats the check with the layout mirrored: time and room swap sides but keep the
    // same inset of 12.
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(enumName(language).toStdString());
        QmlHarness harness({.language = language});
        ASSERT_NE(show(harness, examIn(0), false, true), nullptr);
        EXPECT_FALSE(harness.isShown(u"examDateBlock"_s));
        EXPECT_FALSE(harness.isShown(u"examDaysLeft"_s));
        EXPECT_TRUE(harness.isShown(u"examTeacher"_s));
        const QRectF time = harness.geometry(u"examTime"_s);
        const QRectF room = harness.geometry(u"examRoom"_s);
        if (language == AppLanguage::RU) {
            EXPECT_EQ(time.left(), 12);
            EXPECT_EQ(room.right(), QmlHarness::WIDTH - 12);
        } else {
            EXPECT_EQ(time.right(), QmlHarness::WIDTH - 12);
            EXPECT_EQ(room.left(), 12);
        }
        // Equal vertical centres, give or take one pixel, prove that time and room share a row,
        // whatever their heights.
        EXPECT_NEAR(time.center().y(), room.center().y(), 1);
    }
}

TEST_F(ExamCardViewTest, WithTheDateTheBlockStandsAtTheStartAndTheTimeAfterIt)
{
    QmlHarness harness;
    // The {} replaces the default room, so the exam has none and the room label must be hidden at
    // the end of this test.
    ASSERT_NE(show(harness, examIn(3, {}), true, true), nullptr);
    const QRectF block = harness.geometry(u"examDateBlock"_s);
    EXPECT_EQ(block.left(), 12);
    EXPECT_EQ(block.width(), 54);
    // The block spans 12 to 66, so the time starts at 78: its width of 54 plus a gap of 12 after
    // it.
    EXPECT_EQ(harness.geometry(u"examTime"_s).left(), block.right() + 12);
    EXPECT_FALSE(harness.isShown(u"examRoom"_s));
}

// The type chip and the pill under it: the type's text in its colour over a faint wash of that colour.
TEST(LessonTypeChipView, NamesTheTypeInItsColourOverAFaintWash)
{
    struct Case {
        LessonType type;
        QString label;
        // A pointer to member names the colour role without fixing its value, so the expected
        // colour is looked up in the theme the chip itself uses.
        QColor ColorScheme::*role;
    };
    const Strings ru = stringsRu();
    const Case cases[] = {
        {LessonType::LECTURE, ru.lecture, &ColorScheme::secondary},
        {LessonType::PRACTICE, ru.practice, &ColorScheme::primary},
        {LessonType::LAB, ru.lab, &ColorScheme::tertiary},
        {LessonType::OTHER, ru.lesson, &ColorScheme::onSurfaceVariant},
        {LessonType::EXAM, ru.examLabel, &ColorScheme::error},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        QmlHarness harness;
        ASSERT_NE(harness.load(u"ui/schedule/LessonTypeChip.qml"_s, {{u"type"_s, QVariant::fromValue(c.type)}}),
                  nullptr);
        // Singletons belong to one QML engine, so the theme has to come from this harness's engine
        // and be fetched again for each case.
        auto *theme = harness.engine().singletonInstance<Theme *>(qmlTypeId("Vintari", 1, 0, "Theme"));
        const QColor colour = theme->colorScheme().*c.role;
        EXPECT_EQ(harness.text(u"pillText"_s), c.label);
        EXPECT_EQ(harness.find(u"pillText"_s)->property("color").value<QColor>(), colour);
        const QColor wash = harness.find(u"pillBackground"_s)->property("color").value<QColor>();
        // rgb() leaves the alpha out, so this compares the hue alone; the next check covers the
        // transparency, with a margin for rounding in the stored alpha.
        EXPECT_EQ(wash.rgb(), colour.rgb());
        EXPECT_NEAR(wash.alphaF(), 0.15, 0.01);
        EXPECT_EQ(harness.geometry(u"pillBackground"_s).height(), 16 + 4);
    }
}

} // namespace
} // namespace vintari
