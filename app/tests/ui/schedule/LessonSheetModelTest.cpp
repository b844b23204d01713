/*
 * Checks the text rows and the pin block that the lesson sheet derives from a lesson, the other
 * lessons of its slot, a date and the stored pins. The helper gives its lessons one and the same
 * time, so two of them compete for a single slot. The pin cases vary which of the two is opened,
 * how many lessons the slot holds and the last argument.
 */
#include "ui/schedule/LessonSheetModel.h"

#include "ui/schedule/LessonPins.h"

#include <gtest/gtest.h>

#include <vector>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

const QDate WEDNESDAY(2025, 11, 5);

Lesson lesson(const QString &subject, const QString &room = {}, const QString &teacher = {})
{
    return Lesson{.time = u"10:10-11:40"_s, .subject = subject, .room = room, .teacher = teacher};
}

TEST(LessonSheetModelTest, DetailsLineNamesOnlyWhatThereIs)
{
    struct Row {
        Lesson lesson;
        QString line;
    };
    const std::vector<Row> rows{
        {lesson(u"Физика"_s), u"10:10-11:40"_s},
        {lesson(u"Физика"_s, u"301"_s), u"10:10-11:40 · 301"_s},
        {lesson(u"Физика"_s, {}, u"Петров"_s), u"10:10-11:40 · Петров"_s},
        {lesson(u"Физика"_s, u"301"_s, u"Петров"_s), u"10:10-11:40 · 301 · Петров"_s},
    };
    for (const Row &row : rows)
        EXPECT_EQ(lessonDetailsLine(row.lesson), row.line);

    Strings ru = stringsRu();
    // The template is set here so that the expected label rests only on the replacement of {name}.
    ru.texts.insert(u"materialsOfDepartment"_s, u"Материалы: {name}"_s);
    EXPECT_EQ(materialsRowLabel(ru, u"Кафедра физики"_s), u"Материалы: Кафедра физики"_s);
}

TEST(LessonSheetModelTest, PinBlockOffersUnpinOnlyForTheLessonKeptHere)
{
    const Lesson physics = lesson(u"Физика"_s);
    const Lesson history = lesson(u"История"_s);
    const QList<Lesson> slot{physics, history};
    const qint32 thisWeek = weekStartEpochDays(WEDNESDAY);
    // Set four weeks ago, it still keeps physics in this week's slot.
    const LessonPin earlier{thisWeek - 28, 3, physics.time, physics.subject, u"g:7"_s};

    const LessonSheetPins kept = lessonSheetPins(physics, slot, WEDNESDAY, {earlier}, true);
    EXPECT_TRUE(kept.hasConflicts);
    // The request carries the week stored in the pin, not the sheet's week, because that stored
    // week identifies the pin to remove.
    EXPECT_EQ(kept.unpin, (UnpinRequest{thisWeek - 28, 3, physics.time}));

    // The other lesson of the slot is offered a new pin of its own, for the sheet's week and weekday.
    const LessonSheetPins other = lessonSheetPins(history, slot, WEDNESDAY, {earlier}, true);
    EXPECT_EQ(other.unpin, std::nullopt);
    EXPECT_EQ(other.pin, (LessonPin{thisWeek, 3, history.time, history.subject, QString()}));

    // A slot with one lesson has nothing to choose between, and a false last argument hides the
    // conflict even with two.
    EXPECT_FALSE(lessonSheetPins(physics, {physics}, WEDNESDAY, {}, true).hasConflicts);
    EXPECT_FALSE(lessonSheetPins(physics, slot, WEDNESDAY, {}, false).hasConflicts);
}

} // namespace
} // namespace vintari
