/*
 * Builds the rows of a day's page and keeps a Qt list model in step with them. dayPageContent
 * filters the day by parity, applies the pins and then merges all-day entries, lessons, breaks and
 * events into one list, with no model involved. DayListModel calls it from rebuild() whenever the
 * page, the strings or the container's known rooms change. It then compares row keys and turns the
 * difference into removals, moves, insertions and in-place updates. Views pass their values
 * through pageOf to get a page they can set.
 */
#include "ui/schedule/DayListModel.h"

#include "di/AppDependencies.h"
#include "ui/components/ListKeys.h"
#include "ui/navigation/NavigationHelpers.h"
#include "ui/navigation/RoutableRoom.h"
#include "ui/schedule/CardTexts.h"
#include "ui/schedule/LessonPins.h"
#include "ui/schedule/LessonState.h"
#include "ui/strings/Formatters.h"

#include <QJSValue>

#include <algorithm>

namespace vintari {

using namespace Qt::StringLiterals;

namespace {

// Time hints reach no further than twelve hours ahead.
constexpr qint32 HINT_HORIZON_MINUTES = 720;
// Shorter breaks get no separator.
constexpr qint32 GAP_MINUTES = 30;

// All times are minutes of the day. At 600, a lesson from 570 to 660 shows 60 remaining, and one
// starting at 645 shows 45 ahead if it is the first upcoming one. A lesson that starts this very
// minute counts as running; one that ends this minute has 0 left and gets no hint.
QString timeHint(const Lesson &lesson, qint32 index, qint32 firstUpcomingIdx, qint32 now,
                 const Strings &strings)
{
    const std::optional<std::pair<qint32, qint32>> range = parseTimeRange(lesson.time);
    if (!range) {
        return {};
    }
    const auto [start, end] = *range;
    if (end < now) {
        return {};
    }
    if (start > now) {
        const qint32 ahead = start - now;
        if (index != firstUpcomingIdx || ahead < 1 || ahead > HINT_HORIZON_MINUTES) {
            return {};
        }
        return strings.timeIn + u' ' + strings.formatDuration(ahead);
    }
    const qint32 remaining = end - now;
    return remaining >= 1 ? strings.timeRemaining + u' ' + strings.formatDuration(remaining) : QString();
}

// An empty result stands for no route: the navigator is unavailable, or no token of the room text
// is known in `navRooms`.
QString routeTarget(const QString &room, bool navAvailable, const QMap<QString, bool> &navRooms)
{
    return navAvailable ? knownRoomToken(room, navRooms).value_or(QString()) : QString();
}

DayListItem lessonItem(const DayPageInput &input, const DayPageContent &content, qint32 j,
                       const Strings &strings, const QMap<QString, bool> &navRooms)
{
    const Lesson &lesson = content.filteredLessons.at(j);
    DayListItem item{.kind = u"lesson"_s, .key = u"lesson_"_s + QString::number(j)};
    item.index = j;
    item.lesson = lesson;
    // Taken from the list before pins, so that lessons a pin has hidden from the page still appear
    // among the choices for this time.
    item.slotLessons = lessonsAtTime(content.freqFiltered, lesson.time);
    item.showProgress = content.dayIsActive;
    const LessonCardState state = lessonCardState(lesson.time, item.showProgress, input.currentTime);
    item.isPast = state.isPast;
    item.isCurrent = state.isCurrent;
    item.progress = state.progress;
    if (input.isToday) {
        item.timeHint =
            timeHint(lesson, j, content.firstUpcomingIdx, getCurrentMinutes(input.currentTime), strings);
    }
    // Pins and notes are looked up by date, so a page without one shows neither.
    if (input.date) {
        item.isPinned = isLessonPinned(lesson, item.slotLessons, input.pins, weekStartEpochDays(*input.date),
                                       input.date->dayOfWeek());
        if (const std::optional<LessonNote> note =
                noteFor(input.notes, input.noteOwner, lesson.subject, *input.date)) {
            item.hasNote = true;
            item.note = note->text;
        }
    }
    item.typeLabel = lessonTypeLabel(lesson.type, strings);
    item.typeColorRole = lessonTypeColorRole(lesson.type);
    item.frequencyLabel = vintari::frequencyLabel(lesson.frequency, strings);
    item.routeTarget = routeTarget(lesson.room, input.navAvailable, navRooms);
    // Depends on the target set just above: the start is worked out only when there is somewhere
    // to go.
    if (!item.routeTarget.isEmpty()) {
        item.routeStart = pickNavFromForLesson(lesson, content.filteredLessons, j);
    }
    return item;
}

DayListItem eventItem(const DayEvent &event, const DayPageInput &input, const QList<Lesson> &dayLessons,
                      const QMap<QString, bool> &navRooms)
{
    DayListItem item{.kind = u"event"_s, .key = u"event_"_s + QString::number(event.id)};
    item.event = event;
    item.routeStart = pickNavFromForEvent(event.startMinutes(), event.room, dayLessons);
    item.routeTarget = routeTarget(event.room, input.navAvailable, navRooms);
    return item;
}

} // namespace

// Spans the whole day, breaks included: with lessons at 510–600 and 720–810, minute 660 is active
// although nothing is running. Times that can't be parsed are skipped, and if none can be, the day
// is not active.
bool dayIsActive(const QList<Lesson> &lessons, bool isToday, const QDateTime &now)
{
    if (!isToday) {
        return false;
    }
    std::optional<qint32> first;
    std::optional<qint32> last;
    for (const Lesson &lesson : lessons) {
        if (const std::optional<std::pair<qint32, qint32>> range = parseTimeRange(lesson.time)) {
            // The first readable range seeds both limits through value_or, so `first` and `last`
            // are set together and checking `first` alone below is enough.
            first = std::min(first.value_or(range->first), range->first);
            last = std::max(last.value_or(range->second), range->second);
        }
    }
    const qint32 minutes = getCurrentMinutes(now);
    return first && *first <= minutes && minutes <= *last;
}

qint32 firstUpcomingIndex(const QList<Lesson> &lessons, bool isToday, const QDateTime &now)
{
    if (!isToday) {
        return -1;
    }
    for (qsizetype i = 0; i < lessons.size(); ++i) {
        if (getLessonState(lessons.at(i).time, now) == LessonState::UPCOMING) {
            return qint32(i);
        }
    }
    return -1;
}

QList<Lesson> lessonsOfParity(const std::optional<DaySchedule> &day, WeekType weekType)
{
    QList<Lesson> lessons;
    if (day) {
        for (const Lesson &lesson : day->lessons) {
            if (occursIn(lesson.frequency, weekType)) {
                lessons.append(lesson);
            }
        }
    }
    return lessons;
}

// A pin holds for a week and a weekday, both derived from the date; without a date the lessons
// pass through unchanged.
QList<Lesson> shownLessons(const QList<Lesson> &ofParity, const DayPageInput &input)
{
    return input.date
               ? applyPins(ofParity, input.pins, weekStartEpochDays(*input.date), input.date->dayOfWeek())
               : ofParity;
}

DayPageContent dayPageContent(const DayPageInput &input, const Strings &strings,
                              const QMap<QString, bool> &navRooms)
{
    DayPageContent content;
    content.freqFiltered = lessonsOfParity(input.daySchedule, input.weekType);
    if (input.daySchedule) {
        for (const AllDayActivity &activity : input.daySchedule->allDay) {
            if (occursIn(activity.frequency, input.weekType)) {
                content.allDay.append(activity);
            }
        }
    }
    content.filteredLessons = shownLessons(content.freqFiltered, input);
    // A day without shown lessons gets no rows at all, not even for its events or the add-event
    // entry. `allDay` is already filled by now, because the empty-day page can still read it
    // through the model.
    if (content.filteredLessons.isEmpty()) {
        return content;
    }
    content.dayIsActive = dayIsActive(content.filteredLessons, input.isToday, input.currentTime);
    content.firstUpcomingIdx = firstUpcomingIndex(content.filteredLessons, input.isToday, input.currentTime);

    QList<DayListItem> &items = content.items;
    for (qsizetype k = 0; k < content.allDay.size(); ++k) {
        const AllDayActivity &activity = content.allDay.at(k);
        items.append(DayListItem{.kind = u"allday"_s,
                                 .key = u"allday_"_s + QString::number(k),
                                 .activity = activity,
                                 .label = allDayCardLabel(activity, strings)});
    }
    // This iterator only moves forward and nothing here sorts the events, so they have to arrive
    // ordered by start. An event that has to wait also holds back the ones behind it.
    auto event = input.events.cbegin();
    std::optional<std::pair<qint32, qint32>> previous;
    for (qint32 j = 0; j < content.filteredLessons.size(); ++j) {
        const std::optional<std::pair<qint32, qint32>> range =
            parseTimeRange(content.filteredLessons.at(j).time);
        // A break needs readable times on both sides. A lesson ending at 600 and the next starting
        // at 690 give a row of 90 minutes; a start at 620 gives 20, which is below the limit. The
        // key takes the index of the lesson after the break.
        if (j > 0 && range && previous) {
            const qint32 gap = range->first - previous->second;
            if (gap >= GAP_MINUTES) {
                items.append(DayListItem{.kind = u"gap"_s,
                                         .key = u"gap_"_s + QString::number(j),
                                         .label = strings.lessonGap + u' ' + strings.formatDuration(gap),
                                         .gapMinutes = gap});
            }
        }
        // A lesson with an unreadable time can't be compared, so waiting events pass over it to
        // the next readable lesson or to the end.
        if (range) {
            // An event without a readable start counts as later than every lesson, and one starting with a
            // lesson follows it.
            for (; event != input.events.cend(); ++event) {
                const std::optional<qint32> start = event->startMinutes();
                if (!start || *start >= range->first) {
                    break;
                }
                items.append(eventItem(*event, input, content.filteredLessons, navRooms));
            }
        }
        items.append(lessonItem(input, content, j, strings, navRooms));
        // Also stores an unreadable range, so no break is measured across such a lesson.
        previous = range;
    }
    // Places what no lesson has pulled in: events starting with or after the last readable lesson,
    // and those held back by an unreadable start.
    for (; event != input.events.cend(); ++event) {
        items.append(eventItem(*event, input, content.filteredLessons, navRooms));
    }
    items.append(DayListItem{.kind = u"add_event"_s, .key = u"add_event"_s});
    return content;
}

// Only connects; the list stays empty until the first change of page, strings or rooms. The
// container is held by a QPointer, which turns null if it is destroyed, hence the checks before
// each later use.
DayListModel::DayListModel(QObject *parent)
    : QAbstractListModel(parent), container_(&AppDependencies::instance())
{
    connect(container_, &AppDependencies::navRoomsChanged, this, &DayListModel::rebuild);
}

void DayListModel::setPage(const DayPageInput &page)
{
    if (page == page_) {
        return;
    }
    // Stored before anything is emitted or asked, since both askAboutRooms and rebuild read
    // `page_`. Rooms answered later reach the rows through navRoomsChanged.
    page_ = page;
    emit pageChanged();
    askAboutRooms();
    rebuild();
}

void DayListModel::setStrings(const Strings &strings)
{
    if (strings == strings_) {
        return;
    }
    strings_ = strings;
    emit stringsChanged();
    // Rows carry finished texts, so a change of language has to build them anew.
    rebuild();
}

QStringList DayListModel::allDayLabels() const
{
    QStringList labels;
    for (const AllDayActivity &activity : content_.allDay) {
        labels.append(allDayCardLabel(activity, strings_));
    }
    return labels;
}

QString DayListModel::dateText() const
{
    // Read from the page, not the content, yet announced by contentChanged; this works because
    // setPage always ends in a rebuild.
    return page_.date ? dayMonth(strings_, *page_.date, false) : QString();
}

int DayListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(content_.items.size());
}

