// What a user follows (a full-time group, an extramural group or a teacher), the entries of the merged
// group list, and the teacher records of the timetable site and the backend.
#pragma once

#include "data/model/RecordSupport.h"
#include "data/model/Schedule.h"
#include "platform/json/JsonFields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <string_view>
#include <variant>

namespace vintari {

// A full-time group followed by its site id.
struct FullTimeGroupSubject {
    Q_GADGET
    Q_PROPERTY(qint32 id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    static constexpr std::string_view jsonType = "su.korvel.vintari.data.model.ScheduleSubject.FullTimeGroup";

    qint32 id = 0;
    QString name;

    friend bool operator==(const FullTimeGroupSubject &, const FullTimeGroupSubject &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("id", &FullTimeGroupSubject::id),
                      required("name", &FullTimeGroupSubject::name));
    }
};

// An extramural group; its name is its key in the extramural tables.
struct ExtramuralGroupSubject {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    static constexpr std::string_view jsonType =
        "su.korvel.vintari.data.model.ScheduleSubject.ExtramuralGroup";

    QString name;

    friend bool operator==(const ExtramuralGroupSubject &, const ExtramuralGroupSubject &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("name", &ExtramuralGroupSubject::name));
    }
};

// A teacher with a full-time identity (site id and name, always together), an extramural key (the name
// exactly as the extramural tables list it), both or neither. Also the element of the favourites list,
// which is written without "type".
struct TeacherSubject {
    Q_GADGET
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(QVariant fullTimeId READ fullTimeIdValue CONSTANT)
    Q_PROPERTY(QVariant fullTimeName READ fullTimeNameValue CONSTANT)
    Q_PROPERTY(QVariant extramuralKey READ extramuralKeyValue CONSTANT)
public:
    static constexpr std::string_view jsonType = "su.korvel.vintari.data.model.ScheduleSubject.Teacher";

    QString displayName;
    std::optional<qint32> fullTimeId;
    std::optional<QString> fullTimeName;
    std::optional<QString> extramuralKey;

    [[nodiscard]] QVariant fullTimeIdValue() const { return variantOf(fullTimeId); }
    [[nodiscard]] QVariant fullTimeNameValue() const { return variantOf(fullTimeName); }
    [[nodiscard]] QVariant extramuralKeyValue() const { return variantOf(extramuralKey); }

    friend bool operator==(const TeacherSubject &, const TeacherSubject &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("displayName", &TeacherSubject::displayName),
                      defaulted("fullTimeId", &TeacherSubject::fullTimeId),
                      defaulted("fullTimeName", &TeacherSubject::fullTimeName),
                      defaulted("extramuralKey", &TeacherSubject::extramuralKey));
    }
};

// The followed subject. Written to JSON with "type" first: the case's full name (ModelJson.h).
struct ScheduleSubject : std::variant<FullTimeGroupSubject, ExtramuralGroupSubject, TeacherSubject> {
    using FullTimeGroup = FullTimeGroupSubject;
    using ExtramuralGroup = ExtramuralGroupSubject;
    using Teacher = TeacherSubject;
    using Cases = std::variant<FullTimeGroupSubject, ExtramuralGroupSubject, TeacherSubject>;

    using Cases::Cases;
    ScheduleSubject(Cases cases) : Cases(std::move(cases)) {}

    // The group's name, or the teacher's display name.
    [[nodiscard]] QString displayName() const;

    // The key that ties notes, pins and day events to this subject: "g:" and the group id, "z:" and the
    // extramural name, "t:" and a teacher's full-time id, else "tz:" and the extramural key ("null"
    // when there is none).
    [[nodiscard]] QString noteOwner() const;

    friend bool operator==(const ScheduleSubject &, const ScheduleSubject &) = default;
};

// An extramural group or a teacher is followed: their lessons carry no parity and cannot be pinned.
[[nodiscard]] bool isNonGroupSubject(const std::optional<ScheduleSubject> &subject);

