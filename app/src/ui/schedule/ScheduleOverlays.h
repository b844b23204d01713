// The schedule screen's overlays over the day pager: the lesson sheet, the note dialog and the
// day-event dialog; which one is open, for what, and what each of their buttons does.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "platform/async/Task.h"
#include "ui/components/ViewTask.h"
#include "ui/schedule/LessonSheetModel.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vintari {

// The state holder's operations the overlays call, and what they read of it when a dialog opens.
struct OverlayOperations {
    std::function<void(LessonPin)> pinLesson;
    std::function<void(qint32 weekStartEpochDays, qint32 dayOfWeekIso, QString timeSlot)> unpinLesson;
    std::function<void(QString subject, QDate date, QString text, bool everyWeek, std::optional<LessonNote> replacing)>
        saveNote;
    std::function<void(LessonNote)> deleteNote;
    std::function<void(QDate date, QString time, QString text, QString room, std::optional<DayEvent> editing)>
        saveEvent;
    std::function<void(DayEvent)> deleteEvent;
    std::function<QList<LessonNote>()> lessonNotes;
    std::function<QString()> noteOwner;
    // The followed subject's pins and whether its lessons can be pinned; without them nothing is pinned.
    std::function<QList<LessonPin>()> lessonPins;
    std::function<bool()> pinningAllowed;
    // The departments teaching a subject; without it the sheet lists none.
    std::function<platform::Task<QStringList>(QString subject)> materialKafedras;
};

class ScheduleViewModel;

// The operations of a schedule state holder; each does nothing once the holder is gone (or without one).
// The departments come from the process's container.
[[nodiscard]] OverlayOperations overlayOperationsOf(ScheduleViewModel *holder);

// The screen's own navigation; either may be missing, and then its sheet row only closes the sheet.
struct OverlayNavigation {
    std::function<void(QString teacher)> findTeacher;
    std::function<void(QString department)> openMaterials;
};

// What the note dialog starts from.
struct NoteDialogInputs {
    Q_GADGET
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(QString initialText MEMBER initialText CONSTANT)
    Q_PROPERTY(bool initialEveryWeek MEMBER initialEveryWeek CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(bool canDelete MEMBER canDelete CONSTANT)
public:
    QString subject;
    QString initialText;
    bool initialEveryWeek = false;
    QString dateText;
    bool canDelete = false;

    friend bool operator==(const NoteDialogInputs &, const NoteDialogInputs &) = default;
};

// Views create it with the state holder as `viewModel`; its navigation is then the two request
// signals, and a signal nobody handles does nothing. Dates reach views as ISO texts ("" for none).
class ScheduleOverlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY changed)
    Q_PROPERTY(QVariant sheetLesson READ sheetLessonValue NOTIFY changed)
    Q_PROPERTY(QList<vintari::Lesson> sheetConflicts READ sheetConflicts NOTIFY changed)
    Q_PROPERTY(QString sheetDate READ sheetDateText NOTIFY changed)
    // The pin block shows; it offers unpinning when `sheetCanUnpin`, else pinning for the sheet's week.
    Q_PROPERTY(bool sheetHasConflicts READ sheetHasConflicts NOTIFY changed)
    Q_PROPERTY(bool sheetCanUnpin READ sheetCanUnpin NOTIFY changed)
    // One materials row each, in the order of the answer; empty while the lookup runs or after it failed.
    Q_PROPERTY(QStringList sheetDepartments READ sheetDepartments NOTIFY changed)
    Q_PROPERTY(bool noteDialogOpen READ noteDialogOpen NOTIFY changed)
    Q_PROPERTY(bool eventDialogOpen READ eventDialogOpen NOTIFY changed)
    Q_PROPERTY(QString eventDialogDate READ eventDialogDateText NOTIFY changed)
    Q_PROPERTY(QVariant eventDialogEditing READ eventDialogEditingValue NOTIFY changed)

