// The widget's timeline: the entry of the widget file that is current now, shown at once, then every
// later entry at its own instant. A missing or refused file gives the placeholder, which shows no data.
#pragma once

#include "Store.h"
#include "WidgetFile.h"

#include "platform/ios/widgetkit/PluginBundle.h"
#include "platform/ios/widgetkit/TimelineProvider.h"

#include <QDateTime>
#include <QList>
#include <QVariant>

#include <functional>
#include <optional>

namespace vintari::widget {

// The extension's source of "now"; the host hands it over, tests pin it.
using Clock = std::function<QDateTime()>;

// One timeline entry: from `date` on, the widget shows the snapshot's entry at `index`; without a
// snapshot (the placeholder) it shows no data.
struct WEntry {
    Q_GADGET
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT)
    Q_PROPERTY(QVariant snapshot READ snapshotValue CONSTANT)
    Q_PROPERTY(int index MEMBER index CONSTANT)
    Q_PROPERTY(QVariant entry READ entryValue CONSTANT)
public:
    QDateTime date;
    std::optional<Snapshot> snapshot;
    int index = 0;

    // The snapshot's entry at `index`; none without a snapshot.
    [[nodiscard]] std::optional<Entry> entry() const;

    [[nodiscard]] QVariant snapshotValue() const;
    [[nodiscard]] QVariant entryValue() const;

    friend bool operator==(const WEntry &, const WEntry &) = default;
};

QDebug operator<<(QDebug debug, const WEntry &entry);

class Provider final : public ios::TimelineProvider<WEntry> {
public:
    Provider(ios::PluginBundle bundle, ContainerLookup containerFor, Clock now);

    // Now, without data; reads no file.
    [[nodiscard]] WEntry placeholder(const ios::TimelineProviderContext &context) const override;
    // The first entry of the timeline, or the placeholder; the completion is called before returning.
    void getSnapshot(const ios::TimelineProviderContext &context,
                     const std::function<void(const WEntry &)> &completion) const override;
    // The timeline, or the placeholder alone, to be asked again after its last date; the completion is
    // called before returning.
    void getTimeline(const ios::TimelineProviderContext &context,
                     const std::function<void(const ios::Timeline<WEntry> &)> &completion) const override;

private:
    [[nodiscard]] WEntry placeholderNow() const;
    [[nodiscard]] QList<WEntry> timeline() const;

    ios::PluginBundle bundle_;
    ContainerLookup containerFor_;
    Clock now_;
};

} // namespace vintari::widget
