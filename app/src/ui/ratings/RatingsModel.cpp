/*
 * Builds the rankings' cards from the backend's entries without keeping any state. Both card
 * builders pass their entries through ratingRow, which adds the bar's length, measured against the
 * first entry, and its coloured segments. The groups card cuts the list at a user count and looks
 * for the own group; the share card keeps every entry and adds percentages of the total. A missing
 * or empty list gives a card that is not available.
 */
#include "ui/ratings/RatingsModel.h"

#include "ui/strings/Strings.h"

#include <algorithm>
#include <cmath>

namespace vintari {

namespace {

// How many rows the groups card shows before ties with the last of them.
constexpr qsizetype TOP_GROUPS = 10;

RatingRowModel ratingRow(const RatingEntry &entry, qint32 leader, bool mine, QString label, QString value,
                         const std::optional<QString> &device)
{
    return RatingRowModel{entry.place,
                          std::move(label),
                          std::move(value),
                          mine,
                          barFill(entry.users, leader),
                          barSegments(entry, device)};
}

RatingRowModel groupRow(const RatingEntry &entry, qint32 leader, bool mine)
{
    return ratingRow(entry, leader, mine, entry.name, QString::number(entry.users), std::nullopt);
}

// The entry's part of the total in whole per cent, halves rounded up; "<1" for a part below one
// per cent, which would otherwise round to a misleading 0.
QString percentText(qint32 users, qint64 total)
{
    // Widened to 64 bits before multiplying, as a large count times 100 would overflow 32 bits.
    // With a total of 300, 2 users give 200 < 300 and so "<1", while 3 users give exactly 1.
    if (qint64(users) * 100 < total)
        return QStringLiteral("<1");
    // 1 of 8 is 12.5, plus 0.5 and floored 13. Each entry is rounded by itself, so a card's
    // figures need not add up to 100: three equal entries show 33 each.
    return QString::number(qint64(std::floor(double(users) * 100.0 / double(total) + 0.5)));
}

} // namespace

QString deviceName(const QString &key, const Strings &strings)
{
    if (key == u"pc")
        return strings.text(QStringLiteral("ratingsPc"));
    if (key == u"android")
        return QStringLiteral("Android");
    if (key == u"ios")
        return QStringLiteral("iOS");
    return key;
}

QString deviceColor(const std::optional<QString> &key)
{
    if (key == u"pc")
        return QStringLiteral("tertiary");
    if (key == u"android")
        return QStringLiteral("secondary");
    // An empty optional equals neither key above, so rows without a device key, such as groups and
    // sources, get this role as well.
    return QStringLiteral("primary");
}

QString sourceLabel(const QString &key, const Strings &strings)
{
    if (key == u"web")
        return strings.text(QStringLiteral("ratingsBrowser"));
    if (key == u"telegram")
        return QStringLiteral("Telegram");
    if (key == u"vk")
        return QStringLiteral("VK");
    if (key == u"app")
        return strings.text(QStringLiteral("ratingsApp"));
    return key;
}

double barFill(qint32 users, qint32 leader)
{
    // The floor of 1 for the leader prevents a division by zero when nobody is counted. 5 users
    // against a leader of 20 fill 0.25; 0 users still show a sliver of 0.01.
    return std::clamp(double(users) / double(std::max(leader, 1)), 0.01, 1.0);
}

QList<RatingSegment> barSegments(const RatingEntry &entry, const std::optional<QString> &device)
{
    if (!entry.devices)
        return {RatingSegment{deviceColor(device), 1.0}};
    QList<std::pair<QString, qint64>> counted;
    qint64 total = 0;
    for (const QString &key : DEVICES) {
        const qint32 count = entry.devices->value(key, 0);
        // Leaving out zero counts keeps empty segments off the bar and also guards the division
        // below: if nothing is counted, the second loop does not run and the list stays empty.
        if (count > 0) {
            counted.append({key, count});
            total += count;
        }
    }
    QList<RatingSegment> segments;
    // Shares are relative to the counted devices, not to entry.users: 3 for "pc" and 1 for "ios"
    // give 0.75 and 0.25.
    for (const auto &[key, count] : counted)
        segments.append(RatingSegment{deviceColor(key), double(count) / double(total)});
    return segments;
}

GroupsCardModel groupsCard(const std::optional<QList<RatingEntry>> &groups, const std::optional<QString> &myGroup,
                           const Strings &strings)
{
    GroupsCardModel card;
    if (!groups || groups->isEmpty())
        return card;
    card.available = true;
    for (const QString &key : DEVICES)
        card.legend.append(RatingLegendEntry{deviceName(key, strings), deviceColor(key)});

    const qint32 leader = groups->first().users;
    // The index stays in range because the list is not empty here: 4 groups use the fourth one's
    // count. With 12 groups whose tenth and eleventh have 7 users and whose twelfth has 5, the
    // cutoff is 7 and eleven rows show.
    const qint32 cutoff = groups->at(std::min(groups->size(), TOP_GROUPS) - 1).users;
    std::optional<RatingEntry> mine;
    if (myGroup) {
        const auto found = std::find_if(groups->begin(), groups->end(),
                                        [&](const RatingEntry &entry) { return entry.name == *myGroup; });
        if (found != groups->end())
            mine = *found;
    }
    bool mineInTop = false;
    for (const RatingEntry &entry : *groups) {
        if (entry.users < cutoff)
            continue;
        // Compares whole entries rather than names, so a namesake with other figures is not
        // highlighted.
        const bool isMine = mine && entry == *mine;
        mineInTop = mineInTop || isMine;
        card.rows.append(groupRow(entry, leader, isMine));
    }
    // The extra row is measured against the same leader, which keeps its bar comparable with those
    // above it.
    if (mine && !mineInTop)
        card.own = groupRow(*mine, leader, true);
    return card;
}

ShareCardModel shareCard(const std::optional<QList<RatingEntry>> &entries, bool colored,
                         const std::function<QString(const QString &)> &name)
{
    ShareCardModel card;
    if (!entries || entries->isEmpty())
        return card;
    card.available = true;
    // The leader only scales the bars, while the percentages use the total. For entries of 30 and
    // 10, the second row reads "10 · 25%" and its bar fills a third of the track.
    const qint32 leader = entries->first().users;
    qint64 total = 0;
    for (const RatingEntry &entry : *entries)
        total += entry.users;
    for (const RatingEntry &entry : *entries) {
        // A list of nothing but zeros has no shares; its rows show a dash instead.
        const QString share = total > 0 ? percentText(entry.users, total) + u'%' : QStringLiteral("—");
        card.rows.append(ratingRow(entry, leader, false, name(entry.name),
                                   QString::number(entry.users) + QStringLiteral(" · ") + share,
                                   colored ? std::optional(entry.name) : std::nullopt));
    }
    return card;
}

QDebug operator<<(QDebug debug, const RatingSegment &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const RatingRowModel &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const RatingLegendEntry &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const GroupsCardModel &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const ShareCardModel &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
