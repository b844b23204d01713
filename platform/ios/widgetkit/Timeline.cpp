#include "platform/ios/widgetkit/Timeline.h"

namespace ios {

QDebug operator<<(QDebug debug, const TimelineReloadPolicy &policy)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    switch (policy.kind()) {
    case TimelineReloadPolicy::Kind::atEnd:
        debug << "atEnd";
        break;
    case TimelineReloadPolicy::Kind::after:
        debug << "after(" << policy.date() << ')';
        break;
    case TimelineReloadPolicy::Kind::never:
        debug << "never";
        break;
    }
    return debug;
}

} // namespace ios
