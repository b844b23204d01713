// Whether a person sees the schedule's first day page, for the start-up probe and the benchmarks that
// time the way to it.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace startup {

// The first item named `name` in the tree under `item`, shown or not.
inline QQuickItem *findNamedItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamedItem(child, name))
            return found;
    }
    return nullptr;
}

// Whether a person sees the pager's first page (today's, where the pager starts): a visible day page
// whose delegate has that index and covers at least half of the window's width, with everything above
// it visible and not transparent. A page the view makes on its way there (page 0) does not count.
inline bool showsFirstPage(QQuickWindow *window)
{
    QQuickItem *pager = findNamedItem(window->contentItem(), QStringLiteral("dayPager"));
    if (!pager)
        return false;
    const int firstPage = pager->property("initialPage").toInt();
    const std::function<bool(QQuickItem *)> shows = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
        if (item->objectName() == QLatin1String("schedulePagerPage")) {
            QQuickItem *delegate = item->parentItem();
            while (delegate && !delegate->property("index").isValid())
                delegate = delegate->parentItem();
            const QRectF inWindow = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                                        .intersected(QRectF(0, 0, window->width(), window->height()));
            return delegate && delegate->property("index").toInt() == firstPage &&
                   inWindow.width() >= window->width() / 2;
        }
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), shows);
    };
    return shows(window->contentItem());
}

} // namespace startup
