#include "ListPlace.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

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

// Moves the list's view to `y` and makes the rows there. The list makes rows for a new place as its view
// moves, but when making them changes its length so that the view lies beyond its end, it moves the view
// back without making the rows of that last move; a second move, from one pixel away, makes them.
void moveTo(QQuickItem *list, qreal y)
{
    const qreal lowest = real(list, "originY") - real(list, "topMargin");
    list->setProperty("contentY", y > lowest ? y - 1 : y + 1);
    list->setProperty("contentY", y);
}

} // namespace

QVariantList ListPlace::rowsInView(QQuickItem *list) const
{
    QVariantList rows;
    const auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return rows;
    const qreal top = real(list, "contentY");
    const qreal bottom = top + list->height();
    QList<std::pair<qreal, int>> found;
    for (QQuickItem *item : content->childItems()) {
        if (!item->isVisible() || item->height() <= 0 || item->y() + item->height() <= top ||
            item->y() >= bottom)
            continue;
        const int row = indexAt(list, item->x() + item->width() / 2, item->y() + item->height() / 2);
        if (row >= 0 && itemAtIndex(list, row) == item)
            found.append({item->y(), row});
    }
    std::sort(found.begin(), found.end());
    for (const auto &[y, row] : found)
        rows.append(QVariantMap{{QStringLiteral("row"), row}, {QStringLiteral("offset"), y - top}});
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
    layOut(list);
    QQuickItem *item = itemAtIndex(list, row);
    if (!item) {
        // Beginning: the row at the view's top, which makes it.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        item = itemAtIndex(list, row);
    }
    if (!item)
        return false;
    moveTo(list, item->y() - offset);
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
        const qreal lowest = real(list, "originY") - real(list, "topMargin");
        const qreal highest = std::max(lowest, real(list, "originY") + real(list, "contentHeight") +
                                                   real(list, "bottomMargin") - list->height());
        const qreal at = real(list, "contentY");
        const qreal within = std::clamp(at, lowest, highest);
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
