/*
 * Keeps one widget program's timeline running on the desktop. load() takes the configuration out
 * of a plug-in, reloadAllTimelines() asks it for entries, and showDueEntry() picks the due one and
 * sets a single-shot timer for the next change. When the reload date has come, showDueEntry() goes
 * back to reloadAllTimelines() instead, so the two call each other in turn. Every due test reads
 * the one clock given to the constructor, which the program receives too. Until load() has
 * succeeded, a reload does nothing and the texts for the views are empty.
 */
#include "WidgetHost.h"

#include "platform/ios/uikit/UIColor.h"

#include <QFileInfo>
#include <QLocalSocket>

#include <algorithm>
#include <cstdio>

namespace ios {

namespace {

// A timeline whose last date has already passed (the placeholder, for one) is asked for again no
// sooner than this, as the phone's host keeps a program from being asked in a loop.
constexpr qint64 minimumReloadMillis = 60'000;
// Longer waits are cut into pieces that QTimer can hold.
constexpr qint64 longestWaitMillis = 24LL * 3600 * 1000;

} // namespace

QSizeF widgetFamilySize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall: return {170, 170};
    case WidgetFamily::systemMedium: return {364, 170};
    case WidgetFamily::systemLarge: return {364, 382};
    case WidgetFamily::accessoryCircular: return {76, 76};
    case WidgetFamily::accessoryRectangular: return {172, 76};
    case WidgetFamily::accessoryInline: return {257, 26};
    }
    // A value outside the enumerators ends here and gives an invalid size of -1 by -1.
    return {};
}

bool isAccessoryFamily(WidgetFamily family)
{
    return family == WidgetFamily::accessoryCircular || family == WidgetFamily::accessoryRectangular
        || family == WidgetFamily::accessoryInline;
}

WidgetHost::WidgetHost(Clock clock, QObject *parent) : QObject(parent), clock_(std::move(clock))
{
    change_.setSingleShot(true);
    // The default coarse timer may be off by a few percent, which on an hour's wait is minutes; an
    // entry has to change at its own instant.
    change_.setTimerType(Qt::PreciseTimer);
    connect(&change_, &QTimer::timeout, this, &WidgetHost::showDueEntry);
    seconds_.setInterval(1000);
    connect(&seconds_, &QTimer::timeout, this, &WidgetHost::tick);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        // One newConnection signal can stand for several waiting clients, so the queue is emptied
        // each time.
        while (QLocalSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // A line counts only once its newline has arrived; an unfinished one stays in the
                // socket's buffer until the next readyRead. Other lines are read and dropped.
                while (socket->canReadLine()) {
                    if (socket->readLine().trimmed() == "reloadAllTimelines") {
                        reloadAllTimelines();
                    }
                }
            });
        }
    });
}

WidgetHost::~WidgetHost()
{
    // The configuration holds the program's code: it goes before the program is unloaded.
    configuration_.reset();
}

std::optional<QString> WidgetHost::load(const QString &pluginPath, const QString &containersRoot)
{
    loader_ = std::make_unique<QPluginLoader>(pluginPath);
    // instance() loads the library and is null on failure, which the cast passes on, so one test
    // covers both a plug-in that does not load and one of another kind.
    auto *program = qobject_cast<WidgetExtension *>(loader_->instance());
    if (!program) {
        const QString reason = loader_->isLoaded() ? QStringLiteral("%1 is no widget program").arg(pluginPath)
                                                   : loader_->errorString();
        return reason;
    }
    bundle_ = PluginBundle(QFileInfo(pluginPath).absolutePath());
    // The program shares the host's clock, so the dates it writes and the due test here agree even
    // when the clock is pinned.
    configuration_ = program->widget({bundle_, containersRoot, clock_});
    seconds_.start();
    emit loaded();
    return std::nullopt;
}

void WidgetHost::reloadAllTimelines()
{
    if (!configuration_) {
        return;
    }
    // The answer lands in a local captured by reference, so the completion must run before
    // getTimeline() returns, as it does in Provider.
    Timeline<AnyTimelineEntry> taken;
    configuration_->getTimeline({}, [&taken](const Timeline<AnyTimelineEntry> &answer) { taken = answer; });
    timeline_ = taken;
    takenAt_ = clock_();
    // No entry has this index, so showDueEntry() sees a change and emits entryChanged() even when
    // entry 0 is due again.
    current_ = -1;
    if (printTimelines_) {
        printTimeline();
    }
    showDueEntry();
}