QVariant DayListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const DayListItem &item = content_.items.at(index.row());
    switch (role) {
    case KindRole:
        return item.kind;
    case KeyRole:
        return item.key;
    case ItemRole:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> DayListModel::roleNames() const
{
    return {{KindRole, "kind"}, {KeyRole, "key"}, {ItemRole, "item"}};
}

// Asks for every lesson of the timetable day, whatever its parity or pins, and for each event, but
// only about the first room token of each text.
void DayListModel::askAboutRooms()
{
    if (!page_.navAvailable || !container_) {
        return;
    }
    auto ask = [this](const QString &room) {
        if (const std::optional<QString> token = firstRoomToken(room)) {
            container_->requestNavRoom(*token);
        }
    };
    if (page_.daySchedule) {
        for (const Lesson &lesson : page_.daySchedule->lessons) {
            ask(lesson.room);
        }
    }
    for (const DayEvent &event : page_.events) {
        ask(event.room);
    }
}

void DayListModel::rebuild()
{
    const QMap<QString, bool> navRooms = container_ ? container_->navRooms().value() : QMap<QString, bool>();
    DayPageContent next = dayPageContent(page_, strings_, navRooms);
    auto keysOf = [](const QList<DayListItem> &items) {
        QStringList keys;
        for (const DayListItem &item : items)
            keys.append(item.key);
        return keys;
    };
    // The steps edit the live list, not a copy, so that rowCount and data agree with the begin and
    // end calls while views listen.
    QList<DayListItem> &rows = content_.items;
    const QList<ListStep> steps = listSteps(keysOf(rows), keysOf(next.items));
    if (!steps.isEmpty())
        emit rowsAboutToShift();
    QStringList moved;
    for (const ListStep &step : steps) {
        const int first = int(step.first);
        const int last = int(step.first + step.count) - 1;
        switch (step.kind) {
        case ListStep::Kind::Remove:
            beginRemoveRows({}, first, last);
            rows.remove(step.first, step.count);
            endRemoveRows();
            break;
        case ListStep::Kind::Move:
            // The model names the row that the moved one goes before, as the rows stand before the move.
            moved.append(rows.at(step.first).key);
            // Qt counts the destination before the row is taken out, QList::move after it: moving
            // row 1 to 3 needs 4 here, while moving row 3 to 1 needs 1.
            beginMoveRows({}, first, first, {}, int(step.to > step.first ? step.to + 1 : step.to));
            rows.move(step.first, step.to);
            endMoveRows();
            break;
        case ListStep::Kind::Insert:
            beginInsertRows({}, first, last);
            // Copies from the same positions in `next`, so an insert step has to name the rows'
            // final places.
            for (qsizetype row = step.first; row <= last; ++row)
                rows.insert(row, next.items.at(row));
            endInsertRows();
            break;
        }
    }
    // Both lists now hold the same keys in the same order. Only rows whose contents differ are
    // announced, and only with ItemRole, since the key has stayed the same.
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows.at(row) != next.items.at(row)) {
            rows[row] = next.items.at(row);
            emit dataChanged(index(int(row)), index(int(row)), {ItemRole});
        }
    }
    // Replaced before the last two signals, so that their listeners read the new lessons and
    // labels along with the new rows.
    content_ = std::move(next);
    if (!steps.isEmpty())
        emit rowsShifted(moved);
    emit contentChanged();
}

