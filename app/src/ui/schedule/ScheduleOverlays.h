// The schedule screen's overlays over the day pager: the lesson sheet, the note dialog and the
// day-event dialog; which one is open, for what, and what each of their buttons does.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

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
};

// The screen's own navigation; either may be missing, and then its sheet row only closes the sheet.
struct OverlayNavigation {
    std::function<void(QString teacher)> findTeacher;
    std::function<void(QString department)> openMaterials;
};

// What the note dialog starts from.
struct NoteDialogInputs {
    QString subject;
    QString initialText;
    bool initialEveryWeek = false;
    QString dateText;
    bool canDelete = false;

    friend bool operator==(const NoteDialogInputs &, const NoteDialogInputs &) = default;
};

class ScheduleOverlays : public QObject {
    Q_OBJECT

public:
    ScheduleOverlays(OverlayOperations operations, OverlayNavigation navigation, QObject *parent = nullptr);

    // The lesson sheet, open while it has a lesson. Its date stays after it closes.
    [[nodiscard]] const std::optional<Lesson> &sheetLesson() const { return sheetLesson_; }
    [[nodiscard]] const QList<Lesson> &sheetConflicts() const { return sheetConflicts_; }
    [[nodiscard]] const std::optional<QDate> &sheetDate() const { return sheetDate_; }
    void openSheet(const Lesson &lesson, const QList<Lesson> &conflicts, const QDate &date);
    void sheetPin(const LessonPin &pin);
    void sheetUnpin(qint32 weekStartEpochDays, qint32 dayOfWeekIso, const QString &timeSlot);
    void sheetFindTeacher(const QString &teacher);
    void sheetOpenMaterials(const QString &department);
    void sheetNote();
    void sheetDismiss();

    // The note dialog, open while it has a lesson and a date.
    [[nodiscard]] bool noteDialogOpen() const { return noteDialogLesson_ && noteDialogDate_; }
    [[nodiscard]] const std::optional<Lesson> &noteDialogLesson() const { return noteDialogLesson_; }
    [[nodiscard]] const std::optional<QDate> &noteDialogDate() const { return noteDialogDate_; }
    // The note shown on the lesson that date: the dated one, else the weekly one of its weekday.
    [[nodiscard]] std::optional<LessonNote> existingNote() const;
    [[nodiscard]] NoteDialogInputs noteDialogInputs(const Strings &strings) const;
    void noteSave(const QString &text, bool everyWeek);
    // Does nothing without a note to delete.
    void noteDelete();
    void noteDismiss();

    // The day-event dialog, open while it has a date; it edits `eventDialogEditing` when that is set.
    [[nodiscard]] const std::optional<QDate> &eventDialogDate() const { return eventDialogDate_; }
    [[nodiscard]] const std::optional<DayEvent> &eventDialogEditing() const { return eventDialogEditing_; }
    void eventAdd(const QDate &date);
    void eventEdit(const DayEvent &event, const QDate &date);
    void eventSave(const QString &time, const QString &text, const QString &room);
    // Does nothing for a new event.
    void eventDelete();
    void eventDismiss();

signals:
    void changed();

private:
    void closeSheet();
    void closeNoteDialog();
    void closeEventDialog();

    OverlayOperations operations_;
    OverlayNavigation navigation_;
    std::optional<Lesson> sheetLesson_;
    QList<Lesson> sheetConflicts_;
    std::optional<QDate> sheetDate_;
    std::optional<Lesson> noteDialogLesson_;
    std::optional<QDate> noteDialogDate_;
    std::optional<QDate> eventDialogDate_;
    std::optional<DayEvent> eventDialogEditing_;
};

} // namespace vintari
