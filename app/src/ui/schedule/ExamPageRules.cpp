/*
 * Decides what an exam-session day's page holds by starting from a general status page and
 * overwriting it as more is known. examPage looks at the schedule's case, uses examsOn for the day
 * itself and, only when that is empty, searches for a later exam and words it with nextExamText.
 */
#include "ui/schedule/ExamPageRules.h"

#include "ui/strings/Formatters.h"

namespace vintari {

using namespace Qt::StringLiterals;

QList<Exam> examsOn(const QList<Exam> &exams, QDate date)
{
    QList<Exam> onDate;
    for (const Exam &exam : exams) {
        if (exam.dateTime.date() == date) {
            onDate.append(exam);
        }
    }
    return onDate;
}

QString nextExamText(const Exam &exam, const Strings &strings)
{
    const QTime time = exam.dateTime.time();
    return dayMonth(strings, exam.dateTime.date(), false) + u", "_s + formatTime(time.hour(), time.minute());
}

ExamPageSpec examPage(QDate date, const std::optional<ExamScheduleState> &state, const Strings &strings)
{
    // These defaults stay when there is no state yet, and for a state that is neither NotYet nor
    // Ready.
    ExamPageSpec spec{.title = strings.dayStatusExamSession, .subtitle = strings.dayStatusExamSessionStub};
    if (!state) {
        return spec;
    }
    if (const auto *notYet = std::get_if<ExamScheduleState::NotYet>(&*state)) {
        spec.subtitle =
            QString(strings.examsAvailableFrom).replace(u"{date}"_s, formatDate(notYet->availableFrom));
    } else if (const auto *ready = std::get_if<ExamScheduleState::Ready>(&*state)) {
        spec.examsToday = examsOn(ready->exams, date);
        if (!spec.examsToday.isEmpty()) {
            spec.showsList = true;
            spec.subtitle.clear();
            return spec;
        }
        spec.subtitle = strings.noExamsToday;
        // Strictly after the date: for 10 January, exams on 8 and 14 January give the 14th. The
        // search stops at the first match, so that is the nearest exam only when the list is in
        // date order.
        const auto next = std::find_if(ready->exams.cbegin(), ready->exams.cend(),
                                       [date](const Exam &exam) { return exam.dateTime.date() > date; });
        if (next != ready->exams.cend()) {
            // Tells a found exam from the default one that nextExam holds otherwise.
            spec.hasNextExam = true;
            spec.nextExam = *next;
            spec.nextExamText = nextExamText(*next, strings);
            spec.nextExamDate = next->dateTime.date().toString(Qt::ISODate);
        }
    }
    return spec;
}

QDebug operator<<(QDebug debug, const ExamPageSpec &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
