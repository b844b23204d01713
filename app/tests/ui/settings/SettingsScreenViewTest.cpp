// The menu as a person sees it: the subject card, the rows with their subtitles following the store,
// each row's own callback, the events sent before the privacy page and the donation page, and the
// statistics switch; the chevrons as drawn after a language change in the running application.
#include "MenuScreenFixture.h"
#include "DrawnLook.h"

#include "data/model/Exams.h"
#include "data/repository/StoredValues.h"
#include "di/AppDependencies.h"
#include "platform/prefs/PreferencesStore.h"
#include "ui/settings/MenuActions.h"
#include "ui/strings/Strings.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

// Turns the analytics client off when called: an event queued after that is dropped.
class AnalyticsStop : public QObject {
    Q_OBJECT
public:
    int calls = 0;
    Q_INVOKABLE void stop()
    {
        ++calls;
        AppDependencies::instance().analytics().setEnabled(false);
    }
};

// Reads a row's subtitle through the fixture's lookup of a named child. A row that is not found
// gives an empty text, while the visibility helper dereferences the child and so needs a row that
// exists.
class SettingsScreenViewTest : public test::MenuScreenFixture {
protected:
    [[nodiscard]] QString subtitle(const QString &row) const { return partText(row, u"menuRowSubtitle"_s); }
    [[nodiscard]] bool hasSubtitle(const QString &row) const { return part(row, u"menuRowSubtitle"_s)->isVisible(); }
};

// The test writes nothing before show(), so the expected texts pin the defaults: the dark theme,
// teacher search as the centre action, and the not configured wording for calendar and curriculum.
TEST_F(SettingsScreenViewTest, WithNothingStoredTheCardShowsADashAndTheRowsTheirPlainSubtitles)
{
    show();
    const Strings ru = stringsRu();
    EXPECT_EQ(harness->text(u"screenTitle"_s), ru.settingsTitle);
    EXPECT_FALSE(harness->isShown(u"screenBack"_s)) << "without onBack the menu is its tab's root";
    EXPECT_EQ(harness->text(u"groupCardName"_s), u"—"_s);
    EXPECT_EQ(harness->text(u"groupCardCaption"_s), ru.text(u"yourGroup"_s));
    EXPECT_EQ(harness->text(u"groupCardAction"_s), ru.text(u"changeShort"_s));

    EXPECT_FALSE(hasSubtitle(u"rowExamSchedule"_s));
    EXPECT_EQ(subtitle(u"rowCalendar"_s), ru.academicCalendarNotConfigured);
    EXPECT_EQ(subtitle(u"rowCurriculum"_s), ru.curriculumNotConfigured);
    EXPECT_EQ(subtitle(u"rowAppearance"_s), ru.themeDark);
    EXPECT_EQ(subtitle(u"rowCenterAction"_s), ru.teacherSearchTitle);
    EXPECT_EQ(partText(u"rowCenterAction"_s, u"menuRowTitle"_s), ru.text(u"centerActionTitle"_s));
    EXPECT_EQ(partText(u"rowSupport"_s, u"menuRowTitle"_s), ru.supportAuthor);
    EXPECT_EQ(part(u"rowSupport"_s, u"menuRowTitle"_s)->property("color").value<QColor>(),
              harness->colorScheme().primary);
    for (const char *row : {"rowBugReport", "rowPrivacy", "rowSupport"})
        EXPECT_FALSE(part(QString::fromLatin1(row), u"menuRowChevron"_s)->isVisible()) << row;
    // A row that does show its chevron, so the three checks above cannot pass merely because every
    // chevron is hidden.
    EXPECT_TRUE(part(u"rowNews"_s, u"menuRowChevron"_s)->isVisible());
    EXPECT_EQ(harness->text(u"versionLine"_s), u"Vintari 1.0.1"_s);
    EXPECT_EQ(harness->text(u"sectionNotifications"_s), ru.notificationsSection);
}

