// The application root: the launch report and the crash record it passes on, the widget kept in step
// with the look, and the texts and reading direction that follow the stored language.
#include "../di/ContainerFixture.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "launcher/CrashRecords.h"
#include "shell/AppRoot.h"
#include "ui/strings/LocalStrings.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using platform::json::Json;
using test::runTask;

// Each case compares the whole dumped text, so a changed key order, an extra key or a null written
// for a missing subject all fail. The network name and the launch count are passed in as fixed
// arguments, which keeps the expected texts constant.
TEST(AppStartedExtras, NameTheLookTheRemindersAndTheFollowedSubjectInTheIntakesOrder)
{
    const Group group{7, u"ИВТ-21"_s};
    NotificationSettings firstOnly;
    firstOnly.firstLessonEnabled = true;
    // 45 differs from the default of 30, so notifBefore in the second case can only have come from
    // the first-lesson minutes. The after-gap case leaves the minutes alone and expects 30.
    firstOnly.firstLessonMinutes = 45;
    NotificationSettings gapOnly;
    gapOnly.afterGapEnabled = true;
    const AppSettings lightEnglish{ThemeMode::LIGHT, AppLanguage::EN, CenterAction::NEWS};
    // These three keys stand between the language and the reminder flags in every case, whatever
    // the settings and the subject are.
    const std::string common = R"("network":"unknown","count":1234,"source":"native",)";
    struct Case {
        const char *name;
        AppSettings settings;
        NotificationSettings notifications;
        std::optional<Group> group;
        std::optional<ScheduleSubject> subject;
        std::string expected;
    };
    // Between them the cases show that notifEnabled is true when either reminder is on, that an
    // extramural group gives its name but no groupId, and that a teacher is named by the full name
    // alone: the 12 in that subject does not appear in the expected text.
    const Case cases[] = {
        {"first launch", {}, {}, std::nullopt, std::nullopt,
         R"({"theme":"DARK","lang":"ru",)" + common +
             R"("notifEnabled":false,"notifFirstLesson":false,"notifAfterGap":false,"notifBefore":30})"},
        {"full-time group, first-lesson reminder", lightEnglish, firstOnly, group,
         ScheduleSubject::FullTimeGroup{7, u"ИВТ-21"_s},
         R"({"theme":"LIGHT","lang":"en",)" + common +
             R"("notifEnabled":true,"notifFirstLesson":true,"notifAfterGap":false,"notifBefore":45,)"
             R"("groupId":7,"groupName":"ИВТ-21","extramural":false})"},
        {"extramural group, after-gap reminder", {}, gapOnly, std::nullopt,
         ScheduleSubject::ExtramuralGroup{u"З-ЭК-11"_s},
         R"({"theme":"DARK","lang":"ru",)" + common +
             R"("notifEnabled":true,"notifFirstLesson":false,"notifAfterGap":true,"notifBefore":30,)"
             R"("groupName":"З-ЭК-11","extramural":true})"},
        {"teacher", {}, {}, std::nullopt, ScheduleSubject::Teacher{u"Иванов И. И."_s, 12, u"Иванов"_s, std::nullopt},
         R"({"theme":"DARK","lang":"ru",)" + common +
             R"("notifEnabled":false,"notifFirstLesson":false,"notifAfterGap":false,"notifBefore":30,)"
             R"("teacher":"Иванов И. И."})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(appStartedExtras(c.settings, c.notifications, c.group, c.subject, u"unknown"_s, 1234).dump(),
                  c.expected);
    }
}

class AppRootTest : public test::ContainerFixture {
protected:
    void TearDown() override
    {
        // LocalStrings is one instance shared by the process, and a test here may leave it in
        // Arabic, French or Portuguese. Russian is put back so that the next test does not start
        // with those texts.
        LocalStrings::instance().setStrings(stringsRu());
        ContainerFixture::TearDown();
    }

    // The tests check that this file exists right after saving a record. Without that, a wrong
    // path here would make the later checks that the file is gone pass for nothing.
    [[nodiscard]] QString crashFile() const { return sandbox.path() + u"/Documents/pending-crash.json"_s; }

    // A record as the crash handlers leave it.
    [[nodiscard]] QString crashRecordText()
    {
        // The two texts given here come back in the posted error: "boom" as its errorMessage and
        // "uncaught:cpp" as its screen.
        return *container->analytics().crashRecord(std::make_exception_ptr(std::runtime_error("boom")),
                                                   u"uncaught:cpp"_s);
    }

    [[nodiscard]] std::vector<Json> posted(const char *kind)
    {
        // The events are copied out, so the result stays valid after the list returned by
        // postedEvents() is gone.
        std::vector<Json> found;
        for (const Json &event : postedEvents())
            if (event.at("kind") == kind)
                found.push_back(event);
        return found;
    }

    SettingsRepository &settings() { return container->settingsRepository(); }
};

