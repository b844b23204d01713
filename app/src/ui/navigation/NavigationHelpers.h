// Where a route into the campus navigator starts and which room it leads to, read from the lesson
// times and room texts as the timetable writes them. Pure functions; unreadable input never fails.
#pragma once

#include "data/model/Schedule.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace vintari {

// The navigator's node of the main entrance: the start of every route that no earlier lesson of the
// day gives a better start.
inline constexpr QStringView MAIN_ENTRANCE_NODE = u"main-entrance-glk";

// Minutes after midnight of "h:mm", blanks allowed around either number; absent unless the hours are
// 0 to 23 and the minutes 0 to 59.
[[nodiscard]] std::optional<qint32> parseHm(QStringView text);

// Start and end minutes of two clock times joined by "-", "–" or "—"; a start after the end is kept.
[[nodiscard]] std::optional<std::pair<qint32, qint32>> parseTimeRange(QStringView text);

// The first of the rooms separated by "," or ";", trimmed; absent for a blank text and for a text
// that begins with a separator.
[[nodiscard]] std::optional<QString> firstRoomToken(const std::optional<QString> &room);

// The previous lesson's room when it ended at most 30 minutes before the target starts (or overlaps
// it) and is not the target's own room (ignoring case); else the main entrance.
[[nodiscard]] QString navFromPrevious(const Lesson &previous, qint32 targetStart, const QString &targetRoom);

// The start of a route to the lesson at `index` of the day's lessons.
[[nodiscard]] QString pickNavFromForLesson(const Lesson &lesson, const QList<Lesson> &dayLessons, qsizetype index);

// The start of a route to an event: the last lesson of the day that ends by the event's start decides.
[[nodiscard]] QString pickNavFromForEvent(std::optional<qint32> startMinutes, const QString &room,
                                          const QList<Lesson> &dayLessons);

// The text functions for views; an absent answer is null.
class NavigationHelpersForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NavigationHelpers)
    QML_SINGLETON

public:
    using QObject::QObject;

    // Minutes, or null.
    Q_INVOKABLE [[nodiscard]] QVariant parseHm(const QString &text) const;
    // [start, end] in minutes, or null.
    Q_INVOKABLE [[nodiscard]] QVariant parseTimeRange(const QString &text) const;
    // The first room, or null.
    Q_INVOKABLE [[nodiscard]] QVariant firstRoomToken(const QString &room) const;
};

} // namespace vintari
