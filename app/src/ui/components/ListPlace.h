// Where a list view stands as a person sees it, and putting it back there: the rows in its view with how
// far each row's top lies below the view's top. A list that makes only some of its rows guesses its
// length, so a place kept as a distance would be wrong; a row and its offset are exact.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vintari {

// Works on any ListView, through its properties and invokable methods. Main thread.
class ListPlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The rows of the list that are made and lie at least partly in its view, top to bottom, each as
    // { row, offset }: its index and its top less the view's top (negative for a row cut at the top).
    Q_INVOKABLE [[nodiscard]] QVariantList rowsInView(QQuickItem *list) const;
    // The first of them; an empty map when no row is in view.
    Q_INVOKABLE [[nodiscard]] QVariantMap firstRowInView(QQuickItem *list) const;

    // Scrolls the list at once so that the row's top lies `offset` below the view's top, as far as the
    // list's bounds allow: the list never rests beyond its first or last row, and every row in its view
    // is made. The work is bounded by the list's rows, whatever their heights do once made, and a place
    // already shown is left alone. False, and nothing done, while the list has no size or not that many
    // rows.
    Q_INVOKABLE bool putRow(QQuickItem *list, int row, double offset) const;

    // Brings a list that rests beyond its bounds back within them at once, its rows in view made.
    Q_INVOKABLE void keepWithinBounds(QQuickItem *list) const;

private:
    // Whether the rows in the list's view follow one another, from its first row or the view's top to
    // its last row or the view's bottom, with no more than the list's spacing left bare.
    [[nodiscard]] bool coversView(QQuickItem *list) const;
};

} // namespace vintari
