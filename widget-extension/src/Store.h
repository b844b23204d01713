// Where the extension finds the widget file: the application group named in its own provisioning
// profile, that group's shared container, and the file in it. Nothing is kept between calls.
#pragma once

#include "WidgetFile.h"

#include "platform/ios/widgetkit/PluginBundle.h"

#include <QString>

#include <functional>
#include <optional>

namespace vintari::widget {

// The folder of the shared container of an application group, or none when the program may not use it.
using ContainerLookup = std::function<std::optional<QString>(const QString &groupId)>;

namespace Store {

// The identifier the application uses too; without a usable profile, the built-in one.
[[nodiscard]] QString groupId(const ios::PluginBundle &bundle);

// The widget file of the group's container, read and decoded again on every call; none when there is
// no container, no readable file, or the file breaks a decoding rule.
[[nodiscard]] std::optional<Snapshot> load(const ios::PluginBundle &bundle,
                                           const ContainerLookup &containerFor);

} // namespace Store

} // namespace vintari::widget
