// A container of the test's own on the demo site and a temporary sandbox, installed as the
// process-wide one for the test's length, with the events it posted readable from the site's log.
#pragma once

#include "di/AppDependencies.h"

#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "data/analytics/AnalyticsClient.h"
#include "glue/PlatformValues.h"
#include "platform/ios/foundation/Sandbox.h"
#include "platform/json/JsonCodec.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>

namespace vintari::test {

class ContainerFixture : public DemoSiteFixture {
protected:
    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        ASSERT_TRUE(sandbox.isValid());
        ios::Sandbox::setRoot(sandbox.path());
        // A view under test may schedule a widget write; it goes to the test's own folders too.
        ios::Sandbox::setContainersRoot(sandbox.filePath(QStringLiteral("app-groups")));
        AppDependencies::Config config = AppDependencies::Config::fromBuild();
        config.clock = Clock([this] { return QDateTime::currentMSecsSinceEpoch() + clockShift.load(); });
        config.prodBaseUrl = baseUrl();
        config.siteBaseUrl = baseUrl();
        config.navProbe = {.firstPause = std::chrono::milliseconds(10), .longestPause = std::chrono::milliseconds(20),
                           .probeLimit = std::chrono::milliseconds(2000)};
        container = std::make_unique<AppDependencies>(config);
        AppDependencies::install(container.get());
    }

    void TearDown() override
    {
        // A view under test may have scheduled a widget write, which reads the container on the background
        // pool: it ends before the container does.
        const platform::Job widgetWrite = platformValues().widgetJob;
        widgetWrite.cancel();
        waitUntil([&] { return !widgetWrite.isActive(); });
        container.reset();
        DemoSiteFixture::TearDown();
    }

    // Every event the container's analytics client has posted so far, after posting what waits.
    [[nodiscard]] platform::json::Json postedEvents()
    {
        runTask(container->analytics().flushNow());
        platform::json::Json events = platform::json::Json::array();
        for (const demo::RecordedRequest &request : site().requests(QStringLiteral("POST"), QStringLiteral("/api/_events")))
            for (const platform::json::Json &event : platform::json::parseUtf8(request.body))
                events.push_back(event);
        return events;
    }

    QTemporaryDir sandbox;
    // How far the container's clock runs ahead of the system's; tests move it on.
    std::atomic<qint64> clockShift = 0;
    std::unique_ptr<AppDependencies> container;
};

} // namespace vintari::test
