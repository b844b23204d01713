#include "ui/components/ListKeys.h"

#include <QHash>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

QString uniqueKey(QSet<QString> &taken, const QString &name)
{
    QString key = name;
    for (int occurrence = 2; taken.contains(key); ++occurrence)
        key = name + u" #"_s + QString::number(occurrence);
    taken.insert(key);
    return key;
}

namespace {

QStringList uniqueKeys(const QStringList &keys)
{
    QSet<QString> taken;
    QStringList unique;
    unique.reserve(keys.size());
    for (const QString &key : keys)
        unique.append(uniqueKey(taken, key));
    return unique;
}

// Which entries of `values` (all different) make up one of their longest increasing runs, gaps allowed.
QList<bool> longestIncreasing(const QList<qsizetype> &values)
{
    // ends[n]: the entry with the lowest value that ends a run of n + 1 entries so far.
    QList<qsizetype> ends;
    QList<qsizetype> before(values.size(), -1);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto at =
            std::lower_bound(ends.begin(), ends.end(), values.at(i),
                             [&](qsizetype entry, qsizetype value) { return values.at(entry) < value; });
        if (at != ends.begin())
            before[i] = *(at - 1);
        if (at == ends.end())
            ends.append(i);
        else
            *at = i;
    }
    QList<bool> inRun(values.size(), false);
    for (qsizetype i = ends.isEmpty() ? -1 : ends.last(); i >= 0; i = before.at(i))
        inRun[i] = true;
    return inRun;
}

} // namespace

QList<ListStep> listSteps(const QStringList &beforeKeys, const QStringList &afterKeys)
{
    const QStringList after = uniqueKeys(afterKeys);
    QHash<QString, qsizetype> placeAfter;
    for (qsizetype i = 0; i < after.size(); ++i)
        placeAfter.insert(after.at(i), i);

    QList<ListStep> steps;
    QStringList rows = uniqueKeys(beforeKeys);
    // From the end, so that the places of the rows still to go hold.
    for (qsizetype end = rows.size(); end > 0;) {
        if (placeAfter.contains(rows.at(end - 1))) {
            --end;
            continue;
        }
        qsizetype first = end - 1;
        while (first > 0 && !placeAfter.contains(rows.at(first - 1)))
            --first;
        steps.append({.kind = ListStep::Kind::Remove, .first = first, .count = end - first});
        rows.remove(first, end - first);
        end = first;
    }

    // The longest run of rows already in their new order stays put; every other row moves behind the row
    // that comes before it in the new order, which by then stands where it belongs.
    QList<qsizetype> places;
    for (const QString &row : std::as_const(rows))
        places.append(placeAfter.value(row));
    const QList<bool> inRun = longestIncreasing(places);
    QSet<QString> settled;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (inRun.at(i))
            settled.insert(rows.at(i));
    const QSet<QString> kept(rows.cbegin(), rows.cend());
    qsizetype previous = -1;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (!kept.contains(after.at(i)))
            continue;
        if (!settled.contains(after.at(i))) {
            const qsizetype from = rows.indexOf(after.at(i));
            const qsizetype behind = previous < 0 ? -1 : rows.indexOf(after.at(previous));
            const qsizetype to = from > behind ? behind + 1 : behind;
            if (to != from) {
                steps.append({.kind = ListStep::Kind::Move, .first = from, .to = to});
                rows.move(from, to);
            }
        }
        previous = i;
    }

    for (qsizetype first = 0; first < after.size();) {
        if (kept.contains(after.at(first))) {
            ++first;
            continue;
        }
        qsizetype end = first + 1;
        while (end < after.size() && !kept.contains(after.at(end)))
            ++end;
        steps.append({.kind = ListStep::Kind::Insert, .first = first, .count = end - first});
        first = end;
    }
    return steps;
}

} // namespace vintari
