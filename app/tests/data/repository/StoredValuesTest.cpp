/*
 * Fills a store with a good value for each key in a table, damages one key at a time, and reads
 * everything through the five repositories. The table pairs each key with a good value, a damaged
 * one, a reader and the text expected as fallback. A damaged value may change its own reading
 * only, and it has to stay stored while the other keys are written. Results are compared as debug
 * text, so that one table can cover many types. A separate test pins the JSON that repoJson writes
 * when fields hold their defaults.
 */
#include "data/repository/FavoriteTeacherRepository.h"
#include "data/repository/NoteRepository.h"
#include "data/repository/PinRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"

#include "AsyncTestSupport.h"
#include "StoreFixture.h"
#include "data/network/VeltApi.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <QDebug>

#include <functional>

using namespace vintari;
using vintari::test::runTask;
using vintari::test::StoreFixture;

namespace {

// Turns a value into text through its QDebug operator, which gives the table one common result
// type. The temporary QDebug ends with its statement, so the text is complete when it is returned.
template <class T> QString shown(const T &value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

// Chosen over the general template for optionals. An empty one becomes "none", the word used in
// the fallback column, and a full one prints just like the bare value.
template <class T> QString shown(const std::optional<T> &value)
{
    return value ? shown(*value) : QStringLiteral("none");
}

// Takes whatever the flow delivers first, which reflects the store's contents at the time of the
// call.
template <class T> T firstOf(const platform::Flow<T> &flow)
{
    return runTask(flow.first([](const T &) { return true; }));
}

// Every value a repository reads, through the repositories, as text.
struct Readers {
    // Fixed clocks keep the schedule and pin results independent of the day the tests run.
    explicit Readers(platform::PreferencesStore &store)
        : schedule(velt, store, nullptr, Clock::fixed(1741165200000)), settings(store), favorites(store),
          notes(store), pins(store, Clock::fixed(1741165200000))
    {
    }

    // Members are built in the order they are declared: velt needs http, and schedule needs velt.
    // Moving either of them below schedule would pass a reference to an object not yet
    // constructed.
    platform::HttpClient http;
    VeltApi velt{http};
    ScheduleRepository schedule;
    SettingsRepository settings;
    FavoriteTeacherRepository favorites;
    NoteRepository notes;
    PinRepository pins;
};

// One row of the table, covering a single stored key.
struct Key {
    QString name;
    // Has to read as something other than the fallback, which the test verifies before it relies
    // on it.
    platform::PreferenceValue good;
    // Either text that nearly fits or a value of another type, such as a number where text is
    // expected. Both kinds must lead to the fallback.
    platform::PreferenceValue damaged;
    // Goes through the repository's public flow or getter, so the fallback is checked where a
    // caller would see it.
    std::function<QString(Readers &)> read;
    QString fallback;
};

QList<Key> keyTable()
{
    const auto text = [](const char *utf8) { return platform::PreferenceValue(QString::fromUtf8(utf8)); };
    // The damage is kept small on purpose: a required field left out, a name in the wrong case, a
    // trailing space, a number for a flag, or 1.0e400, which is beyond the range of a double. The
    // first row's fallback is not a general default: it is the group with id 42 that the legacy
    // keys supply. "QList()" is how an empty list prints, so one bad record in a one-element list
    // gives an empty list and not an error.
    return {
        {keys::selectedSubject.name,
         text(R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.ExtramuralGroup","name":"З-1"})"),
         text(R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.Room"})"),
         [](Readers &r) { return shown(firstOf(r.schedule.selectedSubjectFlow())); },
         shown(ScheduleSubject(ScheduleSubject::FullTimeGroup{.id = 42, .name = QStringLiteral("ИВТ-21")}))},
        {keys::cachedSchedule.name,
         text(R"({"group":{"id":1,"name":"x"},"schedule":{"days":[]},"cachedAt":3})"),
         text(R"({"group":{"id":1,"name":"x"},"schedule":{"days":[]}})"),
         [](Readers &r) { return shown(runTask(r.schedule.getCachedSchedule())); }, QStringLiteral("none")},
        {keys::cachedGroups.name, text(R"([{"id":1,"name":"x"}])"), text(R"([{"id":1}])"),
         [](Readers &r) { return shown(runTask(r.schedule.getCachedGroups())); }, QStringLiteral("none")},
        {keys::cachedWeekType.name, text("DENOMINATOR"), text("Denominator"),
         [](Readers &r) { return shown(runTask(r.schedule.getCachedWeekType())); },
         QStringLiteral("UNKNOWN")},
        {keys::cachedExams.name,
         text(
             R"({"groupId":5,"state":{"type":"su.korvel.vintari.data.model.ExamScheduleState.NoData"},"cachedAt":1})"),
         text(R"({"groupId":5,"state":{"type":"NoData"},"cachedAt":1})"),
         [](Readers &r) { return shown(runTask(r.schedule.getCachedExamSchedule())); },
         QStringLiteral("none")},
        {keys::cachedWeekCalendar.name,
         text(R"([{"startDay":1,"startMonth":9,"endDay":7,"endMonth":9,"type":"NUMERATOR"}])"),
         text(R"([{"startDay":1,"startMonth":9,"endDay":7,"endMonth":9,"type":null}])"),
         [](Readers &r) { return shown(runTask(r.schedule.getCachedWeekCalendar())); },
         QStringLiteral("none")},
        {keys::themeMode.name, text("LIGHT"), text("light"),
         [](Readers &r) { return shown(firstOf(r.settings.settings).themeMode); }, QStringLiteral("DARK")},
        {keys::language.name, text("fr"), text("FR"),
         [](Readers &r) { return shown(firstOf(r.settings.settings).language); }, QStringLiteral("RU")},
        {keys::centerAction.name, text("NEWS"), text("NEWS "),
         [](Readers &r) { return shown(firstOf(r.settings.settings).centerAction); },
         QStringLiteral("TEACHER")},
        {keys::yearTransitionSeen.name, text("2025"), platform::PreferenceValue(qint32(2025)),
         [](Readers &r) { return shown(firstOf(r.settings.yearTransitionSeenFlow)); },
         QStringLiteral("none")},
        {keys::customThemeColors.name, text(R"({"primary":1})"), text(R"({"primary":1.0e400})"),
         [](Readers &r) { return shown(firstOf(r.settings.customColorsFlow)); }, shown(CustomThemeColors{})},
        {keys::notificationSettings.name, text(R"({"afterGapEnabled":true})"),
         text(R"({"afterGapEnabled":1})"),
         [](Readers &r) { return shown(firstOf(r.settings.notificationSettingsFlow)); },
         shown(NotificationSettings{})},
        {keys::shareAnalytics.name, platform::PreferenceValue(false), text("false"),
         [](Readers &r) { return shown(firstOf(r.settings.shareAnalyticsFlow)); }, QStringLiteral("true")},
        {keys::autoSetupGroup.name, text("ИВТ-21"), platform::PreferenceValue(true),
         [](Readers &r) { return shown(runTask(r.settings.getAutoSetupGroup())); }, QStringLiteral("none")},
        {keys::favoriteTeachers.name, text(R"([{"displayName":"Д"}])"), text(R"({"displayName":"Д"})"),
         [](Readers &r) { return shown(firstOf(r.favorites.favoritesFlow)); }, QStringLiteral("QList()")},
        {keys::lessonNotes.name, text(R"([{"subject":"s","dayOfWeek":1,"text":"t","updatedAt":1}])"),
         text("[{"), [](Readers &r) { return shown(firstOf(r.notes.notesFlow)); }, QStringLiteral("QList()")},
        {keys::dayEvents.name,
         text(R"([{"id":1,"owner":"g:1","date":"2025-03-04","time":"10:00","text":"e"}])"),
         text(R"([{"id":1,"owner":"g:1","date":"2025-03-04","time":"10:00"}])"),
         [](Readers &r) { return shown(firstOf(r.notes.eventsFlow)); }, QStringLiteral("QList()")},
        {keys::lessonPins.name,
         text(R"([{"weekStartEpochDays":20150,"dayOfWeekIso":2,"timeSlot":"08:30","pinnedSubject":"s"}])"),
         platform::PreferenceValue(qint64(20150)), [](Readers &r) { return shown(firstOf(r.pins.pinsFlow)); },
         QStringLiteral("QList()")},
    };
}

// The legacy group copy that a damaged "selected_subject" falls back to.
const QMap<QString, platform::PreferenceValue> legacyGroup{
    {keys::selectedGroupId.name, platform::PreferenceValue(qint32(42))},
    {keys::selectedGroupName.name, platform::PreferenceValue(QStringLiteral("ИВТ-21"))},
};

// Stores all values in one edit, each with the type it holds.
void putAll(StoreFixture &fixture, const QMap<QString, platform::PreferenceValue> &values)
{
    fixture.store->edit([&](platform::MutablePreferences &contents) {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // The map's values are variants, while a store key carries its value type. Visiting
            // recovers the type so that the matching key can be made, for example an integer key
            // for qint32(2025). That is how a value of the wrong type gets stored under a name
            // that normally holds text.
            std::visit(
                [&](const auto &value) {
                    contents.set(platform::PreferenceKey<std::decay_t<decltype(value)>>{it.key()}, value);
                },
                it.value());
        }
    });
}

TEST(StoredValuesTest, DamagedValueReadsAsItsFallbackBesideGoodOnesAndStaysStored)
{
    // Built once and shared by both phases, so the row index used for expected also fits the table
    // in the damage loop.
    const QList<Key> table = keyTable();
    // Starts from the legacy group keys, so they are present in each store and ready when
    // "selected_subject" is damaged.
    QMap<QString, platform::PreferenceValue> good = legacyGroup;
    for (const Key &key : table)
        good.insert(key.name, key.good);

    // The undamaged run. Its readings become the expected texts, which saves writing out the
    // printed form of each good value by hand.
    StoreFixture healthy;
    putAll(healthy, good);
    Readers healthyReaders(*healthy.store);
    QStringList expected;
    for (const Key &key : table) {
        expected.append(key.read(healthyReaders));
        // If a good value printed the same as its fallback, the loop below could not tell a
        // damaged reading from a healthy one.
        EXPECT_NE(expected.last(), key.fallback) << key.name.toStdString();
    }

    // Each round damages one key in a store of its own, so that neither the damage nor the writes
    // carry over to the next key.
    for (qsizetype damagedAt = 0; damagedAt < table.size(); ++damagedAt) {
        const Key &damaged = table[damagedAt];
        SCOPED_TRACE(damaged.name.toStdString());
        StoreFixture fixture;
        QMap<QString, platform::PreferenceValue> values = good;
        // Inserting under an existing name replaces the good value; the others remain.
        values.insert(damaged.name, damaged.damaged);
        putAll(fixture, values);
        Readers readers(*fixture.store);
        // Reads all keys, not just the damaged one. With "light" stored for the theme, that row
        // must give DARK, while language and the rest must read exactly as in the healthy store.
        for (qsizetype i = 0; i < table.size(); ++i)
            EXPECT_EQ(table[i].read(readers), i == damagedAt ? damaged.fallback : expected[i])
                << table[i].name.toStdString();

        // Writes of the other keys leave the damaged value as it was.
        const QList<std::pair<QString, std::function<platform::Task<void>()>>> writes{
            {keys::yearTransitionSeen.name,
             [&] { return readers.settings.markYearTransitionSeen(QStringLiteral("2026")); }},
            {keys::themeMode.name, [&] { return readers.settings.setThemeMode(ThemeMode::SYSTEM); }},
            {keys::selectedSubject.name,
             [&] { return readers.schedule.saveSelectedGroup(Group{.id = 7, .name = QStringLiteral("x")}); }},
            {keys::favoriteTeachers.name,
             [&] {
                 return readers.favorites.addFavorite(
                     ScheduleSubject::Teacher{.displayName = QStringLiteral("x")});
             }},
            {keys::lessonNotes.name,
             [&] {
                 return readers.notes.saveNote(LessonNote{.subject = QStringLiteral("x")}, std::nullopt);
             }},
            {keys::lessonPins.name,
             [&] { return readers.pins.pinLesson(LessonPin{.weekStartEpochDays = 20150}); }},
        };
        for (const auto &[key, write] : writes) {
            // Writing the damaged key itself would rightly replace its value, so that write is
            // skipped. For a damaged key that is not among the six, all of the writes run.
            if (key != damaged.name)
                runTask(write());
        }
        // Values are compared as variants, so the type must survive too: the integer 2025 may not
        // turn into the text "2025". The next line asks the same of the file.
        EXPECT_EQ(fixture.store->snapshot().values().value(damaged.name), damaged.damaged);
        EXPECT_EQ(fixture.reopened().values().value(damaged.name), damaged.damaged);
    }
}

TEST(StoredValuesTest, StoredJsonLeavesOutDefaultsAndReadsThemBack)
{
    // Holds finished strings, since the encoding already happens while the table is built and the
    // loop has only to compare.
    struct Row {
        const char *name;
        QString written;
        QString expected;
    };
    // Leaves out the optional id, which must then be missing from the JSON rather than written as
    // null.
    const ScheduleSubject::Teacher withoutId{.displayName = QStringLiteral("Иванов")};
    // The same teacher is encoded twice. On its own it has no "type" member; as a ScheduleSubject
    // it gets one, because a reader of the family needs it to pick the alternative. The day row
    // shows that being empty is not what drops a field: "lessons" is written as [], while the
    // all-day activities are left out.
    const QList<Row> rows{
        {"teacher without full-time id", repoJson.encode(withoutId),
         QStringLiteral(R"({"displayName":"Иванов"})")},
        {"teacher as the family", repoJson.encode(ScheduleSubject(withoutId)),
         QStringLiteral(
             R"({"type":"su.korvel.vintari.data.model.ScheduleSubject.Teacher","displayName":"Иванов"})")},
        {"reminders at their defaults", repoJson.encode(NotificationSettings{}), QStringLiteral("{}")},
        {"day without all-day activities", repoJson.encode(DaySchedule{.dayOfWeek = QStringLiteral("Среда")}),
         QStringLiteral(R"({"dayOfWeek":"Среда","lessons":[]})")},
        {"exam state without fields",
         repoJson.encode(
             CachedExamSchedule{.groupId = 5, .state = ExamScheduleState::NoData{}, .cachedAt = 1}),
         QStringLiteral(
             R"({"groupId":5,"state":{"type":"su.korvel.vintari.data.model.ExamScheduleState.NoData"},"cachedAt":1})")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.written, row.expected);
    }
    // What was omitted has to come back as the same value, otherwise leaving out defaults would
    // lose data.
    EXPECT_EQ(repoJson.decode<ScheduleSubject::Teacher>(repoJson.encode(withoutId)), withoutId);
    EXPECT_EQ(repoJson.decode<NotificationSettings>(QStringLiteral("{}")), NotificationSettings{});
}

} // namespace
