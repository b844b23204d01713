/*
 * Compares each settled page with the one kept from the previous call, tracks a difference, then
 * stores the page.
 */
#include "ui/schedule/PageChangeReporter.h"

#include "analytics/Analytics.h"

namespace vintari {

PageChangeReporter::PageChangeReporter(QObject *parent) : QObject(parent) {}

void PageChangeReporter::setSwipeSource(const QString &source)
{
    if (swipeSource_ == source)
        return;
    swipeSource_ = source;
    emit swipeSourceChanged();
}

void PageChangeReporter::settledPageChanged(int page)
{
    if (previous_ && *previous_ != page) {
        // A set source wins over the direction. Without one, 5000 to 4999 is "prev", and a jump of
        // several pages is still one event.
        const QString source = !swipeSource_.isEmpty() ? swipeSource_
                               : *previous_ < page     ? QStringLiteral("next")
                                                       : QStringLiteral("prev");
        track(QStringLiteral("day_swipe"), QStringLiteral("Schedule"), extraOf({{QStringLiteral("source"), source}}));
    }
    previous_ = page;
    setSwipeSource(QString());
}

} // namespace vintari
