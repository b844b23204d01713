/*
 * Checks how lesson pins are stored per week and how old ones drop out according to a clock passed
 * to PinRepository. The cutoff is the Monday of the previous week at the university: reading hides
 * older pins, while pinning and unpinning also remove them from the stored array. Claiming
 * ownership is the exception, as it keeps old pins and writes only if it finds one without an
 * owner. Tests seed a StoreFixture, fix or advance the clock, run edits through runTask and
 * compare stored text, decoded pins or stream values.
 */
#include "data/repository/PinRepository.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "FlowRecorder.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <functional>

using namespace vintari;
using vintari::test::FlowRecorder;
using vintari::test::runTask;
using vintari::test::StoreFixture;

namespace {

// Mondays as epoch days.
constexpr qint32 march10 = 20157;
// Each constant lies seven days before the previous one, so the four name consecutive weeks.
constexpr qint32 march3 = 20150;
constexpr qint32 february24 = 20143;
constexpr qint32 february17 = 20136;

// Wednesday 5 March 2025, 12:00 at the university.
constexpr qint64 wednesdayNoon = 1741165200000;
// Monday 3 March 2025, 00:00 at the university; still Sunday afternoon on the machine.
constexpr qint64 mondayMidnight = 1740949200000;

// The defaults describe one slot on day 2, so a test names just what it varies. The strings are
// copied into the pin, and an empty owner stands for a pin that can still be claimed.
LessonPin pin(qint32 week, const char *owner = "g:1", const char *subject = "Физика",
              const char *slot = "08:30-10:00")
{
    return LessonPin{.weekStartEpochDays = week,
                     .dayOfWeekIso = 2,
                     .timeSlot = QString::fromUtf8(slot),
                     .pinnedSubject = QString::fromUtf8(subject),
                     .owner = QString::fromUtf8(owner)};
}

// Pins go through the repository's encoder and text goes in as it is, so expected arrays follow
// the real record format while still holding unreadable elements such as 7.
QString stored(std::initializer_list<std::variant<LessonPin, const char *>> elements)
{
    QStringList parts;
    for (const auto &element : elements) {
        if (const auto *record = std::get_if<LessonPin>(&element))
            parts.append(repoJson.encode(*record));
        else
            parts.append(QString::fromUtf8(std::get<const char *>(element)));
    }
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

TEST(PinRepositoryTest, OldPinsGoByTheMondayOfThePreviousWeekAtTheUniversity)
{
    struct Row {
        const char *name;
        qint64 now;
        QList<qint32> shown;
    };
    // On Wednesday 5 March the current Monday is 20150, and seven days less gives the cutoff
    // 20143: 24 February stays and 17 February goes. Monday at midnight gives the same cutoff. One
    // second earlier it is still Sunday at the university, so the current Monday is 20143, the
    // cutoff is 20136 and all four pins stay.
    const QList<Row> rows{
        {"Wednesday: previous week stays, the one before goes", wednesdayNoon, {march10, march3, february24}},
        {"Monday: seven days back stays", mondayMidnight, {march10, march3, february24}},
        {"one second before: still the week before",
         mondayMidnight - 1000,
         {march10, march3, february24, february17}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StoreFixture fixture;
        const QString all = stored({pin(march10), pin(march3), pin(february24), pin(february17)});
        fixture.put(PinRepository::LESSON_PINS, all);
        PinRepository repository(*fixture.store, Clock::fixed(row.now));

        QList<qint32> shown;
        for (const LessonPin &p : runTask(repository.pinsFlow.first([](const auto &) { return true; })))
            shown.append(p.weekStartEpochDays);
        EXPECT_EQ(shown, row.shown);
        // Reading filters the list without writing, so the hidden pins are still in the store.
        EXPECT_EQ(fixture.text(PinRepository::LESSON_PINS), all);

        // No pin has this day and slot, so whatever disappears is removed by age and not by the
        // request.
        runTask(repository.unpinLesson(march10, 5, QStringLiteral("none"), QStringLiteral("g:1")));
        const StoredList<LessonPin> after =
            readStoredList<LessonPin>(fixture.store->snapshot(), PinRepository::LESSON_PINS);
        EXPECT_EQ(after.items.size(), row.shown.size());
    }
}

TEST(PinRepositoryTest, EditsReplaceTheirSlotAndAlwaysWriteButClaimsOnlyWhenNeeded)
{
    struct Row {
        const char *name;
        std::optional<QString> before;
        std::function<platform::Task<void>(PinRepository &)> edit;
        std::optional<QString> after;
    };
    // The 7 in front would move behind on a rewrite, and the pin of 17 February would vanish if a
    // claim pruned by age. Unchanged text rules out both.
    const QString untouchable = stored({"7", pin(february17, "g:1"), pin(march3, "g:2")});
    // Pinning replaces by slot and puts the new pin last, whatever the subject: a second subject
    // at 08:30 takes over from the first, while the 10:10 pin stays. Unpinning writes even if
    // nothing matches, so an absent key becomes []. A pin older than the cutoff is dropped by the
    // very edit that adds it. Text that is not an array, such as "[1,", survives pin, unpin and
    // claim alike. A claim for an empty owner changes nothing.
    const QList<Row> rows{
        {"first pin, empty owner left out", std::nullopt,
         [](auto &r) { return r.pinLesson(pin(march3, "")); },
         QStringLiteral(
             R"([{"weekStartEpochDays":20150,"dayOfWeekIso":2,"timeSlot":"08:30-10:00","pinnedSubject":"Физика"}])")},
        {"unpin with nothing stored", std::nullopt,
         [](auto &r) {
             return r.unpinLesson(march3, 2, QStringLiteral("08:30-10:00"), QStringLiteral("g:1"));
         },
         QStringLiteral("[]")},
        {"slot replaced, new pin last",
         stored({pin(march3, "g:1", "Физика"), pin(march3, "g:1", "Химия", "10:10-11:40")}),
         [](auto &r) { return r.pinLesson(pin(march3, "g:1", "Химия")); },
         stored({pin(march3, "g:1", "Химия", "10:10-11:40"), pin(march3, "g:1", "Химия")})},
        {"owners do not share a slot", stored({pin(march3, "g:1"), pin(march3, "g:2")}),
         [](auto &r) {
             return r.unpinLesson(march3, 2, QStringLiteral("08:30-10:00"), QStringLiteral("g:2"));
         },
         stored({pin(march3, "g:1")})},
        {"unpin of an empty slot still drops old pins", stored({"{}", pin(february17), pin(march3)}),
         [](auto &r) {
             return r.unpinLesson(march10, 2, QStringLiteral("08:30-10:00"), QStringLiteral("g:1"));
         },
         stored({pin(march3), "{}"})},
        {"too old a pin is never stored", stored({pin(march3)}),
         [](auto &r) { return r.pinLesson(pin(february17)); }, stored({pin(march3)})},
        {"not an array: pin", QStringLiteral(R"({"a":1})"), [](auto &r) { return r.pinLesson(pin(march3)); },
         QStringLiteral(R"({"a":1})")},
        {"not an array: unpin", QStringLiteral("[1,"),
         [](auto &r) {
             return r.unpinLesson(march3, 2, QStringLiteral("08:30-10:00"), QStringLiteral("g:1"));
         },
         QStringLiteral("[1,")},
        {"not an array: claim", QStringLiteral(R"({"a":1})"),
         [](auto &r) { return r.claimLegacyPins(QStringLiteral("g:3")); }, QStringLiteral(R"({"a":1})")},
        {"claim gives owner-less pins the owner, old ones kept",
         stored({"7", pin(february17, ""), pin(march3, "g:2"), pin(march3, "")}),
         [](auto &r) { return r.claimLegacyPins(QStringLiteral("g:3")); },
         stored({pin(february17, "g:3"), pin(march3, "g:2"), pin(march3, "g:3"), "7"})},
        {"claim without owner-less pins writes nothing", untouchable,
         [](auto &r) { return r.claimLegacyPins(QStringLiteral("g:3")); }, untouchable},
        {"claim for the empty owner writes nothing", stored({"7", pin(march3, "")}),
         [](auto &r) { return r.claimLegacyPins(QString()); }, stored({"7", pin(march3, "")})},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StoreFixture fixture;
        if (row.before)
            fixture.put(PinRepository::LESSON_PINS, *row.before);
        // Wednesday noon puts the cutoff at 24 February, so february17 is the constant that counts
        // as too old in this table.
        PinRepository repository(*fixture.store, Clock::fixed(wednesdayNoon));
        runTask(row.edit(repository));
        EXPECT_EQ(fixture.text(PinRepository::LESSON_PINS), row.after);
    }
}

TEST(PinRepositoryTest, StreamReadsTheClockOfEachChange)
{
    StoreFixture fixture;
    // Declared before the repository so that it outlives the clock, whose lambda reads it by
    // reference.
    qint64 now = wednesdayNoon;
    PinRepository repository(*fixture.store, Clock([&now] { return now; }));
    FlowRecorder<QList<LessonPin>> pins(repository.pinsFlow);
    EXPECT_EQ(pins.last(), QList<LessonPin>{});

    // 24 February is exactly the cutoff on this Wednesday, so the pin is still accepted and shown.
    runTask(repository.pinLesson(pin(february24)));
    pins.waitFor(2);
    EXPECT_EQ(pins.last(), QList<LessonPin>{pin(february24)});

    // One week later the cutoff is 3 March, day 20150, and the pin's 20143 falls below it.
    now += 7 * 24 * 3600 * 1000LL;
    // Writes an unrelated key to make the stream produce another value, for which the clock is
    // read again.
    fixture.putText(keys::themeMode, "LIGHT");
    pins.waitFor(3);
    EXPECT_EQ(pins.last(), QList<LessonPin>{});
    // The pin has left the stream but not the store, since no pin or unpin has run after the clock
    // moved.
    EXPECT_EQ(fixture.text(PinRepository::LESSON_PINS), stored({pin(february24)}));
}

TEST(PinRepositoryTest, EditsRacingFromMainThreadAndPoolAllTakeEffect)
{
    StoreFixture fixture;
    PinRepository repository(*fixture.store, Clock::fixed(wednesdayNoon));
    constexpr int perSide = 40;
    platform::Scope pool(platform::backgroundExecutor());
    const platform::Job job = pool.launch([&]() -> platform::Task<void> {
        for (int i = 0; i < perSide; ++i) {
            // The temporary QByteArray lives until the end of this statement, and pin() has copied
            // its characters by then.
            const LessonPin added = pin(march3, "pool", "Физика", QByteArray::number(i).constData());
            co_await repository.pinLesson(added);
        }
    });
    // Both threads use the slot names 0 to 39; the owners "pool" and "main" are what keep their
    // pins apart. All of them belong to the current week, so none is lost to age and 80 must
    // remain.
    for (int i = 0; i < perSide; ++i)
        runTask(repository.pinLesson(pin(march3, "main", "Физика", QByteArray::number(i).constData())));
    // The pool's last pin has to be stored before the reopened store is counted.
    runTask(job.join());
    EXPECT_EQ(readStoredList<LessonPin>(fixture.reopened(), PinRepository::LESSON_PINS).items.size(),
              2 * perSide);
}

TEST(PinRepositoryTest, FailedCommitReachesTheCallerAndLosesNothing)
{
    StoreFixture fixture;
    // The pin has no owner, so the claim below really needs to write. With nothing to claim it
    // would skip the commit and could not throw.
    const QString before = stored({pin(march3, "")});
    fixture.put(PinRepository::LESSON_PINS, before);
    PinRepository repository(*fixture.store, Clock::fixed(wednesdayNoon));
    fixture.replaceFolderWithFile();
    EXPECT_THROW(runTask(repository.pinLesson(pin(march10))), platform::IllegalState);
    EXPECT_THROW(runTask(repository.claimLegacyPins(QStringLiteral("g:1"))), platform::IllegalState);
    EXPECT_EQ(fixture.text(PinRepository::LESSON_PINS), before);

    fixture.restoreFolder();
    runTask(repository.pinLesson(pin(march10)));
    // The first pin still has no owner, which shows that the failed claim left no trace that a
    // later commit would carry to disk.
    EXPECT_EQ(fixture.reopened().get(PinRepository::LESSON_PINS), stored({pin(march3, ""), pin(march10)}));
}

TEST(PinRepositoryTest, EveryOperationWorksFromThePool)
{
    StoreFixture fixture;
    PinRepository repository(*fixture.store, Clock::fixed(wednesdayNoon));
    // Without captures, the coroutine depends on its parameter alone and not on the closure
    // object.
    runTask([](PinRepository &r) -> platform::Task<void> {
        co_await platform::onBackground();
        // Confirms that the code has left the main thread; otherwise the calls below would say
        // nothing about use from the pool.
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
        const LessonPin legacy = pin(march3, "");
        const LessonPin other = pin(march3, "", "Химия", "10:10-11:40");
        co_await r.pinLesson(legacy);
        co_await r.pinLesson(other);
        // A null QString compares equal to an empty one, so this matches the pin that was created
        // with the owner "".
        co_await r.unpinLesson(march3, 2, QStringLiteral("10:10-11:40"), QString());
        co_await r.claimLegacyPins(QStringLiteral("g:1"));
        const auto any = [](const QList<LessonPin> &) { return true; };
        // One pin was removed and the other gained its owner, so a single claimed pin remains.
        const QList<LessonPin> expected{pin(march3, "g:1")};
        EXPECT_EQ(co_await r.pinsFlow.first(any), expected);
    }(repository));
}

} // namespace
