// How a repository fetches: the site operation and its backup endpoint through the site-or-backup
// rule (or the site alone without a backup client), and loads whose failure only means "none".
#pragma once

#include "data/network/ReserveApi.h"
#include "platform/async/Task.h"
#include "platform/failures/Failures.h"

#include <exception>
#include <optional>
#include <utility>

namespace vintari {

template <class T, class Backup, class Site>
platform::Task<T> siteOrBackup(ReserveApi *reserve, Backup backup, Site site)
{
    if (reserve == nullptr)
        co_return co_await site();
    co_return co_await reserve->veltOr(std::move(backup), std::move(site));
}

// The load's answer, or none when it fails with anything but cancellation: one combination that
// cannot be loaded now does not end an automatic set-up's search.
template <class T> platform::Task<std::optional<T>> noneOnFailure(platform::Task<std::optional<T>> load)
{
    try {
        co_return co_await std::move(load);
    } catch (const platform::Cancelled &) {
        throw;
    } catch (const std::exception &) {
    }
    co_return std::nullopt;
}

} // namespace vintari
