// A provider's answer to the widget host: the entries to show, each from its own date on, and when the
// host is to ask for the next timeline.
#pragma once

#include <QDateTime>
#include <QDebug>
#include <QList>

#include <concepts>
#include <utility>

namespace ios {

// What every entry of a timeline has: the instant from which the host shows it.
template <class E>
concept TimelineEntry = requires(const E &entry)
{
    {
        entry.date
        } -> std::convertible_to<QDateTime>;
};

// When the host asks for a new timeline: after the date of the last entry, after a given date, or only
// when the program that writes the widget's data asks for a reload.
class TimelineReloadPolicy {
public:
    enum class Kind { atEnd, after, never };

    [[nodiscard]] static TimelineReloadPolicy atEnd() { return TimelineReloadPolicy(Kind::atEnd, {}); }
    [[nodiscard]] static TimelineReloadPolicy after(QDateTime date)
    {
        return TimelineReloadPolicy(Kind::after, std::move(date));
    }
    [[nodiscard]] static TimelineReloadPolicy never() { return TimelineReloadPolicy(Kind::never, {}); }

    [[nodiscard]] Kind kind() const { return kind_; }
    // The date of an `after` policy; invalid for the two others.
    [[nodiscard]] QDateTime date() const { return date_; }

    friend bool operator==(const TimelineReloadPolicy &, const TimelineReloadPolicy &) = default;

private:
    TimelineReloadPolicy(Kind kind, QDateTime date) : kind_(kind), date_(std::move(date)) {}

    Kind kind_ = Kind::atEnd;
    QDateTime date_;
};

QDebug operator<<(QDebug debug, const TimelineReloadPolicy &policy);

template <TimelineEntry E> struct Timeline {
    QList<E> entries;
    TimelineReloadPolicy policy = TimelineReloadPolicy::atEnd();
};

} // namespace ios
