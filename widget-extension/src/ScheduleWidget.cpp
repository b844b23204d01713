#include "ScheduleWidget.h"

#include "Provider.h"
#include "ViewRules.h"

#include "platform/ios/foundation/NSFileManager.h"
#include "platform/ios/foundation/Sandbox.h"

#include <memory>

namespace vintari::widget {

ios::StaticConfiguration ScheduleWidget::widget(const ios::WidgetHostEnvironment &host) const
{
    // The plug-in carries its own copy of the platform layer, so the host's containers root has to be
    // handed to it; the container rule then reads the extension's own profile, as on the phone.
    if (!host.containersRoot.isEmpty()) {
        ios::Sandbox::setContainersRoot(host.containersRoot);
    }
    const ContainerLookup containerFor =
        [program = host.bundle.bundle()](const QString &groupId) -> std::optional<QString> {
        if (!program) {
            return std::nullopt;
        }
        const std::optional<ios::NSURL> container =
            ios::NSFileManager::defaultManager().containerURLForSecurityApplicationGroupIdentifier(groupId,
                                                                                                   *program);
        return container ? std::optional(container->path()) : std::nullopt;
    };
    ViewRules::registerTypes(host.bundle);
    ios::StaticConfiguration configuration(QStringLiteral("VintariSchedule"),
                                           std::make_shared<Provider>(host.bundle, containerFor, host.now),
                                           QUrl(QStringLiteral("qrc:/vintari/widget/ScheduleView.qml")));
    configuration.configurationDisplayName({QStringLiteral("Vintari")})
        .description({QStringLiteral("description"), QStringLiteral("Текущая и ближайшие пары")})
        .supportedFamilies({ios::WidgetFamily::systemSmall, ios::WidgetFamily::systemMedium,
                            ios::WidgetFamily::systemLarge, ios::WidgetFamily::accessoryInline,
                            ios::WidgetFamily::accessoryCircular, ios::WidgetFamily::accessoryRectangular});
    return configuration;
}

} // namespace vintari::widget
