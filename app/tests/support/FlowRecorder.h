// Collects a repository stream on the main thread for the length of a test, so that a test can wait for
// the values it expects and then look at the whole history.
#pragma once

#include "AsyncTestSupport.h"
#include "platform/async/Flow.h"
#include "platform/async/Scope.h"

#include <QList>

#include <functional>

namespace vintari::test {

template <class T> class FlowRecorder {
public:
    explicit FlowRecorder(const platform::Flow<T> &flow)
    {
        flow.collectIn(scope, [this](T value) { values.append(std::move(value)); });
        waitFor(1);
    }

    void waitFor(qsizetype count)
    {
        waitUntil([&] { return values.size() >= count; });
    }

    [[nodiscard]] const T &last() const { return values.last(); }

    QList<T> values;

private:
    platform::Scope scope;
};

} // namespace vintari::test
