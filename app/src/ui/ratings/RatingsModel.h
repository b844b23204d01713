// The rankings' cards as they are drawn: the top groups with the own group, the shares of device
// kinds and sources, each row with its figures and the bar split by device kind. Lists are used in
// the order the backend delivers them (highest first); nothing here sorts them.
#pragma once

#include "data/model/Exams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace vintari {

struct Strings;

// The device keys in the order of the legend and of the segments inside a bar.
inline const QStringList DEVICES{QStringLiteral("pc"), QStringLiteral("android"), QStringLiteral("ios")};

// "pc" is the text "ratingsPc", "android" and "ios" have fixed names, any other key shows as it is.
[[nodiscard]] QString deviceName(const QString &key, const Strings &strings);
// The colour role of a device key: "tertiary" for "pc", "secondary" for "android", else "primary".
[[nodiscard]] QString deviceColor(const std::optional<QString> &key);
// The label of a source key: the browser and the application by text, the messengers by name, any
// other key as it is.
[[nodiscard]] QString sourceLabel(const QString &key, const Strings &strings);

// A piece of a bar's fill; `share` is its part of the fill's width (the shares add up to 1).
struct RatingSegment {
    Q_GADGET
    Q_PROPERTY(QString colorRole MEMBER colorRole CONSTANT)
    Q_PROPERTY(double share MEMBER share CONSTANT)
public:
    QString colorRole;
    double share = 0;

    friend bool operator==(const RatingSegment &, const RatingSegment &) = default;
};

// One entry as a row: its place as the backend numbers it, label, figures and bar. `fill` is the
// part of the track the bar covers; with no segment only the track shows.
struct RatingRowModel {
    Q_GADGET
    Q_PROPERTY(qint32 place MEMBER place CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)
    Q_PROPERTY(double fill MEMBER fill CONSTANT)
    Q_PROPERTY(QList<vintari::RatingSegment> segments MEMBER segments CONSTANT)
public:
    qint32 place = 0;
    QString label;
    QString value;
    bool mine = false;
    double fill = 0;
    QList<RatingSegment> segments;

    friend bool operator==(const RatingRowModel &, const RatingRowModel &) = default;
};

// A swatch of the groups card's legend.
struct RatingLegendEntry {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString colorRole MEMBER colorRole CONSTANT)
public:
    QString label;
    QString colorRole;

    friend bool operator==(const RatingLegendEntry &, const RatingLegendEntry &) = default;
};

// Without `available` the card is the unavailable notice alone. `own` is the own group's row when
// it is not among `rows`: it follows them after the separator "⋮".
struct GroupsCardModel {
    Q_GADGET
    Q_PROPERTY(bool available MEMBER available CONSTANT)
    Q_PROPERTY(QList<vintari::RatingLegendEntry> legend MEMBER legend CONSTANT)
    Q_PROPERTY(QList<vintari::RatingRowModel> rows MEMBER rows CONSTANT)
    Q_PROPERTY(QVariant own READ ownValue CONSTANT)
public:
    bool available = false;
    QList<RatingLegendEntry> legend;
    QList<RatingRowModel> rows;
    std::optional<RatingRowModel> own;

    [[nodiscard]] QVariant ownValue() const { return variantOf(own); }

    friend bool operator==(const GroupsCardModel &, const GroupsCardModel &) = default;
};

// Without `available` the card is the unavailable notice alone.
struct ShareCardModel {
    Q_GADGET
    Q_PROPERTY(bool available MEMBER available CONSTANT)
    Q_PROPERTY(QList<vintari::RatingRowModel> rows MEMBER rows CONSTANT)
public:
    bool available = false;
    QList<RatingRowModel> rows;

    friend bool operator==(const ShareCardModel &, const ShareCardModel &) = default;
};

// users / max(leader, 1), kept between 1 % and the whole track.
[[nodiscard]] double barFill(qint32 users, qint32 leader);

// The entry's device counts above zero in DEVICES order (other keys ignored); without a count map,
// one segment in the colour of `device`.
[[nodiscard]] QList<RatingSegment> barSegments(const RatingEntry &entry, const std::optional<QString> &device);

// The groups down to the tenth one's count (ties with it included) and the first group named exactly
// `myGroup`, highlighted where it stands or added after them.
[[nodiscard]] GroupsCardModel groupsCard(const std::optional<QList<RatingEntry>> &groups,
                                         const std::optional<QString> &myGroup, const Strings &strings);

// Each entry with its count and its share of the list's total ("12 · 23%"; "<1" below one per cent;
// a dash when the total is not positive). `colored` colours each bar by the entry's own device key.
[[nodiscard]] ShareCardModel shareCard(const std::optional<QList<RatingEntry>> &entries, bool colored,
                                       const std::function<QString(const QString &)> &name);

QDebug operator<<(QDebug debug, const RatingSegment &value);
QDebug operator<<(QDebug debug, const RatingRowModel &value);
QDebug operator<<(QDebug debug, const RatingLegendEntry &value);
QDebug operator<<(QDebug debug, const GroupsCardModel &value);
QDebug operator<<(QDebug debug, const ShareCardModel &value);

} // namespace vintari
