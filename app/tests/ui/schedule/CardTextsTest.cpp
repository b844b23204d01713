/*
 * Checks the short texts on lesson and exam cards, first through the C++ functions and then
 * through the CardTexts object that QML sees. The C++ tests are tables of input and expected text,
 * compared with the Russian strings. The last test loads a small QML view, hands it whole Lesson
 * and Exam values and reads the rendered texts back, so it also covers the passing of enums from
 * C++ to QML and back.
 */
#include "ui/schedule/CardTexts.h"

#include "QmlHarness.h"
#include "data/model/VeltTime.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

TEST(CardTexts, NameTheParityOfLessonsThatKeepOne)
{
    const Strings ru = stringsRu();
    // WEEKLY and OTHER keep no parity and give an empty text. Unlike the all-day label, the
    // monthly frequencies have words of their own here.
    const std::pair<Frequency, QString> rows[] = {
        {Frequency::WEEKLY, QString()},
        {Frequency::OTHER, QString()},
        {Frequency::NUMERATOR, ru.numerator},
        {Frequency::DENOMINATOR, ru.denominator},
        {Frequency::NUMERATOR_MONTHLY, ru.numeratorMonthly},
        {Frequency::DENOMINATOR_MONTHLY, ru.denominatorMonthly},
    };
    for (const auto &[frequency, label] : rows) {
        EXPECT_EQ(frequencyLabel(frequency, ru), label) << enumName(frequency).toStdString();
    }
}

TEST(CardTexts, CountTheDaysLeftFromTodayAndSayNothingOnceTheDayHasPassed)
{
    const Strings ru = stringsRu();
    const QDate today(2026, 1, 12);
    // Today and tomorrow have words; from two days on the number is filled in, with no upper
    // limit. A day already past and an invalid QDate both give nullopt, so a card can leave the
    // text out.
    const std::pair<QDate, std::optional<QString>> rows[] = {
        {today.addDays(-1), std::nullopt},        {today, u"сегодня"_s},
        {today.addDays(1), u"завтра"_s},          {today.addDays(2), u"через 2 дн."_s},
        {today.addDays(400), u"через 400 дн."_s}, {QDate(), std::nullopt},
    };
    for (const auto &[date, text] : rows) {
        EXPECT_EQ(daysLeftText(date, today, ru), text) << date.toString(Qt::ISODate).toStdString();
    }

    Strings withoutKeys = ru;
    // Only the pattern for two days or more is removed, so a date three days ahead must show the
    // bare key.
    withoutKeys.texts.remove(u"inDays"_s);
    EXPECT_EQ(daysLeftText(today.addDays(3), today, withoutKeys), u"inDays"_s);
}

TEST(CardTexts, GiveEachLessonTypeItsTextAndColourRole)
{
    const Strings ru = stringsRu();
    // The role is the name of a theme colour, not a colour value, so these strings have to match
    // names the theme offers.
    const std::tuple<LessonType, QString, QString> rows[] = {
        {LessonType::LECTURE, ru.lecture, u"secondary"_s},
        {LessonType::PRACTICE, ru.practice, u"primary"_s},
        {LessonType::LAB, ru.lab, u"tertiary"_s},
        {LessonType::OTHER, ru.lesson, u"onSurfaceVariant"_s},
        {LessonType::EXAM, ru.examLabel, u"error"_s},
    };
    for (const auto &[type, label, role] : rows) {
        EXPECT_EQ(lessonTypeLabel(type, ru), label);
        EXPECT_EQ(lessonTypeColorRole(type), role);
    }
}

TEST(CardTexts, ReadAnExamCardFromItsWallClockTimeWhateverTheMachinesZone)
{
    // Published as 9:00 on Wednesday 14 January; in this test's zone that instant is another day.
    const Exam exam{.subject = u"Физика"_s, .dateTime = localDateTime(QDate(2026, 1, 14), QTime(0, 30))};
    // The day before the exam is passed as today, which makes daysLeft "завтра". Half past
    // midnight is chosen because a shift to an earlier zone would change the time, the day and the
    // weekday at once.
    const ExamCardTexts texts = examCardTexts(exam, QDate(2026, 1, 13), stringsRu());
    EXPECT_EQ(texts, (ExamCardTexts{.time = u"00:30"_s,
                                    .day = u"14"_s,
                                    .month = u"янв"_s,
                                    .weekday = u"ср"_s,
                                    .daysLeft = u"завтра"_s}));
}

TEST(CardTexts, ReachViewsThatPassTheRecordsEnumsBack)
{
    test::QmlHarness harness;
    const Lesson lesson{.time = u"9:00-10:30"_s,
                        .subject = u"Физика"_s,
                        .type = LessonType::LAB,
                        .frequency = Frequency::DENOMINATOR_MONTHLY};
    const Exam exam{.subject = u"Физика"_s, .dateTime = localDateTime(QDate(2026, 1, 16), QTime(9, 0))};
    // The "unknown" text passes a string and a number outside the enum. Both must give an empty
    // role, so that their concatenation is empty too.
    ASSERT_TRUE(harness.loadText(
        R"(
import QtQuick
import Vintari

Column {
    property var lesson
    property var exam
    Text { objectName: "frequency"; text: CardTexts.frequencyLabel(lesson.frequency, LocalStrings.strings) }
    Text { objectName: "type"; text: CardTexts.typeLabel(lesson.type, LocalStrings.strings) }
    Text { objectName: "role"; text: CardTexts.typeColorRole(lesson.type) }
    Text { objectName: "days"; text: CardTexts.examCard(exam, "2026-01-14", LocalStrings.strings).daysLeft }
    Text { objectName: "unknown"; text: CardTexts.typeColorRole("LAB") + CardTexts.typeColorRole(9) }
}
)",
        {{u"lesson"_s, QVariant::fromValue(lesson)}, {u"exam"_s, QVariant::fromValue(exam)}}));
    const Strings ru = stringsRu();
    EXPECT_EQ(harness.text(u"frequency"_s), ru.denominatorMonthly);
    EXPECT_EQ(harness.text(u"type"_s), ru.lab);
    EXPECT_EQ(harness.text(u"role"_s), u"tertiary"_s);
    // From 14 January, given to examCard as an ISO string, to the exam on the 16th makes two days.
    EXPECT_EQ(harness.text(u"days"_s), u"через 2 дн."_s);
    EXPECT_EQ(harness.text(u"unknown"_s), QString());
}

} // namespace
