// Where a scrolling list stands as a person sees it, and putting it back there: the rows in its view with
// how far each row's top lies below the view's top. A list that makes only some of its rows guesses its
// length, so a place kept as a distance would be wrong; a row and its offset are exact.
// Two kinds of list: a ListView, and a short list made whole, a Flickable whose content is one column of
// rows (a row may name itself with a `rowKey`).
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vintari {

// Works on any ListView, through its properties and invokable methods, and on any Flickable holding a
// column. Main thread.
class ListPlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The rows of the list that are made and lie at least partly in its view, top to bottom, each as
    // { row, offset } and, for a row that names itself, its `key`: its index, and its top less the view's
    // top (negative for a row cut at the top).
    Q_INVOKABLE [[nodiscard]] QVariantList rowsInView(QQuickItem *list) const;
    // The first of them; an empty map when no row is in view.
    Q_INVOKABLE [[nodiscard]] QVariantMap firstRowInView(QQuickItem *list) const;
    // Whether the list has made the rows at its view's top. A ListView moved from inside its own move
    // handling (a drag held at an end that the list guessed from rows it had not made) makes the rows of
    // its new place only at a later move, and shows a gap above the first row it has until then.
    Q_INVOKABLE [[nodiscard]] bool rowsMadeAtTop(QQuickItem *list) const;
    // Asks for the next frame, in which the list is laid out before the window's `afterAnimating`.
    Q_INVOKABLE void askForFrame(QQuickItem *list) const;
    // How many rows the list has, made or not.
    Q_INVOKABLE [[nodiscard]] int rowCount(QQuickItem *list) const;
    // The index of the column's row with that key; -1 when none has it (and always for a ListView).
    Q_INVOKABLE [[nodiscard]] int rowOfKey(QQuickItem *list, const QString &key) const;

    // Scrolls the list so that the row's top lies `offset` below the view's top, as far as its bounds
    // allow: the list never rests beyond its first or last row, and every row in its view is made; a row
    // shorter than it is to be cut at the top shows its last line, the first in view. One
    // move, never a search: the rows hold their heights from when they are made (see `settle`), so the
    // list's own jump to a row lands on it. In the next frame the place is looked at once more and, should
    // a row have changed its height since, put right with one more move. False, and nothing done, while
    // the list has no size or not that many rows. Never to be called from the list's own layout.
    Q_INVOKABLE bool putRow(QQuickItem *list, int row, double offset) const;

    // Brings a list that rests beyond its bounds back within them at once, its rows in view made.
    Q_INVOKABLE void keepWithinBounds(QQuickItem *list) const;

    // Lays out the layouts and positioners of a row now, innermost first, until its height holds, rather
    // than before the next frame: a list's row calls it once it is made, so that the list places it at
    // its final height and never moves the rows around it again.
    Q_INVOKABLE void settle(QQuickItem *row) const;

private:
    // Looks at the list in the next frame, as `putRow` says.
    void lookAgain(QQuickItem *list, int row, qreal offset) const;
};

} // namespace vintari
