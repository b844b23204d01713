// Finding what a window shows, for tests of Qt Quick views.
#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace vintari::test {

// The first visible item named `objectName` in the tree under `root` (popups included, since they
// live in the window's overlay under its content item); null when none shows.
inline QQuickItem *findVisibleItem(QQuickItem *root, const QString &objectName)
{
    if (root->objectName() == objectName && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findVisibleItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The first item named `objectName` in the tree under `root`, shown or not; null when there is none.
inline QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Every item named `objectName` in the tree under `root`, shown or not, in the order of the tree.
inline QList<QQuickItem *> findItems(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (root->objectName() == objectName)
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found.append(findItems(child, objectName));
    return found;
}

} // namespace vintari::test