TEST_F(SettingsScreenViewTest, TheCardAndTheSubtitlesFollowTheStore)
{
    // The first of February tells day from month: the subtitle has to read 01.02.2025, and the
    // month first would give 02.01.2025.
    const CachedExamSchedule exams{77, ExamScheduleState::NotYet{QDate(2025, 2, 1)}, 1};
    container->dataStore().edit([&](platform::MutablePreferences &contents) {
        contents.set(keys::cachedExams, platform::json::encode(exams, platform::json::Defaults::Omit));
    });
    show();
    const Strings ru = stringsRu();
    waitUntil([&] { return hasSubtitle(u"rowExamSchedule"_s); });
    EXPECT_EQ(subtitle(u"rowExamSchedule"_s), QString(ru.examsAvailableFromShort).replace(u"{date}"_s, u"01.02.2025"_s));

    runTask(container->scheduleRepository().saveSelectedSubject(
        ScheduleSubject::Teacher{.displayName = u"Белова Ольга Андреевна"_s}));
    runTask(container->settingsRepository().setThemeMode(ThemeMode::LIGHT));
    runTask(container->settingsRepository().setCenterAction(CenterAction::COMPARE));
    waitUntil([&] { return harness->text(u"groupCardName"_s) == u"Белова Ольга Андреевна"_s; });
    waitUntil([&] { return subtitle(u"rowAppearance"_s) == ru.themeLight; });
    waitUntil([&] { return subtitle(u"rowCenterAction"_s) == ru.compareTitle; });
    EXPECT_EQ(harness->text(u"groupCardCaption"_s), ru.text(u"yourGroup"_s)) << "the same caption for a teacher";
}

TEST_F(SettingsScreenViewTest, EachRowCallsItsOwnCallback)
{
    show();
    struct Row {
        const char *row;
        const char *callback;
    };
    const Row rows[] = {
        {"groupCard", "onChangeGroup"},           {"rowTeacherSchedule", "onOpenTeacherSchedule"},
        {"rowRoomSearch", "onOpenRoomSearch"},    {"rowExamSchedule", "onOpenExamSchedule"},
        {"rowCompare", "onOpenCompare"},          {"rowExport", "onExportSchedule"},
        {"rowCalendar", "onOpenCalendar"},        {"rowCurriculum", "onOpenCurriculum"},
        {"rowMaterials", "onOpenMaterials"},      {"rowCenterAction", "onOpenCenterAction"},
        {"rowAppearance", "onOpenAppearance"},    {"rowNews", "onOpenNews"},
        {"rowRatings", "onOpenRatings"},          {"rowPrivacy", "onOpenPrivacyPolicy"},
    };
    // Grows with every tap and is compared whole, so a row that calls back twice, or calls a
    // neighbour's callback as well, fails at that row. After the second tap it is onChangeGroup,
    // onOpenTeacherSchedule.
    QStringList expected;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.row);
        tap(QString::fromLatin1(row.row));
        expected.append(QString::fromLatin1(row.callback));
        EXPECT_EQ(calls(), expected);
    }
}

// The order is proved through a side effect: the callback turns the client off, so if the row
// called back before sending, no privacy event would be posted.
TEST_F(SettingsScreenViewTest, PrivacyAndSupportSendTheirEventsBeforeTheyLeave)
{
    show();
    AnalyticsStop stop;
    QJSEngine &engine = harness->engine();
    const QJSValue stopping = engine.evaluate(u"(function (r) { return () => r.stop() })"_s).call({engine.newQObject(&stop)});
    // The object lives on the stack and has no parent, and the engine takes ownership of such an
    // object when it wraps it. Without this call garbage collection could delete it.
    QJSEngine::setObjectOwnership(&stop, QJSEngine::CppOwnership);
    view->setProperty("onOpenPrivacyPolicy", QVariant::fromValue(stopping));

    tap(u"rowPrivacy"_s);
    EXPECT_EQ(stop.calls, 1);
    const QList<platform::json::Json> privacy = posted("privacy_policy_opened");
    ASSERT_EQ(privacy.size(), 1) << "queued before the callback stopped the client";
    EXPECT_EQ(privacy[0].at("screen"), "Settings");
    EXPECT_FALSE(privacy[0].contains("extra"));

    // The callback left the client off; without this the support event would be dropped and its
    // count below would be 0.
    container->analytics().setEnabled(true);
    tap(u"rowSupport"_s);
    EXPECT_EQ(openedUrls(), QStringList{donationUrl()});
    EXPECT_EQ(posted("support_author_clicked").size(), 1);
    EXPECT_EQ(donationUrl(), u"http://127.0.0.1:8765/donate"_s);
}

