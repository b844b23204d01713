/*
 * Keeps the state of the lesson sheet, the note dialog and the event dialog, and turns their
 * actions into calls on a replaceable set of functions. Opening or closing one changes a few
 * optional members and emits changed(), after which views read the values again. The note dialog
 * takes its lesson and date over from the sheet. setViewModel rebinds the functions to another
 * state holder, while the departments of the sheet's subject arrive later through a coroutine.
 */
#include "ui/schedule/ScheduleOverlays.h"

#include "data/model/RecordSupport.h"
#include "data/model/ScheduleSubject.h"
#include "di/AppDependencies.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/strings/Formatters.h"

namespace vintari {

// Each function that needs the holder keeps a QPointer to it. With a null or destroyed holder the
// writing ones do nothing and the reading ones give empty values, so the set can be called at any
// time. materialKafedras asks the application's dependencies and works without a holder.
OverlayOperations overlayOperationsOf(ScheduleViewModel *holder)
{
    const QPointer<ScheduleViewModel> at(holder);
    return OverlayOperations{
        .pinLesson =
            [at](LessonPin pin) {
                if (at)
                    at->pinLesson(std::move(pin));
            },
        .unpinLesson =
            [at](qint32 weekStartEpochDays, qint32 dayOfWeekIso, QString timeSlot) {
                if (at)
                    at->unpinLesson(weekStartEpochDays, dayOfWeekIso, std::move(timeSlot));
            },
        .saveNote =
            [at](QString subject, QDate date, QString text, bool everyWeek, std::optional<LessonNote> replacing) {
                if (at)
                    at->saveNote(std::move(subject), date, std::move(text), everyWeek, std::move(replacing));
            },
        .deleteNote =
            [at](LessonNote note) {
                if (at)
                    at->deleteNote(std::move(note));
            },
        .saveEvent =
            [at](QDate date, QString time, QString text, QString room, std::optional<DayEvent> editing) {
                if (at)
                    at->saveEvent(date, std::move(time), std::move(text), std::move(room), std::move(editing));
            },
        .deleteEvent =
            [at](DayEvent event) {
                if (at)
                    at->deleteEvent(std::move(event));
            },
        .lessonNotes = [at] { return at ? at->lessonNotes().value() : QList<LessonNote>(); },
        .noteOwner =
            [at] {
                const std::optional<ScheduleSubject> subject = at ? at->selectedSubject().value() : std::nullopt;
                return subject ? subject->noteOwner() : QString();
            },
        .lessonPins = [at] { return at ? at->lessonPins().value() : QList<LessonPin>(); },
        .pinningAllowed = [at] { return at && !isNonGroupSubject(at->selectedSubject().value()); },
        .materialKafedras = [](QString subject) { return AppDependencies::instance().materialKafedras(subject); },
    };
}

// Starts with operations bound to no holder, which do nothing until setViewModel is called.
// Navigation is filled in afterwards, as its functions emit this object's own signals.
ScheduleOverlays::ScheduleOverlays(QObject *parent)
    : ScheduleOverlays(overlayOperationsOf(nullptr), {}, parent)
{
    navigation_ = OverlayNavigation{
        .findTeacher = [this](QString teacher) { emit findTeacherRequested(teacher); },
        .openMaterials = [this](QString department) { emit openMaterialsRequested(department); },
    };
}

ScheduleOverlays::ScheduleOverlays(OverlayOperations operations, OverlayNavigation navigation, QObject *parent)
    : QObject(parent), operations_(std::move(operations)), navigation_(std::move(navigation))
{
    // The work is in place before start(); from then on openSheet and closeSheet steer the lookup
    // through the key alone.
    departmentsTask_.setWork([this](QVariant subject) { return lookUpDepartments(std::move(subject)); });
    departmentsTask_.start();
}

ScheduleOverlays::~ScheduleOverlays() = default;

QObject *ScheduleOverlays::viewModel() const
{
    return viewModel_;
}

void ScheduleOverlays::setViewModel(QObject *viewModel)
{
    auto *holder = qobject_cast<ScheduleViewModel *>(viewModel);
    if (holder == viewModel_)
        return;
    // Before the first holder these handles are empty, and disconnecting an empty handle has no
    // effect.
    for (const QMetaObject::Connection &connection : {pinsConnection_, subjectConnection_, notesConnection_})
        disconnect(connection);
    viewModel_ = holder;
    // The navigation stays: it belongs to the view, not to the state holder.
    OverlayOperations operations = overlayOperationsOf(holder);
    // The lookup does not depend on the holder, so the one given at construction is carried over.
    // It has to be moved out before the next line overwrites operations_.
    operations.materialKafedras = std::move(operations_.materialKafedras);
    operations_ = std::move(operations);
    if (holder) {
        // What the sheet offers and what the note dialog starts from follow the holder's pins and notes.
        pinsConnection_ = connect(holder, &ScheduleViewModel::lessonPinsChanged, this, &ScheduleOverlays::changed);
        subjectConnection_ =
            connect(holder, &ScheduleViewModel::selectedSubjectChanged, this, &ScheduleOverlays::changed);
        notesConnection_ = connect(holder, &ScheduleViewModel::lessonNotesChanged, this, &ScheduleOverlays::changed);
    }
    emit viewModelChanged();
    emit changed();
}

void ScheduleOverlays::openSheet(const Lesson &lesson, const QList<Lesson> &conflicts, const QDate &date)
{
    sheetLesson_ = lesson;
    sheetConflicts_ = conflicts;
    sheetDate_ = date;
    // Cleared at once, so the departments of the previous subject do not show while the new lookup
    // runs.
    sheetDepartments_.clear();
    // Through none, so that opening the same subject again asks again.
    departmentsTask_.setKey(QVariant());
    departmentsTask_.setKey(lesson.subject);
    emit changed();
}

void ScheduleOverlays::openSheetOn(const Lesson &lesson, const QList<Lesson> &conflicts, const QString &dateIso)
{
    // A text that is not an ISO date gives an invalid QDate, and the request is dropped with the
    // sheet left as it was.
    const QDate date = QDate::fromString(dateIso, Qt::ISODate);
    if (date.isValid())
        openSheet(lesson, conflicts, date);
}

void ScheduleOverlays::closeSheet()
{
    // Just the lesson is dropped. The conflicts and the date stay until the next opening
    // overwrites them, and sheetPins() gives an empty result when there is no lesson.
    sheetLesson_.reset();
    departmentsTask_.setKey(QVariant());
    emit changed();
}

// The subject is taken by value because a coroutine may resume after its caller's variables are
// gone. An invalid key, set on closing and briefly on opening, ends it without a lookup.
platform::Task<void> ScheduleOverlays::lookUpDepartments(QVariant subject)
{
    if (!subject.isValid() || !operations_.materialKafedras)
        co_return;
    QStringList departments = co_await operations_.materialKafedras(subject.toString());
    // Stored after the wait, so the sheet is announced twice: by openSheet without departments,
    // then here with them.
    sheetDepartments_ = std::move(departments);
    emit changed();
}

LessonSheetPins ScheduleOverlays::sheetPins() const
{
    if (!sheetLesson_ || !sheetDate_)
        return {};
    // Worked out on every call from the current pins, so a pin changed while the sheet is open
    // counts at once. A missing lessonPins function means no pins, a missing pinningAllowed means
    // not allowed.
    return lessonSheetPins(*sheetLesson_, sheetConflicts_, *sheetDate_,
                           operations_.lessonPins ? operations_.lessonPins() : QList<LessonPin>(),
                           operations_.pinningAllowed && operations_.pinningAllowed());
}

void ScheduleOverlays::sheetPinAction()
{
    const LessonSheetPins pins = sheetPins();
    if (!pins.hasConflicts)
        return;
    // An existing pin takes precedence, so the same action sets a pin and removes it. Without
    // conflicts the method has already returned, and the sheet stays open.
    if (pins.unpin)
        sheetUnpin(pins.unpin->weekStartEpochDays, pins.unpin->dayOfWeekIso, pins.unpin->timeSlot);
    else
        sheetPin(pins.pin);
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
    // Lesson and date are copied before closeSheet(), which resets sheetLesson_; the other way
    // round the dialog would get no lesson. The changed() sent by closeSheet() announces both the
    // closed sheet and the new dialog state.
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
    // Looked up on each call and not remembered from the opening, so saving and deleting work on
    // the note as it stands then. The dereferences rely on noteDialogOpen() covering both lesson
    // and date.
    return noteFor(operations_.lessonNotes(), operations_.noteOwner(), noteDialogLesson_->subject, *noteDialogDate_);
}

NoteDialogInputs ScheduleOverlays::noteDialogInputs(const Strings &strings) const
{
    if (!noteDialogOpen())
        return {};
    const std::optional<LessonNote> note = existingNote();
    // A note with an empty date counts as an every-week note. Without a note the dialog starts
    // with no text, the weekly choice off and deletion unavailable.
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
    // The note found now goes along as the one to replace; it is empty when the note is new. This
    // has to run before closing, which drops the lesson that the lookup needs.
    operations_.saveNote(noteDialogLesson_->subject, *noteDialogDate_, text, everyWeek, existingNote());
    closeNoteDialog();
}

void ScheduleOverlays::noteDelete()
{
    // Empty for a closed dialog as well as for a lesson without a note, so one test covers both.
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

QString ScheduleOverlays::eventDialogDateLabel(const Strings &strings) const
{
    return eventDialogDate_ ? dayMonth(strings, *eventDialogDate_, false) : QString();
}

void ScheduleOverlays::eventAddOn(const QString &dateIso)
{
    const QDate date = QDate::fromString(dateIso, Qt::ISODate);
    if (date.isValid())
        eventAdd(date);
}

void ScheduleOverlays::eventEditOn(const DayEvent &event, const QString &dateIso)
{
    const QDate date = QDate::fromString(dateIso, Qt::ISODate);
    if (date.isValid())
        eventEdit(event, date);
}

void ScheduleOverlays::eventAdd(const QDate &date)
{
    // Closing the dialog leaves the edited event in place. Without this reset, adding an event
    // after an edit would pass that old event to saveEvent as the one being edited.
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
    // The date is what eventSave and eventDelete test, so dropping it is enough to make both do
    // nothing.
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
    // Both tests are needed: the edited event outlasts closing, so the date shows whether the
    // dialog is open, while an event being added has nothing to delete.
    if (!eventDialogDate_ || !eventDialogEditing_)
        return;
    operations_.deleteEvent(*eventDialogEditing_);
    closeEventDialog();
}

void ScheduleOverlays::eventDismiss()
{
    closeEventDialog();
}

QVariant ScheduleOverlays::sheetLessonValue() const
{
    return variantOf(sheetLesson_);
}

QString ScheduleOverlays::sheetDateText() const
{
    return sheetDate_ ? sheetDate_->toString(Qt::ISODate) : QString();
}

QString ScheduleOverlays::eventDialogDateText() const
{
    // ISO text, empty when no date is set; eventDialogDateLabel gives the wording meant for
    // display.
    return eventDialogDate_ ? eventDialogDate_->toString(Qt::ISODate) : QString();
}

QVariant ScheduleOverlays::eventDialogEditingValue() const
{
    return variantOf(eventDialogEditing_);
}

QDebug operator<<(QDebug debug, const NoteDialogInputs &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
