// The provider of a widget's entries, and what the host tells it when it asks.
#pragma once

#include "platform/ios/widgetkit/Timeline.h"
#include "platform/ios/widgetkit/WidgetFamily.h"

#include <functional>

namespace ios {

// The widget the host asks for.
struct TimelineProviderContext {
    WidgetFamily family = WidgetFamily::systemSmall;
    // True while the widget gallery shows the widget before the user has added it.
    bool isPreview = false;
};

// Answers the host with entries of type E. A completion may be called before the operation returns or
// later; hosts take either.
template <TimelineEntry E> class TimelineProvider {
public:
    using Entry = E;

    virtual ~TimelineProvider() = default;

    // Shown while the widget's real entry is not known yet; it must not wait for anything.
    [[nodiscard]] virtual E placeholder(const TimelineProviderContext &context) const = 0;
    // One entry for a glance at the widget (the gallery, a transient view).
    virtual void getSnapshot(const TimelineProviderContext &context,
                             const std::function<void(const E &)> &completion) const = 0;
    virtual void getTimeline(const TimelineProviderContext &context,
                             const std::function<void(const Timeline<E> &)> &completion) const = 0;
};

} // namespace ios
