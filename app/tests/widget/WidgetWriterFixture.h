// The widget writer on a test container: a temporary application bundle with the application's own
// provisioning profile, a temporary containers root, the Foundation write log cleared, and helpers that
// put cached data into the container's store as the repositories keep it.
#pragma once

#include "app/tests/di/ContainerFixture.h"
#include "BuildPaths.h"

#include "data/repository/CalendarRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "glue/PlatformValues.h"
#include "platform/ios/foundation/FoundationTesting.h"
#include "platform/ios/foundation/Sandbox.h"
#include "platform/prefs/PreferencesStore.h"
#include "widget/WidgetWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vintari::test {

class WidgetWriterFixture : public ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        // A write that an earlier test scheduled would land in this test's write log.
        const platform::Job earlier = platformValues().widgetJob;
        earlier.cancel();
        waitUntil([&] { return !earlier.isActive(); });
        ASSERT_TRUE(bundle.isValid() && containers.isValid());
        ASSERT_TRUE(QFile::copy(buildPath(VINTARI_SOURCE_DIR, "/app/src/resources/embedded.mobileprovision"),
                                profilePath()));
        ios::testing::setMainBundlePath(bundle.path());
        previousContainersRoot = ios::Sandbox::containersRoot();
        ios::Sandbox::setContainersRoot(containers.path());
        ios::testing::clearFileWrites();
    }

    void TearDown() override
    {
        // A writer task reads the container: every one started here ends before the container does.
        for (const platform::Job &job : jobs)
            job.cancel();
        waitUntil([this] {
            for (const platform::Job &job : jobs)
                if (job.isActive())
                    return false;
            return true;
        });
        vintari::testing::setWidgetWriteWait({});
        ios::testing::setAfterFileWrite({});
        ios::testing::setEntitledApplicationGroups(std::nullopt);
        ios::testing::setMainBundlePath({});
        ios::Sandbox::setContainersRoot(previousContainersRoot);
        ContainerFixture::TearDown();
    }

    // refreshWidget, remembering the task it started.
    void refresh()
    {
        refreshWidget();
        jobs.append(platformValues().widgetJob);
    }

    // Waits until the last task started has ended.
    void waitForWriter()
    {
        waitUntil([this] { return !jobs.last().isActive(); });
    }

    [[nodiscard]] QString profilePath() const { return bundle.filePath(QStringLiteral("embedded.mobileprovision")); }
    [[nodiscard]] QString widgetFile(const QString &group = QStringLiteral("group.su.korvel.vintari")) const
    {
        return containers.filePath(group + QStringLiteral("/widget.json"));
    }

    template <class T> void putJson(const platform::TextKey &key, const T &value)
    {
        container->dataStore().edit(
            [&](platform::MutablePreferences &contents) { contents.set(key, repoJson.encode(value)); });
    }
    void putText(const platform::TextKey &key, const QString &text)
    {
        container->dataStore().edit([&](platform::MutablePreferences &contents) { contents.set(key, text); });
    }
    void follow(const ScheduleSubject &subject)
    {
        runTask(container->scheduleRepository().saveSelectedSubject(subject));
    }

    QTemporaryDir bundle;
    QTemporaryDir containers;
    QString previousContainersRoot;
    QList<platform::Job> jobs;
};

} // namespace vintari::test
