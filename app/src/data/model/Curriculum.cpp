/*
 * Hashing and debug printing for the curriculum records. Each hash mixes the record's fields with
 * the caller's seed, and nested records and lists go through the overloads of their element types,
 * so hashing a CachedCurriculum reaches down to its disciplines. The stream operators all hand
 * over to debugRecord.
 */
#include "data/model/Curriculum.h"

namespace vintari {

size_t qHash(const CurriculumSelection &value, size_t seed)
{
    return qHashMulti(seed, value.levelId, value.yearId, value.formId, value.specialtyId, value.crsNo,
                      value.crsSem);
}

size_t qHash(const CourseSemesterOption &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.displayName, value.course, value.isAutumn);
}

size_t qHash(const CurriculumSelectors &value, size_t seed)
{
    return qHashMulti(seed, value.years, value.forms, value.specialties, value.courses);
}

size_t qHash(const CurriculumMeta &value, size_t seed)
{
    return qHashMulti(seed, value.standard, value.level, value.year, value.form, value.courseSemester,
                      value.weeksInSemester);
}

size_t qHash(const CurriculumDiscipline &value, size_t seed)
{
    // All eleven fields that operator== compares are mixed in. Leaving one out would still hash
    // equal values alike, but would make disciplines that differ only there collide.
    return qHashMulti(seed, value.name, value.lectureHours, value.practiceHours, value.labHours,
                      value.hasCourseWork, value.hasCourseProject, value.hasZachet, value.hasExam,
                      value.practiceWeeks, value.rgrCount, value.referatCount);
}

size_t qHash(const Curriculum &value, size_t seed)
{
    return qHashMulti(seed, value.meta, value.disciplines);
}

size_t qHash(const CachedCurriculum &value, size_t seed)
{
    // Because cachedAt takes part, hash the selection alone to recognise the same request across
    // two fetches.
    return qHashMulti(seed, value.selection, value.curriculum, value.cachedAt);
}

QDebug operator<<(QDebug debug, const CurriculumSelection &value)
{
    // The printed form is settled in debugRecord, shared with the other records.
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CourseSemesterOption &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CurriculumSelectors &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CurriculumMeta &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CurriculumDiscipline &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const Curriculum &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const CachedCurriculum &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