// One entry of the group picker's merged list; no id for an extramural group.
struct GroupChoice {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QVariant fullTimeId READ fullTimeIdValue CONSTANT)
public:
    QString name;
    std::optional<qint32> fullTimeId;

    [[nodiscard]] QVariant fullTimeIdValue() const { return variantOf(fullTimeId); }

    friend bool operator==(const GroupChoice &, const GroupChoice &) = default;
};

// A full-time teacher of the site's teacher list.
struct Teacher {
    Q_GADGET
    Q_PROPERTY(qint32 id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    qint32 id = 0;
    QString name;

    friend bool operator==(const Teacher &, const Teacher &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("id", &Teacher::id), required("name", &Teacher::name));
    }
};

// One lesson of a teacher's week. The teacher-timetable reader merges lessons that differ only in
// their groups, so equality and hash take all six fields.
struct TeacherLesson {
    Q_GADGET
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QStringList groups MEMBER groups CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(vintari::LessonType type MEMBER type CONSTANT)
    Q_PROPERTY(vintari::Frequency frequency MEMBER frequency CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
public:
    QString time;
    QStringList groups;
    QString subject;
    LessonType type = LessonType::LECTURE;
    Frequency frequency = Frequency::WEEKLY;
    QString room;

    friend bool operator==(const TeacherLesson &, const TeacherLesson &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("time", &TeacherLesson::time), required("groups", &TeacherLesson::groups),
                      required("subject", &TeacherLesson::subject), required("type", &TeacherLesson::type),
                      required("frequency", &TeacherLesson::frequency),
                      required("room", &TeacherLesson::room));
    }
};

struct TeacherDaySchedule {
    Q_GADGET
    Q_PROPERTY(QString dayOfWeek MEMBER dayOfWeek CONSTANT)
    Q_PROPERTY(QList<vintari::TeacherLesson> lessons MEMBER lessons CONSTANT)
public:
    QString dayOfWeek;
    QList<TeacherLesson> lessons;

    friend bool operator==(const TeacherDaySchedule &, const TeacherDaySchedule &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("dayOfWeek", &TeacherDaySchedule::dayOfWeek),
                      required("lessons", &TeacherDaySchedule::lessons));
    }
};

// One teacher's full-time week.
struct TeacherSchedule {
    Q_GADGET
    Q_PROPERTY(QList<vintari::TeacherDaySchedule> days MEMBER days CONSTANT)
public:
    QList<TeacherDaySchedule> days;

    friend bool operator==(const TeacherSchedule &, const TeacherSchedule &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("days", &TeacherSchedule::days));
    }
};

size_t qHash(const FullTimeGroupSubject &value, size_t seed = 0);
size_t qHash(const ExtramuralGroupSubject &value, size_t seed = 0);
size_t qHash(const TeacherSubject &value, size_t seed = 0);
size_t qHash(const ScheduleSubject &value, size_t seed = 0);
size_t qHash(const GroupChoice &value, size_t seed = 0);
size_t qHash(const Teacher &value, size_t seed = 0);
size_t qHash(const TeacherLesson &value, size_t seed = 0);
size_t qHash(const TeacherDaySchedule &value, size_t seed = 0);
size_t qHash(const TeacherSchedule &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const FullTimeGroupSubject &value);
QDebug operator<<(QDebug debug, const ExtramuralGroupSubject &value);
QDebug operator<<(QDebug debug, const TeacherSubject &value);
QDebug operator<<(QDebug debug, const ScheduleSubject &value);
QDebug operator<<(QDebug debug, const GroupChoice &value);
QDebug operator<<(QDebug debug, const Teacher &value);
QDebug operator<<(QDebug debug, const TeacherLesson &value);
QDebug operator<<(QDebug debug, const TeacherDaySchedule &value);
QDebug operator<<(QDebug debug, const TeacherSchedule &value);

} // namespace vintari
