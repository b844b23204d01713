/*
 * Reads clock times and room texts, and from them picks the node where a route starts. The text
 * parsers build on each other: parseTimeRange splits a range and hands either half to parseHm.
 * Both pickNavFrom functions find the lesson that comes before the target and leave the decision
 * to navFromPrevious. Whatever cannot be read ends as an absent value or as the main entrance.
 */
#include "ui/navigation/NavigationHelpers.h"

#include "data/model/TextRules.h"

namespace vintari {
namespace {

// A route from the previous lesson's room is worth it only while the user is still near it.
constexpr qint32 NEARBY_GAP_MINUTES = 30;

} // namespace

std::optional<qint32> parseHm(QStringView text)
{
    const QStringList parts = splitText(text, u":");
    // Exactly two parts are required, so "9:30:00" is refused as well as "9".
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<qint32> hours = readInt32(trimText(parts[0]));
    const std::optional<qint32> minutes = readInt32(trimText(parts[1]));
    if (!hours || !minutes || *hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59)
        return std::nullopt;
    // "9:45" gives 9 * 60 + 45 = 585.
    return *hours * 60 + *minutes;
}

std::optional<std::pair<qint32, qint32>> parseTimeRange(QStringView text)
{
    const QStringList parts = splitText(text, {u"-", u"–", u"—"});
    // "9:00-10:30" gives 540 and 630; a second dash anywhere makes three parts and is refused.
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<qint32> start = parseHm(trimText(parts[0]));
    const std::optional<qint32> end = parseHm(trimText(parts[1]));
    if (!start || !end)
        return std::nullopt;
    return std::pair{*start, *end};
}

std::optional<QString> firstRoomToken(const std::optional<QString> &room)
{
    if (!room || trimText(*room).isEmpty())
        return std::nullopt;
    // "101, 102" gives "101", while ", 102" has an empty first part and so gives none, not "102".
    const QString first = trimText(splitText(*room, {u",", u";"}).constFirst());
    if (first.isEmpty())
        return std::nullopt;
    return first;
}

QString navFromPrevious(const Lesson &previous, qint32 targetStart, const QString &targetRoom)
{
    const std::optional<std::pair<qint32, qint32>> range = parseTimeRange(previous.time);
    const std::optional<QString> previousRoom = firstRoomToken(previous.room);
    // For a target at 660 (11:00), a lesson ending at 630 is still near and one ending at 629 is
    // not. An overlap makes the difference negative and passes.
    if (!range || targetStart - range->second > NEARBY_GAP_MINUTES || !previousRoom)
        return MAIN_ENTRANCE_NODE.toString();
    const std::optional<QString> target = firstRoomToken(targetRoom);
    // A target without a readable room skips this test, and the previous room is still the start.
    if (target && lowerText(*previousRoom) == lowerText(*target))
        return MAIN_ENTRANCE_NODE.toString();
    return *previousRoom;
}

QString pickNavFromForLesson(const Lesson &lesson, const QList<Lesson> &dayLessons, qsizetype index)
{
    // The first lesson has none before it. An index equal to the size is accepted, because only
    // the entry at index - 1 is read.
    if (index <= 0 || index > dayLessons.size())
        return MAIN_ENTRANCE_NODE.toString();
    const std::optional<std::pair<qint32, qint32>> range = parseTimeRange(lesson.time);
    if (!range)
        return MAIN_ENTRANCE_NODE.toString();
    // "Previous" means the entry before it in the list, so the list has to be in time order.
    return navFromPrevious(dayLessons[index - 1], range->first, lesson.room);
}

QString pickNavFromForEvent(std::optional<qint32> startMinutes, const QString &room, const QList<Lesson> &dayLessons)
{
    if (!startMinutes)
        return MAIN_ENTRANCE_NODE.toString();
    // Walks from the end of the list, which relies on time order too. Lessons with an unreadable
    // time are passed over, and so are those ending after the event starts.
    for (auto lesson = dayLessons.crbegin(); lesson != dayLessons.crend(); ++lesson) {
        const std::optional<std::pair<qint32, qint32>> range = parseTimeRange(lesson->time);
        if (range && range->second <= *startMinutes)
            return navFromPrevious(*lesson, *startMinutes, room);
    }
    return MAIN_ENTRANCE_NODE.toString();
}

QVariant NavigationHelpersForQml::parseHm(const QString &text) const
{
    const std::optional<qint32> minutes = vintari::parseHm(text);
    return minutes ? QVariant(*minutes) : QVariant();
}

QVariant NavigationHelpersForQml::parseTimeRange(const QString &text) const
{
    const std::optional<std::pair<qint32, qint32>> range = vintari::parseTimeRange(text);
    // The pair is repacked as a list, which QML can index like an array.
    return range ? QVariant(QVariantList{range->first, range->second}) : QVariant();
}

QVariant NavigationHelpersForQml::firstRoomToken(const QString &room) const
{
    const std::optional<QString> token = vintari::firstRoomToken(room);
    return token ? QVariant(*token) : QVariant();
}

} // namespace vintari
