// One semester of the academic calendar as its card shows it: the overall span, a timeline of the
// dated activities in proportion to their lengths with a marker for today, and one row per activity.
#pragma once

#include "data/model/AcademicCalendar.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

struct Strings;

// The colour role of an activity type ("primary", "error", ...), shared by the timeline and the dots.
[[nodiscard]] QString activityColor(ActivityType type);

// "1.09", or "1.09 – 31.12" when the end is another day.
[[nodiscard]] QString shortDates(QDate start, const std::optional<QDate> &end);

struct ActivityRowModel {
    Q_GADGET
    Q_PROPERTY(QString color MEMBER color CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString dates MEMBER dates CONSTANT)
    Q_PROPERTY(bool current MEMBER current CONSTANT)
public:
    QString color;
    QString title;
    QString dates;
    // Running today: drawn in a heavier weight.
    bool current = false;

    friend bool operator==(const ActivityRowModel &, const ActivityRowModel &) = default;
};

// A segment of the timeline: `days` counted inclusively decide its share of the width.
struct TimelineSegment {
    Q_GADGET
    Q_PROPERTY(QString color MEMBER color CONSTANT)
    Q_PROPERTY(qint32 days MEMBER days CONSTANT)
public:
    QString color;
    qint32 days = 0;

    friend bool operator==(const TimelineSegment &, const TimelineSegment &) = default;
};

// Segments lie one after the other from the start edge (the screen mirrors them right to left); the
// span text and the timeline exist only when some activity has a span (`segments` not empty).
struct SemesterModel {
    Q_GADGET
    Q_PROPERTY(QString spanText MEMBER spanText CONSTANT)
    Q_PROPERTY(QList<vintari::TimelineSegment> segments MEMBER segments CONSTANT)
    Q_PROPERTY(QList<vintari::ActivityRowModel> rows MEMBER rows CONSTANT)
public:
    QString spanText;
    QList<TimelineSegment> segments;
    // Days from the span's first day to today and the span's length, while today lies in the span.
    std::optional<qint32> markerPassed;
    qint32 spanDays = 0;
    QList<ActivityRowModel> rows;

    // The segments' widths on a timeline `width` wide, 2 apart.
    Q_INVOKABLE [[nodiscard]] QList<qreal> segmentWidths(qreal width) const;
    // The marker's offset from the start edge (its middle at today's share of the width), absent
    // while today is outside the span.
    Q_INVOKABLE [[nodiscard]] QVariant markerX(qreal width) const;

    friend bool operator==(const SemesterModel &, const SemesterModel &) = default;
};

inline constexpr qreal TIMELINE_GAP = 2;

[[nodiscard]] SemesterModel semesterModel(const SemesterSchedule &semester, QDate today,
                                          const Strings &strings);

QDebug operator<<(QDebug debug, const ActivityRowModel &value);
QDebug operator<<(QDebug debug, const TimelineSegment &value);
QDebug operator<<(QDebug debug, const SemesterModel &value);

} // namespace vintari
