#include "ui/compare/CompareRows.h"

#include "data/model/RecordSupport.h"
#include "data/model/TextRules.h"
#include "ui/strings/Strings.h"

#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

QList<Lesson> weekdayLessons(const std::optional<WeekSchedule> &week, int index, WeekType weekType)
{
    if (!week)
        return {};
    const QStringView name(WEEKDAY_NAMES.at(index).data(), qsizetype(WEEKDAY_NAMES.at(index).size()));
    for (const DaySchedule &day : week->days) {
        if (!lowerText(day.dayOfWeek).contains(name))
            continue;
        QList<Lesson> kept;
        for (const Lesson &lesson : day.lessons)
            if (occursIn(lesson.frequency, weekType))
                kept.append(lesson);
        return kept;
    }
    return {};
}

QList<Lesson> compareSlot(const QList<Lesson> &lessons, const QString &time)
{
    QList<Lesson> slot;
    QSet<std::pair<QString, QString>> seen;
    for (const Lesson &lesson : lessons) {
        if (lesson.time != time || seen.contains({lesson.subject, lesson.room}))
            continue;
        seen.insert({lesson.subject, lesson.room});
        slot.append(lesson);
    }
    return slot;
}

QStringList compareTimeParts(const QString &time)
{
    QStringList parts = splitText(time, {u"-", u"–", u"—"});
    for (QString &part : parts)
        part = trimText(part);
    return parts;
}

QList<CompareDay> compareDays(const std::optional<WeekSchedule> &left, const std::optional<WeekSchedule> &right,
                              WeekType weekType, const Strings &strings)
{
    const QStringList dayNames = strings.daysFull();
    QList<CompareDay> days;
    for (int index = 0; index < int(WEEKDAY_NAMES.size()); ++index) {
        const QList<Lesson> leftLessons = weekdayLessons(left, index, weekType);
        const QList<Lesson> rightLessons = weekdayLessons(right, index, weekType);
        if (leftLessons.isEmpty() && rightLessons.isEmpty())
            continue;
        QStringList times;
        for (const QList<Lesson> *lessons : {&leftLessons, &rightLessons})
            for (const Lesson &lesson : *lessons)
                times.append(lesson.time);
        times.removeDuplicates();
        std::sort(times.begin(), times.end());

        CompareDay day{QString::fromStdU16String(std::u16string(WEEKDAY_NAMES.at(index))), dayNames.value(index), {}};
        for (const QString &time : times) {
            const QStringList parts = compareTimeParts(time);
            CompareRow row{parts.value(0), parts.value(1), false, compareSlot(leftLessons, time),
                           compareSlot(rightLessons, time)};
            row.shared = !row.left.isEmpty() && row.left == row.right;
            day.rows.append(std::move(row));
        }
        days.append(std::move(day));
    }
    return days;
}

QDebug operator<<(QDebug debug, const CompareRow &value)
{
    return debugRecord(std::move(debug), value);
}

QDebug operator<<(QDebug debug, const CompareDay &value)
{
    return debugRecord(std::move(debug), value);
}

} // namespace vintari
