// The loading indicator as a person sees it while the timetable site goes down and comes back.
#include "../../di/ContainerFixture.h"
#include "QmlHarness.h"

#include "data/repository/ScheduleRepository.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class LoadingIndicatorTest : public ContainerFixture {};

TEST_F(LoadingIndicatorTest, addsTheReserveNoteBelowTheSpinnerOnlyWhileTheSiteIsDown)
{
    QmlHarness harness({.language = AppLanguage::EN});
    ASSERT_NE(harness.load(u"ui/components/LoadingIndicator.qml"_s), nullptr);
    EXPECT_TRUE(harness.isShown(u"loadingSpinner"_s));
    EXPECT_FALSE(harness.isShown(u"loadingReserveText"_s));
    const QRectF spinnerAlone = harness.geometry(u"loadingSpinner"_s);
    EXPECT_NEAR(spinnerAlone.center().y(), QmlHarness::HEIGHT / 2.0, 1);
    EXPECT_NEAR(spinnerAlone.center().x(), QmlHarness::WIDTH / 2.0, 1);

    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    (void)runTask(container->scheduleRepository().refreshGroups());
    harness.settle();
    ASSERT_TRUE(harness.isShown(u"loadingReserveText"_s));
    EXPECT_EQ(harness.text(u"loadingReserveText"_s), stringsEn().text(u"veltDownLoadingReserve"_s));
    const QRectF spinner = harness.geometry(u"loadingSpinner"_s);
    const QRectF note = harness.geometry(u"loadingReserveText"_s);
    EXPECT_NEAR(note.top() - spinner.bottom(), 16, 0.5);
    EXPECT_NEAR(note.left(), 24, 0.5);
    EXPECT_NEAR(note.right(), QmlHarness::WIDTH - 24, 0.5);
    // The pair stays centred as a whole.
    EXPECT_NEAR((spinner.top() + note.bottom()) / 2, QmlHarness::HEIGHT / 2.0, 1);

    // Five minutes on the site is asked again, answers, and the note goes.
    site().clearFaults();
    clockShift += 5 * 60 * 1000 + 1000;
    (void)runTask(container->scheduleRepository().refreshGroups());
    harness.settle();
    EXPECT_FALSE(harness.isShown(u"loadingReserveText"_s));
    EXPECT_TRUE(harness.isShown(u"loadingSpinner"_s));
}

} // namespace
