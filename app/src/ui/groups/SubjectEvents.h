// The analytics events of the picker and the teacher timetable, for views.
#pragma once

#include "data/model/ScheduleSubject.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class SubjectEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "group_selected" on the picker: the group's name and whether it is extramural (no full-time id).
    Q_INVOKABLE void groupSelected(const vintari::GroupChoice &group) const;
    // "teacher_selected" on the picker, with the teacher's display name.
    Q_INVOKABLE void teacherSelected(const QString &displayName) const;
    // "teacher_schedule_viewed" on the teacher timetable, with the teacher's display name.
    Q_INVOKABLE void teacherScheduleViewed(const QString &displayName) const;
};

} // namespace vintari
