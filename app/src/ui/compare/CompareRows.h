// The comparison's day cards: per weekday, the times at which either group has a lesson of the shown
// parity, with each side's lessons at that time or one shared cell when both have the same.
#pragma once

#include "data/model/Schedule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vintari {

struct Strings;

struct CompareRow {
    Q_GADGET
    Q_PROPERTY(QString start MEMBER start CONSTANT)
    Q_PROPERTY(QString end MEMBER end CONSTANT)
    Q_PROPERTY(bool shared MEMBER shared CONSTANT)
    Q_PROPERTY(QList<vintari::Lesson> left MEMBER left CONSTANT)
    Q_PROPERTY(QList<vintari::Lesson> right MEMBER right CONSTANT)
public:
    QString start;
    // Empty when the time names no end.
    QString end;
    // Both sides have exactly these lessons: one cell with the "both" badge, holding `left`.
    bool shared = false;
    // A side without lessons shows the "no class" placeholder.
    QList<Lesson> left;
    QList<Lesson> right;

    friend bool operator==(const CompareRow &, const CompareRow &) = default;
};

struct CompareDay {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString dayName MEMBER dayName CONSTANT)
    Q_PROPERTY(QList<vintari::CompareRow> rows MEMBER rows CONSTANT)
public:
    // The weekday's name as timetables write it, lower case.
    QString key;
    QString dayName;
    QList<CompareRow> rows;

    friend bool operator==(const CompareDay &, const CompareDay &) = default;
};

// The lessons of weekday `index` (0 = Monday) that take place in a week of that parity: those of the
// first day whose heading names the weekday.
[[nodiscard]] QList<Lesson> weekdayLessons(const std::optional<WeekSchedule> &week, int index, WeekType weekType);

// The lessons at exactly that time text, only the first of each subject and room.
[[nodiscard]] QList<Lesson> compareSlot(const QList<Lesson> &lessons, const QString &time);

// The parts of a time text between hyphens, en and em dashes, trimmed.
[[nodiscard]] QStringList compareTimeParts(const QString &time);

// Monday to Saturday, the weekdays on which either side keeps a lesson.
[[nodiscard]] QList<CompareDay> compareDays(const std::optional<WeekSchedule> &left,
                                            const std::optional<WeekSchedule> &right, WeekType weekType,
                                            const Strings &strings);

QDebug operator<<(QDebug debug, const CompareRow &value);
QDebug operator<<(QDebug debug, const CompareDay &value);

} // namespace vintari
