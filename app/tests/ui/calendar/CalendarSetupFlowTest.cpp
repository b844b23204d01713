// The calendar set up through the application on the demo site: from the calendar screen's configure
// button through the picker's five steps to the newly stored calendar, back on the calendar screen.
#include "../../di/ContainerFixture.h"

#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "TabShellModel.h"
#include "GraphActions.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/StoredValues.h"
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
        QQuickItem *found = nullptr;
        waitUntil([&] {
            for (QQuickItem *row : test::findItems(harness->window().contentItem(), u"optionLabel"_s))
                if (row->isVisible() && row->property("text").toString() == label)
                    found = row;
            return found != nullptr;
        });
        tapItem(found);
    }

    // Waits until Next (or Apply) is enabled and taps it.
    void next()
    {
        waitUntil([&] { return shown(u"setupNext"_s) && shown(u"setupNext"_s)->isEnabled(); });
        tapItem(shown(u"setupNext"_s));
    }

    std::unique_ptr<QmlHarness> harness;
};

TEST_F(CalendarSetupFlowTest, ThePickerOpenedFromTheCalendarStoresTheCalendarAndReturnsToTheScreenThatShowsIt)
{
    test::runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
    harness = std::make_unique<QmlHarness>(QmlHarness::Look{.themed = false});
    ASSERT_NE(harness->load(u"App.qml"_s), nullptr);
    auto *model = harness->root()->findChild<TabShellModel *>();
    ASSERT_NE(model, nullptr);
    waitUntil([&] { return harness->find(u"bottomBar"_s) && harness->isShown(u"bottomBar"_s); });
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

} // namespace
} // namespace vintari
