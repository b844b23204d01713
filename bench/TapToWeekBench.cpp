// From a tap on a group in the group picker to its week drawn: the application in the shell on a first
// start (nothing followed, nothing cached), on the local demo site; the time runs from the tap to the
// swap of the first frame that shows the schedule's first day page (today's), judged by what was
// synchronised into that frame. Each run starts from a new sandbox. The target is at most 0.5 s.
#include "AsyncTestSupport.h"
#include "bench/startup/FirstPage.h"
#include "DemoSite.h"
#include "DemoSiteFixture.h"
#include "QmlHarness.h"
#include "di/AppDependencies.h"
#include "glue/PlatformValues.h"
#include "platform/ios/foundation/Sandbox.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

QQuickItem *findItem(QQuickItem *item, const QString &name, bool shownOnly)
{
    if (shownOnly && (!item->isVisible() || item->opacity() <= 0))
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name, shownOnly))
            return found;
    }
    return nullptr;
}

// The application on a new sandbox and container, on the picker with the group searched for.
class FirstStart {
public:
    explicit FirstStart(const QString &siteUrl)
    {
        ios::Sandbox::setRoot(sandbox.path());
        ios::Sandbox::setContainersRoot(sandbox.filePath(u"app-groups"_s));
        AppDependencies::Config config = AppDependencies::Config::fromBuild();
        config.prodBaseUrl = siteUrl;
        config.siteBaseUrl = siteUrl;
        container = std::make_unique<AppDependencies>(config);
        AppDependencies::install(container.get());
        harness = std::make_unique<test::QmlHarness>(test::QmlHarness::Look{.themed = false});
        harness->load(u"shell/App.qml"_s);
        test::waitUntil([&] { return findItem(harness->window().contentItem(), u"subjectItem"_s, true); });
        QQuickItem *field = harness->find(u"searchField"_s);
        QMetaObject::invokeMethod(field, "selectAll");
        harness->type(field, u"1бИВТ1"_s);
        harness->settle();
    }

    ~FirstStart()
    {
        harness.reset();
        // The shell scheduled a widget write, which reads the container on the background pool.
        const platform::Job widgetWrite = platformValues().widgetJob;
        widgetWrite.cancel();
        test::waitUntil([&] { return !widgetWrite.isActive(); });
        AppDependencies::install(nullptr);
    }

    // Taps the first group the picker shows; answers the seconds until the week is drawn.
    double tapAndWaitForTheWeek()
    {
        QQuickWindow &window = harness->window();
        QQuickItem *row = findItem(window.contentItem(), u"subjectItem"_s, true);
        const QPoint at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();

        std::atomic<bool> syncedWeek = false;
        std::atomic<qint64> drawnAtNs = -1;
        QElapsedTimer clock;
        const QMetaObject::Connection sync = QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [&] { syncedWeek = startup::showsFirstPage(&window); }, Qt::DirectConnection);
        const QMetaObject::Connection swap = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                if (syncedWeek && drawnAtNs < 0)
                    drawnAtNs = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        clock.start();
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
        test::waitUntil([&] { return drawnAtNs >= 0; });
        QObject::disconnect(sync);
        QObject::disconnect(swap);
        return double(drawnAtNs) / 1e9;
    }

private:
    QTemporaryDir sandbox;
    std::unique_ptr<AppDependencies> container;
    std::unique_ptr<test::QmlHarness> harness;
};

void tapOnAGroupToItsWeek(benchmark::State &state)
{
    demo::DemoSite site;
    site.start(0, test::demoFixtureDir());
    for (auto _ : state) {
        FirstStart start(site.baseUrl());
        state.SetIterationTime(start.tapAndWaitForTheWeek());
    }
    site.stop();
}

} // namespace

BENCHMARK(tapOnAGroupToItsWeek)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
