/*
 * Checks when TeacherRepository asks the university site, when it turns to the backend, and what
 * it remembers between calls. Timetable requests need a year and term that come from the site's
 * list page, so the order of calls decides how many requests are sent. The demo site answers for
 * both the site pages and the /api/ paths, records each request, and can be given faults. The
 * tests set a fault, call the repository, and then count the recorded requests.
 */
#include "data/repository/TeacherRepository.h"

#include "../model/ModelTestSupport.h"
#include "SiteClientsFixture.h"
#include "AsyncTestSupport.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;

// Serves both as the prefix of a fault and as the path to count requests by.
const QString listPage = u"/tplan/tasks/task8_prepview.php"_s;
const QString tablePage = u"/tplan/tasks/tableFiller.php"_s;

// The site's teacher list as the demo site serves it, but with no year chosen in the form.
QByteArray listWithoutChosenYear()
{
    // encode() gives back a proxy that refers to the encoder and becomes a QByteArray in the
    // return statement, while the encoder is still alive. Returning the proxy itself would leave
    // it pointing at a destroyed local.
    QStringEncoder windows1251("windows-1251");
    return windows1251.encode(
        u"<html><body><form><select id=\"year_sel\" name=\"tp_year\"><option value=\"27\">2026/2027</option>"
        "</select><label><input type=\"radio\" name=\"semno\" value=\"1\" checked></label>"
        "<select id=\"prepChoose\" name=\"pr_id\"><option value=\"0\">Выберите преподавателя</option>"
        "<option value=\"2391\">Иванова Н.П.</option></select></form></body></html>"_s);
}

class TeacherRepositoryTest : public test::SiteClientsFixture {
protected:
    // Optional because it can be built only in SetUp, once the clients it refers to exist.
    std::optional<TeacherRepository> teachers;

    void SetUp() override
    {
        // Has to run first, as the next line dereferences velt and reserve.
        SiteClientsFixture::SetUp();
        teachers.emplace(*velt, &*reserve);
    }

    [[nodiscard]] qsizetype requestsFor(const char *method, const QString &path)
    {
        return site().requests(QString::fromLatin1(method), path).size();
    }

    [[nodiscard]] qsizetype backendRequests()
    {
        // Backend calls are recognised by their path, since the same demo server records them
        // beside the site's own pages.
        qsizetype count = 0;
        for (const demo::RecordedRequest &request : site().requests())
            count += request.path.startsWith(u"/api/"_s) ? 1 : 0;
        return count;
    }
};

TEST_F(TeacherRepositoryTest, TheListIsKeptFromTheFirstAnswerEvenAnEmptyOne)
{
    EXPECT_EQ(runTask(teachers->getTeachers()).size(), 17);
    EXPECT_EQ(runTask(teachers->getTeachers()).size(), 17);
    // Two calls and one request: the second list came from memory.
    EXPECT_EQ(site().requests().size(), 1);

    site().clearRequests();
    // A new repository, because teachers already keeps its 17 entries and would not ask again.
    TeacherRepository emptyOnce(*velt, &*reserve);
    site().setFault({.prefix = listPage, .body = listWithoutChosenYear()});
    // The page without a year sends the call on to the backend, which then answers with an empty
    // list.
    site().setFault({.prefix = u"/api/teachers"_s, .body = QByteArray("[]")});
    EXPECT_TRUE(runTask(emptyOnce.getTeachers()).isEmpty());
    // With the faults gone, a new request would bring back 17 teachers. An answer that is still
    // empty shows that the first one was kept.
    site().clearFaults();
    EXPECT_TRUE(runTask(emptyOnce.getTeachers()).isEmpty());
    EXPECT_EQ(requestsFor("POST", listPage), 1);
    EXPECT_EQ(requestsFor("GET", u"/api/teachers"_s), 1);
}