public:
    explicit ScheduleOverlays(QObject *parent = nullptr);
    ScheduleOverlays(OverlayOperations operations, OverlayNavigation navigation, QObject *parent = nullptr);
    ~ScheduleOverlays() override;

    [[nodiscard]] QObject *viewModel() const;
    void setViewModel(QObject *viewModel);

    // The lesson sheet, open while it has a lesson. Its date stays after it closes.
    [[nodiscard]] const std::optional<Lesson> &sheetLesson() const { return sheetLesson_; }
    [[nodiscard]] const QList<Lesson> &sheetConflicts() const { return sheetConflicts_; }
    [[nodiscard]] const std::optional<QDate> &sheetDate() const { return sheetDate_; }
    [[nodiscard]] bool sheetOpen() const { return sheetLesson_.has_value(); }
    [[nodiscard]] const QStringList &sheetDepartments() const { return sheetDepartments_; }
    // What the pin block offers for the open sheet.
    [[nodiscard]] LessonSheetPins sheetPins() const;
    // Each opening asks for the lesson's departments afresh; closing the sheet cancels the lookup.
    void openSheet(const Lesson &lesson, const QList<Lesson> &conflicts, const QDate &date);
    Q_INVOKABLE void openSheetOn(const vintari::Lesson &lesson, const QList<vintari::Lesson> &conflicts,
                                 const QString &dateIso);
    void sheetPin(const LessonPin &pin);
    void sheetUnpin(qint32 weekStartEpochDays, qint32 dayOfWeekIso, const QString &timeSlot);
    // The pin block's button: the unpin or the pin that `sheetPins` offers.
    Q_INVOKABLE void sheetPinAction();
    Q_INVOKABLE void sheetFindTeacher(const QString &teacher);
    Q_INVOKABLE void sheetOpenMaterials(const QString &department);
    Q_INVOKABLE void sheetNote();
    Q_INVOKABLE void sheetDismiss();

    // The note dialog, open while it has a lesson and a date.
    [[nodiscard]] bool noteDialogOpen() const { return noteDialogLesson_ && noteDialogDate_; }
    [[nodiscard]] const std::optional<Lesson> &noteDialogLesson() const { return noteDialogLesson_; }
    [[nodiscard]] const std::optional<QDate> &noteDialogDate() const { return noteDialogDate_; }
    // The note shown on the lesson that date: the dated one, else the weekly one of its weekday.
    [[nodiscard]] std::optional<LessonNote> existingNote() const;
    Q_INVOKABLE [[nodiscard]] vintari::NoteDialogInputs noteDialogInputs(const vintari::Strings &strings) const;
    Q_INVOKABLE void noteSave(const QString &text, bool everyWeek);
    // Does nothing without a note to delete.
    Q_INVOKABLE void noteDelete();
    Q_INVOKABLE void noteDismiss();

    // The day-event dialog, open while it has a date; it edits `eventDialogEditing` when that is set.
    [[nodiscard]] const std::optional<QDate> &eventDialogDate() const { return eventDialogDate_; }
    [[nodiscard]] const std::optional<DayEvent> &eventDialogEditing() const { return eventDialogEditing_; }
    [[nodiscard]] bool eventDialogOpen() const { return eventDialogDate_.has_value(); }
    // The date the event dialog shows: the day and month without the year.
    Q_INVOKABLE [[nodiscard]] QString eventDialogDateLabel(const vintari::Strings &strings) const;
    void eventAdd(const QDate &date);
    Q_INVOKABLE void eventAddOn(const QString &dateIso);
    void eventEdit(const DayEvent &event, const QDate &date);
    Q_INVOKABLE void eventEditOn(const vintari::DayEvent &event, const QString &dateIso);
    Q_INVOKABLE void eventSave(const QString &time, const QString &text, const QString &room);
    // Does nothing for a new event.
    Q_INVOKABLE void eventDelete();
    Q_INVOKABLE void eventDismiss();

    [[nodiscard]] QVariant sheetLessonValue() const;
    [[nodiscard]] QString sheetDateText() const;
    [[nodiscard]] bool sheetHasConflicts() const { return sheetOpen() && sheetPins().hasConflicts; }
    [[nodiscard]] bool sheetCanUnpin() const { return sheetOpen() && sheetPins().unpin.has_value(); }
    [[nodiscard]] QString eventDialogDateText() const;
    [[nodiscard]] QVariant eventDialogEditingValue() const;

signals:
    void changed();
    void viewModelChanged();
    void findTeacherRequested(const QString &teacher);
    void openMaterialsRequested(const QString &department);

private:
    void closeSheet();
    void closeNoteDialog();
    void closeEventDialog();
    platform::Task<void> lookUpDepartments(QVariant subject);

    OverlayOperations operations_;
    OverlayNavigation navigation_;
    QPointer<ScheduleViewModel> viewModel_;
    QMetaObject::Connection pinsConnection_;
    QMetaObject::Connection subjectConnection_;
    QMetaObject::Connection notesConnection_;
    std::optional<Lesson> sheetLesson_;
    QList<Lesson> sheetConflicts_;
    std::optional<QDate> sheetDate_;
    std::optional<Lesson> noteDialogLesson_;
    std::optional<QDate> noteDialogDate_;
    std::optional<QDate> eventDialogDate_;
    std::optional<DayEvent> eventDialogEditing_;
    QStringList sheetDepartments_;
    // Last, so that a running lookup ends before anything it writes.
    ViewTask departmentsTask_;
};

QDebug operator<<(QDebug debug, const NoteDialogInputs &value);

} // namespace vintari
