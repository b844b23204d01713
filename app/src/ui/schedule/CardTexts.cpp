/*
 * Turns lesson, exam and all-day data into the short texts, colour role names and progress values
 * that cards draw. The free functions hold the rules and get the strings and the current date or
 * time as arguments. CardTextsForQml puts the same rules within a view's reach: it first converts
 * a QVariant to an enum or an ISO text to a date, then calls the free function. An argument that
 * can't be converted empties the text that depends on it. Only today() reads the application's
 * clock, and its result has the form that examCard takes.
 */
#include "ui/schedule/CardTexts.h"

#include "data/model/TextRules.h"
#include "di/AppDependencies.h"
#include "ui/schedule/AllDayLabel.h"
#include "ui/schedule/ExamPageRules.h"
#include "ui/schedule/LessonState.h"
#include "ui/strings/Formatters.h"

namespace vintari {

using namespace Qt::StringLiterals;

QString frequencyLabel(Frequency frequency, const Strings &strings)
{
    switch (frequency) {
    case Frequency::NUMERATOR:
        return strings.numerator;
    case Frequency::DENOMINATOR:
        return strings.denominator;
    case Frequency::NUMERATOR_MONTHLY:
        return strings.numeratorMonthly;
    case Frequency::DENOMINATOR_MONTHLY:
        return strings.denominatorMonthly;
    case Frequency::WEEKLY:
    case Frequency::OTHER:
        break;
    }
    return {};
}

// Counts calendar days, so the hour plays no part: from 30 May to 2 June daysTo gives 3, which
// replaces {n} in the "inDays" text. An invalid date on either side gives none, as a past one
// does.
std::optional<QString> daysLeftText(QDate date, QDate today, const Strings &strings)
{
    if (!date.isValid() || !today.isValid()) {
        return std::nullopt;
    }
    const qint64 days = today.daysTo(date);
    if (days < 0) {
        return std::nullopt;
    }
    if (days == 0) {
        return strings.text(u"today"_s);
    }
    if (days == 1) {
        return strings.text(u"tomorrow"_s);
    }
    return strings.text(u"inDays"_s).replace(u"{n}"_s, QString::number(days));
}

QString lessonTypeLabel(LessonType type, const Strings &strings)
{
    switch (type) {
    case LessonType::LECTURE:
        return strings.lecture;
    case LessonType::PRACTICE:
        return strings.practice;
    case LessonType::LAB:
        return strings.lab;
    case LessonType::OTHER:
        return strings.lesson;
    case LessonType::EXAM:
        return strings.examLabel;
    }
    return {};
}

QString lessonTypeColorRole(LessonType type)
{
    switch (type) {
    case LessonType::LECTURE:
        return u"secondary"_s;
    case LessonType::PRACTICE:
        return u"primary"_s;
    case LessonType::LAB:
        return u"tertiary"_s;
    case LessonType::OTHER:
        return u"onSurfaceVariant"_s;
    case LessonType::EXAM:
        return u"error"_s;
    }
    return {};
}

ExamCardTexts examCardTexts(const Exam &exam, QDate today, const Strings &strings)
{
    // The exam's time is the university's wall clock as published: read it as written, never through a zone.
    const QDate date = exam.dateTime.date();
    const QTime time = exam.dateTime.time();
    ExamCardTexts texts;
    texts.time = formatTime(time.hour(), time.minute());
    // Without a valid date these three fields stay empty. Qt counts months and weekdays from 1 and
    // the lists count from 0: Wednesday 3 June reads month entry 5 and weekday entry 2.
    if (date.isValid()) {
        texts.day = QString::number(date.day());
        texts.month = strings.monthsShort.value(date.month() - 1);
        texts.weekday = lowerText(strings.daysShort().value(date.dayOfWeek() - 1));
    }
    texts.daysLeft = daysLeftText(date, today, strings).value_or(QString());
    return texts;
}

LessonCardState lessonCardState(QStringView time, bool showProgress, const QDateTime &now)
{
    // Leaves before the time text is read: both flags stay false and the progress 0, whatever the
    // hour.
    if (!showProgress) {
        return {};
    }
    const LessonState state = getLessonState(time, now);
    // Both flags come from one state, so they are never set together, and the progress is computed
    // only for a running lesson.
    return LessonCardState{.isPast = state == LessonState::PAST,
                           .isCurrent = state == LessonState::CURRENT,
                           .progress = state == LessonState::CURRENT ? lessonProgress(time, now) : 0};
}

QString allDayCardLabel(const AllDayActivity &activity, const Strings &strings)
{
    // Upper-casing comes last and covers the parity word that allDayLabel lower-cased: "Весь день
    // · числитель" becomes "ВЕСЬ ДЕНЬ · ЧИСЛИТЕЛЬ".
    return allDayLabel(activity, strings).toUpper();
}

namespace {

// A view hands back an enum property of a record either as the enum itself or as its number.
template <ModelEnum E> std::optional<E> enumArgument(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<E>()) {
        return value.value<E>();
    }
    // The size of the enum's name table is the upper limit, so with six names 0 to 5 pass, while
    // -1, 6 and a value that is no number give none. This relies on enumerators numbered from 0
    // without holes.
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < 0 || number >= static_cast<int>(EnumNames<E>::names.size())) {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

} // namespace

QString CardTextsForQml::frequencyLabel(const QVariant &frequency, const Strings &strings) const
{
    const std::optional<Frequency> value = enumArgument<Frequency>(frequency);
    // The member function hides the free one of the same name, so the namespace has to be spelled
    // out to reach it.
    return value ? vintari::frequencyLabel(*value, strings) : QString();
}

QString CardTextsForQml::typeLabel(const QVariant &type, const Strings &strings) const
{
    const std::optional<LessonType> value = enumArgument<LessonType>(type);
    return value ? lessonTypeLabel(*value, strings) : QString();
}

QString CardTextsForQml::typeColorRole(const QVariant &type) const
{
    const std::optional<LessonType> value = enumArgument<LessonType>(type);
    return value ? lessonTypeColorRole(*value) : QString();
}

QString CardTextsForQml::today() const
{
    return AppDependencies::instance().clock().today().toString(Qt::ISODate);
}

// An unreadable `todayIso` becomes an invalid date, which empties only `daysLeft`; the time and
// the date block come from the exam itself.
ExamCardTexts CardTextsForQml::examCard(const Exam &exam, const QString &todayIso,
                                        const Strings &strings) const
{
    return examCardTexts(exam, QDate::fromString(todayIso, Qt::ISODate), strings);
}

LessonCardState CardTextsForQml::lessonState(const QString &time, bool showProgress, const QDateTime &now) const
{
    return lessonCardState(time, showProgress, now);
}

QString CardTextsForQml::nextExamText(const Exam &exam, const Strings &strings) const
{
    return vintari::nextExamText(exam, strings);
}

QString CardTextsForQml::allDayLabel(const AllDayActivity &activity, const Strings &strings) const
{
    return allDayCardLabel(activity, strings);
}

QString CardTextsForQml::dayMonth(const QString &isoDate, const Strings &strings) const
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    return date.isValid() ? vintari::dayMonth(strings, date, false) : QString();
}

QDebug operator<<(QDebug debug, const ExamCardTexts &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const LessonCardState &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
