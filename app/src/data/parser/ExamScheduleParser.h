// Reads the timetable site's exam page of a group or a teacher: published exams, the date from which
// they will be published, or nothing to show.
#pragma once

#include "data/model/Exams.h"

#include <QString>

namespace vintari {

class ExamScheduleParser {
public:
    ExamScheduleParser() = delete;

    // A teacher's page has the subject in the fourth column and the group in the first; a group's
    // page the other way round. Never fails: whatever cannot be read ends in NoData or a skipped row.
    [[nodiscard]] static ExamScheduleState parse(const QString &page, bool isTeacher);
};

} // namespace vintari
