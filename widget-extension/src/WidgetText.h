// The texts the widget's views build from an entry: the clock times of a lesson, the lesson in focus,
// the status line with its count-down, and the one-line forms of the lock-screen layouts.
#pragma once

#include "WidgetFile.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vintari::widget {

// The start of a lesson's `time`: the text before its first en dash, or the whole text without one.
[[nodiscard]] QString startTime(const QString &time);
// The end: the last non-empty piece between en dashes, or the empty text when there is none.
[[nodiscard]] QString endTime(const QString &time);

// The index of the lesson in focus, when `focus` points inside the lessons.
[[nodiscard]] std::optional<qsizetype> focusedIndex(const Entry &entry);

// The status line of a focused lesson: on a later day its caption alone; today the now or next label,
// with a count-down to the lesson's end (ongoing) or start when that lies after the entry's date.
struct StatusLine {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool countsDown READ countsDown CONSTANT)
    Q_PROPERTY(QDateTime from MEMBER from CONSTANT)
    Q_PROPERTY(QDateTime target MEMBER target CONSTANT)
public:
    QString label;
    // Set only with a count-down, which runs from `from` (the entry's date) to `target`.
    QDateTime from;
    QDateTime target;

    [[nodiscard]] bool countsDown() const { return target.isValid(); }

    friend bool operator==(const StatusLine &, const StatusLine &) = default;
};

[[nodiscard]] StatusLine statusLine(const Snapshot &snapshot, const Entry &entry, const Lesson &lesson,
                                    const QDateTime &date);

// A count-down over [from, target] read at `now`: M:SS under an hour, H:MM:SS from an hour, "0:00" at
// or after the target. Before `from` it shows the whole interval. Part-seconds count as a whole second,
// so the text reaches 0:00 exactly at the target.
[[nodiscard]] QString timerText(const QDateTime &now, const QDateTime &from, const QDateTime &target);

// The header's right text: the day and week captions that are not empty, joined by " · ".
[[nodiscard]] QString headerCaption(const Entry &entry);

// What a block that is not the focused one says beside its time: the next label while a lesson of
// today runs, else nothing.
[[nodiscard]] QString blockLabel(const Snapshot &snapshot, const Entry &entry);

// The inline accessory's one line.
[[nodiscard]] QString inlineText(const Snapshot &snapshot, const Entry &entry);

// The rectangular accessory's first line of a focused lesson: its time and room.
[[nodiscard]] QString timeAndRoom(const Lesson &lesson);

} // namespace vintari::widget
