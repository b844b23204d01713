// Waits that last until the test ends them, to give code that takes a platform::Wait: each one asked for,
// from any thread, is recorded with its length, so that a test sees what was waited for and decides when
// it is over, and nothing after a wait depends on how long anything took.
#pragma once

#include "AsyncTestSupport.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Wait.h"

#include <QList>

#include <algorithm>
#include <chrono>

namespace vintari::test {

class HeldWaits {
public:
    [[nodiscard]] platform::Wait wait() const
    {
        return [asked = asked_, ended = ended_](std::chrono::milliseconds length) {
            return held(asked, ended, length);
        };
    }

    // The lengths asked for so far, in the order asked.
    [[nodiscard]] QList<std::chrono::milliseconds> asked() const { return asked_.value(); }

    // Lets tasks run until `count` waits have been asked for.
    void waitUntilAsked(qsizetype count) const
    {
        runTask(asked_.first(
            [count](const QList<std::chrono::milliseconds> &lengths) { return lengths.size() >= count; }));
    }

    // Ends the first `count` waits asked for, those among them still to come as soon as they are asked.
    void end(qsizetype count) const
    {
        ended_.update([count](qsizetype ended) { return std::max(ended, count); });
    }

private:
    static platform::Task<void> held(platform::MutableStateFlow<QList<std::chrono::milliseconds>> asked,
                                     platform::MutableStateFlow<qsizetype> ended,
                                     std::chrono::milliseconds length)
    {
        qsizetype number = 0;
        asked.update([&](QList<std::chrono::milliseconds> lengths) {
            lengths.append(length);
            number = lengths.size();
            return lengths;
        });
        co_await ended.first([number](qsizetype count) { return count >= number; });
    }

    platform::MutableStateFlow<QList<std::chrono::milliseconds>> asked_;
    platform::MutableStateFlow<qsizetype> ended_{0};
};

} // namespace vintari::test
