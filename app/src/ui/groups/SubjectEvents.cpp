/*
 * Reports picker choices and teacher timetable views through track, each with an event name, a
 * screen name and extras built by extraOf.
 */
#include "SubjectEvents.h"

#include "analytics/Analytics.h"

namespace vintari {

void SubjectEvents::groupSelected(const GroupChoice &group) const
{
    track(QStringLiteral("group_selected"), QStringLiteral("GroupSelection"),
          extraOf({{QStringLiteral("groupName"), group.name},
                   {QStringLiteral("extramural"), !group.fullTimeId.has_value()}}));
}

void SubjectEvents::teacherSelected(const QString &displayName) const
{
    // Uses the same screen name as groupSelected, since both choices are made on the picker.
    track(QStringLiteral("teacher_selected"), QStringLiteral("GroupSelection"),
          extraOf({{QStringLiteral("teacher"), displayName}}));
}

void SubjectEvents::teacherScheduleViewed(const QString &displayName) const
{
    track(QStringLiteral("teacher_schedule_viewed"), QStringLiteral("TeacherSchedule"),
          extraOf({{QStringLiteral("teacher"), displayName}}));
}

} // namespace vintari