int DayListModel::rowOf(const QString &key) const
{
    const auto found = std::find_if(content_.items.cbegin(), content_.items.cend(),
                                    [&](const DayListItem &item) { return item.key == key; });
    return found == content_.items.cend() ? -1 : int(found - content_.items.cbegin());
}

QVariant DayPageInput::dayScheduleValue() const
{
    // A null pointer reaches QML as null, whereas an empty QVariant would arrive as undefined.
    return daySchedule ? QVariant::fromValue(*daySchedule) : QVariant::fromValue(nullptr);
}

QString DayPageInput::weekTypeName() const
{
    return enumName(weekType);
}

QString DayPageInput::isoDate() const
{
    return date ? date->toString(Qt::ISODate) : QString();
}

namespace {

// Records as a view hands them back: the list itself, or an array of records (anything else is left out).
template <class T> QList<T> recordsOf(QVariant value)
{
    // A JavaScript value is unwrapped first, because the type checks below look at what it holds.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    if (value.metaType() == QMetaType::fromType<QList<T>>()) {
        return value.value<QList<T>>();
    }
    QList<T> records;
    if (value.canConvert<QVariantList>()) {
        for (const QVariant &element : value.toList()) {
            if (element.metaType() == QMetaType::fromType<T>()) {
                records.append(element.value<T>());
            }
        }
    }
    return records;
}

} // namespace

