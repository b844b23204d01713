// The calendar set up through the application on the demo site: from the calendar screen's configure
// button through the picker's five steps to the newly stored calendar, back on the calendar screen; the
// picker's place kept across a tab switch.
#include "../../di/ContainerFixture.h"

#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/StoredValues.h"
#include "shell/GraphActions.h"
#include "shell/TabShellModel.h"
#include "ui/navigation/AppTab.h"
#include "ui/setup/SetupSteps.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::waitUntil;

class CalendarSetupFlowTest : public test::ContainerFixture {
protected:
    void TearDown() override
    {
        harness.reset();
        ContainerFixture::TearDown();
    }

    [[nodiscard]] QQuickItem *shown(const QString &objectName) const
    {
        return test::findVisibleItem(harness->window().contentItem(), objectName);
    }

    void tapItem(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
    }

    // Waits for the picker's option of that label and taps it.
    void choose(const QString &label)
    {
        const auto option = [&]() -> QQuickItem * {
            for (QQuickItem *row : test::findItems(harness->window().contentItem(), u"optionLabel"_s))
                if (row->isVisible() && row->property("text").toString() == label)
                    return row;
            return nullptr;
        };
        waitUntil([&] { return option() != nullptr; });
        // A page that has just been pushed slides in first.
        harness->settle();
        tapItem(option());
    }

    // Waits until Next (or Apply) is enabled and taps it.
    void next()
    {
        waitUntil([&] { return shown(u"setupNext"_s) && shown(u"setupNext"_s)->isEnabled(); });
        harness->settle();
        tapItem(shown(u"setupNext"_s));
    }

    // The application following a group, its schedule tab shown.
    TabShellModel *showApp()
    {
        test::runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.themed = false});
        if (!harness->load(u"shell/App.qml"_s))
            return nullptr;
        waitUntil([&] { return harness->find(u"bottomBar"_s) && harness->isShown(u"bottomBar"_s); });
        return harness->root()->findChild<TabShellModel *>();
    }

    [[nodiscard]] QString heading() const
    {
        QQuickItem *shownHeading = shown(u"setupHeading"_s);
        return shownHeading ? shownHeading->property("text").toString() : QString();
    }

    std::unique_ptr<QmlHarness> harness;
};

TEST_F(CalendarSetupFlowTest, ThePickerOpenedFromTheCalendarStoresTheCalendarAndReturnsToTheScreenThatShowsIt)
{
    TabShellModel *model = showApp();
    ASSERT_NE(model, nullptr);
    harness->root()->findChild<GraphActions *>()->open(u"CalendarRoute"_s);
    waitUntil([&] { return shown(u"studyEdit"_s) != nullptr; });
    harness->settle();

    tapItem(shown(u"studyEdit"_s));
    const Strings ru = stringsRu();
    choose(levelLabel(EducationLevel::BACHELOR, ru));
    next();
    next();
    next();
    choose(u"2"_s);
    next();
    choose(u"38.03.01 - бЭК - Экономика"_s);
    next();

    waitUntil([&] { return model->navController()->currentEntry()->routeType() == u"CalendarRoute"_s; });
    harness->settle();
    EXPECT_EQ(model->navController()->routes().size(), 2) << "the picker's entry is gone";
    const std::optional<QString> stored = container->dataStore().snapshot().get(CalendarRepository::CACHED_CALENDAR);
    ASSERT_TRUE(stored);
    const CalendarSelection selection = repoJson.decode<CachedCalendar>(*stored).selection;
    EXPECT_EQ(selection.specialtyId, 52);
    EXPECT_EQ(selection.courseNo, 2);
    EXPECT_TRUE(shown(u"calendarList"_s));
}

TEST_F(CalendarSetupFlowTest, ThePickersStepAndChoicesOutlastATabSwitch)
{
    TabShellModel *model = showApp();
    ASSERT_NE(model, nullptr);
    // The menu's stack is kept while another tab shows.
    model->selectTab(int(AppTab::MENU));
    harness->settle();
    harness->root()->findChild<GraphActions *>()->open(u"CalendarSetupRoute"_s);
    const Strings ru = stringsRu();
    choose(levelLabel(EducationLevel::BACHELOR, ru));
    next();
    next();
    const QString formStep = heading();
    ASSERT_TRUE(formStep.endsWith(ru.stepForm)) << formStep.toStdString();

    model->selectTab(int(AppTab::SCHEDULE));
    waitUntil([&] { return !shown(u"setupHeading"_s); });
    model->selectTab(int(AppTab::MENU));
    waitUntil([&] { return heading() == formStep; });
    EXPECT_TRUE(shown(u"setupChip1"_s)) << "the level and the year are still chosen";
}

} // namespace
} // namespace vintari
