// Keys of list rows, which must be unique although the names they come from may repeat, and the row
// changes that turn one keyed list into another.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vintari {

// The name itself the first time; a repeat gets its running number (" #2", " #3", ...), skipping any
// key already taken. The answer is added to `taken`.
[[nodiscard]] QString uniqueKey(QSet<QString> &taken, const QString &name);

// One change of a list of rows, with positions in the list as it stands when the change is made: `count`
// rows from `first` go, the row at `first` moves to stand at `to` (its position once moved, as QList::move
// takes it), or `count` rows of the new list come in from `first`.
struct ListStep {
    enum class Kind { Remove, Move, Insert };

    Kind kind = Kind::Remove;
    qsizetype first = 0;
    qsizetype count = 1;
    qsizetype to = 0;

    friend bool operator==(const ListStep &, const ListStep &) = default;
};

// The changes, in order, that turn the rows keyed `before` into the rows keyed `after`: the rows whose key
// is gone leave, the fewest rows possible move so that the rows that stay come in their new order, and
// then the new rows come in. A view that follows them keeps every row that stays, where it is on screen.
// A key that repeats in a list stands for its occurrences in order.
[[nodiscard]] QList<ListStep> listSteps(const QStringList &before, const QStringList &after);

} // namespace vintari
