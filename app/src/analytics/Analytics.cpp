/*
 * Builds an event's extra values and hands events to a container's analytics client. The overload
 * without a container looks up the process-wide one and forwards to the other, which swallows what
 * the client throws.
 */
#include "analytics/Analytics.h"

#include "data/analytics/AnalyticsClient.h"
#include "di/AppDependencies.h"

namespace vintari {

platform::json::Json extraOf(std::initializer_list<Extra> extras)
{
    platform::json::Json object = platform::json::Json::object();
    for (const Extra &extra : extras) {
        // An absent value is skipped without erasing what an earlier extra of the same name has
        // set.
        if (extra.value)
            object[extra.name.toStdString()] = *extra.value;
    }
    return object;
}

void track(const QString &name, const std::optional<QString> &screen, const platform::json::Json &extra)
{
    track(AppDependencies::instance(), name, screen, extra);
}

void track(AppDependencies &container, const QString &name, const std::optional<QString> &screen,
           const platform::json::Json &extra)
{
    try {
        container.analytics().event(name, screen, extra);
    } catch (...) {
        // Usage reports must never reach the user; nothing is retried.
    }
}

} // namespace vintari