TEST_F(SettingsScreenViewTest, TheStatisticsSwitchShowsTheStoredConsent)
{
    show();
    QQuickItem *toggle = part(u"rowShareAnalytics"_s, u"switchRowSwitch"_s);
    EXPECT_TRUE(toggle->property("checked").toBool());
    tap(u"rowShareAnalytics"_s);
    waitUntil([&] { return !toggle->property("checked").toBool(); });
    EXPECT_FALSE(viewModel->shareAnalytics().value());
    // Turning the consent off is itself reported, so one event arrives even though the stored
    // value is now false.
    const QList<platform::json::Json> changes = posted("share_analytics_changed");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].at("extra").at("enabled"), false);
}

TEST_F(SettingsScreenViewTest, TheCardsChevronPointsAsTheRowsDoAndSectionTitlesStartAtTheLeadingEdge)
{
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        const bool rightToLeft = language == AppLanguage::AR;
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        show(language);
        const ColorScheme scheme = harness->colorScheme();
        const QImage drawn = harness->grab();
        const int forward = rightToLeft ? -1 : 1;
        EXPECT_EQ(test::pointingDirection(drawn, test::windowRect(harness->find(u"groupCardChevron"_s)),
                                          scheme.primaryContainer),
                  forward);
        EXPECT_EQ(test::pointingDirection(drawn, test::windowRect(part(u"rowRoomSearch"_s, u"menuRowChevron"_s)),
                                          scheme.surface),
                  forward);

        const QRectF card = harness->geometry(u"groupCard"_s);
        const QRect title = test::drawnTextRect(drawn, harness->find(u"sectionStudy"_s));
        // The gap is measured at the side where reading starts, and 2 to 6 pixels pass.
        // QRectF::right() is the edge past the last pixel while QRect::right() is the last pixel
        // itself, hence the 1: with a card edge at 344 and the last title pixel at 339 the gap is
        // 344 - 1 - 339 = 4.
        EXPECT_NEAR(rightToLeft ? card.right() - 1 - title.right() : title.left() - card.left(), 4, 2);
    }
}

