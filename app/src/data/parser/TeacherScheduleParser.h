// Reads the timetable site's teacher pages: the teacher-list form with the term it has preselected,
// and one teacher's week, whose rows the site repeats once per group.
#pragma once

#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintari {

class TeacherScheduleParser {
public:
    TeacherScheduleParser() = delete;

    // The teachers of the form's choice, in page order, duplicates kept.
    [[nodiscard]] static QList<Teacher> parseTeacherList(const QString &page);

    // The year and semester the form has chosen; the teacher pages must be asked for with them.
    // Raises IllegalState naming the missing one (the year first).
    [[nodiscard]] static AcademicTerm parseCurrentTerm(const QString &page);

    // Absent when the page holds no day with a readable lesson. Lessons that differ only in their
    // group are one lesson with all their groups.
    [[nodiscard]] static std::optional<TeacherSchedule> parseSchedule(const QString &page);
};

} // namespace vintari
