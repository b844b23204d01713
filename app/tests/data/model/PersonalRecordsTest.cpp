/*
 * Covers the lookups over a person's lesson notes, day events and lesson pins, together with the
 * JSON these records are stored as. Each record carries an owner key such as "g:1", and the
 * lookups return only records whose owner is exactly the one asked for. An empty owner is
 * therefore a separate owner and not a wildcard, until claimedBy gives such pins a real one.
 */
#include "data/model/PersonalRecords.h"

#include "ModelTestSupport.h"

#include "data/model/ModelJson.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;
using platform::json::decode;
using platform::json::Defaults;
using platform::json::encode;

namespace {

// Monday 1 September 2025.
const QDate monday(2025, 9, 1);

// The weekday is fixed to 1, Monday. An empty date makes the note weekly, a filled one ties it to
// that single day.
LessonNote note(const QString &text, const QString &date = {}, const QString &owner = u"g:1"_s,
                const QString &subject = u"Физика"_s)
{
    return LessonNote{subject, 1, text, 0, owner, date};
}

DayEvent event(qint64 id, const QString &time, const QString &owner = u"g:1"_s,
               const QString &date = u"2025-09-01"_s)
{
    return DayEvent{id, owner, date, time, u"text"_s, {}};
}

// Reduces events to their ids, so one comparison checks both the selection and the order.
QList<qint64> ids(const QList<DayEvent> &events)
{
    QList<qint64> result;
    for (const DayEvent &e : events) {
        result.append(e.id);
    }
    return result;
}

} // namespace

TEST(PersonalRecords, NoteForADatePrefersTheDatedNoteThenTheFirstWeeklyOne)
{
    const LessonNote weekly = note(u"weekly"_s);
    const LessonNote dated = note(u"dated"_s, u"2025-09-01"_s);
    // The dated note wins wherever it stands in the list; between two weekly notes the position
    // decides.
    EXPECT_EQ(noteFor({weekly, dated}, u"g:1"_s, u"Физика"_s, monday), dated);
    EXPECT_EQ(noteFor({dated, weekly}, u"g:1"_s, u"Физика"_s, monday), dated);
    EXPECT_EQ(noteFor({weekly, note(u"later"_s)}, u"g:1"_s, u"Физика"_s, monday), weekly);

    // Each note misses the lookup by exactly one thing: date, owner, empty owner, or the case of
    // the subject's first letter.
    const QList<LessonNote> others{
        note(u"another Monday"_s, u"2025-09-08"_s),
        note(u"another owner"_s, {}, u"g:2"_s),
        note(u"legacy"_s, {}, u""_s),
        note(u"another subject"_s, {}, u"g:1"_s, u"физика"_s),
    };
    EXPECT_EQ(noteFor(others, u"g:1"_s, u"Физика"_s, monday), std::nullopt);
    // Seven days later is 2025-09-08, the date of the first note, so the same list now has a
    // match.
    EXPECT_EQ(noteFor(others, u"g:1"_s, u"Физика"_s, monday.addDays(7)), others[0]);
    EXPECT_EQ(noteFor(others, u"g:1"_s, u"Физика"_s, monday.addDays(1)), std::nullopt); // Tuesday
    EXPECT_EQ(noteFor({}, u"g:1"_s, u"Физика"_s, monday), std::nullopt);
}

TEST(PersonalRecords, NotesShareASlotByOwnerSubjectWeekdayAndDate)
{
    // Text and update time are not part of the slot, so a note with both changed still shares the
    // slot with the old one.
    LessonNote other = note(u"other text"_s);
    other.updatedAt = 99;
    EXPECT_TRUE(note(u"text"_s).sameSlot(other));
    EXPECT_FALSE(note(u"text"_s).sameSlot(note(u"text"_s, u"2025-09-01"_s)));
    EXPECT_FALSE(note(u"text"_s).sameSlot(note(u"text"_s, {}, u""_s)));
}

TEST(PersonalRecords, EventsOfADateSortByTheirTimeTextStably)
{
    // Times compare as text, so "9:30" comes after "10:00" because '9' is greater than '1'. Events
    // 1 and 4 tie and keep their list order, which gives 2, 1, 4, 3; events 5 and 6 drop out by
    // owner and by date.
    const QList<DayEvent> events{
        event(1, u"10:00"_s), event(2, u"09:30"_s),           event(3, u"9:30"_s),
        event(4, u"10:00"_s), event(5, u"08:00"_s, u"g:2"_s), event(6, u"08:00"_s, u"g:1"_s, u"2025-09-02"_s),
    };
    EXPECT_EQ(ids(eventsFor(events, u"g:1"_s, monday)), (QList<qint64>{2, 1, 4, 3}));
    EXPECT_EQ(ids(eventsFor(events, u"g:2"_s, monday)), QList<qint64>{5});
    EXPECT_TRUE(eventsFor(events, u""_s, monday).isEmpty());
}

