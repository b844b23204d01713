// The client of the university's timetable site: one form post per page, the answer handed back as
// text for the page readers, and every failure sorted into a refusal or an unreachable site.
#pragma once

#include "platform/async/Task.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace vintari {

// The site refused a request: "HTTP <code>: <reason>" with the code in `statusCode`.
class VeltApiException : public platform::Failure {
public:
    explicit VeltApiException(const QString &message, std::optional<qint32> statusCode = std::nullopt,
                              std::exception_ptr cause = nullptr);

    [[nodiscard]] std::optional<qint32> statusCode() const { return statusCode_; }
    [[nodiscard]] std::exception_ptr cause() const { return cause_; }

private:
    std::optional<qint32> statusCode_;
    std::exception_ptr cause_;
};

// The site cannot be used: no connection, a time-out, a broken answer, 403 or a server error. The
// message is the marker the screens turn into the network advice; a refused answer is the cause.
class VeltNetworkException : public VeltApiException {
public:
    explicit VeltNetworkException(std::exception_ptr cause);

    static constexpr const char *marker = "@@velt_network_unavailable@@";
};

class VeltApi {
public:
    // `siteBase` is the site's scheme and host without a trailing "/"; tests point it at a local site.
    explicit VeltApi(platform::HttpClient &client, const QString &siteBase = defaultSiteBase());

    [[nodiscard]] static QString defaultSiteBase();
    // Where the task pages live: the site's base followed by "/tplan/tasks/".
    [[nodiscard]] QString baseUrl() const { return baseUrl_; }

    platform::Task<QString> getGroupsHtml();
    platform::Task<QString> getScheduleHtml(qint32 groupId);
    platform::Task<QString> getExamScheduleHtml(qint32 groupId);
    platform::Task<QString> getCalendarLevelsHtml();
    platform::Task<QString> getCalendarSelectorsHtml(qint32 levelId);
    platform::Task<QString> getCalendarHtml(qint32 levelId, qint32 yearId, qint32 formId, qint32 specialtyId,
                                            qint32 courseNo);
    platform::Task<QString> getTeacherExamScheduleHtml(qint32 prId, QString prName, qint32 yearId,
                                                       qint32 semNo);
    platform::Task<QString> getWeekCalendarHtml();
    platform::Task<QString> getTeacherListHtml();
    platform::Task<QString> getTeacherScheduleHtml(qint32 prId, QString prName, qint32 yearId, qint32 semNo);
    platform::Task<QString> getCurriculumLevelsHtml();
    platform::Task<QString> getCurriculumSelectorsHtml(qint32 levelId);
    platform::Task<QString> getCurriculumHtml(qint32 levelId, qint32 yearId, qint32 formId,
                                              qint32 specialtyId, qint32 crsNo, QString crsSem);
    // The week-parity answer (JSON with "aaData").
    platform::Task<QString> getWeekType();

private:
    // A form value: integers travel as their decimal text, texts unchanged.
    struct Field {
        Field(const char *name, qint32 value);
        Field(const char *name, QString value);

        QString name;
        QString value;
    };

    static platform::HttpHeaders ajaxHeaders();
    platform::Task<QString> form(const QString &path, const QList<Field> &params);
    // Runs the request and sorts every failure into a refusal, a network failure or a cancellation.
    static platform::Task<QString> runRequest(platform::Task<platform::HttpResponse> request);
    // The body of a 2xx answer; any other status as VeltApiException or VeltNetworkException.
    static QString requireOk(const platform::HttpResponse &response);

    platform::HttpClient &client_;
    QString baseUrl_;
    QString weekTypeUrl_;
};

} // namespace vintari
