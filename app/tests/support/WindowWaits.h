// Waiting for the window system, for tests that show windows.
#pragma once

#include <QTest>
#include <QWindow>

namespace vintari::test {

// How long a test waits for the window system to show or to focus a window: on a loaded machine that
// can take seconds. The wait ends as soon as it happens.
inline constexpr int WINDOW_SYSTEM_WAIT_MS = 60000;

inline bool waitUntilExposed(QWindow *window)
{
    return QTest::qWaitForWindowExposed(window, WINDOW_SYSTEM_WAIT_MS);
}

// Asks for the focus and waits until the window has it.
inline bool activateAndWait(QWindow *window)
{
    window->requestActivate();
    return QTest::qWaitForWindowActive(window, WINDOW_SYSTEM_WAIT_MS);
}

} // namespace vintari::test
