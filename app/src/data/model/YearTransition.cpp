/*
 * Decides whether a finished academic year calls for a proposal, and which one. detect first rules
 * out the cases without a prompt, then raises the course number at the start of the group's name
 * and looks for that name among the groups. A match gives a NextCoursePrompt, no match a
 * GraduationPrompt. The hash and debug functions pass a YearTransitionPrompt on to the record it
 * holds.
 */
#include "data/model/YearTransition.h"

#include "data/parser/GroupNameParser.h"

namespace vintari {

namespace YearTransitionDetector {

namespace {

// The latest end (or start, for a row without end) of the dated activities that close a year.
std::optional<QDate> lastDayOf(const AcademicCalendar &calendar)
{
    // Stays absent when no activity counts, and detect then gives no prompt. The activities need
    // not be sorted, as the whole calendar is searched.
    std::optional<QDate> last;
    for (const SemesterSchedule &semester : calendar.semesters) {
        for (const AcademicActivity &activity : semester.activities) {
            if (activity.type == ActivityType::VACATION || activity.type == ActivityType::SEMESTER_START) {
                continue;
            }
            const QDate day = activity.end.value_or(activity.start);
            if (!last || day > *last) {
                last = day;
            }
        }
    }
    return last;
}

} // namespace

std::optional<YearTransitionPrompt> detect(QDate today, const std::optional<Group> &group,
                                           const std::optional<AcademicCalendar> &calendar,
                                           const QList<Group> &groups,
                                           const std::optional<QString> &dismissedYear)
{
    if (!group || !calendar) {
        return std::nullopt;
    }
    const QString &year = calendar->meta.year;
    // An empty year text can't be told from another year's empty text, so it never counts as
    // dismissed.
    if (!year.isEmpty() && dismissedYear == year) {
        return std::nullopt;
    }
    const std::optional<QDate> lastDay = lastDayOf(*calendar);
    // The last day itself still belongs to the year: with an end on 30 June the prompt appears
    // from 1 July.
    if (!lastDay || today <= *lastDay) {
        return std::nullopt;
    }
    const std::optional<GroupNameInfo> info = GroupNameParser::parse(group->name);
    if (!info) {
        return std::nullopt;
    }
    // The stored name, untrimmed: only a course number at its very start is replaced.
    QString nextName = group->name;
    const QString course = QString::number(info->course);
    if (nextName.startsWith(course)) {
        // With course 3, a leading "3" becomes "4" and the rest of the name stays. The sum is made
        // in 64 bits so that it can't overflow.
        nextName.replace(0, course.size(), QString::number(qint64(info->course) + 1));
    }
    // Names must be equal character for character, and the first such group in the list is taken.
    for (const Group &candidate : groups) {
        if (candidate.name == nextName) {
            return NextCoursePrompt{*group, candidate, year};
        }
    }
    return GraduationPrompt{*group, year};
}

} // namespace YearTransitionDetector

size_t qHash(const NextCoursePrompt &value, size_t seed)
{
    return qHashMulti(seed, value.currentGroup, value.nextGroup, value.academicYear);
}

size_t qHash(const GraduationPrompt &value, size_t seed)
{
    return qHashMulti(seed, value.currentGroup, value.academicYear);
}

size_t qHash(const YearTransitionPrompt &value, size_t seed)
{
    // The index of the held alternative goes into the seed, so the hash depends on the kind of
    // prompt as well as on its fields.
    seed = qHashMulti(seed, value.index());
    return std::visit([seed](const auto &item) { return qHash(item, seed); },
                      static_cast<const YearTransitionPrompt::Cases &>(value));
}

QDebug operator<<(QDebug debug, const NextCoursePrompt &value)
{
    return debugRecord(debug, value, "YearTransitionPrompt.NextCourse");
}

QDebug operator<<(QDebug debug, const GraduationPrompt &value)
{
    return debugRecord(debug, value, "YearTransitionPrompt.Graduation");
}

QDebug operator<<(QDebug debug, const YearTransitionPrompt &value)
{
    return std::visit([&debug](const auto &item) { return debug << item; },
                      static_cast<const YearTransitionPrompt::Cases &>(value));
}

} // namespace vintari
