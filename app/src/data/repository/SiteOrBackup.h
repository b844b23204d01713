// How a repository fetches: the site operation and its backup endpoint through the site-or-backup
// rule, or the site operation alone for a repository built without a backup client.
#pragma once

#include "data/network/ReserveApi.h"
#include "platform/async/Task.h"

#include <utility>

namespace vintari {

template <class T, class Backup, class Site>
platform::Task<T> siteOrBackup(ReserveApi *reserve, Backup backup, Site site)
{
    if (reserve == nullptr)
        co_return co_await site();
    co_return co_await reserve->veltOr(std::move(backup), std::move(site));
}

} // namespace vintari
