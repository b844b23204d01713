/*
 * Answers teacher requests through siteOrBackup, giving it one way to ask the backend and one to
 * ask the site. The site needs an academic term for a schedule or exam request, so those paths go
 * through currentTerm first. The teacher list and the term are kept separately, since a list that
 * came from the backend brings no term with it.
 */
#include "data/repository/TeacherRepository.h"

#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/parser/ExamScheduleParser.h"
#include "data/parser/TeacherScheduleParser.h"
#include "data/repository/SiteOrBackup.h"

namespace vintari {

TeacherRepository::TeacherRepository(VeltApi &api, ReserveApi *reserve) : api(api), reserve(reserve)
{
}

platform::Task<QList<Teacher>> TeacherRepository::getTeachers()
{
    // Tests whether a list was kept, not whether it has entries, so an empty answer is not fetched
    // again.
    if (cachedTeachers)
        co_return *cachedTeachers;
    const auto backup = [](ReserveApi &reserve) { return reserve.teachers(); };
    const auto site = [this] { return loadFromVelt(); };
    QList<Teacher> teachers = co_await siteOrBackup<QList<Teacher>>(reserve, backup, site);
    // Reached only on success: a failed load leaves by exception and the next call tries again.
    cachedTeachers = teachers;
    co_return teachers;
}

platform::Task<QList<Teacher>> TeacherRepository::loadFromVelt()
{
    const QString page = co_await api.getTeacherListHtml();
    // Set as soon as the page is read, so the term is kept whichever caller wanted the page.
    cachedTerm = TeacherScheduleParser::parseCurrentTerm(page);
    co_return TeacherScheduleParser::parseTeacherList(page);
}

platform::Task<AcademicTerm> TeacherRepository::currentTerm()
{
    if (!cachedTerm)
        (void)co_await loadFromVelt();
    // Holds a value here: loadFromVelt either set the term or left by exception.
    co_return *cachedTerm;
}

platform::Task<std::optional<TeacherSchedule>> TeacherRepository::siteSchedule(qint32 prId, QString prName)
{
    // The first request may therefore cost two pages, the teacher list and then the schedule.
    const AcademicTerm term = co_await currentTerm();
    const QString page = co_await api.getTeacherScheduleHtml(prId, prName, term.yearId, term.semNo);
    co_return TeacherScheduleParser::parseSchedule(page);
}

platform::Task<ExamScheduleState> TeacherRepository::siteExams(qint32 prId, QString prName)
{
    const AcademicTerm term = co_await currentTerm();
    const QString page = co_await api.getTeacherExamScheduleHtml(prId, prName, term.yearId, term.semNo);
    co_return ExamScheduleParser::parse(page, true);
}

platform::Task<std::optional<TeacherSchedule>> TeacherRepository::getSchedule(qint32 prId, QString prName)
{
    const auto backup = [prId, prName](ReserveApi &reserve) { return reserve.teacherSchedule(prId, prName); };
    // The name is captured by value and copied again into siteSchedule's own parameter, so the
    // running task does not depend on the lambda or on the caller's string.
    const auto site = [this, prId, prName] { return siteSchedule(prId, prName); };
    co_return co_await siteOrBackup<std::optional<TeacherSchedule>>(reserve, backup, site);
}

platform::Task<ExamScheduleState> TeacherRepository::getExamSchedule(qint32 prId, QString prName)
{
    const auto backup = [prId, prName](ReserveApi &reserve) { return reserve.teacherExams(prId, prName); };
    const auto site = [this, prId, prName] { return siteExams(prId, prName); };
    co_return co_await siteOrBackup<ExamScheduleState>(reserve, backup, site);
}

} // namespace vintari
