// The full-time side of the teacher features: the site's teacher list with its current term, kept for
// the life of the process, and one teacher's week and exams, fetched on every request.
#pragma once

#include "data/model/Exams.h"
#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "platform/async/Task.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintari {

class ReserveApi;
class VeltApi;

// Each answer comes from the site or, as the site-or-backup rule decides, from the backend. Callers
// share one instance on the main thread; there is no lock.
class TeacherRepository {
public:
    // Without a backup client only the site is asked.
    TeacherRepository(VeltApi &api, ReserveApi *reserve);
    TeacherRepository(const TeacherRepository &) = delete;
    TeacherRepository &operator=(const TeacherRepository &) = delete;

    // The list kept from the first success, even an empty one.
    platform::Task<QList<Teacher>> getTeachers();
    // The site asks for the term it shows on its teacher list, which is read first when not yet known.
    platform::Task<std::optional<TeacherSchedule>> getSchedule(qint32 prId, QString prName);
    platform::Task<ExamScheduleState> getExamSchedule(qint32 prId, QString prName);

private:
    // The site's teacher list; the term the page shows is kept, and a page without one fails the load.
    platform::Task<QList<Teacher>> loadFromVelt();
    // The kept term, else the one the site's teacher list shows (the list itself is not kept then).
    platform::Task<AcademicTerm> currentTerm();
    platform::Task<std::optional<TeacherSchedule>> siteSchedule(qint32 prId, QString prName);
    platform::Task<ExamScheduleState> siteExams(qint32 prId, QString prName);

    VeltApi &api;
    ReserveApi *reserve;
    std::optional<QList<Teacher>> cachedTeachers;
    std::optional<AcademicTerm> cachedTerm;
};

} // namespace vintari
