#include "ui/schedule/ScheduleOverlays.h"

#include "ui/strings/Formatters.h"

namespace vintari {

ScheduleOverlays::ScheduleOverlays(OverlayOperations operations, OverlayNavigation navigation, QObject *parent)
    : QObject(parent), operations_(std::move(operations)), navigation_(std::move(navigation))
{
}

void ScheduleOverlays::openSheet(const Lesson &lesson, const QList<Lesson> &conflicts, const QDate &date)
{
    sheetLesson_ = lesson;
    sheetConflicts_ = conflicts;
    sheetDate_ = date;
    emit changed();
}

void ScheduleOverlays::closeSheet()
{
    sheetLesson_.reset();
    emit changed();
}

void ScheduleOverlays::sheetPin(const LessonPin &pin)
{
    operations_.pinLesson(pin);
    closeSheet();
}

void ScheduleOverlays::sheetUnpin(qint32 weekStartEpochDays, qint32 dayOfWeekIso, const QString &timeSlot)
{
    operations_.unpinLesson(weekStartEpochDays, dayOfWeekIso, timeSlot);
    closeSheet();
}

// Navigation runs after the sheet is closed, so leaving the screen leaves no sheet behind.
void ScheduleOverlays::sheetFindTeacher(const QString &teacher)
{
    closeSheet();
    if (navigation_.findTeacher)
        navigation_.findTeacher(teacher);
}

void ScheduleOverlays::sheetOpenMaterials(const QString &department)
{
    closeSheet();
    if (navigation_.openMaterials)
        navigation_.openMaterials(department);
}

void ScheduleOverlays::sheetNote()
{
    noteDialogLesson_ = sheetLesson_;
    noteDialogDate_ = sheetDate_;
    closeSheet();
}

void ScheduleOverlays::sheetDismiss()
{
    closeSheet();
}

std::optional<LessonNote> ScheduleOverlays::existingNote() const
{
    if (!noteDialogOpen())
        return std::nullopt;
    return noteFor(operations_.lessonNotes(), operations_.noteOwner(), noteDialogLesson_->subject, *noteDialogDate_);
}

NoteDialogInputs ScheduleOverlays::noteDialogInputs(const Strings &strings) const
{
    if (!noteDialogOpen())
        return {};
    const std::optional<LessonNote> note = existingNote();
    return NoteDialogInputs{.subject = noteDialogLesson_->subject,
                            .initialText = note ? note->text : QString(),
                            .initialEveryWeek = note && note->date.isEmpty(),
                            .dateText = dayMonth(strings, *noteDialogDate_, false),
                            .canDelete = note.has_value()};
}

void ScheduleOverlays::closeNoteDialog()
{
    noteDialogLesson_.reset();
    emit changed();
}

void ScheduleOverlays::noteSave(const QString &text, bool everyWeek)
{
    if (!noteDialogOpen())
        return;
    operations_.saveNote(noteDialogLesson_->subject, *noteDialogDate_, text, everyWeek, existingNote());
    closeNoteDialog();
}

void ScheduleOverlays::noteDelete()
{
    const std::optional<LessonNote> note = existingNote();
    if (!note)
        return;
    operations_.deleteNote(*note);
    closeNoteDialog();
}

void ScheduleOverlays::noteDismiss()
{
    closeNoteDialog();
}

void ScheduleOverlays::eventAdd(const QDate &date)
{
    eventDialogEditing_.reset();
    eventDialogDate_ = date;
    emit changed();
}

void ScheduleOverlays::eventEdit(const DayEvent &event, const QDate &date)
{
    eventDialogEditing_ = event;
    eventDialogDate_ = date;
    emit changed();
}

void ScheduleOverlays::closeEventDialog()
{
    eventDialogDate_.reset();
    emit changed();
}

void ScheduleOverlays::eventSave(const QString &time, const QString &text, const QString &room)
{
    if (!eventDialogDate_)
        return;
    operations_.saveEvent(*eventDialogDate_, time, text, room, eventDialogEditing_);
    closeEventDialog();
}

void ScheduleOverlays::eventDelete()
{
    if (!eventDialogDate_ || !eventDialogEditing_)
        return;
    operations_.deleteEvent(*eventDialogEditing_);
    closeEventDialog();
}

void ScheduleOverlays::eventDismiss()
{
    closeEventDialog();
}

} // namespace vintari
