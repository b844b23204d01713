// The desktop's stand-in of the phone's widget host: it loads a widget program, keeps the timeline the
// program gives it, knows which entry is due and asks for a new timeline after the last entry's date
// or when the application asks for a reload on the host's local server.
#pragma once

#include "platform/ios/widgetkit/StaticConfiguration.h"
#include "platform/ios/widgetkit/Timeline.h"
#include "platform/ios/widgetkit/WidgetExtension.h"

#include <QColor>
#include <QDateTime>
#include <QLocalServer>
#include <QObject>
#include <QPluginLoader>
#include <QSizeF>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace ios {

// The frame of a family in points.
[[nodiscard]] QSizeF widgetFamilySize(WidgetFamily family);
// The lock-screen families, which the host draws without a container.
[[nodiscard]] bool isAccessoryFamily(WidgetFamily family);

class WidgetHost final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl content READ content NOTIFY loaded)
    Q_PROPERTY(QString displayName READ displayName NOTIFY loaded)
    Q_PROPERTY(QString description READ description NOTIFY loaded)
    Q_PROPERTY(QStringList families READ familyNames NOTIFY loaded)
    Q_PROPERTY(QVariant entry READ entryValue NOTIFY entryChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY tick)

public:
    using Clock = std::function<QDateTime()>;

    // The name of the local server on which the application asks for reloads.
    static constexpr const char *serverName = "vintari-widget-host";

    explicit WidgetHost(Clock clock, QObject *parent = nullptr);
    ~WidgetHost() override;

    // Loads the widget program; its bundle is the folder of the plug-in. Answers the reason on failure.
    [[nodiscard]] std::optional<QString> load(const QString &pluginPath, const QString &containersRoot);
    [[nodiscard]] const StaticConfiguration &configuration() const { return *configuration_; }

    // Asks the program for a new timeline and shows the entry of it that is due now.
    void reloadAllTimelines();
    // Listens for "reloadAllTimelines" lines; answers the reason when the name is taken by a live host.
    [[nodiscard]] std::optional<QString> listen(const QString &name = QString::fromLatin1(serverName));

    [[nodiscard]] const Timeline<AnyTimelineEntry> &timeline() const { return timeline_; }
    [[nodiscard]] AnyTimelineEntry currentEntry() const;
    [[nodiscard]] QDateTime now() const { return clock_(); }

    [[nodiscard]] QUrl content() const;
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QStringList familyNames() const;
    [[nodiscard]] QVariant entryValue() const { return currentEntry().value; }
    Q_INVOKABLE [[nodiscard]] QSizeF familySize(const QString &family) const;
    Q_INVOKABLE [[nodiscard]] QColor systemBackground(bool dark) const;

    // Each timeline taken is written to standard output: its policy, then one line per entry.
    void setPrintTimelines(bool print) { printTimelines_ = print; }

signals:
    void loaded();
    void entryChanged();
    // Once a second, for the count-downs.
    void tick();

private:
    // When the program is to be asked again, by the timeline's policy; invalid for never.
    [[nodiscard]] QDateTime reloadDate() const;
    void showDueEntry();
    void printTimeline() const;

    Clock clock_;
    PluginBundle bundle_;
    std::unique_ptr<QPluginLoader> loader_;
    std::optional<StaticConfiguration> configuration_;
    Timeline<AnyTimelineEntry> timeline_;
    qsizetype current_ = 0;
    QDateTime takenAt_;
    QTimer change_;
    QTimer seconds_;
    QLocalServer server_;
    bool printTimelines_ = false;
};

} // namespace ios
