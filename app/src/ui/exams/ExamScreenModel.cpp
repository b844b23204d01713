/*
 * Turns the exam holder's state into the one body the screen shows: an empty one, an explanation
 * panel, or the exam list with its summary. examScreen is the entry point; it tries its cases in
 * order and returns at the first that fits, passing the list case to examSummary and the others to
 * the local helpers. Nothing is kept between calls, and the current day comes in as an argument.
 */
#include "ui/exams/ExamScreenModel.h"

#include "ui/schedule/CardTexts.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

namespace vintari {

namespace {

// Every "{range}" in the looked-up text is replaced; a text without it comes back unchanged.
QString withRange(const Strings &strings, const QString &key, const DateRange &range)
{
    return strings.text(key).replace(QStringLiteral("{range}"), dayMonthRange(strings, range.start, range.end));
}

// The session's dates by the academic calendar, under the panels that have no exams to show.
std::optional<ExamSummary> sessionHint(const std::optional<DateRange> &session, const Strings &strings)
{
    // No session means no hint, which leaves the panel's `session` empty.
    if (!session)
        return std::nullopt;
    return ExamSummary{withRange(strings, QStringLiteral("sessionByCalendar"), *session),
                       strings.text(QStringLiteral("fromAcademicCalendar"))};
}

ExamScreenModel panel(ExamPanel panel)
{
    // Sets the body name together with the panel, so that the two cannot disagree; `summary` and
    // `exams` stay at their defaults.
    return ExamScreenModel{.body = QStringLiteral("panel"), .panel = std::move(panel)};
}

} // namespace

ExamSummary examSummary(const QList<Exam> &exams, const std::optional<DateRange> &session, QDate today,
                        const Strings &strings)
{
    // The fallback argument is built even when a session is given, so first() and last() need a
    // non-empty list in both cases. examScreen checks isEmpty() before it calls this.
    const DateRange range =
        session.value_or(DateRange{exams.first().dateTime.date(), exams.last().dateTime.date()});
    ExamSummary summary{withRange(strings, QStringLiteral("sessionDates"), range), std::nullopt};
    // With no exam from today on, the subtitle stays unset.
    if (const std::optional<Exam> next = firstExamFrom(exams, today)) {
        const QString when = daysLeftText(next->dateTime.date(), today, strings).value_or(QString());
        summary.subtitle = strings.text(QStringLiteral("examsCountFirst"))
                               .replace(QStringLiteral("{count}"), QString::number(exams.size()))
                               .replace(QStringLiteral("{when}"), when);
    }
    return summary;
}

ExamScreenModel examScreen(const std::optional<ExamScheduleState> &state, bool isLoading, bool loadFailed,
                           const std::optional<DateRange> &session, QDate today, const Strings &strings)
{
    if (!state) {
        // Loading is tested before failure: with both flags set, the body is "nothing", not the
        // error panel.
        if (isLoading)
            return ExamScreenModel{.body = QStringLiteral("nothing")};
        if (loadFailed)
            return panel(ExamPanel{.text = strings.text(QStringLiteral("examsVeltUnavailable")),
                                   .title = strings.loadingError,
                                   .retryLabel = strings.retry});
        return panel(ExamPanel{.text = strings.dayStatusExamSessionStub, .title = strings.dayStatusExamSession});
    }
    if (const auto *ready = std::get_if<ExamScheduleState::Ready>(&*state)) {
        if (ready->exams.isEmpty())
            return panel(ExamPanel{.text = strings.noExamsToday});
        return ExamScreenModel{.body = QStringLiteral("list"),
                               .summary = examSummary(ready->exams, session, today, strings),
                               .exams = ready->exams};
    }
    if (const auto *notYet = std::get_if<ExamScheduleState::NotYet>(&*state))
        return panel(ExamPanel{
            .text = QString(strings.examsAvailableFrom).replace(QStringLiteral("{date}"), formatDate(notYet->availableFrom)),
            .title = strings.dayStatusExamSession,
            .session = sessionHint(session, strings)});
    // Any remaining alternative of the state lands here, including one added later.
    return panel(ExamPanel{.text = strings.dayStatusExamSessionStub,
                           .title = strings.dayStatusExamSession,
                           .session = sessionHint(session, strings)});
}

QDebug operator<<(QDebug debug, const ExamSummary &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const ExamPanel &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const ExamScreenModel &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
