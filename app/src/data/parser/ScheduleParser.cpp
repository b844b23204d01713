/*
 * Reads three kinds of answer: the JSON week parity, the group list and a group's weekly
 * timetable. parseSchedule walks the rows once, remembering the last weekday heading, and files
 * lessons under it, while all-day rows name their own day. The two collections are then merged by
 * day name and sorted by weekday. The public classifiers work on lower-cased fragments of cell
 * text, so endings, abbreviations and extra words do not matter as long as the fragment is
 * present.
 */
#include "data/parser/ScheduleParser.h"

#include "data/model/TextRules.h"
#include "data/parser/PageText.h"
#include "platform/failures/Failures.h"
#include "platform/html/Document.h"
#include "platform/html/Selector.h"
#include "platform/json/JsonCodec.h"

#include <QMap>

#include <algorithm>
#include <array>

namespace vintari {

namespace {

using platform::html::Document;
using platform::html::Element;

// Sunday is included so that it is recognised as a day.
constexpr std::array<QStringView, 7> allWeekdayNames{u"понедельник", u"вторник", u"среда",      u"четверг",
                                                     u"пятница",     u"суббота", u"воскресенье"};

// Position of the day in the week, Monday 0; days naming no weekday from Monday to Saturday go last.
int weekdayRank(const QString &dayName)
{
    const QString lowered = lowerText(dayName);
    for (std::size_t i = 0; i < WEEKDAY_NAMES.size(); ++i) {
        if (lowered.contains(QStringView(WEEKDAY_NAMES[i])))
            return static_cast<int>(i);
    }
    return 7;
}

// Values kept per day name in the order the names first appear.
template <class T> struct OrderedDays {
    QStringList names;
    QMap<QString, QList<T>> values;

    // The name must be noted before values[day] is used, because that access creates the entry
    // that the contains test looks for. The separate list is needed since QMap orders its keys by
    // value, not by arrival.
    void add(const QString &day, T value)
    {
        if (!values.contains(day))
            names.append(day);
        values[day].append(std::move(value));
    }
};

} // namespace

WeekType ScheduleParser::parseWeekType(const QString &answer)
{
    const platform::json::Json root = platform::json::parse(answer, platform::json::Numbers::AsWritten);
    if (!root.is_object())
        throw platform::JsonDecodingError("the week parity answer is not a JSON object");
    // An absent or empty "aaData" means the parity is not known, while a wrongly shaped one is an
    // error and throws.
    const auto data = root.find("aaData");
    if (data == root.end())
        return WeekType::UNKNOWN;
    if (!data->is_array())
        throw platform::JsonDecodingError("aaData: expected an array");
    if (data->empty())
        return WeekType::UNKNOWN;
    const std::optional<QString> first = platform::json::primitiveText(data->front());
    if (!first)
        throw platform::JsonDecodingError("aaData[0]: expected a primitive");
    // The whole text must equal the letter; a longer word containing it gives UNKNOWN.
    const QString text = lowerText(*first);
    if (text == u"ч")
        return WeekType::NUMERATOR;
    if (text == u"з")
        return WeekType::DENOMINATOR;
    return WeekType::UNKNOWN;
}

QList<Group> ScheduleParser::parseGroups(const QString &page)
{
    const Document document = Document::parse(page);
    QList<Group> groups;
    for (const Element &item : document.select(u"li[value]")) {
        // An unreadable value becomes 0 and is dropped by the same test as a real 0 or a negative
        // id.
        const qint32 id = pageNumber(item.attr(u"value")).value_or(0);
        if (id > 0)
            groups.append(Group{id, cellText(item)});
    }
    return groups;
}

WeekSchedule ScheduleParser::parseSchedule(const QString &page)
{
    const Document document = Document::parse(page);
    // Carries the day from a heading row to the lesson rows below it. It is empty until the first
    // weekday heading, and lessons met before that are left out.
    QString currentDay;
    OrderedDays<Lesson> lessons;
    OrderedDays<AllDayActivity> allDay;

    // Every row of the page, those of nested tables too, each with its own cells and their own text.
    static const platform::html::Selector headerCell(u"th[colspan]");
    static const platform::html::Selector cell(u"td");
    for (const Element &row : document.select(u"tr")) {
        const QList<Element> headers = ownCells(row, headerCell);
        if (!headers.isEmpty()) {
            QStringList texts;
            // A heading may be spread over several header cells, so their texts are joined before
            // the weekday test. A heading that names no day leaves the current day unchanged.
            for (const Element &header : headers)
                texts.append(header.textOutsideTables());
            const QString heading = trimText(texts.join(u' '));
            if (!heading.isEmpty() && isDayOfWeek(heading))
                currentDay = heading;
            continue;
        }
        // Six are all a row ever needs; fewer still tell an all-day row (three) from a lesson.
        const QList<Element> cells = ownCells(row, cell, 6);
        // The first cell must name a weekday, which tells an all-day row from other three-cell
        // rows. The day comes from that cell, so currentDay is neither used nor changed.
        if (cells.size() == 3 && isDayOfWeek(ownCellText(cells[0]))) {
            const QString title = ownCellText(cells[1]);
            if (!title.isEmpty())
                allDay.add(ownCellText(cells[0]),
                           AllDayActivity{title, parseFrequency(ownCellText(cells[2]))});
            continue;
        }
        // A bold first cell marks a row of column captions, which would otherwise pass as a
        // lesson.
        if (cells.size() < 6 || holdsBold(cells[0]))
            continue;
        Lesson lesson{ownCellText(cells[0]),
                      ownCellText(cells[1]),
                      parseLessonType(ownCellText(cells[2])),
                      parseFrequency(ownCellText(cells[3])),
                      ownCellText(cells[4]),
                      ownCellText(cells[5])};
        if (!currentDay.isEmpty() && !lesson.subject.isEmpty())
            lessons.add(currentDay, std::move(lesson));
    }

    // Days with lessons come first, then those having just all-day activities, so a day found in
    // both collections is listed once.
    QStringList dayNames = lessons.names;
    for (const QString &name : std::as_const(allDay.names)) {
        if (!lessons.values.contains(name))
            dayNames.append(name);
    }
    // Names of equal rank keep the order they were collected in, which a plain sort would not
    // promise.
    std::stable_sort(dayNames.begin(), dayNames.end(),
                     [](const QString &a, const QString &b) { return weekdayRank(a) < weekdayRank(b); });

    WeekSchedule week;
    // value() returns an empty list for a day missing from one collection, without adding an entry
    // to the map.
    for (const QString &name : std::as_const(dayNames))
        week.days.append(DaySchedule{name, lessons.values.value(name), allDay.values.value(name)});
    return week;
}

bool ScheduleParser::isDayOfWeek(QStringView text)
{
    const QString lowered = lowerText(text);
    return std::any_of(allWeekdayNames.begin(), allWeekdayNames.end(),
                       [&](QStringView name) { return lowered.contains(name); });
}

LessonType ScheduleParser::parseLessonType(QStringView text)
{
    // The order decides mixed texts: "Лекция, практика" counts as a lecture.
    const QString lowered = lowerText(text);
    if (lowered.contains(u"лекц"))
        return LessonType::LECTURE;
    if (lowered.contains(u"практ") || lowered.contains(u"семинар"))
        return LessonType::PRACTICE;
    if (lowered.contains(u"лаборат"))
        return LessonType::LAB;
    return LessonType::OTHER;
}

Frequency ScheduleParser::parseFrequency(QStringView text)
{
    const QString lowered = lowerText(text);
    // The monthly variants have to be tested before the plain ones, because "числ. раз в месяц"
    // also contains "числ" and would otherwise end as NUMERATOR. "Месяц" without either parity
    // gives OTHER, and "еженедельно" outranks everything else.
    const bool monthly = lowered.contains(u"месяц");
    if (lowered.contains(u"еженедельно"))
        return Frequency::WEEKLY;
    if (lowered.contains(u"числ") && monthly)
        return Frequency::NUMERATOR_MONTHLY;
    if (lowered.contains(u"знам") && monthly)
        return Frequency::DENOMINATOR_MONTHLY;
    if (lowered.contains(u"числ"))
        return Frequency::NUMERATOR;
    if (lowered.contains(u"знам"))
        return Frequency::DENOMINATOR;
    return Frequency::OTHER;
}

} // namespace vintari