TEST_F(AppRootTest, TheLaunchReportCarriesTheStoredLookAndSubjectAndThePreviousCrashFollowsIt)
{
    // The look, the subject and the crash record are all written before the root exists, as an
    // earlier run would have left them.
    runTask(settings().setThemeMode(ThemeMode::LIGHT));
    runTask(settings().setLanguage(AppLanguage::AR));
    runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{7, u"ИВТ-21"_s}));
    saveCrashRecord(crashRecordText());
    ASSERT_TRUE(QFile::exists(crashFile()));

    AppRoot root(*container, {});
    // Nothing of the report before the first frame; told twice, it still reports once.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(crashFile()));
    root.drawn();
    root.drawn();
    // The crash record wakes the client's send loop, which may post both events on its own.
    test::waitUntil([&] { return !posted("event").empty() && !posted("error").empty(); });
    // Once the error has been posted the record must be gone, or the next launch would report the
    // same crash again.
    EXPECT_FALSE(QFile::exists(crashFile()));

    const std::vector<Json> events = posted("event");
    // Exactly one event, although drawn() was called twice.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("name"), "app_started");
    EXPECT_FALSE(events[0].contains("screen"));
    const Json &extra = events[0].at("extra");
    EXPECT_EQ(extra.at("theme"), "LIGHT");
    EXPECT_EQ(extra.at("lang"), "ar");
    EXPECT_EQ(extra.at("groupId"), 7);
    EXPECT_EQ(extra.at("extramural"), false);
    // The count is not fixed in this test, so only its type and its sign are checked.
    EXPECT_TRUE(extra.at("count").is_number_integer());
    EXPECT_GE(extra.at("count").get<qint64>(), 0);
    const std::vector<Json> errors = posted("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].at("screen"), "uncaught:cpp");
    EXPECT_EQ(errors[0].at("errorMessage"), "boom");
}

TEST_F(AppRootTest, WithAnalyticsOffThePreviousCrashIsDeletedAndNothingIsSent)
{
    // The record is made while analytics is still on. Only the saving and the launch happen with
    // it off.
    const QString record = crashRecordText();
    container->analytics().setEnabled(false);
    saveCrashRecord(record);
    ASSERT_TRUE(QFile::exists(crashFile()));

    AppRoot root(*container, {});
    root.drawn();
    // The deletion is waited for, since it need not be finished when drawn() returns.
    test::waitUntil([&] { return !QFile::exists(crashFile()); });
    // Analytics is on again before the events are read, so the empty list is not owed to the
    // switch still being off.
    container->analytics().setEnabled(true);
    EXPECT_TRUE(postedEvents().empty());
}

TEST_F(AppRootTest, TheWidgetIsRefreshedAtStartAndOncePerChangeOfThemeLanguageOrPaletteOnly)
{
    // The counter and the flag are declared before the root because its effect holds references to
    // them. Locals are destroyed in reverse order, so both outlive the root.
    int refreshes = 0;
    bool failing = false;
    // The count goes up before the throw, so a refresh that fails is counted as well.
    AppRoot root(*container, {.refreshWidget = [&] {
                     ++refreshes;
                     if (failing)
                         throw std::runtime_error("no widget host");
                 }});
    // Read without any wait: the first refresh happens while the root is being constructed.
    EXPECT_EQ(refreshes, 1);

    // A finished write does not mean the root has heard of it yet, so the helper also waits until
    // the root shows the new value. Reading the counter earlier could miss a refresh.
    const auto change = [&](platform::Task<void> write, const std::function<bool()> &arrived) {
        runTask(std::move(write));
        test::waitUntil(arrived);
    };
    // The second refresh throws. The count still reaching 3 at the language change shows that a
    // failed refresh neither escapes nor stops the later ones.
    failing = true;
    change(settings().setThemeMode(ThemeMode::LIGHT), [&] { return root.themeModeName() == u"LIGHT"_s; });
    EXPECT_EQ(refreshes, 2);
    failing = false;
    change(settings().setLanguage(AppLanguage::FR), [&] { return root.settingsValue().language == AppLanguage::FR; });
    EXPECT_EQ(refreshes, 3);
    // One colour that differs from the default palette is enough to count as a change: the counter
    // goes from 3 to 4.
    CustomThemeColors colors;
    colors.primary = 0xFF112233;
    change(settings().setCustomColors(colors), [&] { return root.customColorsValue() == colors; });
    EXPECT_EQ(refreshes, 4);
    // Store changes that leave the three values as they are refresh nothing; the store delivers in
    // order, so once the centre action has arrived the other change has too.
    runTask(settings().setShareAnalytics(false));
    change(settings().setCenterAction(CenterAction::ROOM),
           [&] { return root.settingsValue().centerAction == CenterAction::ROOM; });
    EXPECT_EQ(refreshes, 4);
}

// The direction serves as the signal to wait for, so each language is picked to flip it: Arabic
// turns it on and Portuguese turns it off again.
TEST_F(AppRootTest, TheTextsAndTheReadingDirectionFollowTheStoredLanguageAtOnce)
{
    AppRoot root(*container, {});
    EXPECT_EQ(LocalStrings::instance().strings(), stringsRu());
    EXPECT_FALSE(root.rightToLeft());

    runTask(settings().setLanguage(AppLanguage::AR));
    test::waitUntil([&] { return root.rightToLeft(); });
    // The texts are compared with no further wait, so they must already be the Arabic ones by the
    // time the root reports right to left.
    EXPECT_EQ(LocalStrings::instance().strings(), stringsFor(AppLanguage::AR));

    runTask(settings().setLanguage(AppLanguage::PT));
    test::waitUntil([&] { return !root.rightToLeft(); });
    EXPECT_EQ(LocalStrings::instance().strings(), stringsFor(AppLanguage::PT));
}

} // namespace
} // namespace vintari