TEST_F(TeacherRepositoryTest, AListFromTheBackendLeavesTheTermToTheFirstTimetableRequest)
{
    // A page without a chosen year is unreadable: the backend answers and the site is not marked down.
    site().setFault({.prefix = listPage, .body = listWithoutChosenYear()});
    EXPECT_EQ(runTask(teachers->getTeachers()).size(), 17);
    EXPECT_FALSE(reserve->veltDown().value());
    site().clearFaults();
    site().clearRequests();

    // The backend's list brought no term, so this call has to load the site's list page before it
    // can ask for the timetable: two requests, the list page first.
    const std::optional<TeacherSchedule> week = runTask(teachers->getSchedule(2391, u"Иванова Н.П."_s));
    ASSERT_TRUE(week);
    EXPECT_FALSE(week->days.isEmpty());
    EXPECT_EQ(requestsFor("POST", listPage), 1);
    EXPECT_EQ(requestsFor("POST", tablePage), 1);
    const QList<demo::RecordedRequest> sent = site().requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].path, listPage);

    (void)runTask(teachers->getExamSchedule(2391, u"Иванова Н.П."_s));
    // The term is known by now, so the exam request adds one call to the table page and none to
    // the list page.
    EXPECT_EQ(requestsFor("POST", listPage), 1);
    EXPECT_EQ(requestsFor("POST", tablePage), 2);
    EXPECT_EQ(backendRequests(), 0);
}

TEST_F(TeacherRepositoryTest, AfterTheSitesListEveryTimetableAndExamRequestIsOneSiteRequest)
{
    (void)runTask(teachers->getTeachers());
    const std::optional<TeacherSchedule> first = runTask(teachers->getSchedule(2391, u"Иванова Н.П."_s));
    // Equal to the first answer but fetched again. The count of four below shows that timetables
    // and exams are not kept.
    EXPECT_EQ(runTask(teachers->getSchedule(2391, u"Иванова Н.П."_s)), first);
    const ExamScheduleState exams = runTask(teachers->getExamSchedule(2391, u"Иванова Н.П."_s));
    EXPECT_EQ(runTask(teachers->getExamSchedule(2391, u"Иванова Н.П."_s)), exams);
    EXPECT_TRUE(std::holds_alternative<ExamScheduleState::Ready>(exams));

    EXPECT_EQ(requestsFor("POST", listPage), 1);
    const QList<demo::RecordedRequest> timetables = site().requests(u"POST"_s, tablePage);
    ASSERT_EQ(timetables.size(), 4);
    const QByteArray body = timetables.first().body;
    // The year and term are the ones taken from the list page; the teacher's id is the caller's
    // argument.
    EXPECT_TRUE(body.contains("tp_year=27") && body.contains("sem_no=1") && body.contains("pr_id=2391"))
        << body.toStdString();
}

TEST_F(TeacherRepositoryTest, WhenTheSiteIsDownTheBackendAnswersEvenWithoutAKnownTerm)
{
    // Both expected answers are fetched straight from the backend before the fault is set, for
    // comparison with what the repository returns.
    const std::optional<TeacherSchedule> fromBackend =
        runTask(reserve->teacherSchedule(2391, u"Иванова Н.П."_s));
    const ExamScheduleState examsFromBackend = runTask(reserve->teacherExams(2391, u"Иванова Н.П."_s));
    // The prefix covers the list page and the table page, so the repository can learn no term from
    // the site either.
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});

    EXPECT_EQ(runTask(teachers->getSchedule(2391, u"Иванова Н.П."_s)), fromBackend);
    EXPECT_EQ(runTask(teachers->getExamSchedule(2391, u"Иванова Н.П."_s)), examsFromBackend);
    // A 503 marks the site as down, unlike the unreadable page in the earlier test.
    EXPECT_TRUE(reserve->veltDown().value());
}

TEST_F(TeacherRepositoryTest, WithoutABackupClientTheSitesFailureReachesTheCaller)
{
    // With no backup client there is nothing to fall back on, so the exception must reach the
    // caller.
    TeacherRepository siteOnly(*velt, nullptr);
    site().setFault({.prefix = listPage, .status = 503});
    EXPECT_THROW(runTask(siteOnly.getTeachers()), VeltNetworkException);
    // Fails at the list page as well: no list was ever loaded, so the term has to be fetched
    // first.
    EXPECT_THROW(runTask(siteOnly.getSchedule(2391, u"Иванова Н.П."_s)), VeltNetworkException);

    site().setFault({.prefix = listPage, .body = listWithoutChosenYear()});
    // A page that arrives but shows no chosen year raises a different exception from a failed
    // request, so callers can tell the two apart.
    EXPECT_THROW(runTask(siteOnly.getExamSchedule(2391, u"Иванова Н.П."_s)), platform::IllegalState);
    EXPECT_EQ(backendRequests(), 0);
    // Without a term no timetable request may be sent.
    EXPECT_EQ(requestsFor("POST", tablePage), 0);
}

} // namespace
} // namespace vintari
