/*
 * Gives the followed subject its display name and its notes key, and supplies hashing and debug
 * output for the subject, group and teacher records. ScheduleSubject holds one of three cases, so
 * its functions pass the variant to std::visit, which runs the code for the case held. The hash
 * and the debug operator of the variant hand over to the overload for that case.
 */
#include "data/model/ScheduleSubject.h"

using namespace Qt::StringLiterals;

namespace vintari {

namespace {

// Joins several lambdas into one callable whose overloads std::visit chooses from by type. A case
// added to the variant without a lambda of its own stops the visits below from compiling.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};

} // namespace

QString ScheduleSubject::displayName() const
{
    return std::visit(Overloaded{
                          [](const FullTimeGroupSubject &group) { return group.name; },
                          [](const ExtramuralGroupSubject &group) { return group.name; },
                          [](const TeacherSubject &teacher) { return teacher.displayName; },
                      },
                      static_cast<const Cases &>(*this));
}

bool isNonGroupSubject(const std::optional<ScheduleSubject> &subject)
{
    // No subject at all gives false as well, so false does not prove that a full-time group is
    // followed.
    return subject && !std::holds_alternative<ScheduleSubject::FullTimeGroup>(*subject);
}

QString ScheduleSubject::noteOwner() const
{
    // The prefixes keep equal numbers apart: group 12 gives "g:12" and a teacher with full-time id
    // 12 gives "t:12".
    return std::visit(
        Overloaded{
            [](const FullTimeGroupSubject &group) { return u"g:"_s + QString::number(group.id); },
            [](const ExtramuralGroupSubject &group) { return u"z:"_s + group.name; },
            [](const TeacherSubject &teacher) {
                // The full-time id is asked first, so a teacher who has both identities is keyed
                // by the id and the extramural key plays no part.
                if (teacher.fullTimeId) {
                    return u"t:"_s + QString::number(*teacher.fullTimeId);
                }
                return u"tz:"_s + teacher.extramuralKey.value_or(u"null"_s);
            },
        },
        static_cast<const Cases &>(*this));
}

size_t qHash(const FullTimeGroupSubject &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.name);
}

size_t qHash(const ExtramuralGroupSubject &value, size_t seed)
{
    return qHashMulti(seed, value.name);
}

size_t qHash(const TeacherSubject &value, size_t seed)
{
    // has_value() goes in beside value_or(0) so that a missing id and the id 0 feed the hash
    // different input.
    seed = qHashMulti(seed, value.displayName, value.fullTimeId.has_value(), value.fullTimeId.value_or(0));
    seed = hashOf(value.fullTimeName, seed);
    return hashOf(value.extramuralKey, seed);
}

size_t qHash(const ScheduleSubject &value, size_t seed)
{
    // The case index is mixed in first, which tells the cases apart before their fields are
    // hashed.
    seed = qHashMulti(seed, value.index());
    return std::visit([seed](const auto &item) { return qHash(item, seed); },
                      static_cast<const ScheduleSubject::Cases &>(value));
}

size_t qHash(const GroupChoice &value, size_t seed)
{
    return qHashMulti(seed, value.name, value.fullTimeId.has_value(), value.fullTimeId.value_or(0));
}

size_t qHash(const Teacher &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.name);
}

size_t qHash(const TeacherLesson &value, size_t seed)
{
    // The defaulted operator== takes in a new field by itself; this list has to be extended by
    // hand.
    return qHashMulti(seed, value.time, value.groups, value.subject, value.type, value.frequency, value.room);
}

size_t qHash(const TeacherDaySchedule &value, size_t seed)
{
    return qHashMulti(seed, value.dayOfWeek, value.lessons);
}

size_t qHash(const TeacherSchedule &value, size_t seed)
{
    return qHashMulti(seed, value.days);
}

QDebug operator<<(QDebug debug, const FullTimeGroupSubject &value)
{
    return debugRecord(debug, value, "ScheduleSubject.FullTimeGroup");
}

QDebug operator<<(QDebug debug, const ExtramuralGroupSubject &value)
{
    return debugRecord(debug, value, "ScheduleSubject.ExtramuralGroup");
}

QDebug operator<<(QDebug debug, const TeacherSubject &value)
{
    // The label keeps this case apart from the plain Teacher record, which is also printed by this
    // file.
    return debugRecord(debug, value, "ScheduleSubject.Teacher");
}

QDebug operator<<(QDebug debug, const ScheduleSubject &value)
{
    return std::visit([&debug](const auto &item) { return debug << item; },
                      static_cast<const ScheduleSubject::Cases &>(value));
}

QDebug operator<<(QDebug debug, const GroupChoice &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const Teacher &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const TeacherLesson &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const TeacherDaySchedule &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const TeacherSchedule &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
