/*
 * Turns the followed group's week into iCalendar text for the share sheet and supplies the dialog
 * that asks first. `draw` takes the day and the academic calendar from the schedule state holder,
 * `body` words them, and `confirm` hands the same two to `exportSchedule`. The week, its type and
 * the group are read only when the export runs.
 */
#include "shell/ExportModel.h"

#include "data/export/IcsExporter.h"
#include "glue/Platform.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/strings/Formatters.h"

namespace vintari {

using namespace Qt::StringLiterals;

QString icsFileName(const QString &groupName)
{
    QString name = groupName;
    // The single characters go first, the dots after: "A/1..2" becomes "A_1..2", then "A_1_2.ics".
    for (const QChar unsafe : u"\\/:*?\"<>|"_s)
        name.replace(unsafe, u'_');
    // QString::replace scans from the left and goes on after each match: no overlap.
    name.replace(u".."_s, u"_"_s);
    return name + u".ics"_s;
}

QString exportBody(const Strings &strings, QDate today, const std::optional<AcademicCalendar> &calendar)
{
    const QString body = strings.text(calendar ? u"icsExportBody"_s : u"icsExportNoCalendar"_s);
    return QString(body).replace(u"{date}"_s, dayMonth(strings, IcsExporter::exportEnd(today, calendar), false));
}

void exportSchedule(const ScheduleViewModel &schedule, QDate today, const std::optional<AcademicCalendar> &calendar)
{
    const std::optional<WeekSchedule> week = schedule.schedule().value();
    if (!week)
        return;
    const std::optional<Group> group = schedule.selectedGroup().value();
    if (!group)
        return;
    const QString text = IcsExporter::exportCalendar(*week, group->name, today, schedule.weekType().value(),
                                                     schedule.weekCalendar().value(), calendar,
                                                     schedule.clock().now());
    shareText(text, icsFileName(group->name));
}

ExportModel::ExportModel(QObject *parent) : QObject(parent) {}

ExportModel::ExportModel(ScheduleViewModel &schedule, Strings strings, QObject *parent)
    : QObject(parent), schedule_(&schedule), strings_(std::move(strings))
{
    draw();
}

void ExportModel::setStrings(const Strings &strings)
{
    if (strings == strings_)
        return;
    strings_ = strings;
    emit textsChanged();
}

void ExportModel::setScheduleViewModel(QObject *schedule)
{
    // An object of another type casts to null and counts as no schedule.
    auto *holder = qobject_cast<ScheduleViewModel *>(schedule);
    if (holder == schedule_)
        return;
    schedule_ = holder;
    draw();
}

QObject *ExportModel::scheduleViewModelObject() const
{
    return schedule_;
}

QString ExportModel::body() const
{
    // Without a valid day nothing has been drawn yet, and the body stays empty.
    return today_.isValid() ? exportBody(strings_, today_, calendar_) : QString();
}

void ExportModel::componentComplete()
{
    // Draws again once QML has set the initial properties.
    draw();
}

void ExportModel::draw()
{
    if (!schedule_)
        return;
    today_ = schedule_->clock().today();
    calendar_ = schedule_->academicCalendar().value();
    emit textsChanged();
}

void ExportModel::confirm()
{
    // Copied to the stack before the signal, since a handler may delete this model: no member may
    // be touched after the emit. The QPointer turns null if the state holder goes too, and nothing
    // is exported.
    const QPointer<ScheduleViewModel> schedule = schedule_;
    const QDate today = today_;
    const std::optional<AcademicCalendar> calendar = calendar_;
    emit dismissRequested();
    if (schedule)
        exportSchedule(*schedule, today, calendar);
}

} // namespace vintari