DayPageInput DayListModel::pageOf(const QVariant &daySchedule, const QString &dayName, const QString &weekType,
                                 bool isToday, const QDateTime &currentTime, const QVariant &pins,
                                 const QVariant &notes, const QString &noteOwner, const QString &date,
                                 bool navAvailable, const QVariant &events) const
{
    DayPageInput page;
    // Anything but a DaySchedule, such as the null a view gets for a missing day, leaves the page
    // without one.
    if (daySchedule.metaType() == QMetaType::fromType<DaySchedule>()) {
        page.daySchedule = daySchedule.value<DaySchedule>();
    }
    page.dayName = dayName;
    page.weekType = enumFromName<WeekType>(weekType).value_or(WeekType::UNKNOWN);
    page.isToday = isToday;
    page.currentTime = currentTime;
    page.pins = recordsOf<LessonPin>(pins);
    page.notes = recordsOf<LessonNote>(notes);
    page.noteOwner = noteOwner;
    if (const QDate parsed = QDate::fromString(date, Qt::ISODate); parsed.isValid()) {
        page.date = parsed;
    }
    page.navAvailable = navAvailable;
    page.events = recordsOf<DayEvent>(events);
    return page;
}

QDebug operator<<(QDebug debug, const DayPageInput &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const DayListItem &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
