// WidgetKit's application side: the application asks the system to redraw its widgets. Here the
// system is the stand-in widget host, a separate program that listens on a local socket.
#pragma once

#include <QString>

namespace ios {

// The local server name the widget host listens on.
inline const QString widgetHostServerName = QStringLiteral("vintari-widget-host");

class WidgetCenter {
public:
    [[nodiscard]] static WidgetCenter &shared();

    // Asks the host to reload every widget's timeline and returns at once, from any thread. The
    // request is a line "reloadAllTimelines" sent to the host when one listens; without a host, or
    // when the host cannot be reached, nothing happens.
    void reloadAllTimelines();

private:
    WidgetCenter() = default;
};

namespace testing {

// How often reloadAllTimelines has been called in this process.
[[nodiscard]] int reloadAllTimelinesCount();

// Sends the requests to another server name, so that a test's listener is its own; an empty name
// restores the host's.
void setWidgetHostServerName(const QString &name);

} // namespace testing

} // namespace ios
