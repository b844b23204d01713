// The state holders of the group, teacher, comparison and room screens on the test's own container:
// real repositories on a temporary sandbox, the demo site as timetable site and backend.
#pragma once

#include "../di/ContainerFixture.h"
#include "platform/async/Timers.h"

#include <chrono>

namespace vintari::test {

class SubjectScreensFixture : public ContainerFixture {
protected:
    // Every request under the path prefix is refused with a server error and an empty body.
    void refuse(const QString &prefix) { site().setFault({.prefix = prefix, .status = 500, .body = QByteArray()}); }

    // Lets started work run for a while, for checks that something did not happen.
    static void settle(std::chrono::milliseconds time = std::chrono::milliseconds(400))
    {
        runTask([](std::chrono::milliseconds wait) -> platform::Task<void> { co_await platform::delay(wait); }(time));
    }

    [[nodiscard]] qsizetype requestsTo(const QString &path)
    {
        qsizetype count = 0;
        for (const demo::RecordedRequest &request : site().requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
};

} // namespace vintari::test
