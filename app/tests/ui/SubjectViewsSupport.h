// Reading and tapping the picker's and the teacher screens' views under test.
#pragma once

#include "QmlHarness.h"
#include "platform/json/JsonCodec.h"

#include <QQuickItem>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

namespace vintari::test {

// Every visible item of that name in the window that lies at least partly inside it, top to bottom.
inline QList<QQuickItem *> shownItems(QmlHarness &harness, const QString &objectName)
{
    QList<QQuickItem *> found;
    const QRectF window(0, 0, harness.window().width(), harness.window().height());
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        if (item->objectName() == objectName &&
            item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(window))
            found.append(item);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(harness.window().contentItem());
    std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

// The texts of those items, top to bottom.
inline QStringList shownTexts(QmlHarness &harness, const QString &objectName)
{
    QStringList texts;
    for (QQuickItem *item : shownItems(harness, objectName))
        texts.append(item->property("text").toString());
    return texts;
}

// Every visible item of that name under `root`, top to bottom, also those scrolled out of the window.
inline QList<QQuickItem *> shownItems(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> items;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == objectName)
            items.append(item);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    std::stable_sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return items;
}

inline QStringList shownTexts(QQuickItem *root, const QString &objectName)
{
    QStringList texts;
    for (QQuickItem *item : shownItems(root, objectName))
        texts.append(item->property("text").toString());
    return texts;
}

inline bool shows(QmlHarness &harness, const QString &objectName)
{
    return !shownItems(harness, objectName).isEmpty();
}

inline void tapItem(QmlHarness &harness, QQuickItem *item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
}

// The first posted event of that name as JSON text; empty when there is none.
inline std::string eventNamed(const platform::json::Json &events, const std::string &name)
{
    for (const platform::json::Json &event : events)
        if (event.contains("name") && event.at("name").get<std::string>() == name)
            return event.dump();
    return {};
}

} // namespace vintari::test
