/*
 * Runs SettingsRepository against the preferences store of a StoreFixture and checks both
 * directions: stored text to typed settings, and typed settings to stored text. Tests plant raw
 * text through the fixture and read it back through the repository's flows, or write through the
 * repository and look at the store's snapshot. A reopened copy of the store shows what reached the
 * disk, apart from what is held in memory. Later tests cover redelivery to streams, creation of
 * the anonymous id under a race, commits that fail, and calls made from the background pool.
 */
#include "data/repository/SettingsRepository.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "FlowRecorder.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <functional>

using namespace vintari;
using vintari::test::FlowRecorder;
using vintari::test::runTask;
using vintari::test::StoreFixture;

namespace {

// The predicate accepts whatever arrives, so this yields the value the flow delivers first on a
// new subscription. Each call subscribes afresh and therefore sees the store as it is at that
// moment.
template <class T> T firstOf(const platform::Flow<T> &flow)
{
    return runTask(flow.first([](const T &) { return true; }));
}

class SettingsRepositoryTest : public ::testing::Test {
protected:
    // Must stay declared before the repository, which is built from this store and has to be
    // destroyed before it.
    StoreFixture fixture;
    SettingsRepository repository{*fixture.store};
};

TEST_F(SettingsRepositoryTest, EmptyStoreReadsAsTheDefaults)
{
    // Nothing has been stored yet, so these are the values a new installation starts with.
    // Changing a default in the model fails here first.
    EXPECT_EQ(firstOf(repository.settings), (AppSettings{.themeMode = ThemeMode::DARK,
                                                         .language = AppLanguage::RU,
                                                         .centerAction = CenterAction::TEACHER}));
    // A year that was never marked is told apart from a marked one by nullopt, not by some special
    // text.
    EXPECT_EQ(firstOf(repository.yearTransitionSeenFlow), std::nullopt);
    EXPECT_EQ(firstOf(repository.customColorsFlow), CustomThemeColors{});
    EXPECT_EQ(firstOf(repository.notificationSettingsFlow), (NotificationSettings{.firstLessonEnabled = false,
                                                                                  .firstLessonMinutes = 30,
                                                                                  .afterGapEnabled = false,
                                                                                  .afterGapMinutes = 10}));
    // Consent counts as given until it is withdrawn: an absent key reads as true through the flow
    // and through the getter alike.
    EXPECT_TRUE(firstOf(repository.shareAnalyticsFlow));
    EXPECT_EQ(runTask(repository.getAutoSetupGroup()), std::nullopt);
    EXPECT_TRUE(runTask(repository.getShareAnalytics()));
}

TEST_F(SettingsRepositoryTest, StoredTextReadsByExactNamesAndCodesAndUnreadableTextStays)
{
    // One stored text and the check it must satisfy. The key is held by reference, so a row has to
    // name a key object that outlives the table, as the repository's static keys do.
    struct Row {
        const platform::TextKey &key;
        const char *stored;
        // Evaluated in the loop after the text has been stored. A plain bool here would be
        // computed while the table is being built, before any row was written.
        std::function<bool()> reads;
    };
    const auto settings = [&] { return firstOf(repository.settings); };
    const auto colors = [&] { return firstOf(repository.customColorsFlow); };
    const auto reminders = [&] { return firstOf(repository.notificationSettingsFlow); };
    // Expected result of the JSON row with an extra member: "primary" is taken, "unknown" is
    // ignored, and the other colours stay unset.
    CustomThemeColors primaryOne;
    primaryOne.primary = 1;
    // The rows share one store and run in order, so a key keeps its text until a later row
    // replaces it. "AR" follows "ar" on purpose: the language has to fall back to RU, not stay at
    // the AR read just before. The next row then checks that the unreadable language leaves the
    // theme alone, which is DARK because "SYSTEM " with its trailing space is still stored and
    // matches no name.
    const QList<Row> rows{
        {SettingsRepository::THEME_MODE, "LIGHT", [&] { return settings().themeMode == ThemeMode::LIGHT; }},
        {SettingsRepository::THEME_MODE, "light", [&] { return settings().themeMode == ThemeMode::DARK; }},
        {SettingsRepository::THEME_MODE, "SYSTEM ", [&] { return settings().themeMode == ThemeMode::DARK; }},
        {SettingsRepository::CENTER_ACTION, "NEWS",
         [&] { return settings().centerAction == CenterAction::NEWS; }},
        {SettingsRepository::CENTER_ACTION, "news",
         [&] { return settings().centerAction == CenterAction::TEACHER; }},
        {SettingsRepository::LANGUAGE, "ar", [&] { return settings().language == AppLanguage::AR; }},
        {SettingsRepository::LANGUAGE, "AR", [&] { return settings().language == AppLanguage::RU; }},
        {SettingsRepository::LANGUAGE, "AR", [&] { return settings().themeMode == ThemeMode::DARK; }},
        {SettingsRepository::CUSTOM_THEME_COLORS, R"({"primary":1,"unknown":2})",
         [&] { return colors() == primaryOne; }},
        {SettingsRepository::CUSTOM_THEME_COLORS, "#ff0000", [&] { return colors() == CustomThemeColors{}; }},
        {SettingsRepository::CUSTOM_THEME_COLORS, "[1]", [&] { return colors() == CustomThemeColors{}; }},
        {SettingsRepository::CUSTOM_THEME_COLORS, R"({"primary":"red"})",
         [&] { return colors() == CustomThemeColors{}; }},
        {SettingsRepository::NOTIFICATION_SETTINGS, R"({"firstLessonEnabled":true})",
         [&] {
             // A member missing from the object takes its own default, so the one stored flag is
             // kept while the remaining three fields read 30, false and 10. The two rows after
             // this one differ: there a member has an unusable value, and the whole object falls
             // back.
             return reminders() == NotificationSettings{.firstLessonEnabled = true,
                                                        .firstLessonMinutes = 30,
                                                        .afterGapEnabled = false,
                                                        .afterGapMinutes = 10};
         }},
        {SettingsRepository::NOTIFICATION_SETTINGS, R"({"firstLessonMinutes":null})",
         [&] { return reminders() == NotificationSettings{}; }},
        {SettingsRepository::NOTIFICATION_SETTINGS, R"({"afterGapMinutes":10.5})",
         [&] { return reminders() == NotificationSettings{}; }},
        {SettingsRepository::YEAR_TRANSITION_SEEN, "2025/2026",
         [&] { return firstOf(repository.yearTransitionSeenFlow) == QStringLiteral("2025/2026"); }},
        {SettingsRepository::AUTO_SETUP_GROUP, "ИВТ-21",
         [&] { return runTask(repository.getAutoSetupGroup()) == QStringLiteral("ИВТ-21"); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE((row.key.name + QStringLiteral(" = ") + QString::fromUtf8(row.stored)).toStdString());
        fixture.putText(row.key, row.stored);
        EXPECT_TRUE(row.reads());
        // Reading must not repair or clear the text. It is compared after the read, so a reader
        // that wrote its fallback back to the store would fail here.
        EXPECT_EQ(fixture.text(row.key), QString::fromUtf8(row.stored));
    }
}

TEST_F(SettingsRepositoryTest, EachWriteStoresOneKeyInItsStoredForm)
{
    CustomThemeColors colors;
    // With the top byte set the colour is 4279312947 in decimal, more than a signed 32-bit integer
    // can hold. The stored JSON must show that positive number and not a negative one.
    colors.outline = 0xFF112233;
    struct Row {
        // Takes the repository as an argument and hands back the task, which the loop runs after
        // it has taken its snapshot.
        std::function<platform::Task<void>(SettingsRepository &)> write;
        const platform::TextKey &key;
        const char *stored;
    };
    // Order matters here as well, because the assertions after the loop look at what the last
    // write of each key left behind. The empty colours come after the coloured ones, so "{}" also
    // proves that the old outline is replaced and not merged.
    const QList<Row> rows{
        {[](auto &r) { return r.setLanguage(AppLanguage::AR); }, SettingsRepository::LANGUAGE, "ar"},
        {[](auto &r) { return r.setThemeMode(ThemeMode::CUSTOM); }, SettingsRepository::THEME_MODE, "CUSTOM"},
        {[](auto &r) { return r.setCenterAction(CenterAction::APPEARANCE); },
         SettingsRepository::CENTER_ACTION, "APPEARANCE"},
        {[](auto &r) { return r.markYearTransitionSeen(QStringLiteral(" 2025 ")); },
         SettingsRepository::YEAR_TRANSITION_SEEN, " 2025 "},
        {[](auto &r) { return r.setAutoSetupGroup(QStringLiteral("ИВТ-21")); },
         SettingsRepository::AUTO_SETUP_GROUP, "ИВТ-21"},
        {[=](auto &r) { return r.setCustomColors(colors); }, SettingsRepository::CUSTOM_THEME_COLORS,
         R"({"outline":4279312947})"},
        {[](auto &r) { return r.setCustomColors(CustomThemeColors{}); },
         SettingsRepository::CUSTOM_THEME_COLORS, "{}"},
        {[](auto &r) { return r.setNotificationSettings(NotificationSettings{}); },
         SettingsRepository::NOTIFICATION_SETTINGS, "{}"},
        {[](auto &r) {
             // One field differs from its default of 10, and that field alone is written. The
             // three others are left out of the JSON.
             NotificationSettings settings;
             settings.afterGapMinutes = 5;
             return r.setNotificationSettings(settings);
         },
         SettingsRepository::NOTIFICATION_SETTINGS, R"({"afterGapMinutes":5})"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored);
        // Taken before the write so that the rest of the store can be compared afterwards. The
        // written key is removed from both copies, and what remains must be equal, so a setter
        // that touched a second key would be caught.
        const platform::Preferences before = fixture.store->snapshot();
        runTask(row.write(repository));
        EXPECT_EQ(fixture.text(row.key), QString::fromUtf8(row.stored));
        auto after = fixture.store->snapshot().values();
        after.remove(row.key.name);
        auto expected = before.values();
        expected.remove(row.key.name);
        EXPECT_EQ(after, expected);
    }
    // The stored "{}" reads back as the defaults, the same result as an absent key.
    EXPECT_EQ(firstOf(repository.customColorsFlow), CustomThemeColors{});
    // All three fields come from separate keys, so this also shows that the later setters did not
    // disturb the earlier ones.
    EXPECT_EQ(firstOf(repository.settings), (AppSettings{.themeMode = ThemeMode::CUSTOM,
                                                         .language = AppLanguage::AR,
                                                         .centerAction = CenterAction::APPEARANCE}));
    // Compares the store read anew with the one in memory, so a write that stayed in memory would
    // fail.
    EXPECT_EQ(fixture.reopened(), fixture.store->snapshot());
}

TEST_F(SettingsRepositoryTest, OnlyConsentWithdrawnReadsAsFalse)
{
    // Subscribed before the write, so the recorder receives the default true first and then the
    // false caused by setShareAnalytics. Subscribing afterwards would show a single value.
    FlowRecorder<bool> consent(repository.shareAnalyticsFlow);
    runTask(repository.setShareAnalytics(false));
    consent.waitFor(2);
    EXPECT_EQ(consent.values, (QList<bool>{true, false}));
    // Consent is stored as a boolean under its key, not as text.
    EXPECT_EQ(fixture.get(SettingsRepository::SHARE_ANALYTICS), false);
    EXPECT_FALSE(runTask(repository.getShareAnalytics()));
}

TEST_F(SettingsRepositoryTest, EveryStreamDeliversAgainWhenAnyKeyOfTheStoreChanges)
{
    // Each recorder is to receive two values, one for its subscription and one for the write
    // below.
    FlowRecorder<AppSettings> settings(repository.settings);
    FlowRecorder<std::optional<QString>> seen(repository.yearTransitionSeenFlow);
    FlowRecorder<CustomThemeColors> colors(repository.customColorsFlow);
    FlowRecorder<NotificationSettings> reminders(repository.notificationSettingsFlow);
    FlowRecorder<bool> consent(repository.shareAnalyticsFlow);

    // None of the five streams reads this key. They deliver again because a change anywhere in the
    // store triggers them, and equal values are not filtered out.
    fixture.putText(keys::cachedSchedule, "{}");

    settings.waitFor(2);
    seen.waitFor(2);
    colors.waitFor(2);
    reminders.waitFor(2);
    consent.waitFor(2);
    // The second delivery repeats the first, so consumers must cope with receiving the same
    // settings twice.
    EXPECT_EQ(settings.values[1], settings.values[0]);
    EXPECT_EQ(colors.values[1], CustomThemeColors{});
}

TEST_F(SettingsRepositoryTest, AnonymousIdIsARandomVersion4UuidMadeOnceAndKept)
{
    // Accepts lowercase hex in groups of 8-4-4-4-12. The third group has to start with the version
    // digit 4 and the fourth with 8, 9, a or b, which are the variant bits of a random UUID.
    const QRegularExpression uuid4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    // The first call finds no id and creates one. The checks that follow look for the same id in
    // the store, in a second call and in the reopened file.
    const QString id = runTask(repository.getOrCreateAnonymousId());
    EXPECT_TRUE(uuid4.match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(fixture.text(SettingsRepository::ANONYMOUS_ID), id);
    EXPECT_EQ(runTask(repository.getOrCreateAnonymousId()), id);
    EXPECT_EQ(fixture.reopened().get(SettingsRepository::ANONYMOUS_ID), id);

    // A second empty store must draw a different id, which rules out a constant or one shared by
    // the whole process.
    StoreFixture other;
    EXPECT_NE(runTask(SettingsRepository(*other.store).getOrCreateAnonymousId()), id);

    StoreFixture earlier;
    // An id already stored is returned as it stands, even when it does not have the UUID form.
    // Validating it here would give an existing installation a new identity.
    earlier.putText(SettingsRepository::ANONYMOUS_ID, "ID-OF-AN-EARLIER-VERSION");
    EXPECT_EQ(runTask(SettingsRepository(*earlier.store).getOrCreateAnonymousId()),
              QStringLiteral("ID-OF-AN-EARLIER-VERSION"));

    // A single draw could fit the pattern by luck: unmasked random digits have a 1 in 16 chance
    // for the version and 1 in 4 for the variant. Sixty-four draws in a row make that negligible.
    for (int i = 0; i < 64; ++i) {
        const QString drawn = randomUuidText();
        ASSERT_TRUE(uuid4.match(drawn).hasMatch()) << drawn.toStdString();
    }
}

TEST_F(SettingsRepositoryTest, FirstCallersRacingFromMainThreadAndPoolGetTheOneStoredId)
{
    // A race shows up only on some interleavings, hence the repetition. Each round needs its own
    // empty store, since an id left from the round before would end the race before it began.
    for (int round = 0; round < 20; ++round) {
        StoreFixture store;
        SettingsRepository settings(*store.store);
        QString fromPool;
        platform::Scope pool(platform::backgroundExecutor());
        // Starts the pool's call while the main thread makes its own just below. The lambda refers
        // to local variables, so the job has to finish before they go out of scope.
        const platform::Job job = pool.launch(
            [&]() -> platform::Task<void> { fromPool = co_await settings.getOrCreateAnonymousId(); });
        const QString fromMain = runTask(settings.getOrCreateAnonymousId());
        // Joined before fromPool is read, because the pool thread writes that string. It also
        // comes before the assertions, which leave the function when they fail.
        runTask(job.join());
        ASSERT_EQ(fromMain, fromPool);
        // Equal answers are not enough: both callers must hold the id that was stored, not one
        // drawn and then discarded.
        ASSERT_EQ(store.text(SettingsRepository::ANONYMOUS_ID), fromMain);
    }
}

TEST_F(SettingsRepositoryTest, FailedCommitReachesTheCallerAndKeepsWhatWasStored)
{
    // Puts a known value in place while commits still work, so that the failed change to CUSTOM
    // has something to be compared with.
    runTask(repository.setThemeMode(ThemeMode::LIGHT));
    fixture.removeFolder();
    // The setter reports a failed commit by throwing through its task, so a caller that awaits it
    // learns that nothing was saved.
    EXPECT_THROW(runTask(repository.setThemeMode(ThemeMode::CUSTOM)), platform::IllegalState);
    EXPECT_THROW(runTask(repository.getOrCreateAnonymousId()), platform::IllegalState);
    // The failed write must not show in memory either, otherwise the running app and the file
    // would disagree.
    EXPECT_EQ(firstOf(repository.settings).themeMode, ThemeMode::LIGHT);
    // An id left in memory after a failed commit would be handed out now and be gone after a
    // restart.
    EXPECT_FALSE(fixture.store->snapshot().contains(SettingsRepository::ANONYMOUS_ID.name));

    fixture.restoreFolder();
    // The same repository recovers once the folder is back: it creates an id, and the file then
    // holds that id together with the earlier LIGHT.
    const QString id = runTask(repository.getOrCreateAnonymousId());
    EXPECT_EQ(fixture.reopened().get(SettingsRepository::ANONYMOUS_ID), id);
    EXPECT_EQ(fixture.reopened().get(SettingsRepository::THEME_MODE), QStringLiteral("LIGHT"));
}

TEST_F(SettingsRepositoryTest, EveryOperationWorksFromThePool)
{
    // The repository is passed as a parameter, so the reference lives in the coroutine frame. A
    // capture would live in the temporary closure object instead.
    runTask([](SettingsRepository &r) -> platform::Task<void> {
        // Moves the rest of the coroutine to the background pool. The check after it makes sure
        // that the calls below really start away from the main thread.
        co_await platform::onBackground();
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
        co_await r.setThemeMode(ThemeMode::LIGHT);
        co_await r.setLanguage(AppLanguage::FR);
        co_await r.setCenterAction(CenterAction::ROOM);
        co_await r.markYearTransitionSeen(QStringLiteral("2025"));
        co_await r.setAutoSetupGroup(QStringLiteral("ИВТ-21"));
        // Named so that the values written can be compared with the values read further down.
        const CustomThemeColors colors;
        const NotificationSettings reminders;
        co_await r.setCustomColors(colors);
        co_await r.setNotificationSettings(reminders);
        co_await r.setShareAnalytics(false);
        EXPECT_EQ(co_await r.getAutoSetupGroup(), QStringLiteral("ИВТ-21"));
        EXPECT_FALSE(co_await r.getShareAnalytics());
        // 32 hex digits and 4 hyphens make 36 characters.
        EXPECT_EQ((co_await r.getOrCreateAnonymousId()).size(), 36);
        // Generic, so one predicate serves flows of five different value types.
        const auto any = [](const auto &) { return true; };
        EXPECT_EQ((co_await r.settings.first(any)).language, AppLanguage::FR);
        EXPECT_EQ(co_await r.yearTransitionSeenFlow.first(any), QStringLiteral("2025"));
        EXPECT_EQ(co_await r.customColorsFlow.first(any), colors);
        EXPECT_EQ(co_await r.notificationSettingsFlow.first(any), reminders);
        EXPECT_FALSE(co_await r.shareAnalyticsFlow.first(any));
    }(repository));
}

} // namespace
