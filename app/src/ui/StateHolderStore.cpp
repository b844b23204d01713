#include "ui/StateHolderStore.h"

#include <algorithm>

namespace vintari {

QObject &StateHolderStore::get(const QString &key, const std::function<std::unique_ptr<QObject>()> &make)
{
    if (QObject *held = find(key))
        return *held;
    std::unique_ptr<QObject> holder = make();
    QObject &made = *holder;
    holders_.emplace_back(key, std::move(holder));
    return made;
}

QObject *StateHolderStore::find(const QString &key) const
{
    const auto it = std::find_if(holders_.begin(), holders_.end(), [&](const auto &held) { return held.first == key; });
    return it == holders_.end() ? nullptr : it->second.get();
}

void StateHolderStore::clear()
{
    // Taken out first, so that a hook or destructor that reads the store sees it empty.
    std::vector<std::pair<QString, std::unique_ptr<QObject>>> holders = std::exchange(holders_, {});
    for (auto &[key, holder] : holders) {
        if (auto *hook = dynamic_cast<ClearHook *>(holder.get()))
            hook->onCleared();
    }
    while (!holders.empty())
        holders.pop_back();
}

} // namespace vintari
