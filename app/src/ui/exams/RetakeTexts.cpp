/*
 * Passes a retake's details line on to retakeDetails for QML to call.
 */
#include "ui/exams/RetakeTexts.h"

#include "ui/teacher/TeacherTimetableRows.h"

namespace vintari {

QString RetakeTextsForQml::details(const Retake &retake, bool showTeacher, const Strings &strings) const
{
    return retakeDetails(retake, showTeacher, strings);
}

} // namespace vintari
