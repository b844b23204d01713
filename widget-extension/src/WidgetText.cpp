/*
 * Derives the texts of the widget from its records, and the span of the count-down. The functions
 * keep no state and read no clock: the time comes in as an argument. statusLine picks the label
 * and target, and timerText turns such a target into digits for a given moment.
 */
#include "WidgetText.h"

#include <QStringList>

namespace vintari::widget {

namespace {

constexpr QChar enDash(0x2013);

} // namespace

QString startTime(const QString &time)
{
    const qsizetype dash = time.indexOf(enDash);
    return dash < 0 ? time : time.left(dash);
}

QString endTime(const QString &time)
{
    // Takes the last non-empty piece: "08:30–10:00" gives "10:00", and a text without a dash comes
    // back whole, as in startTime.
    const QStringList pieces = time.split(enDash, Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.last();
}

std::optional<qsizetype> focusedIndex(const Entry &entry)
{
    if (entry.focus < 0 || entry.focus >= entry.lessons.size()) {
        return std::nullopt;
    }
    return static_cast<qsizetype>(entry.focus);
}

StatusLine statusLine(const Snapshot &snapshot, const Entry &entry, const Lesson &lesson, const QDateTime &date)
{
    // A named day replaces both label and count-down.
    if (!entry.day.isEmpty()) {
        return {entry.day, {}, {}};
    }
    const QString label = entry.ongoing ? snapshot.nowLabel : snapshot.nextLabel;
    const QDateTime target = QDateTime::fromMSecsSinceEpoch(entry.ongoing ? lesson.endAt : lesson.startAt, Qt::UTC);
    if (target > date) {
        return {label, date, target};
    }
    return {label, {}, {}};
}

QString timerText(const QDateTime &now, const QDateTime &from, const QDateTime &target)
{
    // A clock behind `from` is read as `from`, so the span shown does not exceed the one from
    // there to the target.
    const QDateTime reading = now < from ? from : now;
    const qint64 leftMillis = reading.msecsTo(target);
    if (leftMillis <= 0) {
        return QStringLiteral("0:00");
    }
    // Rounds up, so 1 ms left still shows 0:01, and 3,599,001 ms becomes 3600 seconds, shown as
    // 1:00:00.
    const qint64 seconds = (leftMillis + 999) / 1000;
    const auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); };
    if (seconds < 3600) {
        return QString::number(seconds / 60) + u':' + twoDigits(seconds % 60);
    }
    return QString::number(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
}

QString headerCaption(const Entry &entry)
{
    QStringList parts;
    for (const QString &caption : {entry.day, entry.week}) {
        if (!caption.isEmpty()) {
            parts.append(caption);
        }
    }
    return parts.join(QStringLiteral(" · "));
}

QString blockLabel(const Snapshot &snapshot, const Entry &entry)
{
    // A label for the following lessons makes sense just while one is running on an unnamed day.
    return entry.ongoing && entry.day.isEmpty() ? snapshot.nextLabel : QString();
}

QString inlineText(const Snapshot &snapshot, const Entry &entry)
{
    if (const std::optional<qsizetype> focus = focusedIndex(entry)) {
        const Lesson &lesson = entry.lessons.at(*focus);
        return startTime(lesson.time) + u' ' + lesson.room + u' ' + lesson.subject;
    }
    // Without a usable focus the message stands in, and without a message the group.
    return entry.message.value_or(snapshot.group);
}

QString timeAndRoom(const Lesson &lesson)
{
    return lesson.time + QStringLiteral(" · ") + lesson.room;
}

} // namespace vintari::widget
