// What the exam schedule screen shows under its retakes for one day: nothing while the first load
// runs, one of its explanation panels, or the exam list headed by the session summary.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Exams.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

struct Strings;

// The card above the exam list: the session's dates and, while an exam lies ahead, how many there
// are and when the next one is.
struct ExamSummary {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QVariant subtitle READ subtitleValue CONSTANT)
public:
    QString title;
    std::optional<QString> subtitle;

    [[nodiscard]] QVariant subtitleValue() const { return variantOf(subtitle); }

    friend bool operator==(const ExamSummary &, const ExamSummary &) = default;
};

// A centred explanation. `retryLabel` is the label of the button that asks for the exams again;
// `session` is the card of the session's dates by the academic calendar.
struct ExamPanel {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QVariant title READ titleValue CONSTANT)
    Q_PROPERTY(QVariant retryLabel READ retryLabelValue CONSTANT)
    Q_PROPERTY(QVariant session READ sessionValue CONSTANT)
public:
    QString text;
    std::optional<QString> title;
    std::optional<QString> retryLabel;
    std::optional<ExamSummary> session;

    [[nodiscard]] QVariant titleValue() const { return variantOf(title); }
    [[nodiscard]] QVariant retryLabelValue() const { return variantOf(retryLabel); }
    [[nodiscard]] QVariant sessionValue() const { return variantOf(session); }

    friend bool operator==(const ExamPanel &, const ExamPanel &) = default;
};

// `body` is "nothing", "panel" (with `panel`) or "list" (with `summary` above `exams`).
struct ExamScreenModel {
    Q_GADGET
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(vintari::ExamPanel panel MEMBER panel CONSTANT)
    Q_PROPERTY(vintari::ExamSummary summary MEMBER summary CONSTANT)
    Q_PROPERTY(QList<vintari::Exam> exams MEMBER exams CONSTANT)
public:
    QString body;
    ExamPanel panel;
    ExamSummary summary;
    QList<Exam> exams;

    friend bool operator==(const ExamScreenModel &, const ExamScreenModel &) = default;
};

// The summary of a non-empty exam list: the session's dates, or the first and last exam's in list
// order without one; the count of all exams, past ones included, and the next exam from today.
[[nodiscard]] ExamSummary examSummary(const QList<Exam> &exams, const std::optional<DateRange> &session,
                                      QDate today, const Strings &strings);

// The body for the holder's streams. A failed refresh shows only while no exam state does.
[[nodiscard]] ExamScreenModel examScreen(const std::optional<ExamScheduleState> &state, bool isLoading,
                                         bool loadFailed, const std::optional<DateRange> &session, QDate today,
                                         const Strings &strings);

QDebug operator<<(QDebug debug, const ExamSummary &value);
QDebug operator<<(QDebug debug, const ExamPanel &value);
QDebug operator<<(QDebug debug, const ExamScreenModel &value);

} // namespace vintari
