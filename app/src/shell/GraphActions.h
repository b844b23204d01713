// What the destinations' callbacks do to the history: the plain pushes, the subject change after the
// group picker, the look-up of a lesson's teacher, the end of a parameter picker, the menu's export
// check and the navigator's own requests; and each page's state holder and component.
#pragma once

#include "data/model/ScheduleSubject.h"
#include "shell/TabShellModel.h"
#include "ui/navigation/Routes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class AppDependencies;
class NavEntry;

// The route of a teacher's timetable, -1 and "" standing for what the teacher does not have.
[[nodiscard]] TeacherScheduleRoute teacherScheduleRoute(const ScheduleSubject::Teacher &teacher);

// The teacher's timetable when the merged lists know the lesson's teacher text, else the teacher
// search with the name part of the text. A list that cannot be fetched counts as empty.
platform::Task<Route> teacherLookUpRoute(AppDependencies &dependencies, QString teacherText);

// Acts on the shell's history; does nothing until it has a started shell. Main thread.
class GraphActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vintari::TabShellModel *shell READ shell WRITE setShell NOTIFY shellChanged)
    // Whether a subject is followed: the group picker then has a back action.
    Q_PROPERTY(bool followsSubject READ followsSubject NOTIFY subjectChanged)
    // The followed full-time group (ScheduleSubject.FullTimeGroup), for the navigator; else nothing.
    Q_PROPERTY(QVariant navigatorGroup READ navigatorGroup NOTIFY subjectChanged)
    // The followed group's name, full-time or extramural, for the rankings; nothing for a teacher.
    Q_PROPERTY(QVariant ratingsGroupName READ ratingsGroupName NOTIFY subjectChanged)
    // The name of the schedule's full-time group; "" without one.
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupChanged)

public:
    explicit GraphActions(QObject *parent = nullptr);
    explicit GraphActions(TabShellModel &shell, QObject *parent = nullptr);

    [[nodiscard]] TabShellModel *shell() const { return shell_; }
    void setShell(TabShellModel *shell);
    [[nodiscard]] bool followsSubject() const;
    [[nodiscard]] QVariant navigatorGroup() const;
    [[nodiscard]] QVariant ratingsGroupName() const;
    [[nodiscard]] QString groupName() const;

    // The QML type that shows the route type's page.
    Q_INVOKABLE [[nodiscard]] QString component(const QString &routeType) const;
    // The AppTab whose root the route type's screen can be; -1 when its back action always pops.
    Q_INVOKABLE [[nodiscard]] int rootTab(const QString &routeType) const;
    // The entry's state holder (made on the first request), the shared schedule state holder, or null.
    Q_INVOKABLE QObject *stateHolder(vintari::NavEntry *entry) const;

    void navigate(Route route);
    // Pushes the route without fields of that type name.
    Q_INVOKABLE void open(const QString &routeType);
    Q_INVOKABLE void pop();
    // The navigator from one place to another; no start for a room alone.
    Q_INVOKABLE void openRoute(const QVariant &from, const QString &to);
    Q_INVOKABLE void openMaterials(const QString &kafedra);
    Q_INVOKABLE void openTeacherSearch(const QString &query);
    // A teacher chosen in the search (a ScheduleSubject.Teacher).
    Q_INVOKABLE void openTeacher(const QVariant &teacher);
    // A route the navigator page asked for (a NavigationRoute or TeacherScheduleRoute), as it is.
    Q_INVOKABLE void openRequested(const QVariant &route);

    // After the picker has started saving the chosen subject: the tabs that show what the old subject
    // had open start afresh, and the schedule of the new one comes on top of what lay below the picker.
    Q_INVOKABLE void subjectSelected();
    // Starts the look-up in the shell's scope and returns; it pushes onto whatever is on top when it ends.
    Q_INVOKABLE void findTeacher(const QString &teacherText);
    // Removes the picker's entry and everything above it, saving nothing.
    Q_INVOKABLE void pickerFinished(vintari::NavEntry *picker);
    // Shows the export dialog over the menu when a week and a full-time group are there; else nothing.
    Q_INVOKABLE void exportSchedule(vintari::NavEntry *menu);
    Q_INVOKABLE void dismissExport(vintari::NavEntry *menu);
    // The navigator entry reached while the navigator is not offered takes itself off the stack.
    Q_INVOKABLE void dropUnavailable(vintari::NavEntry *entry);

    // The key under which the menu entry keeps whether the export dialog shows.
    static constexpr QStringView SHOW_EXPORT_DIALOG = u"showExportDialog";

signals:
    void shellChanged();
    void subjectChanged();
    void groupChanged();

private:
    [[nodiscard]] NavController *nav() const;
    [[nodiscard]] std::optional<ScheduleSubject> subject() const;
    // Follows the shell's state once it has started.
    void watchShell();

    QPointer<TabShellModel> shell_;
};

} // namespace vintari
