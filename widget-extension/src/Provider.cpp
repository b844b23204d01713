/*
 * Turns the stored snapshot into dated entries for the host. getSnapshot() and getTimeline() both
 * read the store anew through timeline() and fall back to a placeholder dated now, so the
 * completion gets an entry in either case. Each entry carries the whole snapshot with an index
 * into it, which entry() looks up when asked.
 */
#include "Provider.h"

namespace vintari::widget {

std::optional<Entry> WEntry::entry() const
{
    // The fields are public and can be set apart from each other, so the index is checked at each
    // look-up.
    if (!snapshot || index < 0 || index >= snapshot->entries.size()) {
        return std::nullopt;
    }
    return snapshot->entries.at(index);
}

QVariant WEntry::snapshotValue() const
{
    return snapshot ? QVariant::fromValue(*snapshot) : QVariant();
}

QVariant WEntry::entryValue() const
{
    const std::optional<Entry> shown = entry();
    return shown ? QVariant::fromValue(*shown) : QVariant();
}

QDebug operator<<(QDebug debug, const WEntry &entry)
{
    // Restores the caller's spacing, which nospace() changes, on return.
    QDebugStateSaver saver(debug);
    debug.nospace() << "WEntry(date=" << entry.date << ", index=" << entry.index << ", snapshot=";
    if (entry.snapshot) {
        debug << *entry.snapshot;
    } else {
        debug << "null";
    }
    debug << ')';
    return debug;
}

Provider::Provider(ios::PluginBundle bundle, ContainerLookup containerFor, Clock now)
    : bundle_(std::move(bundle)), containerFor_(std::move(containerFor)), now_(std::move(now))
{
}

WEntry Provider::placeholder(const ios::TimelineProviderContext &) const
{
    return placeholderNow();
}

void Provider::getSnapshot(const ios::TimelineProviderContext &,
                           const std::function<void(const WEntry &)> &completion) const
{
    const QList<WEntry> entries = timeline();
    completion(entries.isEmpty() ? placeholderNow() : entries.first());
}

void Provider::getTimeline(const ios::TimelineProviderContext &,
                           const std::function<void(const ios::Timeline<WEntry> &)> &completion) const
{
    QList<WEntry> entries = timeline();
    if (entries.isEmpty()) {
        entries.append(placeholderNow());
    }
    // For a lone placeholder the end is now, so the host asks again as soon as its minimum wait
    // allows.
    completion(ios::Timeline<WEntry>{std::move(entries), ios::TimelineReloadPolicy::atEnd()});
}

WEntry Provider::placeholderNow() const
{
    return WEntry{.date = now_(), .snapshot = std::nullopt, .index = 0};
}

QList<WEntry> Provider::timeline() const
{
    const std::optional<Snapshot> snapshot = Store::load(bundle_, containerFor_);
    if (!snapshot || snapshot->entries.isEmpty()) {
        return {};
    }
    const QDateTime now = now_();
    const qint64 nowMillis = now.toMSecsSinceEpoch();
    // The entry current now is the last one already started; an entry starting exactly now counts.
    qsizetype start = 0;
    // This needs entries in time order. With starts 100, 200 and 300 and now 250, start becomes 1,
    // and the result is index 1 dated 250 and index 2 dated 300. Before 100, entry 0 is used,
    // dated now.
    for (qsizetype i = 0; i < snapshot->entries.size(); ++i) {
        if (snapshot->entries.at(i).at <= nowMillis) {
            start = i;
        }
    }
    QList<WEntry> entries;
    entries.reserve(snapshot->entries.size() - start);
    for (qsizetype i = start; i < snapshot->entries.size(); ++i) {
        const QDateTime date =
            i == start ? now : QDateTime::fromMSecsSinceEpoch(snapshot->entries.at(i).at, Qt::UTC);
        entries.append(WEntry{.date = date, .snapshot = snapshot, .index = static_cast<int>(i)});
    }
    return entries;
}

} // namespace vintari::widget
