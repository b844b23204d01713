// The backup client: the same timetable data as the site, read as JSON from the service's backend,
// and the rule that chooses between the site and the backup while remembering that the site is down.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Curriculum.h"
#include "data/model/Exams.h"
#include "data/model/Schedule.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/VeltTime.h"
#include "data/network/VeltApi.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonFields.h"

#include <QList>
#include <QString>

#include <atomic>
#include <exception>
#include <optional>
#include <type_traits>

namespace vintari {

class ReserveApi {
public:
    // How long after the site was found down the backup is asked first.
    static constexpr qint64 VELT_RETRY_MS = 300000;

    // `baseUrl` is the backend's address; trailing "/" are dropped before "/api" is appended.
    explicit ReserveApi(platform::HttpClient &client, const QString &baseUrl = defaultBaseUrl(),
                        Clock now = Clock());

    [[nodiscard]] static QString defaultBaseUrl();
    [[nodiscard]] QString api() const { return api_; }

    // Wire forms of the backend that are no domain records.
    struct WeekTypeDto {
        QString type;

        static auto jsonFields()
        {
            using namespace platform::json;
            return fields(required("type", &WeekTypeDto::type));
        }
    };

    struct IdDto {
        qint32 id = 0;

        static auto jsonFields()
        {
            using namespace platform::json;
            return fields(required("id", &IdDto::id));
        }
    };

    // The calendar reads its courses as numbers, the curriculum as course-and-semester options.
    template <class Course> struct SelectorsDto {
        QList<AcademicYearOption> years;
        QList<IdDto> forms;
        QList<SpecialtyOption> specialties;
        QList<Course> courses;

        // The forms the system knows, in their order.
        [[nodiscard]] QList<StudyForm> studyForms() const
        {
            QList<StudyForm> known;
            for (const IdDto &form : forms) {
                if (const std::optional<StudyForm> studyForm = studyFormFromId(form.id))
                    known.append(*studyForm);
            }
            return known;
        }

        static auto jsonFields()
        {
            using namespace platform::json;
            return fields(required("years", &SelectorsDto::years), required("forms", &SelectorsDto::forms),
                          required("specialties", &SelectorsDto::specialties),
                          required("courses", &SelectorsDto::courses));
        }
    };

    platform::Task<QList<Group>> groups();
    platform::Task<WeekSchedule> schedule(qint32 groupId);
    platform::Task<ExamScheduleState> exams(qint32 groupId);
    platform::Task<QList<WeekCalendarEntry>> weekCalendar();
    platform::Task<WeekType> weekType();
    platform::Task<QList<Teacher>> teachers();
    // Absent when the backend knows no lesson of the teacher.
    platform::Task<std::optional<TeacherSchedule>> teacherSchedule(qint32 prId, QString prName);
    platform::Task<ExamScheduleState> teacherExams(qint32 prId, QString prName);
    platform::Task<CalendarSelectors> calendarSelectors(qint32 levelId);
    // Absent when the backend answers 404 or null.
    platform::Task<std::optional<AcademicCalendar>> calendar(CalendarSelection selection);
    platform::Task<CurriculumSelectors> curriculumSelectors(qint32 levelId);
    platform::Task<std::optional<Curriculum>> curriculum(CurriculumSelection selection);
    // The levels under `path` ("/calendar/levels", "/curriculum/levels") that the system knows.
    platform::Task<QList<EducationLevel>> levels(QString path);

    // True from a site failure that means the site is down until the site answers again.
    [[nodiscard]] const platform::StateFlow<bool> &veltDown() const { return _veltDown; }
    // While the clock reads less than this, the backup is asked before the site.
    [[nodiscard]] qint64 retryVeltAt() const { return retryVeltAt_; }

    // One request in both forms: `reserve(*this)` from the backend and `velt()` from the site (a
    // site request and its page reader); both yield the same Task<T>. The caller gets the answer of
    // whichever source was asked and answered, else the site's own failure or the cancellation.
    template <class Reserve, class Velt>
    auto veltOr(Reserve reserve, Velt velt) -> std::invoke_result_t<Velt &>;

private:
    enum class SiteFailure { Down, Unreadable, Final };

    // The body of a 2xx answer; absent for a 404 when `absentOn404`; IllegalState "HTTP <code>" else,
    // the body of a refusal never read.
    platform::Task<std::optional<QString>> receive(platform::HttpRequest request, bool absentOn404);
    platform::Task<QString> get(QString path, platform::HttpFields query = {});
    platform::Task<std::optional<QString>> postJson(const QString &path, QByteArray body);

    static SiteFailure classify(const std::exception_ptr &failure);
    void markDown();
    void markUp();

    platform::HttpClient &client_;
    QString api_;
    Clock now_;
    platform::MutableStateFlow<bool> _veltDown{false};
    std::atomic<qint64> retryVeltAt_ = 0;
};

template <class Reserve, class Velt>
auto ReserveApi::veltOr(Reserve reserve, Velt velt) -> std::invoke_result_t<Velt &>
{
    if (now_.nowMillis() < retryVeltAt_) {
        try {
            co_return co_await reserve(*this);
        } catch (const platform::Cancelled &) {
            throw;
        } catch (...) {
            // The backup could not answer inside the window: the site is asked after all.
        }
    }

    std::exception_ptr siteFailure;
    try {
        auto answer = co_await velt();
        markUp();
        co_return answer;
    } catch (const platform::Cancelled &) {
        throw;
    } catch (...) {
        siteFailure = std::current_exception();
    }

    const SiteFailure kind = classify(siteFailure);
    if (kind == SiteFailure::Final)
        std::rethrow_exception(siteFailure);
    if (kind == SiteFailure::Down)
        markDown();
    try {
        co_return co_await reserve(*this);
    } catch (const platform::Cancelled &) {
        throw;
    } catch (...) {
        // What the backup says about its own failure is of no use to the caller.
    }
    std::rethrow_exception(siteFailure);
}

} // namespace vintari