std::optional<QString> WidgetHost::listen(const QString &name)
{
    if (server_.listen(name)) {
        return std::nullopt;
    }
    // A name in use may belong to a running host or be a leftover; only a running one accepts a
    // connection.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(500)) {
        return QStringLiteral("another widget host listens on %1").arg(name);
    }
    // What is left of a host that did not end cleanly.
    QLocalServer::removeServer(name);
    if (!server_.listen(name)) {
        return server_.errorString();
    }
    return std::nullopt;
}

AnyTimelineEntry WidgetHost::currentEntry() const
{
    // An empty timeline still has current_ at 0, so the upper bound is needed as well.
    if (current_ < 0 || current_ >= timeline_.entries.size()) {
        return {};
    }
    return timeline_.entries.at(current_);
}

QDateTime WidgetHost::reloadDate() const
{
    // This floor also ends the mutual calls with showDueEntry(): a fresh timeline is never due at
    // once. With the last entry at 12:00:00, one taken at 12:00:30 is renewed at 12:01:30, one
    // taken at 11:00:00 at 12:00:00.
    const QDateTime soonest = takenAt_.addMSecs(minimumReloadMillis);
    switch (timeline_.policy.kind()) {
    case TimelineReloadPolicy::Kind::atEnd:
        return timeline_.entries.isEmpty() ? soonest : std::max(timeline_.entries.last().date, soonest);
    case TimelineReloadPolicy::Kind::after: return std::max(timeline_.policy.date(), soonest);
    case TimelineReloadPolicy::Kind::never: break;
    }
    return {};
}

void WidgetHost::showDueEntry()
{
    const QDateTime now = clock_();
    const QDateTime reload = reloadDate();
    if (reload.isValid() && reload <= now) {
        reloadAllTimelines();
        return;
    }
    // Entries are expected in date order. With dates 10:00, 11:00 and 12:00 and now 11:30, the
    // result is 1; before 10:00 it stays 0, so the first entry shows early.
    qsizetype due = 0;
    for (qsizetype i = 0; i < timeline_.entries.size(); ++i) {
        if (timeline_.entries.at(i).date <= now) {
            due = i;
        }
    }
    if (due != current_) {
        current_ = due;
        emit entryChanged();
    }
    QDateTime next = reload;
    if (current_ + 1 < timeline_.entries.size()) {
        const QDateTime following = timeline_.entries.at(current_ + 1).date;
        next = next.isValid() ? std::min(next, following) : following;
    }
    if (!next.isValid()) {
        change_.stop();
        return;
    }
    // A date already past gives 0 and fires at once. A wait cut to a day wakes up, finds nothing
    // new due and sets the timer for the rest.
    change_.start(static_cast<int>(std::clamp<qint64>(now.msecsTo(next), 0, longestWaitMillis)));
}

void WidgetHost::printTimeline() const
{
    QString text;
    QDebug(&text).nospace() << "timeline " << timeline_.policy << ", " << timeline_.entries.size()
                            << " entries\n";
    for (const AnyTimelineEntry &entry : timeline_.entries) {
        QDebug(&text).nospace().noquote() << "  " << entry.date.toUTC().toString(Qt::ISODateWithMs) << ' '
                                          << entry.value << '\n';
    }
    // Flushed at once, so a process reading through a pipe gets each timeline when it is taken.
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QUrl WidgetHost::content() const
{
    return configuration_ ? configuration_->content() : QUrl();
}

QString WidgetHost::displayName() const
{
    return configuration_ ? bundle_.localizedString(configuration_->displayName()) : QString();
}

QString WidgetHost::description() const
{
    return configuration_ ? bundle_.localizedString(configuration_->description()) : QString();
}

QStringList WidgetHost::familyNames() const
{
    QStringList names;
    if (configuration_) {
        for (WidgetFamily family : configuration_->supportedFamilies()) {
            names.append(widgetFamilyName(family));
        }
    }
    return names;
}

QSizeF WidgetHost::familySize(const QString &family) const
{
    const std::optional<WidgetFamily> known = widgetFamilyFromName(family);
    return known ? widgetFamilySize(*known) : QSizeF();
}

QColor WidgetHost::systemBackground(bool dark) const
{
    return UIColor::systemBackgroundColor(dark ? UIUserInterfaceStyle::Dark : UIUserInterfaceStyle::Light);
}

} // namespace ios
