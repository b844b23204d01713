// The end-of-year proposal: once the academic year's last dated activity is over, follow the same group
// one course higher, or, when there is no such group, a graduation notice.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/RecordSupport.h"
#include "data/model/Schedule.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace vintari {

// Next year's group exists: propose to follow it instead of the current one.
struct NextCoursePrompt {
    Q_GADGET
    Q_PROPERTY(vintari::Group currentGroup MEMBER currentGroup CONSTANT)
    Q_PROPERTY(vintari::Group nextGroup MEMBER nextGroup CONSTANT)
    Q_PROPERTY(QString academicYear MEMBER academicYear CONSTANT)
public:
    Group currentGroup;
    Group nextGroup;
    QString academicYear;

    friend bool operator==(const NextCoursePrompt &, const NextCoursePrompt &) = default;
};

// No group of the next course exists.
struct GraduationPrompt {
    Q_GADGET
    Q_PROPERTY(vintari::Group currentGroup MEMBER currentGroup CONSTANT)
    Q_PROPERTY(QString academicYear MEMBER academicYear CONSTANT)
public:
    Group currentGroup;
    QString academicYear;

    friend bool operator==(const GraduationPrompt &, const GraduationPrompt &) = default;
};

// `academicYear` is the calendar's year text, which the caller stores once the user has answered.
struct YearTransitionPrompt : std::variant<NextCoursePrompt, GraduationPrompt> {
    using NextCourse = NextCoursePrompt;
    using Graduation = GraduationPrompt;
    using Cases = std::variant<NextCoursePrompt, GraduationPrompt>;

    using Cases::Cases;

    friend bool operator==(const YearTransitionPrompt &, const YearTransitionPrompt &) = default;
};

namespace YearTransitionDetector {

// The prompt for `group` from the day after the last dated activity of the calendar (vacations and
// semester starts left out); absent before then, without group or calendar, for a name that does not
// decode, and when the calendar's year is the dismissed one.
[[nodiscard]] std::optional<YearTransitionPrompt> detect(QDate today, const std::optional<Group> &group,
                                                         const std::optional<AcademicCalendar> &calendar,
                                                         const QList<Group> &groups,
                                                         const std::optional<QString> &dismissedYear);

} // namespace YearTransitionDetector

size_t qHash(const NextCoursePrompt &value, size_t seed = 0);
size_t qHash(const GraduationPrompt &value, size_t seed = 0);
size_t qHash(const YearTransitionPrompt &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const NextCoursePrompt &value);
QDebug operator<<(QDebug debug, const GraduationPrompt &value);
QDebug operator<<(QDebug debug, const YearTransitionPrompt &value);

} // namespace vintari
