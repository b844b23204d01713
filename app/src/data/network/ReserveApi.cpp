/*
 * Fetches groups, schedules, exams, calendars and curricula as JSON from an HTTP backend and
 * decodes them into the model types. The request methods go through get or postJson, which both
 * end in receive, where the status decides between a body, an absent answer and an exception. Some
 * answers are decoded into a transfer type first and then unwrapped. Apart from the requests,
 * classify sorts a failure by its exception type, and markDown and markUp keep the down flag and
 * the retry moment in step.
 */
#include "data/network/ReserveApi.h"

#include "build_settings.h"
#include "data/model/ModelJson.h"
#include "data/model/TextRules.h"
#include "platform/json/JsonCodec.h"

#include <utility>

namespace vintari {

namespace {

using platform::Task;

template <class T> T decodeAnswer(const QString &text)
{
    return platform::json::decode<T>(text);
}

} // namespace

ReserveApi::ReserveApi(platform::HttpClient &client, const QString &baseUrl, Clock now)
    : client_(client), api_(withoutTrailingSlashes(baseUrl) + QStringLiteral("/api")), now_(std::move(now))
{
}

QString ReserveApi::defaultBaseUrl()
{
    return QString::fromUtf8(build::PROD_BASE_URL);
}

Task<QList<Group>> ReserveApi::groups()
{
    co_return decodeAnswer<QList<Group>>(co_await get(QStringLiteral("/groups")));
}

Task<WeekSchedule> ReserveApi::schedule(qint32 groupId)
{
    co_return decodeAnswer<WeekSchedule>(co_await get(QStringLiteral("/groups/%1/schedule").arg(groupId)));
}

Task<ExamScheduleState> ReserveApi::exams(qint32 groupId)
{
    co_return decodeAnswer<ExamScheduleState>(co_await get(QStringLiteral("/groups/%1/exams").arg(groupId)));
}

Task<QList<WeekCalendarEntry>> ReserveApi::weekCalendar()
{
    co_return decodeAnswer<QList<WeekCalendarEntry>>(co_await get(QStringLiteral("/week-calendar")));
}

Task<WeekType> ReserveApi::weekType()
{
    const auto dto = decodeAnswer<WeekTypeDto>(co_await get(QStringLiteral("/week-type")));
    co_return enumValueOf<WeekType>(dto.type);
}

Task<QList<Teacher>> ReserveApi::teachers()
{
    co_return decodeAnswer<QList<Teacher>>(co_await get(QStringLiteral("/teachers")));
}

// The name is taken by value because the coroutine keeps its own copy while suspended; a reference
// could outlive the caller's string.
Task<std::optional<TeacherSchedule>> ReserveApi::teacherSchedule(qint32 prId, QString prName)
{
    const platform::HttpFields query{{QStringLiteral("name"), prName}};
    auto week =
        decodeAnswer<TeacherSchedule>(co_await get(QStringLiteral("/teachers/%1/schedule").arg(prId), query));
    // A schedule without days is reported as absent, so callers needn't tell an empty week from a
    // missing one.
    if (week.days.isEmpty())
        co_return std::nullopt;
    co_return week;
}

Task<ExamScheduleState> ReserveApi::teacherExams(qint32 prId, QString prName)
{
    const platform::HttpFields query{{QStringLiteral("name"), prName}};
    co_return decodeAnswer<ExamScheduleState>(
        co_await get(QStringLiteral("/teachers/%1/exams").arg(prId), query));
}

Task<CalendarSelectors> ReserveApi::calendarSelectors(qint32 levelId)
{
    const platform::HttpFields query{{QStringLiteral("levelId"), QString::number(levelId)}};
    // Here the courses are plain numbers; the curriculum selectors use the same transfer type with
    // CourseSemesterOption instead.
    const auto dto =
        decodeAnswer<SelectorsDto<qint32>>(co_await get(QStringLiteral("/calendar/selectors"), query));
    co_return CalendarSelectors{dto.years, dto.studyForms(), dto.specialties, dto.courses};
}

Task<std::optional<AcademicCalendar>> ReserveApi::calendar(CalendarSelection selection)
{
    const std::optional<QString> answer =
        co_await postJson(QStringLiteral("/calendar"),
                          platform::json::encode(selection, platform::json::Defaults::Write).toUtf8());
    // There are two ways to an absent calendar: the backend answers 404, or the body itself
    // decodes to an absent value.
    if (!answer)
        co_return std::nullopt;
    co_return decodeAnswer<std::optional<AcademicCalendar>>(*answer);
}

Task<CurriculumSelectors> ReserveApi::curriculumSelectors(qint32 levelId)
{
    const platform::HttpFields query{{QStringLiteral("levelId"), QString::number(levelId)}};
    const auto dto = decodeAnswer<SelectorsDto<CourseSemesterOption>>(
        co_await get(QStringLiteral("/curriculum/selectors"), query));
    co_return CurriculumSelectors{dto.years, dto.studyForms(), dto.specialties, dto.courses};
}

Task<std::optional<Curriculum>> ReserveApi::curriculum(CurriculumSelection selection)
{
    const std::optional<QString> answer =
        co_await postJson(QStringLiteral("/curriculum"),
                          platform::json::encode(selection, platform::json::Defaults::Write).toUtf8());
    // As in calendar, a 404 ends here, and any other refusal has already been thrown by receive.
    if (!answer)
        co_return std::nullopt;
    co_return decodeAnswer<std::optional<Curriculum>>(*answer);
}

Task<QList<EducationLevel>> ReserveApi::levels(QString path)
{
    const auto ids = decodeAnswer<QList<IdDto>>(co_await get(std::move(path)));
    QList<EducationLevel> known;
    for (const IdDto &id : ids) {
        // Ids that match no known level are left out without failing the whole list; the others
        // keep the backend's order.
        if (const std::optional<EducationLevel> level = educationLevelFromId(id.id))
            known.append(*level);
    }
    co_return known;
}

Task<std::optional<QString>> ReserveApi::receive(platform::HttpRequest request, bool absentOn404)
{
    // A refusal is judged by its status alone: a body broken off mid-way must not turn it into a
    // transport failure.
    request.skipsBody = [](int status) { return status < 200 || status > 299; };
    const platform::HttpResponse response = co_await client_.send(std::move(request));
    // This must come before the general status check, which would throw for a 404 as well. Only
    // postJson asks for it, so a 404 on a GET is an exception.
    if (absentOn404 && response.status == 404)
        co_return std::nullopt;
    // The range is the same as in skipsBody, so a body that was skipped is never returned as an
    // answer.
    if (response.status < 200 || response.status > 299)
        throw platform::IllegalState(QStringLiteral("HTTP %1").arg(response.status));
    co_return response.body;
}

Task<QString> ReserveApi::get(QString path, platform::HttpFields query)
{
    // Named first: GCC 12 destroys twice a braced temporary inside a co_await expression.
    platform::HttpRequest request{.url = api_ + path, .query = std::move(query)};
    // The dereference relies on the false: without the 404 case, receive either returns a body or
    // throws.
    co_return *co_await receive(std::move(request), false);
}

// Not a coroutine itself: it builds the whole request before returning the task of receive, which
// holds the request by value. The reference to the path is therefore not needed after the call.
Task<std::optional<QString>> ReserveApi::postJson(const QString &path, QByteArray body)
{
    return receive(
        {.method = "POST", .url = api_ + path, .contentType = "application/json", .body = std::move(body)},
        true);
}

// The exception is thrown again so that the catch clauses can sort it by type; the pointer must
// not be null, as rethrowing a null one is undefined.
ReserveApi::SiteFailure ReserveApi::classify(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const VeltApiException &refusal) {
        const std::optional<qint32> status = refusal.statusCode();
        // A network failure, a refusal without a status and a 5xx status count as the site being
        // down. A status below 500, such as 404, is an answer from a working site and therefore
        // final.
        if (dynamic_cast<const VeltNetworkException *>(&refusal) != nullptr || !status || *status >= 500)
            return SiteFailure::Down;
        return SiteFailure::Final;
    } catch (const platform::Cancelled &) {
        return SiteFailure::Final;
    } catch (const platform::IllegalState &) {
        return SiteFailure::Unreadable;
    } catch (...) {
        return SiteFailure::Final;
    }
}

void ReserveApi::markDown()
{
    _veltDown.setValue(true);
    // The moment is counted from now, so each further call pushes the next try back by the full
    // VELT_RETRY_MS. It is read from the injected clock, and a test with a settable source can
    // move past it without waiting.
    retryVeltAt_ = now_.nowMillis() + VELT_RETRY_MS;
}

// Clears both parts of the state together, so no retry moment from an earlier outage is left
// behind once the flag is down.
void ReserveApi::markUp()
{
    _veltDown.setValue(false);
    retryVeltAt_ = 0;
}

} // namespace vintari