TEST(PersonalRecords, EventStartReadsExactlyHoursColonMinutesWithinTheDay)
{
    // The result is hours times 60 plus minutes: 9 * 60 + 5 = 545, and 23:59 gives 1439, the last
    // minute of a day. One-digit parts and a plus sign are accepted; spaces, a third part, a
    // missing part or a value out of range give no result and are not clamped.
    const std::pair<QString, std::optional<qint32>> rows[] = {
        {u"09:05"_s, 545},
        {u"9:5"_s, 545},
        {u"00:00"_s, 0},
        {u"23:59"_s, 1439},
        {u"+9:05"_s, 545},
        {u"24:00"_s, std::nullopt},
        {u"12:60"_s, std::nullopt},
        {u"-1:00"_s, std::nullopt},
        {u"12:30:00"_s, std::nullopt},
        {u"12"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"12: 30"_s, std::nullopt},
        {u" 12:30"_s, std::nullopt},
        {u"12:"_s, std::nullopt},
    };
    for (const auto &[time, minutes] : rows) {
        EXPECT_EQ(event(1, time).startMinutes(), minutes) << time.toStdString();
    }
}

TEST(PersonalRecords, ClaimingGivesOwnerlessPinsTheOwnerInPlace)
{
    const LessonPin a{2000, 1, u"9:00-10:30"_s, u"Физика"_s, u"A"_s};
    const LessonPin legacy{2000, 2, u"9:00-10:30"_s, u"Химия"_s, u""_s};
    const LessonPin b{2000, 3, u"9:00-10:30"_s, u"Право"_s, u"B"_s};
    LessonPin claimedLegacy = legacy;
    claimedLegacy.owner = u"A"_s;

    // Only the pin with the empty owner changes. The list order and the pin of B stay as they
    // were.
    const QList<LessonPin> claimed = claimedBy({a, legacy, b}, u"A"_s);
    EXPECT_EQ(claimed, (QList<LessonPin>{a, claimedLegacy, b}));
    EXPECT_EQ(ownedBy(claimed, u"A"_s), (QList<LessonPin>{a, claimedLegacy}));
    // Before claiming, the ownerless pin is not listed for A and is found only under the empty
    // owner.
    EXPECT_EQ(ownedBy({a, legacy, b}, u"A"_s), QList<LessonPin>{a});
    EXPECT_EQ(ownedBy({a, legacy, b}, u""_s), QList<LessonPin>{legacy});
}

TEST(PersonalRecords, JsonLeavesOutEmptyDefaultsAndRequiresTheRest)
{
    const LessonNote weeklyNote{u"Физика"_s, 3, u"взять тетрадь"_s, 1756700000000, u""_s, u""_s};
    const LessonPin pin{20332, 1, u"9:00-10:30"_s, u"Физика"_s, u""_s};
    const DayEvent dayEvent{1756700000000, u"g:1"_s, u"2025-09-01"_s, u"18:00"_s, u"кино"_s, u""_s};
    // The empty owner of the note and the pin, the note's empty date and the event's empty last
    // field are not written. Decoding the same texts below has to bring them back as empty
    // strings.
    const std::pair<QString, QString> written[] = {
        {encode(weeklyNote, Defaults::Omit),
         uR"({"subject":"Физика","dayOfWeek":3,"text":"взять тетрадь","updatedAt":1756700000000})"_s},
        {encode(pin, Defaults::Omit),
         uR"({"weekStartEpochDays":20332,"dayOfWeekIso":1,"timeSlot":"9:00-10:30","pinnedSubject":"Физика"})"_s},
        {encode(dayEvent, Defaults::Omit),
         uR"({"id":1756700000000,"owner":"g:1","date":"2025-09-01","time":"18:00","text":"кино"})"_s},
    };
    for (const auto &[json, expected] : written) {
        EXPECT_EQ(json, expected);
    }
    EXPECT_EQ(decode<LessonNote>(written[0].second), weeklyNote);
    EXPECT_EQ(decode<LessonPin>(written[1].second), pin);
    EXPECT_EQ(decode<DayEvent>(written[2].second), dayEvent);

    // With owner and date filled in, Omit has to write them, or this round trip would lose them.
    const LessonNote full{u"Физика"_s, 3, u"t"_s, 5, u"z:З-21"_s, u"2025-09-03"_s};
    EXPECT_EQ(decode<LessonNote>(encode(full, Defaults::Omit)), full);

    // Each text breaks one required key: updatedAt, pinnedSubject and the event's owner are
    // missing, then the owner is null. Unlike notes and pins, an event has no default owner.
    EXPECT_THROW((void)decode<LessonNote>(uR"({"subject":"x","dayOfWeek":3,"text":"t"})"_s),
                 platform::JsonDecodingError);
    EXPECT_THROW((void)decode<LessonPin>(uR"({"weekStartEpochDays":1,"dayOfWeekIso":1,"timeSlot":"t"})"_s),
                 platform::JsonDecodingError);
    EXPECT_THROW((void)decode<DayEvent>(uR"({"id":1,"date":"2025-09-01","time":"18:00","text":"t"})"_s),
                 platform::JsonDecodingError);
    EXPECT_THROW((void)decode<DayEvent>(uR"({"id":1,"owner":null,"date":"d","time":"t","text":"t"})"_s),
                 platform::JsonDecodingError);
}
