#include "ui/calendar/SemesterModel.h"

#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

namespace vintari {

namespace {

QString activityName(ActivityType type, const Strings &strings)
{
    switch (type) {
    case ActivityType::SEMESTER_START:
        return strings.activitySemesterStart;
    case ActivityType::THEORY:
        return strings.activityTheory;
    case ActivityType::EXAM_SESSION:
        return strings.activityExamSession;
    case ActivityType::INTERNSHIP_PRODUCTION:
        return strings.activityInternshipProduction;
    case ActivityType::INTERNSHIP_ACADEMIC:
        return strings.activityInternshipAcademic;
    case ActivityType::VACATION:
        return strings.activityVacation;
    case ActivityType::OTHER:
        break;
    }
    return {};
}

QString shortDate(QDate date)
{
    return QString::number(date.day()) + u'.' +
           QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString activityColor(ActivityType type)
{
    switch (type) {
    case ActivityType::THEORY:
        return QStringLiteral("primary");
    case ActivityType::EXAM_SESSION:
        return QStringLiteral("error");
    case ActivityType::INTERNSHIP_PRODUCTION:
    case ActivityType::INTERNSHIP_ACADEMIC:
        return QStringLiteral("tertiary");
    case ActivityType::VACATION:
        return QStringLiteral("secondary");
    case ActivityType::SEMESTER_START:
    case ActivityType::OTHER:
        break;
    }
    return QStringLiteral("outline");
}

QString shortDates(QDate start, const std::optional<QDate> &end)
{
    if (!end || *end == start)
        return shortDate(start);
    return shortDate(start) + QStringLiteral(" \u2013 ") + shortDate(*end);
}

QList<qreal> SemesterModel::segmentWidths(qreal width) const
{
    qint64 totalDays = 0;
    for (const TimelineSegment &segment : segments)
        totalDays += segment.days;
    QList<qreal> widths;
    if (totalDays <= 0)
        return widths;
    const qreal shared = qMax<qreal>(0, width - TIMELINE_GAP * qreal(segments.size() - 1));
    for (const TimelineSegment &segment : segments)
        widths.append(shared * qreal(segment.days) / qreal(totalDays));
    return widths;
}

QVariant SemesterModel::markerX(qreal width) const
{
    if (!markerPassed || spanDays <= 0)
        return {};
    const float x = float(width) * float(*markerPassed) / float(spanDays) - 1.0F;
    return QVariant(qreal(x));
}

SemesterModel semesterModel(const SemesterSchedule &semester, QDate today, const Strings &strings)
{
    SemesterModel model;
    std::optional<QDate> start;
    std::optional<QDate> end;
    for (const AcademicActivity &activity : semester.activities) {
        if (!activity.end || activity.type == ActivityType::SEMESTER_START)
            continue;
        if (!start || activity.start < *start)
            start = activity.start;
        if (!end || *activity.end > *end)
            end = activity.end;
        model.segments.append(
            TimelineSegment{activityColor(activity.type), qint32(activity.start.daysTo(*activity.end) + 1)});
    }
    if (start) {
        model.spanText = dayMonthRange(strings, *start, *end);
        model.spanDays = qint32(start->daysTo(*end) + 1);
        if (*start <= today && today <= *end)
            model.markerPassed = qint32(start->daysTo(today));
    }
    for (const AcademicActivity &activity : semester.activities) {
        QString title = activityName(activity.type, strings);
        if (title.isEmpty())
            title = activity.rawTitle;
        const bool current = activity.end && activity.start <= today && today <= *activity.end;
        model.rows.append(ActivityRowModel{activityColor(activity.type), title,
                                           shortDates(activity.start, activity.end), current});
    }
    return model;
}

QDebug operator<<(QDebug debug, const ActivityRowModel &value)
{
    return debugGadget(debug, ActivityRowModel::staticMetaObject, &value);
}

QDebug operator<<(QDebug debug, const TimelineSegment &value)
{
    return debugGadget(debug, TimelineSegment::staticMetaObject, &value);
}

QDebug operator<<(QDebug debug, const SemesterModel &value)
{
    return debugGadget(debug, SemesterModel::staticMetaObject, &value);
}

} // namespace vintari