TEST_F(SettingsScreenViewTest, APressShowsTheRippleInsideTheRowWithinThePanelsCornersAndNotOnceReleased)
{
    show();
    harness->settle();
    // The baseline for every comparison below, also after release. It is taken once the menu has
    // settled, since an animation still running would count as changed pixels.
    const QImage before = harness->grab();
    const auto changedPixels = [&](const QImage &now, const QRect &region) {
        int changed = 0;
        // Clipped to the picture because pixel() needs valid coordinates, and looped with <=
        // because bottom() and right() of a QRect are inclusive.
        const QRect inside = region.intersected(now.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                changed += now.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        return changed;
    };
    const QRect first = harness->geometry(u"rowTeacherSchedule"_s).toAlignedRect();
    const QRect second = harness->geometry(u"rowRoomSearch"_s).toAlignedRect();
    const QRect third = harness->geometry(u"rowExamSchedule"_s).toAlignedRect();
    // The panel's top corner, outside its rounding.
    const QRect corner(first.left(), first.top(), 4, 4);

    // The middle row has a neighbour above and below for the ripple to spill onto; the top row is
    // the one that touches the panel's rounded corner, so the corner check matters most in the
    // second pass.
    for (const QRect &row : {second, first}) {
        const QPoint at = row.center();
        QTest::mouseMove(&harness->window(), at);
        QTest::mousePress(&harness->window(), Qt::LeftButton, {}, at);
        QImage pressed;
        // The ripple grows over several frames, so pictures are taken until more than half of the
        // row has changed: for a row of 300 by 56 that is more than 8400 of 16800 pixels. The last
        // picture stays in pressed for the checks below.
        waitUntil([&] {
            pressed = harness->grab();
            return changedPixels(pressed, row) > row.width() * row.height() / 2;
        });
        for (const QRect &other : {first, second, third}) {
            if (other != row) {
                EXPECT_EQ(changedPixels(pressed, other.adjusted(0, 1, 0, -1)), 0) << "the ripple spills over a row";
            }
        }
        EXPECT_EQ(changedPixels(pressed, corner), 0) << "the ripple spills past the panel's corner";
        // Released with the pointer still over the row: the row goes back to how it looked.
        QTest::mouseRelease(&harness->window(), Qt::LeftButton, {}, at);
        // The next pass compares with the same baseline, so the ripple has to be gone completely
        // before another row is pressed.
        waitUntil([&] { return changedPixels(harness->grab(), row) == 0; });
    }
}

// The language changed in the running application, as a person does it: the menu's appearance row, the
// language row, back to the menu. The card's chevron and the rows' turn with the layout each time.
TEST_F(SettingsScreenViewTest, InTheApplicationTheChevronsTurnWithALanguageChosenOnTheAppearanceScreen)
{
    runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
    // This test loads the whole application instead of calling show(), so view and viewModel stay
    // null and the fixture helpers that read them, such as calls() and stored(), cannot be used
    // here.
    harness = std::make_unique<test::QmlHarness>(test::QmlHarness::Look{.themed = false});
    ASSERT_NE(harness->load(u"shell/App.qml"_s), nullptr);
    const auto shown = [&](const QString &objectName) {
        return test::findVisibleItem(harness->window().contentItem(), objectName);
    };
    // Scrolls the list that holds the item, if one does, until the item is in view.
    const auto reveal = [&](QQuickItem *item) {
        // Climbs the visual parents to the nearest Flickable; inherits() also accepts types
        // derived from it, such as ListView. With none found nothing is scrolled and the item is
        // left where it is.
        QQuickItem *flick = item->parentItem();
        while (flick && !flick->inherits("QQuickFlickable"))
            flick = flick->parentItem();
        if (flick) {
            auto *content = flick->property("contentItem").value<QQuickItem *>();
            // Kept at 0 or more, since std::clamp needs a lower bound not above the upper one.
            // With 1500 of content in a view of 700 the limit is 800: an item at 900 scrolls to
            // 780, while one at 50 gives -70 and so 0.
            const qreal most = std::max(flick->property("contentHeight").toReal() - flick->height(), 0.0);
            flick->setProperty("contentY", std::clamp(item->mapToItem(content, QPointF(0, 0)).y() - 120, 0.0, most));
        }
        harness->settle();
    };
    const auto tapShown = [&](const QString &objectName) {
        waitUntil([&] { return shown(objectName) != nullptr; });
        // A page that has just been pushed slides in first.
        harness->settle();
        // Looked up only after settling, and its rectangle taken only after scrolling, so the
        // click lands where the item finally rests.
        QQuickItem *item = shown(objectName);
        reveal(item);
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, test::windowRect(item).center());
        harness->settle();
    };
    // Which way the card's chevron and the first row's point, as drawn, once the card has laid its
    // chevron out at the end of the reading direction `forward`.
    const auto drawnChevrons = [&](int forward) {
        // After a language change the card may still be laid out the old way. The chevron must sit
        // in the left half for forward = -1, and not in it for 1, before the picture is taken.
        waitUntil([&] {
            QQuickItem *chevron = shown(u"groupCardChevron"_s);
            return chevron && (test::windowRect(chevron).center().x() < test::QmlHarness::WIDTH / 2) == (forward < 0);
        });
        reveal(shown(u"groupCard"_s));
        const ColorScheme scheme = harness->colorScheme();
        const QImage drawn = harness->grab();
        QQuickItem *row = shown(u"rowTeacherSchedule"_s);
        return std::pair{test::pointingDirection(drawn, test::windowRect(shown(u"groupCardChevron"_s)),
                                                 scheme.primaryContainer),
                         test::pointingDirection(drawn, test::windowRect(row->findChild<QQuickItem *>(u"menuRowChevron"_s)),
                                                 scheme.surface)};
    };

    tapShown(u"menuTab"_s);
    EXPECT_EQ(drawnChevrons(1), std::pair(1, 1));

    // Russian, English, Arabic, French, Portuguese.
    for (const auto &[index, forward] : {std::pair{2, -1}, std::pair{0, 1}}) {
        SCOPED_TRACE(forward < 0 ? "to Arabic" : "back to Russian");
        tapShown(u"rowAppearance"_s);
        tapShown(u"language"_s + QString::number(index));
        // drawnChevrons() waits for the card to be visible, so the menu has to be brought back
        // first.
        tapShown(u"backButton"_s);
        EXPECT_EQ(drawnChevrons(forward), std::pair(forward, forward));
    }
}

} // namespace
} // namespace vintari

#include "SettingsScreenViewTest.moc"
