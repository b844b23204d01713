// The application's one list of destinations: for each route type, in the order they are registered,
// the QML type of its page, the tab whose root it can be, and how its own state holder is made.
#pragma once

#include "ui/navigation/AppTab.h"
#include "ui/navigation/Routes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vintari {

class AppDependencies;
class NavEntry;
class ScheduleViewModel;

// What a state holder is made from: the container's collaborators, the shell's schedule state holder
// (read once, for the parity of the moment) and the route of the entry.
struct DestinationContext {
    AppDependencies &dependencies;
    ScheduleViewModel &scheduleViewModel;
    const Route &route;
};

using StateHolderFactory = std::function<std::unique_ptr<QObject>(const DestinationContext &)>;

struct Destination {
    // The route's type name ("SettingsRoute").
    QString routeType;
    // The page's QML type in the module: the screen, or PlaceholderScreen while it is still to come.
    QString component;
    // The tab whose root the screen can be: there it has no back action. None: its back action pops.
    std::optional<AppTab> rootOf;
    // The entry's own state holder; empty for a destination without one.
    StateHolderFactory stateHolder;
    // Shows the shell's schedule state holder instead of one of its own.
    bool sharesSchedule = false;
};

// Every destination, one per route type, in registration order.
[[nodiscard]] const std::vector<Destination> &destinations();

// The destination of the route type; null for a name no route has.
[[nodiscard]] const Destination *destinationOf(const QString &routeType);

// The entry's state holder: its own, made on the first request and kept by the entry, the shell's
// schedule state holder, or null for a destination without one.
[[nodiscard]] QObject *stateHolderOf(NavEntry &entry, AppDependencies &dependencies,
                                     ScheduleViewModel &scheduleViewModel);

} // namespace vintari
