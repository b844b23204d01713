/*
 * Fetches the timetable site's pages as text, one POST per call. Each page method only chooses a
 * script and its fields; form() turns them into wire fields and starts the post, runRequest()
 * awaits it, and requireOk() judges the status. The week type takes a shorter way, posting without
 * fields to its own address but ending in the same runRequest(). A caller therefore gets either
 * the body of a 2xx answer or one of three failures: a cancellation, a refusal with its status
 * code, or a network failure carrying its cause.
 */
#include "data/network/VeltApi.h"

#include "build_settings.h"
#include "platform/http/HttpClient.h"

#include <utility>

namespace vintari {

VeltApiException::VeltApiException(const QString &message, std::optional<qint32> statusCode,
                                   std::exception_ptr cause)
    : platform::Failure(message), statusCode_(statusCode), cause_(std::move(cause))
{
}

// A network failure has no status code of its own, even when the site did answer. After a 503,
// statusCode() is empty and the 503 sits in the VeltApiException held by cause().
VeltNetworkException::VeltNetworkException(std::exception_ptr cause)
    : VeltApiException(QString::fromLatin1(marker), std::nullopt, std::move(cause))
{
}

// The two constructors let one braced list mix numbers and texts, so {"tab", 7} is stored as "tab"
// and "7". Names are read as Latin-1 and must stay within it.
VeltApi::Field::Field(const char *name, qint32 value)
    : name(QString::fromLatin1(name)), value(QString::number(value))
{
}

VeltApi::Field::Field(const char *name, QString value)
    : name(QString::fromLatin1(name)), value(std::move(value))
{
}

QString VeltApi::defaultSiteBase()
{
    return QString::fromUtf8(build::SITE_BASE_URL);
}

// The base is joined as it stands, so a trailing "/" would give "//tplan". The client is kept by
// reference and has to outlive this object.
VeltApi::VeltApi(platform::HttpClient &client, const QString &siteBase)
    : client_(client), baseUrl_(siteBase + QStringLiteral("/tplan/tasks/")),
      weekTypeUrl_(siteBase + QStringLiteral("/tplan/calendar.php"))
{
}

platform::Task<QString> VeltApi::getGroupsHtml()
{
    return form(QStringLiteral("task3,7_fastview.php"), {{"step_no", 1}, {"task_id", 7}});
}

platform::Task<QString> VeltApi::getScheduleHtml(qint32 groupId)
{
    // Six page methods post to this same script and differ by "tab": 7 for a group's lessons, 3
    // for its exams, 2 for the calendar, 4 for a teacher's exams, 8 for a teacher's lessons and 1
    // for the curriculum.
    return form(QStringLiteral("tableFiller.php"), {{"tab", 7}, {"gp_id", groupId}});
}

platform::Task<QString> VeltApi::getExamScheduleHtml(qint32 groupId)
{
    return form(QStringLiteral("tableFiller.php"), {{"tab", 3}, {"gp_id", groupId}});
}

platform::Task<QString> VeltApi::getCalendarLevelsHtml()
{
    return form(QStringLiteral("task2_uchplan.php"), {{"step_no", 1}, {"task_id", 2}});
}

platform::Task<QString> VeltApi::getCalendarSelectorsHtml(qint32 levelId)
{
    // Step 2 of the dialogue that getCalendarLevelsHtml() opens with step 1: same script and task,
    // plus the level whose selectors are wanted.
    return form(QStringLiteral("task2_uchplan.php"), {{"step_no", 2}, {"task_id", 2}, {"kvl_id", levelId}});
}

platform::Task<QString> VeltApi::getCalendarHtml(qint32 levelId, qint32 yearId, qint32 formId,
                                                 qint32 specialtyId, qint32 courseNo)
{
    // The field names bind the values here, not their position. The parameters are all qint32, so
    // swapping two of them at a call still compiles and asks for a different calendar.
    return form(QStringLiteral("tableFiller.php"), {{"tab", 2},
                                                    {"tp_year", yearId},
                                                    {"fo_id", formId},
                                                    {"spec_id", specialtyId},
                                                    {"crs_no", courseNo},
                                                    {"kvl_id", levelId}});
}

platform::Task<QString> VeltApi::getTeacherExamScheduleHtml(qint32 prId, QString prName, qint32 yearId,
                                                            qint32 semNo)
{
    return form(QStringLiteral("tableFiller.php"), {{"tab", 4},
                                                    {"tp_year", yearId},
                                                    {"sem_no", semNo},
                                                    {"pr_id", prId},
                                                    {"pr_name", std::move(prName)}});
}

platform::Task<QString> VeltApi::getWeekCalendarHtml()
{
    return form(QStringLiteral("print_calendar.php"), {{"task_id", 14}, {"step_no", 1}});
}

platform::Task<QString> VeltApi::getTeacherListHtml()
{
    return form(QStringLiteral("task8_prepview.php"), {{"step_no", 1}, {"task_id", 8}});
}

platform::Task<QString> VeltApi::getTeacherScheduleHtml(qint32 prId, QString prName, qint32 yearId,
                                                        qint32 semNo)
{
    return form(QStringLiteral("tableFiller.php"), {{"tab", 8},
                                                    {"tp_year", yearId},
                                                    {"sem_no", semNo},
                                                    {"pr_id", prId},
                                                    {"pr_name", std::move(prName)}});
}

platform::Task<QString> VeltApi::getCurriculumLevelsHtml()
{
    return form(QStringLiteral("task1_rabplan.php"), {{"step_no", 1}, {"task_id", 1}});
}

platform::Task<QString> VeltApi::getCurriculumSelectorsHtml(qint32 levelId)
{
    return form(QStringLiteral("task1_rabplan.php"), {{"step_no", 2}, {"task_id", 1}, {"kvl_id", levelId}});
}

platform::Task<QString> VeltApi::getCurriculumHtml(qint32 levelId, qint32 yearId, qint32 formId,
                                                   qint32 specialtyId, qint32 crsNo, QString crsSem)
{
    return form(QStringLiteral("tableFiller.php"), {{"tab", 1},
                                                    {"tp_year", yearId},
                                                    {"fo_id", formId},
                                                    {"spec_id", specialtyId},
                                                    {"crs_no", crsNo},
                                                    {"crs_sem", std::move(crsSem)},
                                                    {"kvl_id", levelId}});
}

platform::Task<QString> VeltApi::getWeekType()
{
    // This address lies outside "/tplan/tasks/" and the post has no fields, so form() is bypassed;
    // failures are still sorted by runRequest().
    return runRequest(client_.post(weekTypeUrl_, ajaxHeaders()));
}

platform::HttpHeaders VeltApi::ajaxHeaders()
{
    return {{QByteArrayLiteral("X-Requested-With"), QByteArrayLiteral("XMLHttpRequest")}};
}

// A plain function, not a coroutine: it has finished reading `path` and `params`, which the
// callers pass as temporaries, by the time it returns the task. As a coroutine it could resume
// after both references had died.
platform::Task<QString> VeltApi::form(const QString &path, const QList<Field> &params)
{
    platform::HttpFields fields;
    for (const Field &field : params)
        fields.append({field.name, field.value});
    return runRequest(client_.postForm(baseUrl_ + path, std::move(fields), ajaxHeaders()));
}

platform::Task<QString> VeltApi::runRequest(platform::Task<platform::HttpResponse> request)
{
    std::exception_ptr failure;
    try {
        // requireOk() runs inside the try, so the exceptions it throws pass through the handlers
        // below as well.
        co_return requireOk(co_await std::move(request));
    } catch (const platform::Cancelled &) {
        // Must stand before the catch-all. Wrapped as a network failure, a cancellation would make
        // ReserveApi::veltOr() treat it as a site failure instead of passing it on.
        throw;
    } catch (const VeltApiException &) {
        // Catches VeltNetworkException too, as a derived class, so a 403 or 5xx already sorted by
        // requireOk() is not wrapped a second time.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    throw VeltNetworkException(failure);
}

QString VeltApi::requireOk(const platform::HttpResponse &response)
{
    if (response.status >= 200 && response.status <= 299)
        return response.body;
    // The number is filled in first and the reason last, so a "%1" inside the reason phrase stays
    // as text. A 404 reads "HTTP 404: Not Found" when the server sends that phrase.
    VeltApiException refusal(QStringLiteral("HTTP %1: %2").arg(response.status).arg(response.reasonPhrase),
                             response.status);
    // 403 and 500 upwards count as an unusable site, with the refusal kept as the cause.
    // Everything else outside 2xx, such as 302 or 404, is thrown as the refusal itself.
    if (response.status == 403 || response.status >= 500)
        throw VeltNetworkException(std::make_exception_ptr(refusal));
    throw refusal;
}

} // namespace vintari
