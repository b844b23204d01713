#include "widget/WidgetRecords.h"

namespace vintari {

size_t qHash(const WidgetLesson &value, size_t seed)
{
    return qHashMulti(seed, value.time, value.subject, value.room, value.teacher, value.startAt, value.endAt);
}

size_t qHash(const WidgetEntry &value, size_t seed)
{
    seed = qHashMulti(seed, value.at, value.day, value.week, value.lessons, value.focus, value.ongoing);
    return hashOf(value.detail, hashOf(value.message, seed));
}

size_t qHash(const WidgetSnapshot &value, size_t seed)
{
    return qHashMulti(seed, value.group, value.nowLabel, value.nextLabel, value.pastLabel, value.light,
                      value.dark, value.entries);
}

QDebug operator<<(QDebug debug, const WidgetLesson &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const WidgetEntry &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const WidgetSnapshot &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
