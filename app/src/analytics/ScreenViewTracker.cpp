#include "analytics/ScreenViewTracker.h"

#include "analytics/Analytics.h"
#include "di/AppDependencies.h"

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
    // It goes to the container of this moment, or nowhere once that has gone: never to one that took its
    // place in between.
    QTimer::singleShot(0, this, [container = QPointer(&AppDependencies::instance()), screen = screen_] {
        if (container)
            track(*container, QStringLiteral("screen_view"), screen);
    });
}

} // namespace vintari
