/*
 * Finds the next exam in a list and gives the exam, rating and retake records their hashes and
 * debug output. The hashes cover the fields that the defaulted comparisons look at, so equal
 * values hash alike. A cached schedule hashes its state through the ExamScheduleState overload,
 * which in turn hashes the data of the case it holds.
 */
#include "data/model/Exams.h"

#include <algorithm>

namespace vintari {

std::optional<Exam> firstExamFrom(const QList<Exam> &exams, QDate date)
{
    // Compares dates without the clock time, so an exam at 09:00 still counts for the rest of its
    // day. The result is the earliest such exam only if the list is in ascending order.
    const auto found =
        std::find_if(exams.begin(), exams.end(), [&](const Exam &exam) { return exam.dateTime.date() >= date; });
    if (found == exams.end())
        return std::nullopt;
    return *found;
}

size_t qHash(const Exam &value, size_t seed)
{
    return qHashMulti(seed, value.subject, value.dateTime, value.room, value.teacher);
}

size_t qHash(const ExamScheduleState &value, size_t seed)
{
    seed = qHashMulti(seed, value.index());
    if (const auto *ready = std::get_if<ExamScheduleState::Ready>(&value)) {
        return qHash(ready->exams, seed);
    }
    if (const auto *notYet = std::get_if<ExamScheduleState::NotYet>(&value)) {
        return qHash(notYet->availableFrom, seed);
    }
    // NoData has no fields, so the index mixed in above is its whole hash.
    return seed;
}

size_t qHash(const CachedExamSchedule &value, size_t seed)
{
    // The time of caching counts, so the same schedule stored at two moments makes two different
    // values.
    return qHashMulti(seed, value.groupId, value.state, value.cachedAt);
}

size_t qHash(const RatingEntry &value, size_t seed)
{
    return qHashMulti(seed, value.name, value.users, value.place, hashOf(value.devices));
}

size_t qHash(const Ratings &value, size_t seed)
{
    // The three optional lists pass through hashOf, while the plain fields go to qHashMulti
    // directly.
    return qHashMulti(seed, value.days, hashOf(value.groups), hashOf(value.devices), hashOf(value.sources),
                      value.donors);
}

size_t qHash(const Retake &value, size_t seed)
{
    return qHashMulti(seed, value.kafedra, value.discipline, value.teacher, value.groups, value.dates,
                      value.time, value.room, value.source);
}

QDebug operator<<(QDebug debug, const Exam &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const ExamScheduleState &value)
{
    if (const auto *ready = std::get_if<ExamScheduleState::Ready>(&value)) {
        return debugRecord(debug, *ready, "ExamScheduleState.Ready");
    }
    if (const auto *notYet = std::get_if<ExamScheduleState::NotYet>(&value)) {
        return debugRecord(debug, *notYet, "ExamScheduleState.NotYet");
    }
    // Reached for NoData alone. The saver restores the caller's stream settings after noquote.
    QDebugStateSaver saver(debug);
    debug.noquote() << "ExamScheduleState.NoData";
    return debug;
}

QDebug operator<<(QDebug debug, const CachedExamSchedule &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const RatingEntry &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const Ratings &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const Retake &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
