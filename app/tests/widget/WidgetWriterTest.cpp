/*
 * Checks what the widget is given to show and when its file is written. One group of tests fills
 * the container's store and settings, then compares the snapshot that loadWidgetSnapshot builds
 * from them, or the application group that widgetApplicationGroup reads from the bundle's profile.
 * The other lets the writer run, either through refreshWidget with its wait or directly through
 * writeWidgetFile, and judges it by the Foundation write log and by decoding the file in the
 * group's container. Both rely on the fixture for a fresh bundle, containers root and write log,
 * so a test states only the data that differs from a store where no group is followed.
 */
#include "WidgetWriterFixture.h"

#include "HeldWaits.h"
#include "app/tests/data/model/CalendarFixtures.h"
#include "platform/async/Executor.h"
#include "platform/async/Scope.h"
#include "platform/ios/widgetkit/WidgetCenter.h"
#include "ui/strings/Strings.h"
#include "ui/theme/ColorMath.h"
#include "widget/WidgetJson.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

#include <chrono>

using namespace vintari;
using namespace Qt::StringLiterals;
using test::runTask;

namespace {

// Two groups with different ids and names, so that data cached for one can be told from data
// cached for the other.
const Group ivt1{.id = 1187, .name = u"1бИВТ1"_s};
const Group ivt2{.id = 1188, .name = u"1бИВТ2"_s};

// A whole hour of the given day in the zone of VeltTimeZone(), so the expected times do not depend
// on the zone of the machine that runs the tests.
QDateTime msk(const char *date, int hour)
{
    return QDateTime(test::day(date), QTime(hour, 0), VeltTimeZone());
}

// A week with a single lesson on Monday and no other days: an entry that lists lessons can then
// only be about a Monday.
WeekSchedule mondayWeek()
{
    return WeekSchedule{.days = {DaySchedule{.dayOfWeek = u"Понедельник"_s,
                                             .lessons = {Lesson{.time = u"9:00-10:30"_s,
                                                                .subject = u"Анализ"_s,
                                                                .room = u"Г-301"_s}}}}};
}

// One exam, 15 January 2026 at 09:00, with its last two fields left empty; the expected detail
// "Алгебра — 15 января, 09:00" is made from its subject and time alone.
ExamScheduleState examsOnTheFifteenth()
{
    return ExamScheduleState::Ready{
        .exams = {Exam{u"Алгебра"_s, localDateTime(test::day("2026-01-15"), QTime(9, 0)), {}, {}}}};
}

// For tests that look at the snapshot or the group name as returned, with no widget file written.
class WidgetSnapshotTest : public test::WidgetWriterFixture {};

TEST_F(WidgetSnapshotTest, UsesOnlyTheFollowedFullTimeGroupsOwnWeekAndPublishedExams)
{
    // The cached week belongs to ivt1 in every row below; only the followed subject and the cached
    // exams change from row to row.
    putJson(ScheduleRepository::CACHED_SCHEDULE, CachedSchedule{ivt1, mondayWeek(), 5});
    putJson(CalendarRepository::CACHED_CALENDAR, CachedCalendar{{}, test::yearCalendar(), 5});
    const QString session = u"Экзаменационная сессия"_s;
    const QString openApp = stringsRu().text(u"widgetOpenApp"_s);
    struct Row {
        const char *name;
        ScheduleSubject subject;
        CachedExamSchedule exams;
        QString group;
        QString message;
        std::optional<QString> detail;
    };
    // The message and the detail depend on different caches. With ivt1 followed the week matches,
    // so the session is announced, but the exam is named only if the cached exams carry the same
    // id and are Ready. With ivt2 followed the exams match and the week does not: the group's name
    // stays and the user is asked to open the app. A teacher or an extramural group gets the
    // application's name instead, although ivt1's week and exams are in the cache.
    const Row rows[] = {
        {"own week and exams", FullTimeGroupSubject{ivt1.id, ivt1.name}, {ivt1.id, examsOnTheFifteenth(), 5},
         ivt1.name, session, u"Алгебра — 15 января, 09:00"_s},
        {"exams of another group", FullTimeGroupSubject{ivt1.id, ivt1.name}, {ivt2.id, examsOnTheFifteenth(), 5},
         ivt1.name, session, std::nullopt},
        {"exams not yet published", FullTimeGroupSubject{ivt1.id, ivt1.name},
         {ivt1.id, ExamScheduleState::NotYet{.availableFrom = test::day("2026-01-01")}, 5}, ivt1.name, session, std::nullopt},
        {"week of another group", FullTimeGroupSubject{ivt2.id, ivt2.name}, {ivt2.id, examsOnTheFifteenth(), 5},
         ivt2.name, openApp, std::nullopt},
        {"teacher", TeacherSubject{.displayName = u"Петров П. П."_s, .fullTimeId = 7, .fullTimeName = u"Петров"_s},
         {ivt1.id, examsOnTheFifteenth(), 5}, u"Vintari"_s, openApp, std::nullopt},
        {"extramural group", ExtramuralGroupSubject{u"ЗБ-1"_s}, {ivt1.id, examsOnTheFifteenth(), 5},
         u"Vintari"_s, openApp, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        follow(row.subject);
        putJson(ScheduleRepository::CACHED_EXAMS, row.exams);
        // Noon on 13 January is two days before the exam, which therefore lies inside the 14 days
        // asked for.
        const WidgetSnapshot snapshot = runTask(loadWidgetSnapshot(msk("2026-01-13", 12), 14));
        EXPECT_EQ(snapshot.group, row.group);
        ASSERT_FALSE(snapshot.entries.isEmpty());
        EXPECT_EQ(snapshot.entries.first().message, row.message);
        EXPECT_EQ(snapshot.entries.first().detail, row.detail);
        // With no usable week there is nothing that changes over the days, so a single entry
        // stands for all of them.
        if (row.message == openApp) {
            EXPECT_EQ(snapshot.entries.size(), 1);
        }
    }
}

TEST_F(WidgetSnapshotTest, TakesParityFromTheWeekCalendarOrElseTheCachedParityForEveryDate)
{
    follow(FullTimeGroupSubject{ivt1.id, ivt1.name});
    putJson(ScheduleRepository::CACHED_SCHEDULE, CachedSchedule{ivt1, mondayWeek(), 5});
    putText(ScheduleRepository::CACHED_WEEK_TYPE, u"NUMERATOR"_s);
    // The week label of each Monday's lessons over the 14 days from Sunday 2025-10-05: the 6th, the 13th
    // and, looked ahead to from the last Sunday, the 20th.
    const auto mondays = [this] {
        const WidgetSnapshot snapshot = runTask(loadWidgetSnapshot(msk("2025-10-05", 12), 14));
        QStringList labels;
        QSet<qint64> seen;
        for (const WidgetEntry &entry : snapshot.entries) {
            // Several entries can list the same lesson as the day goes on. The start of the first
            // lesson identifies the Monday, so each Monday gives one label, taken from the
            // earliest entry that shows it.
            if (entry.lessons.isEmpty() || seen.contains(entry.lessons.first().startAt))
                continue;
            seen.insert(entry.lessons.first().startAt);
            labels.append(entry.week);
        }
        return labels;
    };

    // No week calendar is cached yet: the cached NUMERATOR holds for all three Mondays.
    EXPECT_EQ(mondays(), (QStringList{u"Числитель"_s, u"Числитель"_s, u"Числитель"_s}));
    // An empty calendar counts as none, so the cached parity still applies.
    putJson(ScheduleRepository::CACHED_WEEK_CALENDAR, QList<WeekCalendarEntry>{});
    EXPECT_EQ(mondays(), (QStringList{u"Числитель"_s, u"Числитель"_s, u"Числитель"_s}));
    putJson(ScheduleRepository::CACHED_WEEK_CALENDAR,
            QList<WeekCalendarEntry>{{.startDay = 6, .startMonth = 10, .endDay = 12, .endMonth = 10,
                                      .type = WeekType::DENOMINATOR}});
    // The calendar covers 6 to 12 October only. The 6th takes its DENOMINATOR; the 13th and the
    // 20th get an empty label, because once a calendar has entries the cached parity no longer
    // fills its gaps.
    EXPECT_EQ(mondays(), (QStringList{u"Знаменатель"_s, QString(), QString()}));
}

TEST_F(WidgetSnapshotTest, CarriesThePalettesOfTheThemeModeAndTheLabelsOfTheLanguage)
{
    // The custom colours are stored before any mode is chosen, so the first three rows also show
    // that they stay out of the snapshot until the mode is CUSTOM.
    CustomThemeColors custom;
    custom.primary = 0xFF123456;
    runTask(container->settingsRepository().setCustomColors(custom));
    struct Row {
        ThemeMode mode;
        CustomThemeColors light;
        CustomThemeColors dark;
    };
    // Only SYSTEM carries two different palettes. A fixed mode puts the same palette in both
    // places, so the widget looks the same in the system's light and dark appearance.
    const Row rows[] = {
        {ThemeMode::SYSTEM, DefaultThemeColors::Light, DefaultThemeColors::Dark},
        {ThemeMode::LIGHT, DefaultThemeColors::Light, DefaultThemeColors::Light},
        {ThemeMode::DARK, DefaultThemeColors::Dark, DefaultThemeColors::Dark},
        {ThemeMode::CUSTOM, custom, custom},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(enumName(row.mode).toStdString());
        runTask(container->settingsRepository().setThemeMode(row.mode));
        const WidgetSnapshot snapshot = runTask(loadWidgetSnapshot());
        EXPECT_EQ(snapshot.light, row.light);
        EXPECT_EQ(snapshot.dark, row.dark);
    }

    // No group is followed here, so the first entry holds the prompt to pick one, and its language
    // can be checked along with the labels.
    runTask(container->settingsRepository().setLanguage(AppLanguage::EN));
    const WidgetSnapshot english = runTask(loadWidgetSnapshot());
    EXPECT_EQ((QStringList{english.nowLabel, english.nextLabel, english.pastLabel, *english.entries.first().message}),
              (QStringList{u"Now"_s, u"Next"_s, u"past classes"_s, u"Open the app and pick a group"_s}));
}

TEST_F(WidgetSnapshotTest, FindsTheApplicationGroupInTheProfileOrFallsBackToTheBuiltInOne)
{
    // The shipped profile must be read before the loop, which removes the file at this path in its
    // first round.
    QFile shipped(profilePath());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray key = "<key>com.apple.security.application-groups</key>";
    struct Row {
        const char *name;
        std::optional<QByteArray> profile; // none: no profile at all
        QString group;
    };
    // The name is the text of the first string element after the key, whatever bytes surround it.
    // An empty first element leads to the built-in group and not to the second element. Without a
    // closing tag the text runs to the end of the data, and bytes are taken as Latin-1: E9 becomes
    // U+00E9.
    const Row rows[] = {
        {"the shipped profile", shipped.readAll(), u"group.su.korvel.vintari"_s},
        {"signed framing around the list", "\x30\x82\xff" + key + "<array><string>group.test.other</string>",
         u"group.test.other"_s},
        {"no profile", std::nullopt, u"group.su.korvel.vintari"_s},
        {"no key", "<plist><string>group.test.other</string></plist>", u"group.su.korvel.vintari"_s},
        {"an empty string element", key + "<array><string></string><string>group.test.other</string>",
         u"group.su.korvel.vintari"_s},
        {"no closing element, Latin-1 bytes", key + "<string>group.test.\xe9t\xe9", u"group.test.\u00e9t\u00e9"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the row with no profile would read the one left by the row before.
        QFile::remove(profilePath());
        if (row.profile) {
            // The file object ends with this block, which closes it and puts the bytes on disk
            // before the group is looked up.
            QFile file(profilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*row.profile);
        }
        EXPECT_EQ(widgetApplicationGroup(), row.group);
    }
    // A folder where the profile should be cannot be read.
    QFile::remove(profilePath());
    ASSERT_TRUE(QDir().mkpath(profilePath()));
    EXPECT_EQ(widgetApplicationGroup(), u"group.su.korvel.vintari"_s);
}

// For tests that run the writer and look at the write log and the file.
class WidgetWriterTest : public test::WidgetWriterFixture {};

TEST_F(WidgetWriterTest, ABurstOfRefreshesWritesTheTwoWeekSnapshotOnceASecondAfterTheLast)
{
    // Each refresh comes while the wait before it is still going on.
    test::HeldWaits waits;
    // The waits now end only when the test says so, which makes the order of refreshes and writes
    // independent of real time.
    vintari::testing::setWidgetWriteWait(waits.wait());
    for (qsizetype calls = 1; calls <= 3; ++calls) {
        refresh();
        // The next refresh may come only after this task has begun its wait; otherwise it could
        // replace a task that never got that far, and fewer than three waits would be counted.
        waits.waitUntilAsked(calls);
    }
    EXPECT_EQ(waits.asked(), QList<std::chrono::milliseconds>(3, std::chrono::seconds(1)));

    // The abandoned tasks write nothing, even once their waits are over; the last one writes when its own is.
    waits.end(2);
    test::waitUntil([this] { return !jobs[0].isActive() && !jobs[1].isActive(); });
    // Checked while the third wait is still held, so a write seen here could only come from the
    // two abandoned tasks.
    EXPECT_TRUE(ios::testing::fileWrites().isEmpty());
    waits.end(3);
    waitForWriter();

    const QList<ios::testing::FileWrite> writes = ios::testing::fileWrites();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first().path, widgetFile());
    EXPECT_TRUE(writes.first().succeeded);
    // This program carries no reload entry: the file is written and no reload is asked for.
    EXPECT_EQ(ios::testing::reloadAllTimelinesCount(), 0);

    QFile file(widgetFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const WidgetSnapshot written = decodeWidgetFile(file.readAll());
    // The test cannot know the moment at which the writer built its snapshot, so it takes it from
    // the first entry and builds the expected snapshot for that same instant.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(written.entries.first().at);
    EXPECT_EQ(written, runTask(loadWidgetSnapshot(at, WIDGET_FILE_DAYS)));
}

// Without a followed group the file holds one entry, so that no instant passes between the writes here.
TEST_F(WidgetWriterTest, AFileThatWouldShowTheSameIsNotWrittenAgain)
{
    // Gives empty bytes when the file cannot be opened, hence the check below that the first write
    // left something.
    const auto fileBytes = [this] {
        QFile file(widgetFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    runTask(writeWidgetFile());
    const QByteArray first = fileBytes();
    ASSERT_FALSE(first.isEmpty());

    // Only the moment of writing would differ: the file stays as it is, its first instant too.
    clockShift += 60'000;
    runTask(writeWidgetFile());
    EXPECT_EQ(ios::testing::fileWrites().size(), 1);
    EXPECT_EQ(fileBytes(), first);

    // New palettes are written.
    runTask(container->settingsRepository().setThemeMode(ThemeMode::LIGHT));
    // LIGHT changes only the dark palette compared with the default mode, and that is enough for a
    // second write.
    runTask(writeWidgetFile());
    ASSERT_EQ(ios::testing::fileWrites().size(), 2);
    EXPECT_EQ(decodeWidgetFile(fileBytes()).dark, DefaultThemeColors::Light);

    // So is a file that is no longer there, or no longer the one written.
    ASSERT_TRUE(QFile::remove(widgetFile()));
    // The snapshot is the same as at the last write, so comparing it with what was remembered is
    // not enough: the writer must also notice the state of the file on disk.
    runTask(writeWidgetFile());
    EXPECT_EQ(ios::testing::fileWrites().size(), 3);
    EXPECT_EQ(decodeWidgetFile(fileBytes()).dark, DefaultThemeColors::Light);
    const QByteArray written = fileBytes();
    QByteArray sameSize = written;
    // One letter is exchanged, so the size stays equal and only a look at the contents can reveal
    // the change. The other case, "{}", differs in size as well.
    sameSize.replace("Vintari", "Vintarj");
    ASSERT_NE(sameSize, written);
    for (const QByteArray &other : {QByteArray("{}"), sameSize}) {
        SCOPED_TRACE(other.left(20).toStdString());
        const qsizetype writes = ios::testing::fileWrites().size();
        QFile file(widgetFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(other);
        // Closing flushes the foreign bytes before the writer looks at the file. This write goes
        // through QFile and does not enter the Foundation log, so the count grows by one, for the
        // writer's own.
        file.close();
        runTask(writeWidgetFile());
        EXPECT_EQ(ios::testing::fileWrites().size(), writes + 1);
        const WidgetSnapshot rewritten = decodeWidgetFile(fileBytes());
        EXPECT_EQ(rewritten.group, u"Vintari"_s);
        EXPECT_EQ(rewritten.dark, DefaultThemeColors::Light);
    }
}

// The second write starts while the first is on disk but not yet recorded, as when a cancelled task's
// write to a busy disk outlasts the next task's wait. Whatever order they take, what the writer remembers
// is what the file holds: going back to the first palette writes it again. The palettes' numbers have
// as many digits, so that the two files are of one size.
TEST_F(WidgetWriterTest, OverlappingWritesLeaveTheRecordOfWhatTheFileHolds)
{
    const auto palette = [](qint64 primary) {
        CustomThemeColors colours;
        colours.primary = primary;
        return colours;
    };
    // Under CUSTOM both palettes are the stored one, so the light primary tells which of the two
    // writes the file came from; 0 means that it could not be opened.
    const auto writtenPrimary = [this] {
        QFile file(widgetFile());
        return file.open(QIODevice::ReadOnly) ? decodeWidgetFile(file.readAll()).light.primary : 0;
    };
    putText(SettingsRepository::THEME_MODE, u"CUSTOM"_s);
    putJson(SettingsRepository::CUSTOM_THEME_COLORS, palette(0xFF111111));

    platform::Scope overlapping;
    ios::testing::setAfterFileWrite([&](const QString &) {
        // The hook runs after every write, the second task's and the last one's too. Only the
        // first may start another task, or each write would set off the next.
        if (!jobs.isEmpty())
            return;
        // The palette changes before the second task starts, so that task builds a different
        // snapshot and has a reason to write.
        putJson(SettingsRepository::CUSTOM_THEME_COLORS, palette(0xFF222222));
        jobs.append(overlapping.launch([] { return writeWidgetFile(); }));
        // The second task starts on this thread and runs until it has written, or until it waits for
        // the first; only then does the marker posted after it run.
        bool reached = false;
        platform::mainExecutor().post([&reached] { reached = true; });
        test::waitUntil([&reached] { return reached; });
    });
    runTask(writeWidgetFile());
    waitForWriter();
    ASSERT_EQ(ios::testing::fileWrites().size(), 2);
    EXPECT_EQ(writtenPrimary(), 0xFF222222);

    // If the first write had recorded its snapshot after the second one's, the record would now
    // match this palette, the size of the file would match too, and the write would be left out.
    putJson(SettingsRepository::CUSTOM_THEME_COLORS, palette(0xFF111111));
    runTask(writeWidgetFile());
    EXPECT_EQ(ios::testing::fileWrites().size(), 3);
    EXPECT_EQ(writtenPrimary(), 0xFF111111);
}

TEST_F(WidgetWriterTest, WritesIntoTheGroupTheProfileNames)
{
    // Only the copy in the temporary bundle is overwritten. It is closed before the refresh so
    // that the writer finds the whole text.
    QFile profile(profilePath());
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    profile.write("<key>com.apple.security.application-groups</key><array><string>group.test.other</string></array>");
    profile.close();
    refresh();
    waitForWriter();
    EXPECT_TRUE(QFile::exists(widgetFile(u"group.test.other"_s)));
    EXPECT_FALSE(QFile::exists(widgetFile()));
}

TEST_F(WidgetWriterTest, WithoutAContainerForTheGroupWritesNothing)
{
    // An empty list entitles the program to no group at all, unlike the std::nullopt that TearDown
    // sets, which lifts the restriction.
    ios::testing::setEntitledApplicationGroups(QStringList{});
    refresh();
    waitForWriter();
    // An empty log means that no write was even tried, and the empty root that no folder was made
    // for the group either.
    EXPECT_TRUE(ios::testing::fileWrites().isEmpty());
    EXPECT_TRUE(QDir(containers.path()).isEmpty());
}

TEST_F(WidgetWriterTest, AFailedWriteEndsOnlyThatWrite)
{
    // A folder in the place of the file makes the write fail. The attempt is logged all the same,
    // with succeeded false.
    ASSERT_TRUE(QDir().mkpath(widgetFile()));
    refresh();
    waitForWriter();
    ASSERT_EQ(ios::testing::fileWrites().size(), 1);
    EXPECT_FALSE(ios::testing::fileWrites().first().succeeded);

    ASSERT_TRUE(QDir(widgetFile()).removeRecursively());
    // The failure must leave nothing behind that stops later refreshes: with the folder gone, the
    // next one writes the file as usual.
    refresh();
    waitForWriter();
    QFile file(widgetFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeWidgetFile(file.readAll()).group, u"Vintari"_s);
}

} // namespace
