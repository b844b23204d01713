// The interface's history: a back stack of entries, and the stacks that tab switches put aside, each
// kept under the route of its first entry until that route is opened again with its state restored.
#pragma once

#include "shell/NavEntry.h"
#include "ui/navigation/Routes.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vintari {

// How a navigation treats the stack it finds; the default pushes a new entry and nothing else.
struct NavOptions {
    // Pops the entries above the most recent entry of this route first (that entry too when
    // `inclusive`); nothing when the stack holds no such entry.
    std::optional<Route> popUpTo;
    bool inclusive = false;
    // The popped entries are put aside, under the route of the first of them, instead of released.
    bool saveState = false;
    // No new entry when the top entry already shows this route.
    bool singleTop = false;
    // A stack put aside under this route comes back instead of a new entry.
    bool restoreState = false;
};

// An entry that leaves the back stack for good has its state holders cleared at once; the entry
// itself goes on the next event-loop turn, after the page that shows it has let go. Main thread.
class NavController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the tab shell")
    Q_PROPERTY(vintari::NavEntry *currentEntry READ currentEntry NOTIFY currentEntryChanged)
    Q_PROPERTY(QList<vintari::NavEntry *> entries READ entries NOTIFY backStackChanged)
    // Whether the last change of the back stack went back (pops only), for the pages' transitions.
    Q_PROPERTY(bool lastChangeWentBack READ lastChangeWentBack NOTIFY backStackChanged)

public:
    explicit NavController(QObject *parent = nullptr);
    ~NavController() override;

    void navigate(Route route, const NavOptions &options = {});
    // Pops the top entry; never the last one, which has nothing below to show.
    Q_INVOKABLE bool popBackStack();
    // Pops the entries above the most recent entry of the route (that entry too when inclusive);
    // false, and nothing popped, when there is none.
    bool popUpTo(const Route &route, bool inclusive, bool saveState = false);
    // Releases the stack put aside under the route; false when there is none.
    bool clearBackStack(const Route &route);
    // Runs the changes as one: the pages see only the stack they leave, never one in between (an
    // empty one, say). It went back unless something was pushed.
    void changeAtOnce(const std::function<void()> &changes);

    [[nodiscard]] NavEntry *currentEntry() const;
    // The entry below the current one; null when there is none.
    [[nodiscard]] NavEntry *previousEntry() const;
    [[nodiscard]] QList<NavEntry *> entries() const;
    [[nodiscard]] QList<Route> routes() const;
    [[nodiscard]] bool hasSavedStack(const Route &route) const;
    [[nodiscard]] bool lastChangeWentBack() const { return lastChangeWentBack_; }

signals:
    void backStackChanged();
    void currentEntryChanged();

private:
    using Entries = std::vector<std::unique_ptr<NavEntry>>;

    // popUpTo without telling: none when the route is not on the stack, else whether anything went.
    std::optional<bool> popAbove(const Route &route, bool inclusive, bool saveState);
    // Takes the entries from `index` up off the stack.
    Entries takeFrom(std::size_t index);
    void putAside(Entries entries);
    void release(Entries entries);
    void changed(bool wentBack, NavEntry *previousTop);

    Entries backStack_;
    std::vector<std::pair<Route, Entries>> savedStacks_;
    qint64 nextId_ = 1;
    bool lastChangeWentBack_ = false;
    // While changes run as one: the top before them, and whether one of them pushed.
    std::optional<NavEntry *> batchTop_;
    bool batchPushed_ = false;
};

} // namespace vintari
