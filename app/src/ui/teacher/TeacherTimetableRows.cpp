/*
 * Turns the teacher timetable's state into values ready to show, and does the same for retakes and
 * exams. The functions keep no state of their own: today's date, the state and the strings come in
 * as arguments, so equal input gives an equal result. The body is built in two steps: one content
 * name is chosen first, and only "lessons" goes on to fill the weekdays and the extramural dates.
 * The weekday part relies on the shown Monday, to which each recognised day's index is added.
 */
#include "ui/teacher/TeacherTimetableRows.h"

#include "data/model/RecordSupport.h"
#include "data/model/TextRules.h"
#include "ui/components/ListKeys.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

namespace {

// The position of the first weekday name the day's text contains; none for Sunday or an odd text.
std::optional<int> weekdayIndex(const QString &dayOfWeek)
{
    const QString lowered = lowerText(dayOfWeek);
    // The index is also the day's distance from Monday when teacherTimetableBody dates the day, so
    // the order of WEEKDAY_NAMES matters.
    for (int index = 0; index < int(WEEKDAY_NAMES.size()); ++index)
        if (lowered.contains(QStringView(WEEKDAY_NAMES.at(index).data(), qsizetype(WEEKDAY_NAMES.at(index).size()))))
            return index;
    return std::nullopt;
}

// Strictly year, month and day joined by hyphens.
std::optional<QDate> isoDate(const QString &text)
{
    static const QRegularExpression shape(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape: 2024-02-31 passes it, and is turned away here because the
    // parsed date is invalid.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

QDate shownMonday(QDate today, WeekType weekType, WeekType currentWeekType)
{
    // Qt numbers the days from Monday 1 to Sunday 7. A Wednesday goes back 1 - 3 = -2 days, and a
    // Sunday goes back 6, so it still belongs to the week that it ends.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // UNKNOWN is compared like any other value, so UNKNOWN against a known parity also moves on by
    // a week.
    return weekType != currentWeekType ? monday.addDays(7) : monday;
}

TeacherTimetableBody teacherTimetableBody(const TeacherTimetableState &state, QDate today, const Strings &strings)
{
    TeacherTimetableBody body;
    // The order of the branches decides which content wins. Loading and errors count only without
    // a schedule, so a refresh or a failed reload leaves the schedule already held on screen.
    // notPublished wins even over a schedule, and exams are reached only when there is a schedule
    // or an extramural lesson.
    if (state.isLoading && !state.schedule) {
        body.content = u"loading"_s;
    } else if (state.notPublished) {
        body.content = u"notPublished"_s;
    } else if (state.error && !state.schedule) {
        body.content = u"error"_s;
        body.errorText = strings.resolveErrorText(*state.error);
    } else if (!state.schedule && state.zaochLessons.isEmpty()) {
        body.content = u"nothing"_s;
    } else if (state.showExams) {
        body.content = u"exams"_s;
    } else {
        body.content = u"lessons"_s;
    }
    // For the other contents the lists stay empty and hasWeek stays false.
    if (body.content != u"lessons"_s)
        return body;

    // One set of used keys serves both lists below; the prefixes "day-" and "zaoch-" keep their
    // keys apart.
    QSet<QString> keys;
    if (state.schedule) {
        body.hasWeek = true;
        body.weekSwitch = paritySwitch(state.currentWeekType, state.weekType, strings);
        const QDate monday = shownMonday(today, state.weekType, state.currentWeekType);
        const QStringList dayNames = strings.daysFull();
        for (const TeacherDaySchedule &day : state.schedule->days) {
            QList<TeacherLesson> lessons;
            for (const TeacherLesson &lesson : day.lessons)
                if (occursIn(lesson.frequency, state.weekType))
                    lessons.append(lesson);
            // A day whose lessons all fall in the other parity is left out, so days can be empty
            // while hasWeek is true.
            if (lessons.isEmpty())
                continue;
            // A day without a recognised weekday keeps its own text as the name and gets no date.
            // With index 2 and a Monday on the 4th, the date is the 6th.
            const std::optional<int> index = weekdayIndex(day.dayOfWeek);
            body.days.append(TeacherDayItem{uniqueKey(keys, u"day-"_s + day.dayOfWeek),
                                            index ? dayNames.value(*index) : day.dayOfWeek,
                                            index ? dayMonth(strings, monday.addDays(*index), false) : QString(),
                                            lessons});
        }
    }
    // The map both groups the lessons by date and yields the dates in ascending order.
    QMap<QDate, QList<ZaochLesson>> byDate;
    for (const ZaochLesson &lesson : state.zaochLessons)
        byDate[lesson.date].append(lesson);
    // The range hands out references to the map's values, so the sort below works on the stored
    // lists; lessons with the same time keep their incoming order.
    for (auto [date, lessons] : byDate.asKeyValueRange()) {
        std::stable_sort(lessons.begin(), lessons.end(),
                         [](const ZaochLesson &a, const ZaochLesson &b) { return a.time < b.time; });
        body.zaochDates.append(ZaochDateItem{uniqueKey(keys, u"zaoch-"_s + date.toString(Qt::ISODate)),
                                             dayMonth(strings, date, false), lessons});
    }
    return body;
}

QString retakeDetails(const Retake &retake, bool showTeacher, const Strings &strings)
{
    QStringList dates;
    for (const QString &text : retake.dates)
        if (const std::optional<QDate> date = isoDate(text))
            dates.append(dayMonth(strings, *date, false));
    QStringList parts{dates.join(u", "_s), retake.time, showTeacher ? retake.teacher : retake.groups.join(u", "_s),
                      retake.room};
    // Trimming serves only the test; a part that stays keeps its own spaces. Dates that could not
    // be read leave an empty first part, which is dropped here too, so no separator is left
    // hanging.
    parts.removeIf([](const QString &part) { return trimText(part).isEmpty(); });
    return parts.join(u" · "_s);
}

TeacherExamsView teacherExamsView(const std::optional<ExamScheduleState> &state, const Strings &strings)
{
    if (state) {
        if (const auto *ready = std::get_if<ExamScheduleState::Ready>(&*state))
            return {.isList = true, .exams = ready->exams};
        // QString::replace edits in place, so the template is copied first and the shared strings
        // stay as they are.
        if (const auto *notYet = std::get_if<ExamScheduleState::NotYet>(&*state))
            return {.notice = QString(strings.examsAvailableFrom).replace(u"{date}"_s, formatDate(notYet->availableFrom))};
    }
    return {.notice = strings.dayStatusExamSessionStub};
}

QDebug operator<<(QDebug debug, const TeacherDayItem &value)
{
    return debugRecord(std::move(debug), value);
}

QDebug operator<<(QDebug debug, const ZaochDateItem &value)
{
    return debugRecord(std::move(debug), value);
}

QDebug operator<<(QDebug debug, const TeacherTimetableBody &value)
{
    return debugRecord(std::move(debug), value);
}

QDebug operator<<(QDebug debug, const TeacherExamsView &value)
{
    return debugRecord(std::move(debug), value);
}

} // namespace vintari
