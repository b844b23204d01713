#include "ListPlace.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vintari {

namespace {

qreal real(const QQuickItem *list, const char *name)
{
    return list->property(name).toReal();
}

QQuickItem *itemAtIndex(QQuickItem *list, int row)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}

int indexAt(QQuickItem *list, qreal x, qreal y)
{
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, x), Q_ARG(qreal, y));
    return row;
}

// Lets the list take in the model's changes and lay its rows out now rather than before the next frame.
void layOut(QQuickItem *list)
{
    QMetaObject::invokeMethod(list, "forceLayout");
}

// Where the view's top lies at the list's beginning and at its end, as the list knows its length now.
qreal beginningOf(const QQuickItem *list)
{
    return real(list, "originY") - real(list, "topMargin");
}
qreal endOf(const QQuickItem *list)
{
    return std::max(beginningOf(list), real(list, "originY") + real(list, "contentHeight") +
                                           real(list, "bottomMargin") - list->height());
}

// Moves the list's view to `y` and makes the rows there. The list makes rows for a new place as its view
// moves, but when making them changes its length so that the view lies beyond its end, it moves the view
// back without making the rows of that last move; a second move, from one pixel away, makes them.
void moveTo(QQuickItem *list, qreal y)
{
    list->setProperty("contentY", y > beginningOf(list) ? y - 1 : y + 1);
    list->setProperty("contentY", y);
}

// The rows that the list has made, with a height, top to bottom: each row's index and item. A list on a
// page that is hidden (behind another tab) has them too. Rows that the list has let go of may still be
// its content's children until they are deleted; the list no longer answers them for their index.
QList<std::pair<int, QQuickItem *>> madeRows(QQuickItem *list)
{
    QList<std::pair<int, QQuickItem *>> rows;
    const auto *content = list->property("contentItem").value<QQuickItem *>();
    if (!content)
        return rows;
    for (QQuickItem *item : content->childItems()) {
        if (item->height() <= 0)
            continue;
        const int row = indexAt(list, item->x() + item->width() / 2, item->y() + item->height() / 2);
        if (row >= 0 && itemAtIndex(list, row) == item)
            rows.append({row, item});
    }
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return rows;
}

// How many rows away from those made a row must lie for the list's own jump to take the view near it
// first: walking there would make every row in between.
constexpr int FAR_ROWS = 64;

// The row's item, made if it was not. The view is moved from the rows that are made towards the row, a
// view's height at a time at most, so that the list lays each new row out after or before one that it
// has. The list's own move to a row it has not made lays that row out where it guesses the row lies, from
// the rows' average height, and lets go of every row it had; with rows that change their heights once
// they are laid out, the guess can be wrong again after every move, and the row never made. So the list
// jumps at most once, and only to a row far away; from there each step makes at least the next row
// towards it, so the walk ends within as many steps as the list has rows.
QQuickItem *reach(QQuickItem *list, int row)
{
    const int count = list->property("count").toInt();
    bool jumped = false;
    bool fromBeginning = false;
    for (int step = 0; step <= count + 2; ++step) {
        layOut(list);
        if (QQuickItem *item = itemAtIndex(list, row))
            return item;
        const QList<std::pair<int, QQuickItem *>> rows = madeRows(list);
        if (rows.isEmpty()) {
            // Nothing made yet: from the list's beginning, once.
            if (std::exchange(fromBeginning, true))
                return nullptr;
            moveTo(list, beginningOf(list));
            continue;
        }
        const auto &[first, firstItem] = rows.first();
        const auto &[last, lastItem] = rows.last();
        if (!jumped && (row > last + FAR_ROWS || row < first - FAR_ROWS)) {
            jumped = true;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        } else if (row > last) {
            moveTo(list, lastItem->y() + lastItem->height() + real(list, "spacing"));
        } else if (row < first) {
            moveTo(list, firstItem->y() - real(list, "spacing") - list->height());
        } else {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

QVariantList ListPlace::rowsInView(QQuickItem *list) const
{
    QVariantList rows;
    if (!list)
        return rows;
    const qreal top = real(list, "contentY");
    const qreal bottom = top + list->height();
    for (const auto &[row, item] : madeRows(list))
        if (item->y() + item->height() > top && item->y() < bottom)
            rows.append(QVariantMap{{QStringLiteral("row"), row}, {QStringLiteral("offset"), item->y() - top}});
    return rows;
}

QVariantMap ListPlace::firstRowInView(QQuickItem *list) const
{
    const QVariantList rows = rowsInView(list);
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

bool ListPlace::putRow(QQuickItem *list, int row, double offset) const
{
    if (!list || list->width() <= 0 || list->height() <= 0 || row < 0 ||
        row >= list->property("count").toInt())
        return false;
    QQuickItem *item = reach(list, row);
    if (!item)
        return false;
    // A place already shown is left as it is: a move would make and drop rows at the view's edges.
    const qreal there = std::clamp(item->y() - offset, beginningOf(list), endOf(list));
    if (std::abs(there - real(list, "contentY")) >= 0.5)
        moveTo(list, there);
    keepWithinBounds(list);
    return true;
}

void ListPlace::keepWithinBounds(QQuickItem *list) const
{
    if (!list)
        return;
    // A move makes the rows it uncovers, and with them the list learns more exactly where it begins and
    // ends; a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        layOut(list);
        const qreal at = real(list, "contentY");
        const qreal within = std::clamp(at, beginningOf(list), endOf(list));
        if (std::abs(within - at) < 0.5 && coversView(list))
            return;
        moveTo(list, within);
    }
}

bool ListPlace::coversView(QQuickItem *list) const
{
    const QVariantList rows = rowsInView(list);
    if (rows.isEmpty())
        return list->property("count").toInt() == 0;
    const qreal gap = real(list, "spacing") + 0.5;
    const QVariantMap first = rows.first().toMap();
    if (first.value(QStringLiteral("row")).toInt() != 0 &&
        first.value(QStringLiteral("offset")).toReal() > gap)
        return false;
    int previous = first.value(QStringLiteral("row")).toInt();
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const int row = rows.at(i).toMap().value(QStringLiteral("row")).toInt();
        if (row != previous + 1)
            return false;
        previous = row;
    }
    if (previous == list->property("count").toInt() - 1)
        return true;
    QQuickItem *last = itemAtIndex(list, previous);
    return last && last->y() + last->height() - real(list, "contentY") >= list->height() - gap;
}

} // namespace vintari
