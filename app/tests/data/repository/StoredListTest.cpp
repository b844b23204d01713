/*
 * Exercises readStoredList and editStoredList, which keep a list of records as a JSON array under
 * one text key. Reading sorts the array into decoded items and elements it could not decode, and
 * reports whether the value was an array at all. Editing passes the decoded items to a rule and
 * writes the rule's answer followed by the undecoded elements. The tests fix what must survive:
 * elements that cannot be read, values that are not arrays, text the rule chose not to change, and
 * the old contents after a failed commit.
 */
#include "data/repository/StoredList.h"
#include "data/model/PersonalRecords.h"

#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <QThread>

using namespace vintari;
using vintari::test::StoreFixture;

namespace {

// Shared by the whole file; each test keeps its data apart by building its own store or value map.
const platform::TextKey key{QStringLiteral("lesson_notes")};

const LessonNote note{.subject = QStringLiteral("Физика"),
                      .dayOfWeek = 2,
                      .text = QStringLiteral("лаб. 3"),
                      .updatedAt = 1700000000000};

// An edit rule that always asks for a write. It works on a copy and appends, so the new note lands
// behind the notes already read.
std::optional<QList<LessonNote>> appendNote(const QList<LessonNote> &notes)
{
    QList<LessonNote> next = notes;
    next.append(note);
    return next;
}

// nullopt in stored means the key is missing. intact is false when a value exists but is not a
// JSON array, which is how such a value is told apart from an empty list, since both give zero
// items.
struct ReadRow {
    const char *name;
    std::optional<platform::PreferenceValue> stored;
    qsizetype items;
    qsizetype unreadable;
    bool intact;
};

TEST(StoredListTest, ReadsOnlyJsonArraysAndKeepsEveryElementItCannotDecode)
{
    const QString good = QStringLiteral(R"({"subject":"Физика","dayOfWeek":2,"text":"t","updatedAt":1})");
    // In the mixed row the good note appears twice, giving 2 items. The number 5, the object with
    // nothing but a subject, the null and the string "s" are the 4 unreadable ones. The array
    // still counts as intact, because bad elements do not spoil it.
    const QList<ReadRow> rows{
        {"absent", std::nullopt, 0, 0, true},
        {"empty array", QStringLiteral("[]"), 0, 0, true},
        {"mixed", QStringLiteral("[5,%1,{\"subject\":\"x\"},null,\"s\",%1]").arg(good), 2, 4, true},
        {"object", QStringLiteral(R"({"a":1})"), 0, 0, false},
        {"not JSON", QStringLiteral("[1,"), 0, 0, false},
        {"number", QStringLiteral("5"), 0, 0, false},
        {"null", QStringLiteral("null"), 0, 0, false},
        {"string holding an array", QStringLiteral(R"("[]")"), 0, 0, false},
        {"empty text", QString(), 0, 0, false},
        {"another kind of value", platform::PreferenceValue(qint32(3)), 0, 0, false},
    };
    for (const ReadRow &row : rows) {
        SCOPED_TRACE(row.name);
        QMap<QString, platform::PreferenceValue> values;
        if (row.stored)
            values.insert(key.name, *row.stored);
        const StoredList<LessonNote> list = readStoredList<LessonNote>(platform::Preferences(values), key);
        EXPECT_EQ(list.items.size(), row.items);
        EXPECT_EQ(list.unreadable.size(), row.unreadable);
        EXPECT_EQ(list.intact, row.intact);
    }
}

TEST(StoredListTest, RewriteKeepsUnreadableElementsBehindTheReadableOnesInContent)
{
    StoreFixture fixture;
    // An unreadable object stands in front and an unreadable number at the end, so the result
    // shows where both go. The uneven spacing makes it visible that the text is written anew.
    fixture.putText(
        key,
        R"([ {"x" : [1, 2.5, "é"]} ,{"subject":"Химия","dayOfWeek":1,"text":"","updatedAt":7,"owner":""}, 5 ])");

    editStoredList<LessonNote>(*fixture.store, key, &appendNote);

    // The readable note and the appended one come first, then the unreadable elements in their
    // former order. Their content is kept but their spacing is not, and "owner":"" disappears
    // because the note is encoded again from its fields.
    EXPECT_EQ(
        fixture.text(key),
        QStringLiteral(R"([{"subject":"Химия","dayOfWeek":1,"text":"","updatedAt":7},)"
                       R"({"subject":"Физика","dayOfWeek":2,"text":"лаб. 3","updatedAt":1700000000000},)"
                       R"({"x":[1,2.5,"é"]},5])"));
}

TEST(StoredListTest, ValueThatIsNotAJsonArrayIsNeverWrittenOver)
{
    // An array whose element nests so deeply that copying or writing it back would overflow the stack.
    const QString deepElement =
        QStringLiteral("[5,%1%2]").arg(QString(100'000, u'['), QString(100'000, u']'));
    for (const QString &stored :
         {QStringLiteral(R"({"a":1})"), QStringLiteral("[1,"), QStringLiteral("  "), deepElement}) {
        // Cut to 20 characters, since the deeply nested text is about 200,000 characters long.
        SCOPED_TRACE(stored.left(20).toStdString());
        StoreFixture fixture;
        fixture.put(key, stored);
        // The rule must not be called at all. It would be given an empty list, and its answer
        // would then replace a value that nobody could read.
        bool ruleRan = false;
        editStoredList<LessonNote>(*fixture.store, key, [&](const QList<LessonNote> &notes) {
            ruleRan = true;
            return appendNote(notes);
        });
        EXPECT_FALSE(ruleRan);
        EXPECT_EQ(fixture.text(key), stored);
        EXPECT_EQ(fixture.reopened().get(key), stored);
    }

    StoreFixture fixture;
    // The same name holding an integer counts as unreadable too: the edit through the text key has
    // to leave the 3 and its type in place.
    fixture.put(platform::Int32Key{key.name}, 3);
    editStoredList<LessonNote>(*fixture.store, key, &appendNote);
    EXPECT_EQ(fixture.get(platform::Int32Key{key.name}), 3);
}

TEST(StoredListTest, RuleAnsweringNoneLeavesTheStoredTextAsItIs)
{
    StoreFixture fixture;
    // The space after the comma and the unreadable 5 in front would both change in a rewrite, so
    // equal text proves that nothing was written.
    const char *stored = R"([5, {"subject":"Химия","dayOfWeek":1,"text":"","updatedAt":7}])";
    fixture.putText(key, stored);
    editStoredList<LessonNote>(*fixture.store, key,
                               [](const QList<LessonNote> &) { return std::optional<QList<LessonNote>>(); });
    EXPECT_EQ(fixture.text(key), QString::fromUtf8(stored));

    // With nothing stored, an answer of none must not create the key, not even with an empty
    // array.
    StoreFixture empty;
    editStoredList<LessonNote>(*empty.store, key,
                               [](const QList<LessonNote> &) { return std::optional<QList<LessonNote>>(); });
    EXPECT_FALSE(empty.store->snapshot().contains(key.name));
}

TEST(StoredListTest, FailedCommitReachesTheCallerAndLosesNothingStored)
{
    // Two ways to make the commit fail, each with a fresh store.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "folder replaced by a file" : "folder removed");
        StoreFixture fixture;
        const char *stored = R"([7,{"subject":"Химия","dayOfWeek":1,"text":"","updatedAt":7}])";
        fixture.putText(key, stored);
        replace ? fixture.replaceFolderWithFile() : fixture.removeFolder();

        EXPECT_THROW(editStoredList<LessonNote>(*fixture.store, key, &appendNote), platform::IllegalState);
        // The appended note must not remain in memory after the exception.
        EXPECT_EQ(fixture.text(key), QString::fromUtf8(stored));

        fixture.restoreFolder();
        // Repeats the edit on the same store. Two items are the old note and one new note; a third
        // would mean that the failed attempt had left its note behind. The unreadable 7 survives
        // both attempts.
        editStoredList<LessonNote>(*fixture.store, key, &appendNote);
        const StoredList<LessonNote> list = readStoredList<LessonNote>(fixture.reopened(), key);
        EXPECT_EQ(list.items.size(), 2);
        EXPECT_EQ(list.unreadable.size(), 1);
    }
}

} // namespace
