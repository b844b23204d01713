// The calendar-export dialog's texts and its export of the followed full-time group's week into an
// iCalendar file handed to the share sheet. The day and the academic calendar are taken once, when the
// dialog is drawn: a dialog left open across midnight still exports from the day it showed.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

class ScheduleViewModel;

// The group's name as a file name: each of \ / : * ? " < > | becomes "_", then each "..", from left to
// right without overlap, one "_"; then ".ics".
[[nodiscard]] QString icsFileName(const QString &groupName);

// What the dialog says: up to which day the lessons go into the calendar, and whether holidays are
// left out (only with an academic calendar).
[[nodiscard]] QString exportBody(const Strings &strings, QDate today, const std::optional<AcademicCalendar> &calendar);

// Writes and shares the week's calendar from `today`; nothing without a week or a full-time group.
void exportSchedule(const ScheduleViewModel &schedule, QDate today, const std::optional<AcademicCalendar> &calendar);

// Main thread.
class ExportModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject *scheduleViewModel READ scheduleViewModelObject WRITE setScheduleViewModel NOTIFY textsChanged)
    Q_PROPERTY(vintari::Strings strings READ strings WRITE setStrings NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString body READ body NOTIFY textsChanged)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY textsChanged)
    Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY textsChanged)

public:
    explicit ExportModel(QObject *parent = nullptr);
    // Drawn at once from C++.
    ExportModel(ScheduleViewModel &schedule, Strings strings, QObject *parent = nullptr);

    [[nodiscard]] const Strings &strings() const { return strings_; }
    void setStrings(const Strings &strings);
    void setScheduleViewModel(QObject *schedule);
    [[nodiscard]] QString title() const { return strings_.exportSchedule; }
    [[nodiscard]] QString body() const;
    [[nodiscard]] QString confirmLabel() const { return strings_.text(QStringLiteral("icsExportConfirm")); }
    [[nodiscard]] QString dismissLabel() const { return strings_.colorCancel; }
    [[nodiscard]] QDate today() const { return today_; }

    // The confirm button: asks for the dialog to close first, then exports with the values it was drawn
    // with. The model may be gone once `dismissRequested` has been handled; the export does not need it.
    Q_INVOKABLE void confirm();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void textsChanged();
    void dismissRequested();

private:
    // Takes today and the academic calendar as they are now.
    void draw();
    [[nodiscard]] QObject *scheduleViewModelObject() const;

    QPointer<ScheduleViewModel> schedule_;
    Strings strings_;
    QDate today_;
    std::optional<AcademicCalendar> calendar_;
};

} // namespace vintari
