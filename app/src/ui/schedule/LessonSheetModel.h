// What the lesson sheet shows for a long-pressed lesson: its details line and whether it offers to
// pin the lesson in its shared time slot or to take an existing pin back.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

// "08:30-10:00 · 301 · Петров П. П.", the room and the teacher only when present.
[[nodiscard]] QString lessonDetailsLine(const Lesson &lesson);

// The department's materials row: "materialsOfDepartment" with "{name}" filled in.
[[nodiscard]] QString materialsRowLabel(const Strings &strings, const QString &department);

// What to call to take a pin back: the pin's own week, which may lie before the sheet's.
struct UnpinRequest {
    qint32 weekStartEpochDays = 0;
    qint32 dayOfWeekIso = 0;
    QString timeSlot;

    friend bool operator==(const UnpinRequest &, const UnpinRequest &) = default;
};

struct LessonSheetPins {
    // More than one lesson shares the slot and pinning is allowed for the followed subject.
    bool hasConflicts = false;
    // Offered when the lesson is the one kept here by a pin; otherwise `pin` is offered.
    std::optional<UnpinRequest> unpin;
    // A pin of this lesson for the week and weekday of the sheet's date; the store fills in the owner.
    LessonPin pin;
};

// `conflicts` holds the lessons of the lesson's time slot (the lesson among them); `pins` the followed
// subject's stored pins.
[[nodiscard]] LessonSheetPins lessonSheetPins(const Lesson &lesson, const QList<Lesson> &conflicts,
                                              const QDate &sheetDate, const QList<LessonPin> &pins,
                                              bool pinningAllowed);

// The sheet's texts for views; what it offers and does is the overlays' part.
class LessonSheetModelForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonSheetModel)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QString detailsLine(const vintari::Lesson &lesson) const;
    Q_INVOKABLE [[nodiscard]] QString materialsRowLabel(const vintari::Strings &strings,
                                                        const QString &department) const;
};

} // namespace vintari
