// What the widget file's timeline is computed from, and the computation: one entry for the moment of
// writing and one for every later instant of the coming days at which what the widget shows changes.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Exams.h"
#include "data/model/Schedule.h"
#include "data/model/VeltTime.h"
#include "ui/strings/Strings.h"
#include "widget/WidgetRecords.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace vintari {

// Pure: the entries depend on these fields and on the instants asked about alone, so each entry is
// complete in itself and the widget only picks the one whose instant has come.
struct WidgetInput {
    // The followed full-time group's week; none when no usable timetable is cached.
    std::optional<WeekSchedule> schedule;
    std::optional<AcademicCalendar> calendar;
    QList<Exam> exams;
    std::function<WeekType(QDate)> weekType = [](QDate) { return WeekType::UNKNOWN; };
    Strings strings;
    // Every date, clock time and day boundary is taken in this zone.
    QTimeZone tz = VeltTimeZone();

    // Minutes after the end of a day's last lesson during which the day's lessons-over entry shows.
    static constexpr qint32 GRACE_MIN = 60;

    // The entry for `now`, then one for each later instant up to the end of the `days`-th date after
    // today at which the entry changes; never empty.
    [[nodiscard]] QList<WidgetEntry> timeline(const QDateTime &now, qint32 days) const;

    // What the widget shows from `instant` on.
    [[nodiscard]] WidgetEntry entryAt(const QDateTime &instant) const;

private:
    // One lesson of a day as the widget shows it; minutes since the day's midnight.
    struct Slot {
        WidgetLesson lesson;
        qint32 startMin = 0;
        qint32 endMin = 0;
    };

    // What a day shows. `daySlots` is never empty and ascends by start ("slots" is a Qt keyword).
    struct Pairs {
        QList<Slot> daySlots;
        // The slots' lessons in the same order, shared by every entry of the day.
        QList<WidgetLesson> lessons;
    };
    struct Status {
        QString title;
        std::optional<QString> detail;
    };
    struct AllDay {
        QString title;
        QString label;
    };
    struct Empty {};
    using DayView = std::variant<Pairs, Status, AllDay, Empty>;

    // The day views of one computation, each worked out once: a timeline asks for the same dates
    // from hundreds of instants.
    using DayViews = std::map<QDate, DayView>;

    [[nodiscard]] WidgetEntry entryAt(const QDateTime &instant, DayViews &views) const;
    // The same from the instant's local date and minute of the day.
    [[nodiscard]] WidgetEntry entryAt(qint64 at, QDate date, qint32 nowMin, DayViews &views) const;
    [[nodiscard]] WidgetEntry nextDayEntry(qint64 at, QDate date, DayViews &views) const;
    [[nodiscard]] const DayView &dayView(QDate date, DayViews &views) const;
    [[nodiscard]] DayView dayView(QDate date) const;
    [[nodiscard]] QString weekLabel(QDate date) const;
    [[nodiscard]] std::optional<QString> nextExamText(QDate date) const;
    [[nodiscard]] QString dayLabel(QDate date, QDate from) const;
    [[nodiscard]] static QList<WidgetLesson> lessonsOf(const Pairs &pairs);
    // The largest end: a lesson that starts early may end after one that starts later.
    [[nodiscard]] static qint32 lastEndOf(const Pairs &pairs);

    // Both stable: lessons with one start, and exams at one time, keep their stored order.
    static void sortSlots(QList<Slot> &slotList);
    [[nodiscard]] static QList<Exam> sortedExams(QList<Exam> exams);
};

} // namespace vintari
