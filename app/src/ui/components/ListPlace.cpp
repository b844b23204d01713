#include "ListPlace.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vintari {

namespace {

qreal real(const QQuickItem *list, const char *name)
{
    return list->property(name).toReal();
}

bool isListView(const QQuickItem *list)
{
    return list->inherits("QQuickListView");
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

QQuickItem *contentOf(const QQuickItem *list)
{
    return list->property("contentItem").value<QQuickItem *>();
}

// The column that holds the rows of a list made whole: the first item of its content.
QQuickItem *columnOf(const QQuickItem *list)
{
    const QQuickItem *content = contentOf(list);
    return content && !content->childItems().isEmpty() ? content->childItems().first() : nullptr;
}

// Lets the list take in the model's changes and lay its rows out now rather than before the next frame.
void layOut(QQuickItem *list)
{
    if (isListView(list))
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

// Moves the list's view to `y` and makes the rows there. A ListView makes rows for a new place as its view
// moves, but when making them changes its length so that the view lies beyond its end, it moves the view
// back without making the rows of that last move; a second move, from one pixel away, makes them.
void moveTo(QQuickItem *list, qreal y)
{
    if (isListView(list))
        list->setProperty("contentY", y > beginningOf(list) ? y - 1 : y + 1);
    list->setProperty("contentY", y);
}

struct Row {
    int row = 0;
    QQuickItem *item = nullptr;
    // Its top in the list's content.
    qreal top = 0;
};

// The rows that the list has made, with a height, top to bottom. A list on a page that is hidden (behind
// another tab) has them too. Rows that a ListView has let go of may still be its content's children until
// they are deleted; it no longer answers them for their index.
QList<Row> madeRows(QQuickItem *list)
{
    QList<Row> rows;
    if (!isListView(list)) {
        QQuickItem *column = columnOf(list);
        if (!column)
            return rows;
        QList<QQuickItem *> items;
        for (QQuickItem *item : column->childItems())
            if (item->isVisible() && item->height() > 0)
                items.append(item);
        std::stable_sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        for (QQuickItem *item : items)
            rows.append({int(rows.size()), item, column->y() + item->y()});
        return rows;
    }
    const QQuickItem *content = contentOf(list);
    if (!content)
        return rows;
    for (QQuickItem *item : content->childItems()) {
        if (item->height() <= 0)
            continue;
        const int row = indexAt(list, item->x() + item->width() / 2, item->y() + item->height() / 2);
        if (row >= 0 && itemAtIndex(list, row) == item)
            rows.append({row, item, item->y()});
    }
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.row < b.row; });
    return rows;
}

int rowsOf(QQuickItem *list)
{
    return isListView(list) ? list->property("count").toInt() : int(madeRows(list).size());
}

// Whether the item lays its children out only when it is polished, before a frame.
bool laysOutWhenPolished(const QQuickItem *item)
{
    return item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout");
}

// Lays out everything under `item` that waits for its polish, innermost first, so that each sees the final
// sizes of what it holds.
void polishTree(QQuickItem *item)
{
    // Laying a child out may let go of a sibling (a loader that changes what it shows).
    QList<QPointer<QQuickItem>> children;
    for (QQuickItem *child : item->childItems())
        children.append(child);
    for (const QPointer<QQuickItem> &child : children)
        if (child)
            polishTree(child);
    if (laysOutWhenPolished(item))
        item->ensurePolished();
}

// Lays out the layouts and positioners of a row now, innermost first, until its height holds.
void settle(QQuickItem *row)
{
    // A layout that gives a text another width gives it another height, which the layouts around it take
    // in the next round; the row holds its height within a few rounds.
    for (int round = 0; round < 4; ++round) {
        const qreal height = row->height();
        const qreal implicitHeight = row->implicitHeight();
        polishTree(row);
        if (round > 0 && row->height() == height && row->implicitHeight() == implicitHeight)
            return;
    }
}

// Settles every row the list has made: rows laid out at another width (the window turned) take their
// heights for this one before the list is moved among them.
void settleMadeRows(QQuickItem *list)
{
    if (!isListView(list)) {
        if (QQuickItem *column = columnOf(list))
            settle(column);
        return;
    }
    QList<QPointer<QQuickItem>> rows;
    for (const Row &row : madeRows(list))
        rows.append(row.item);
    for (const QPointer<QQuickItem> &row : rows)
        if (row)
            settle(row);
    layOut(list);
}

// The rows in view as { row, offset, key }.
QVariantList rowsInViewOf(QQuickItem *list)
{
    QVariantList rows;
    const qreal top = real(list, "contentY");
    const qreal bottom = top + list->height();
    for (const Row &row : madeRows(list)) {
        if (row.top + row.item->height() <= top || row.top >= bottom)
            continue;
        QVariantMap entry{{QStringLiteral("row"), row.row}, {QStringLiteral("offset"), row.top - top}};
        const QVariant key = row.item->property("rowKey");
        if (key.isValid())
            entry.insert(QStringLiteral("key"), key);
        rows.append(entry);
    }
    return rows;
}

// Whether the first of the rows in view, `rows`, is the list's first row or follows the view's top by no
// more than the list's spacing: a ListView moved from inside its own move handling (a drag held at an end
// that the list guessed) makes the rows at its new place only at a later move.
bool madeAtTop(const QQuickItem *list, const QVariantList &rows)
{
    if (!isListView(list) || rows.isEmpty())
        return true;
    const QVariantMap first = rows.first().toMap();
    return first.value(QStringLiteral("row")).toInt() == 0 ||
           first.value(QStringLiteral("offset")).toReal() <= real(list, "spacing") + 0.5;
}

// Whether the rows in the list's view follow one another, from its first row or the view's top to its last
// row or the view's bottom, with no more than the list's spacing left bare.
bool coversView(QQuickItem *list)
{
    if (!isListView(list))
        return true;
    const QVariantList rows = rowsInViewOf(list);
    if (rows.isEmpty())
        return list->property("count").toInt() == 0;
    if (!madeAtTop(list, rows))
        return false;
    const qreal gap = real(list, "spacing") + 0.5;
    int previous = rows.first().toMap().value(QStringLiteral("row")).toInt();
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

void keepWithinBounds(QQuickItem *list)
{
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

// One move to the row, within the list's bounds; false when the list has no such row.
bool moveToRow(QQuickItem *list, int row, qreal offset)
{
    const auto find = [&]() -> std::optional<Row> {
        if (isListView(list)) {
            QQuickItem *item = itemAtIndex(list, row);
            return item ? std::optional(Row{row, item, item->y()}) : std::nullopt;
        }
        const QList<Row> rows = madeRows(list);
        return row < rows.size() ? std::optional(rows.at(row)) : std::nullopt;
    };
    std::optional<Row> found = find();
    if (!found && isListView(list)) {
        // The list's own jump: it makes the row and the rows about it where they belong, since each row
        // has its final height when it is made.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
        layOut(list);
        found = find();
    }
    if (!found) {
        keepWithinBounds(list);
        return false;
    }
    // The row stays the first in view even where it is now shorter than it was cut at the top (the window
    // turned, the texts in another language): its last line shows.
    const qreal kept = std::max(offset, 1 - found->item->height());
    // A place already shown is left as it is: a move would make and drop rows at the view's edges.
    const qreal there = std::clamp(found->top - kept, beginningOf(list), endOf(list));
    if (std::abs(there - real(list, "contentY")) >= 0.5)
        moveTo(list, there);
    // The rows now made at the place tell the list more exactly where it ends.
    keepWithinBounds(list);
    return true;
}

// The object through which a list awaits its next frame, a child of the list so that it goes with it; it
// holds the place asked for last.
constexpr const char *LOOK = "listPlaceLook";

} // namespace

QVariantList ListPlace::rowsInView(QQuickItem *list) const
{
    return list ? rowsInViewOf(list) : QVariantList();
}

QVariantMap ListPlace::firstRowInView(QQuickItem *list) const
{
    const QVariantList rows = rowsInView(list);
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

bool ListPlace::rowsMadeAtTop(QQuickItem *list) const
{
    return !list || madeAtTop(list, rowsInViewOf(list));
}

void ListPlace::askForFrame(QQuickItem *list) const
{
    if (list)
        list->polish();
}

int ListPlace::rowCount(QQuickItem *list) const
{
    return list ? rowsOf(list) : 0;
}

int ListPlace::rowOfKey(QQuickItem *list, const QString &key) const
{
    if (!list || isListView(list))
        return -1;
    for (const Row &row : madeRows(list))
        if (row.item->property("rowKey").toString() == key)
            return row.row;
    return -1;
}

bool ListPlace::putRow(QQuickItem *list, int row, double offset) const
{
    if (!list || list->width() <= 0 || list->height() <= 0 || row < 0)
        return false;
    settleMadeRows(list);
    if (row >= rowsOf(list))
        return false;
    if (!moveToRow(list, row, offset))
        return false;
    lookAgain(list, row, offset);
    return true;
}

void ListPlace::lookAgain(QQuickItem *list, int row, qreal offset) const
{
    QQuickWindow *window = list->window();
    if (!window)
        return;
    QObject *look = list->findChild<QObject *>(QLatin1String(LOOK), Qt::FindDirectChildrenOnly);
    if (!look) {
        look = new QObject(list);
        look->setObjectName(QLatin1String(LOOK));
        connect(
            window, &QQuickWindow::afterAnimating, look,
            [list, look] {
                const int row = look->property("row").toInt();
                const qreal offset = look->property("offset").toReal();
                look->deleteLater();
                look->setObjectName(QString());
                // A person who took the list in the meantime moves it.
                if (list->property("moving").toBool())
                    return;
                settleMadeRows(list);
                if (row < rowsOf(list))
                    moveToRow(list, row, offset);
            },
            Qt::SingleShotConnection);
    }
    look->setProperty("row", row);
    look->setProperty("offset", offset);
    // Asks for the frame, which a test waiting for the window to settle then waits for too.
    askForFrame(list);
}

void ListPlace::keepWithinBounds(QQuickItem *list) const
{
    if (list)
        vintari::keepWithinBounds(list);
}

void ListPlace::settle(QQuickItem *row) const
{
    if (row)
        vintari::settle(row);
}

} // namespace vintari
