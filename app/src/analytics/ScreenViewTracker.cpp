#include "analytics/ScreenViewTracker.h"

#include "analytics/Analytics.h"

#include <QPointer>
#include <QTimer>

namespace vintari {

ScreenViewTracker::ScreenViewTracker(QObject *parent) : QObject(parent) {}

void ScreenViewTracker::setScreen(const QString &screen)
{
    if (screen == screen_)
        return;
    screen_ = screen;
    emit screenChanged();
    if (active_)
        report();
}

void ScreenViewTracker::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    emit activeChanged();
    if (active_)
        report();
}

void ScreenViewTracker::classBegin()
{
    complete_ = false;
}

void ScreenViewTracker::componentComplete()
{
    complete_ = true;
    if (active_)
        report();
}

void ScreenViewTracker::report()
{
    if (!complete_ || screen_.isEmpty())
        return;
    // After the current binding pass: the first report may block while the analytics client is built.
    QTimer::singleShot(0, this, [screen = screen_] { track(QStringLiteral("screen_view"), screen); });
}

} // namespace vintari
