/*
 * Keeps the history as a stack of entries it owns, together with stacks set aside under the route
 * of their lowest entry. Entries leave the visible stack through `takeFrom` and are then either
 * put aside or released. Each operation on the visible stack alters it first and reports to
 * `changed` afterwards, so listeners find the finished state. Inside `changeAtOnce` these reports
 * are gathered into one.
 */
#include "shell/NavController.h"

#include <algorithm>

namespace vintari {

NavController::NavController(QObject *parent) : QObject(parent) {}

NavController::~NavController()
{
    // The pages went first; what is left goes at once, holders cleared before their entries.
    for (auto &[route, entries] : savedStacks_)
        for (auto &entry : entries)
            entry->stateHolders().clear();
    for (auto &entry : backStack_)
        entry->stateHolders().clear();
}

void NavController::navigate(Route route, const NavOptions &options)
{
    NavEntry *const previousTop = currentEntry();
    if (options.popUpTo)
        popAbove(*options.popUpTo, options.inclusive, options.saveState);
    // Searched after the pop, so a stack saved by this very call can be restored. From [A, B, C],
    // going to B with popUpTo A, saveState and restoreState puts [B, C] aside and brings it
    // straight back; the top is still the same entry, so only `backStackChanged` is emitted.
    const auto saved = std::find_if(savedStacks_.begin(), savedStacks_.end(),
                                    [&](const auto &stack) { return stack.first == route; });
    if (options.restoreState && saved != savedStacks_.end()) {
        Entries restored = std::move(saved->second);
        savedStacks_.erase(saved);
        for (auto &entry : restored)
            backStack_.push_back(std::move(entry));
    } else if (!(options.singleTop && !backStack_.empty() && backStack_.back()->route() == route)) {
        backStack_.push_back(std::make_unique<NavEntry>(std::move(route), nextId_++));
    }
    changed(false, previousTop);
}

bool NavController::popBackStack()
{
    // The last entry is never popped here; `popUpTo` with `inclusive` can empty the stack.
    if (backStack_.size() < 2)
        return false;
    NavEntry *const previousTop = currentEntry();
    release(takeFrom(backStack_.size() - 1));
    changed(true, previousTop);
    return true;
}

bool NavController::popUpTo(const Route &route, bool inclusive, bool saveState)
{
    NavEntry *const previousTop = currentEntry();
    const std::optional<bool> popped = popAbove(route, inclusive, saveState);
    if (popped.value_or(false))
        changed(true, previousTop);
    // True means the route was on the stack, even when nothing lay above it to pop.
    return popped.has_value();
}

std::optional<bool> NavController::popAbove(const Route &route, bool inclusive, bool saveState)
{
    const auto found = std::find_if(backStack_.rbegin(), backStack_.rend(),
                                    [&](const auto &entry) { return entry->route() == route; });
    if (found == backStack_.rend())
        return std::nullopt;
    // The distance to `rend` is the entry's position plus one. In [A, B, C] with route B it is 2:
    // exclusive takes C, inclusive starts at 1 and takes B and C.
    const std::size_t index = std::size_t(backStack_.rend() - found) - (inclusive ? 1 : 0);
    if (index == backStack_.size())
        return false;
    Entries popped = takeFrom(index);
    if (saveState)
        putAside(std::move(popped));
    else
        release(std::move(popped));
    return true;
}

bool NavController::clearBackStack(const Route &route)
{
    const auto saved = std::find_if(savedStacks_.begin(), savedStacks_.end(),
                                    [&](const auto &stack) { return stack.first == route; });
    if (saved == savedStacks_.end())
        return false;
    // Taken out of the saved list before the release, so that code run by the clearing of state
    // holders does not find a half-released stack.
    Entries entries = std::move(saved->second);
    savedStacks_.erase(saved);
    release(std::move(entries));
    return true;
}

NavEntry *NavController::currentEntry() const
{
    return backStack_.empty() ? nullptr : backStack_.back().get();
}

NavEntry *NavController::previousEntry() const
{
    return backStack_.size() < 2 ? nullptr : backStack_[backStack_.size() - 2].get();
}

QList<NavEntry *> NavController::entries() const
{
    QList<NavEntry *> list;
    for (const auto &entry : backStack_)
        list.append(entry.get());
    return list;
}

QList<Route> NavController::routes() const
{
    QList<Route> list;
    for (const auto &entry : backStack_)
        list.append(entry->route());
    return list;
}

bool NavController::hasSavedStack(const Route &route) const
{
    return std::any_of(savedStacks_.begin(), savedStacks_.end(), [&](const auto &stack) { return stack.first == route; });
}

NavController::Entries NavController::takeFrom(std::size_t index)
{
    Entries taken;
    for (std::size_t i = index; i < backStack_.size(); ++i)
        taken.push_back(std::move(backStack_[i]));
    backStack_.resize(index);
    return taken;
}

void NavController::putAside(Entries entries)
{
    if (entries.empty())
        return;
    const Route key = entries.front()->route();
    // An older stack under the same route gives way to the newer one.
    clearBackStack(key);
    savedStacks_.emplace_back(key, std::move(entries));
}

void NavController::release(Entries entries)
{
    // The newest first, as they were stacked.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        (*it)->stateHolders().clear();
        // The unique pointer gives the entry up to Qt, which deletes it later from the event loop.
        // Until then its address stays in use, so comparing it with the new top in `changed` is
        // sound.
        it->release()->deleteLater();
    }
}

void NavController::changeAtOnce(const std::function<void()> &changes)
{
    // A set optional marks a running batch, even if it holds null for an empty stack. A nested
    // call joins the outer batch.
    if (batchTop_) {
        changes();
        return;
    }
    batchTop_ = currentEntry();
    batchPushed_ = false;
    changes();
    NavEntry *const previousTop = *batchTop_;
    // Reset before the report, or `changed` would only record it and emit nothing.
    batchTop_.reset();
    changed(!batchPushed_, previousTop);
}

void NavController::changed(bool wentBack, NavEntry *previousTop)
{
    if (batchTop_) {
        // One push is enough to make the batch a forward change: pop, pop, push ends with
        // `lastChangeWentBack_` false.
        batchPushed_ = batchPushed_ || !wentBack;
        return;
    }
    lastChangeWentBack_ = wentBack;
    emit backStackChanged();
    if (currentEntry() != previousTop)
        emit currentEntryChanged();
}

} // namespace vintari
