// The texts and colour roles of the small labels on lesson and exam cards: the parity of a lesson, its
// type chip, and how many days are left until an exam.
#pragma once

#include "data/model/Exams.h"
#include "data/model/Schedule.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

// The parity a lesson keeps ("числитель", "знаменатель", or their monthly forms); empty for a lesson of
// every week and for an unknown recurrence.
[[nodiscard]] QString frequencyLabel(Frequency frequency, const Strings &strings);

// "сегодня", "завтра" or "через {n} дн." from `today` to `date`; none once the date has passed.
[[nodiscard]] std::optional<QString> daysLeftText(QDate date, QDate today, const Strings &strings);

// The type chip's text and the name of its colour role in the theme's colour scheme.
[[nodiscard]] QString lessonTypeLabel(LessonType type, const Strings &strings);
[[nodiscard]] QString lessonTypeColorRole(LessonType type);

// What an exam card writes: the clock time, the date block (day number, short month, short weekday in
// lower case) and the days left, all from the exam's wall-clock time; `daysLeft` is empty when none.
struct ExamCardTexts {
    Q_GADGET
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString month MEMBER month CONSTANT)
    Q_PROPERTY(QString weekday MEMBER weekday CONSTANT)
    Q_PROPERTY(QString daysLeft MEMBER daysLeft CONSTANT)
public:
    QString time;
    QString day;
    QString month;
    QString weekday;
    QString daysLeft;

    friend bool operator==(const ExamCardTexts &, const ExamCardTexts &) = default;
};

[[nodiscard]] ExamCardTexts examCardTexts(const Exam &exam, QDate today, const Strings &strings);

// How a lesson card is drawn: dimmed when over, highlighted with its progress while running. Only with
// `showProgress` is the clock looked at; otherwise every lesson is drawn as one still to come.
struct LessonCardState {
    Q_GADGET
    Q_PROPERTY(bool isPast MEMBER isPast CONSTANT)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
public:
    bool isPast = false;
    bool isCurrent = false;
    double progress = 0;

    friend bool operator==(const LessonCardState &, const LessonCardState &) = default;
};

[[nodiscard]] LessonCardState lessonCardState(QStringView time, bool showProgress, const QDateTime &now);

// The all-day card's label: the activity's label in upper case (its parity word too).
[[nodiscard]] QString allDayCardLabel(const AllDayActivity &activity, const Strings &strings);

// The same rules for views. A type or frequency is taken as the view reads it from a lesson (the
// enum's value or its number); anything else gives an empty text. Dates travel as ISO texts, so no
// zone of the view's runtime can shift them.
class CardTextsForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardTexts)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QString frequencyLabel(const QVariant &frequency,
                                                     const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] QString typeLabel(const QVariant &type, const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] QString typeColorRole(const QVariant &type) const;
    // Today at the university by the container's clock, as an ISO date.
    Q_INVOKABLE [[nodiscard]] QString today() const;
    Q_INVOKABLE [[nodiscard]] vintari::ExamCardTexts
    examCard(const vintari::Exam &exam, const QString &todayIso, const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] vintari::LessonCardState lessonState(const QString &time, bool showProgress,
                                                                   const QDateTime &now) const;
    // The next-exam card's date line: the day and month, ", " and the clock time.
    Q_INVOKABLE [[nodiscard]] QString nextExamText(const vintari::Exam &exam, const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] QString allDayLabel(const vintari::AllDayActivity &activity,
                                                  const vintari::Strings &strings) const;
    // The day and month of an ISO date, without the year; empty for a text that is no date.
    Q_INVOKABLE [[nodiscard]] QString dayMonth(const QString &isoDate, const vintari::Strings &strings) const;
};

QDebug operator<<(QDebug debug, const ExamCardTexts &value);
QDebug operator<<(QDebug debug, const LessonCardState &value);

} // namespace vintari
