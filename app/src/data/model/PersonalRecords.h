// What a user adds to a timetable: notes on lessons, pins that choose the lesson shown in a shared time
// slot, and events of their own. Each carries the owner key of the subject it belongs to
// (ScheduleSubject::noteOwner); the empty owner marks records kept from before owner keys existed.
#pragma once

#include "data/model/RecordSupport.h"
#include "platform/json/JsonFields.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vintari {

// An event of the user's own on a day. `id` is the creation time in epoch milliseconds and stays when
// the event is edited; `date` is an ISO date text and `time` the clock time as written.
struct DayEvent {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString owner MEMBER owner CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
public:
    qint64 id = 0;
    QString owner;
    QString date;
    QString time;
    QString text;
    QString room;

    // Minutes after midnight when `time` is exactly "h:m" with hours 0 to 23 and minutes 0 to 59, read
    // as written: no trimming, so a space beside a number makes it unreadable.
    [[nodiscard]] std::optional<qint32> startMinutes() const;

    friend bool operator==(const DayEvent &, const DayEvent &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("id", &DayEvent::id), required("owner", &DayEvent::owner),
                      required("date", &DayEvent::date), required("time", &DayEvent::time),
                      required("text", &DayEvent::text), defaulted("room", &DayEvent::room));
    }
};

// A note on a lesson, identified by its subject text and ISO weekday; an empty `date` holds every week,
// otherwise the note holds only for that ISO date.
struct LessonNote {
    Q_GADGET
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(qint32 dayOfWeek MEMBER dayOfWeek CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(qint64 updatedAt MEMBER updatedAt CONSTANT)
    Q_PROPERTY(QString owner MEMBER owner CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
public:
    QString subject;
    qint32 dayOfWeek = 0;
    QString text;
    qint64 updatedAt = 0;
    QString owner;
    QString date;

    // Whether the two notes occupy one slot (owner, subject, weekday and date); text and time of
    // saving do not count.
    [[nodiscard]] bool sameSlot(const LessonNote &other) const;

    friend bool operator==(const LessonNote &, const LessonNote &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("subject", &LessonNote::subject),
                      required("dayOfWeek", &LessonNote::dayOfWeek), required("text", &LessonNote::text),
                      required("updatedAt", &LessonNote::updatedAt), defaulted("owner", &LessonNote::owner),
                      defaulted("date", &LessonNote::date));
    }
};

// Which of the lessons sharing a time slot is shown on one day: the week's Monday in epoch days, the
// ISO weekday, the slot's time text and the chosen subject, all as the timetable gives them.
struct LessonPin {
    Q_GADGET
    Q_PROPERTY(qint32 weekStartEpochDays MEMBER weekStartEpochDays CONSTANT)
    Q_PROPERTY(qint32 dayOfWeekIso MEMBER dayOfWeekIso CONSTANT)
    Q_PROPERTY(QString timeSlot MEMBER timeSlot CONSTANT)
    Q_PROPERTY(QString pinnedSubject MEMBER pinnedSubject CONSTANT)
    Q_PROPERTY(QString owner MEMBER owner CONSTANT)
public:
    qint32 weekStartEpochDays = 0;
    qint32 dayOfWeekIso = 0;
    QString timeSlot;
    QString pinnedSubject;
    QString owner;

    friend bool operator==(const LessonPin &, const LessonPin &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(
            required("weekStartEpochDays", &LessonPin::weekStartEpochDays),
            required("dayOfWeekIso", &LessonPin::dayOfWeekIso), required("timeSlot", &LessonPin::timeSlot),
            required("pinnedSubject", &LessonPin::pinnedSubject), defaulted("owner", &LessonPin::owner));
    }
};

// The note shown on a lesson of that date: the owner's note for the subject and the date's weekday,
// a note for this very date before the weekly one, the earlier of equals first.
[[nodiscard]] std::optional<LessonNote> noteFor(const QList<LessonNote> &notes, const QString &owner,
                                                const QString &subject, QDate date);

// The owner's events of that date, ordered by their time text as text (so "9:30" comes after "10:00");
// events of equal time keep their order.
[[nodiscard]] QList<DayEvent> eventsFor(const QList<DayEvent> &events, const QString &owner, QDate date);

// The pins of that owner, in order; pins without an owner only for the empty owner.
[[nodiscard]] QList<LessonPin> ownedBy(const QList<LessonPin> &pins, const QString &owner);

// The same pins, those without an owner given this one.
[[nodiscard]] QList<LessonPin> claimedBy(const QList<LessonPin> &pins, const QString &owner);

size_t qHash(const DayEvent &value, size_t seed = 0);
size_t qHash(const LessonNote &value, size_t seed = 0);
size_t qHash(const LessonPin &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const DayEvent &value);
QDebug operator<<(QDebug debug, const LessonNote &value);
QDebug operator<<(QDebug debug, const LessonPin &value);

} // namespace vintari
