// What the commit loop writes with each counter value, so that the test can tell a whole commit
// from a mix of two.
#pragma once

#include "platform/prefs/PreferencesStore.h"

namespace platform::test {

inline const Int64Key commitCounter{QStringLiteral("counter")};
inline const TextKey commitPayload{QStringLiteral("payload")};

// Its length changes with the counter, so that the file's size changes from one commit to the next.
inline QString payloadFor(qint64 counter)
{
    return QString::number(counter).repeated(static_cast<qsizetype>(counter % 97 + 1) * 40);
}

} // namespace platform::test
