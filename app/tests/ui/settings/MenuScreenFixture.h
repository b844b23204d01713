// The menu on the demo site as a person sees it: a container of the test's own with the clock at noon of
// 10 June 2025 in Moscow, the menu's state holder over its repositories, and the screen with every
// callback noting its name in `calls`.
#pragma once

#include "../../di/ContainerFixture.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "platform/ios/uikit/UIKitTesting.h"
#include "platform/ios/usernotifications/UNUserNotificationCenter.h"
#include "ui/settings/SettingsViewModel.h"

#include <QQuickItem>
#include <QTest>

namespace vintari::test {

inline const QByteArray menuView = R"(
import QtQuick
import Vintari

SettingsScreen {
    id: view
    property var calls: []
    function record(name) { calls = calls.concat([name]) }
    onChangeGroup: () => record("onChangeGroup")
    onOpenCalendar: () => record("onOpenCalendar")
    onOpenExamSchedule: () => record("onOpenExamSchedule")
    onOpenCurriculum: () => record("onOpenCurriculum")
    onOpenTeacherSchedule: () => record("onOpenTeacherSchedule")
    onOpenAppearance: () => record("onOpenAppearance")
    onOpenCompare: () => record("onOpenCompare")
    onOpenRoomSearch: () => record("onOpenRoomSearch")
    onExportSchedule: () => record("onExportSchedule")
    onOpenNews: () => record("onOpenNews")
    onOpenRatings: () => record("onOpenRatings")
    onOpenMaterials: () => record("onOpenMaterials")
    onOpenPrivacyPolicy: () => record("onOpenPrivacyPolicy")
    onOpenCenterAction: () => record("onOpenCenterAction")
}
)";

class MenuScreenFixture : public ContainerFixture {
protected:
    static constexpr qint64 NOON_10_JUNE_2025 = 1749546000000;

    void SetUp() override
    {
        ContainerFixture::SetUp();
        clockShift = NOON_10_JUNE_2025 - QDateTime::currentMSecsSinceEpoch();
        // The application has its analytics client long before the menu opens.
        (void)container->analytics();
    }

    void TearDown() override
    {
        harness.reset();
        viewModel.reset();
        ContainerFixture::TearDown();
    }

    // A state holder of its own, as when the menu's entry is made anew.
    void show(AppLanguage language = AppLanguage::RU, const QVariantMap &properties = {})
    {
        harness.reset();
        viewModel.reset();
        AppDependencies &d = *container;
        viewModel = std::make_unique<SettingsViewModel>(d.settingsRepository(), d.scheduleRepository(),
                                                        d.calendarRepository(), d.curriculumRepository(), d.clock());
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        QVariantMap given = properties;
        given.insert(QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(viewModel.get()));
        view = harness->loadText(menuView, given);
        ASSERT_NE(view, nullptr);
    }

    [[nodiscard]] QStringList calls() const { return view->property("calls").toStringList(); }

    [[nodiscard]] NotificationSettings stored() const { return viewModel->notificationSettings().value(); }

    // Scrolls the menu so that the item is in the window, then waits until it settles.
    void reveal(const QString &objectName)
    {
        QQuickItem *item = harness->find(objectName);
        ASSERT_NE(item, nullptr) << objectName.toStdString();
        auto *flick = harness->find(QStringLiteral("settingsContent"));
        QQuickItem *content = flick->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal most = std::max(content->height() - flick->height(), 0.0);
        flick->setProperty("contentY", std::clamp(top - 120, 0.0, most));
        harness->settle();
    }

    void tapAt(QPointF at)
    {
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at.toPoint());
        harness->settle();
    }

    // Taps the middle of the item, shown in the window first when it lies in the menu.
    void tap(const QString &objectName)
    {
        QQuickItem *item = harness->find(objectName);
        ASSERT_NE(item, nullptr) << objectName.toStdString();
        const QQuickItem *menu = harness->find(QStringLiteral("settingsContent"));
        if (menu && menu->isAncestorOf(item))
            reveal(objectName);
        tapAt(harness->geometry(objectName).center());
    }

    // A child of the named item.
    [[nodiscard]] QQuickItem *part(const QString &objectName, const QString &name) const
    {
        QQuickItem *item = harness->find(objectName);
        return item ? item->findChild<QQuickItem *>(name) : nullptr;
    }

    [[nodiscard]] QString partText(const QString &objectName, const QString &name) const
    {
        QQuickItem *item = part(objectName, name);
        return item ? item->property("text").toString() : QString();
    }

    void waitShown(const QString &objectName)
    {
        waitUntil([&] { return harness->find(objectName) && harness->isShown(objectName); });
        harness->settle();
    }

    [[nodiscard]] static int permissionRequests()
    {
        return int(ios::UNUserNotificationCenter::currentNotificationCenter().requestedAuthorizationOptions().size());
    }

    // The pages opened, none of them handed to the desktop.
    [[nodiscard]] QStringList openedUrls() const
    {
        QStringList urls;
        for (const ios::NSURL &url : recorder.openedUrls())
            urls.append(url.absoluteString());
        return urls;
    }

    // The events of that name posted so far.
    [[nodiscard]] QList<platform::json::Json> posted(const std::string &name)
    {
        QList<platform::json::Json> found;
        for (const platform::json::Json &event : postedEvents())
            if (event.value("name", std::string()) == name)
                found.append(event);
        return found;
    }

    ios::testing::Recorder recorder;
    std::unique_ptr<SettingsViewModel> viewModel;
    std::unique_ptr<QmlHarness> harness;
    QObject *view = nullptr;
};

} // namespace vintari::test
