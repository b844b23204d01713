// What the page of an exam-session day shows: the day's exams, or a status line with the next exam
// after the day, from the followed group's exam schedule.
#pragma once

#include "data/model/Exams.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vintari {

// `showsList` with the exams of the date in list order; otherwise the status page's subtitle and, when a
// later exam exists, the card of the first one in list order with its date text and ISO date.
struct ExamPageSpec {
    Q_GADGET
    Q_PROPERTY(bool showsList MEMBER showsList CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QList<vintari::Exam> examsToday MEMBER examsToday CONSTANT)
    Q_PROPERTY(bool hasNextExam MEMBER hasNextExam CONSTANT)
    Q_PROPERTY(vintari::Exam nextExam MEMBER nextExam CONSTANT)
    Q_PROPERTY(QString nextExamText MEMBER nextExamText CONSTANT)
    Q_PROPERTY(QString nextExamDate MEMBER nextExamDate CONSTANT)
public:
    bool showsList = false;
    QString title;
    QString subtitle;
    QList<Exam> examsToday;
    bool hasNextExam = false;
    Exam nextExam;
    // "14 января, 09:00".
    QString nextExamText;
    QString nextExamDate;

    friend bool operator==(const ExamPageSpec &, const ExamPageSpec &) = default;
};

// The exams whose wall-clock date is the date, in list order.
[[nodiscard]] QList<Exam> examsOn(const QList<Exam> &exams, QDate date);

// The next-exam card's date line: the day and month without the year, ", " and the clock time.
[[nodiscard]] QString nextExamText(const Exam &exam, const Strings &strings);

[[nodiscard]] ExamPageSpec examPage(QDate date, const std::optional<ExamScheduleState> &state,
                                    const Strings &strings);

QDebug operator<<(QDebug debug, const ExamPageSpec &value);

} // namespace vintari
