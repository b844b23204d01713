/*
 * Turns a week schedule into the text of an iCalendar file. exportCalendar walks day by day from
 * the start date to the end of the theory period or half-year, and writes a separate event for
 * each all-day activity and each lesson with a usable time, with no recurrence rules. Values are
 * escaped as they are put into lines; folding and line ends are applied to the finished lines at
 * the very end. The UIDs are derived from date, position, calendar name and host, so the same
 * input gives the same UIDs.
 */
#include "data/export/IcsExporter.h"

#include "data/model/DayStatus.h"

#include "build_settings.h"

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vintari::IcsExporter {

namespace {

// Written after "@" in every UID: the backend's host.
const QString &uidDomain()
{
    // Parsed once, on first use. The host is part of each UID, so changing the base URL's host
    // makes a new export's events count as different ones.
    static const QString domain = QUrl(QString::fromUtf8(build::PROD_BASE_URL)).host();
    return domain;
}

QString dateText(QDate date)
{
    // Keeps the date part, "20240902" of "20240902T000000"; this relies on a year of four digits.
    return formatDateTime(date, QTime(0, 0)).left(8);
}

QString nameLetters(const QString &name)
{
    // Whole code points: a letter outside the Basic Multilingual Plane is two UTF-16 units, neither a letter.
    QList<char32_t> letters;
    // Spaces and punctuation fall away, so "IT-21 (b)" becomes "IT21b", and names that differ only
    // in such characters give the same result.
    for (const char32_t c : name.toUcs4()) {
        if (QChar::isLetter(c) || QChar::isDigit(c)) {
            letters.append(c);
        }
    }
    return QString::fromUcs4(letters.constData(), letters.size());
}

QString description(const Lesson &lesson)
{
    QStringList lines;
    if (!lesson.teacher.isEmpty()) {
        lines.append(u"Преподаватель: "_s + lesson.teacher);
    }
    if (!lesson.room.isEmpty()) {
        lines.append(u"Аудитория: "_s + lesson.room);
    }
    if (lesson.frequency == Frequency::NUMERATOR_MONTHLY ||
        lesson.frequency == Frequency::DENOMINATOR_MONTHLY) {
        lines.append(MONTHLY_NOTE.toString());
    }
    return lines.join(u'\n');
}

// A clock time of the day; minutes of 24:00 or later (or before midnight) have none.
std::optional<QTime> clockTime(qint32 minutes)
{
    // 1439 is 23:59, the last minute accepted; 1440 would make hour 24, which QTime does not
    // represent.
    if (minutes < 0 || minutes >= 24 * 60) {
        return std::nullopt;
    }
    return QTime(minutes / 60, minutes % 60);
}

} // namespace

QString pad(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QString formatDateTime(QDate date, QTime time)
{
    return QString::number(date.year()) + pad(date.month()) + pad(date.day()) + u'T' + pad(time.hour()) +
           pad(time.minute()) + u"00"_s;
}

QString escape(QStringView value)
{
    QString text = value.toString();
    // Backslashes go first, or those added by the later replacements would be doubled.
    text.replace(u"\\"_s, u"\\\\"_s);
    text.replace(u","_s, u"\\,"_s);
    text.replace(u";"_s, u"\\;"_s);
    // The pair is replaced before its single characters, so that one Windows line break does not
    // become two.
    text.replace(u"\r\n"_s, u"\\n"_s);
    text.replace(u"\n"_s, u"\\n"_s);
    text.replace(u"\r"_s, u"\\n"_s);
    return text;
}

// Breaks a line so that no piece exceeds 75 octets of UTF-8, without splitting a character. With
// 40 Cyrillic letters at two octets each, 37 fill 74 octets; the next would reach 76, so the
// remaining three move to a continuation line.
QString fold(QStringView line)
{
    constexpr int limit = 75;
    QString folded;
    folded.reserve(line.size() + line.size() / 20 * 3);
    int octets = 0;
    for (qsizetype i = 0; i < line.size();) {
        const char16_t c = line[i].unicode();
        qsizetype units = 1;
        // Three octets is the default for the rest of the Basic Multilingual Plane; a lone
        // surrogate falls here too, as it is encoded as the three-octet replacement character.
        int size = 3;
        if (QChar::isHighSurrogate(c) && i + 1 < line.size()) {
            units = 2;
            size = 4;
        } else if (c < 0x80) {
            size = 1;
        } else if (c < 0x800) {
            size = 2;
        }
        if (octets + size > limit) {
            folded.append(u"\r\n "_s);
            // The space that opens a continuation line counts towards its limit.
            octets = 1;
        }
        folded.append(line.sliced(i, units));
        octets += size;
        i += units;
    }
    return folded;
}

std::optional<QDate> theoryEnd(QDate startDate, const std::optional<AcademicCalendar> &calendar)
{
    if (!calendar) {
        return std::nullopt;
    }
    const AcademicActivity *earliest = nullptr;
    for (const SemesterSchedule &semester : calendar->semesters) {
        for (const AcademicActivity &activity : semester.activities) {
            // Theory that ended before the start date is passed over, so a start between two
            // semesters finds the coming one. Activities without an end cannot bound the export.
            if (activity.type != ActivityType::THEORY || !activity.end || *activity.end < startDate) {
                continue;
            }
            if (!earliest || activity.start < earliest->start) {
                earliest = &activity;
            }
        }
    }
    if (!earliest) {
        return std::nullopt;
    }
    return earliest->end;
}

QDate exportEnd(QDate startDate, const std::optional<AcademicCalendar> &calendar)
{
    if (const std::optional<QDate> end = theoryEnd(startDate, calendar)) {
        return *end;
    }
    // Without a usable theory period the half-year sets the end: 10 March gives 30 June, 1
    // September gives 31 December.
    return startDate.month() <= 6 ? QDate(startDate.year(), 6, 30) : QDate(startDate.year(), 12, 31);
}

QString exportCalendar(const WeekSchedule &week, const QString &calendarName, QDate startDate,
                       WeekType weekType, const QList<WeekCalendarEntry> &weekCalendar,
                       const std::optional<AcademicCalendar> &calendar, const QDateTime &now)
{
    const QString letters = nameLetters(calendarName);
    const QString uidTail = u'-' + letters + u'@' + uidDomain();
    const QDateTime utc = now.toUTC();
    // One stamp serves all events. It is converted to UTC first because the trailing Z declares it
    // so.
    const QString stamp = formatDateTime(utc.date(), utc.time()) + u'Z';
    const QString zone = TZ.toString();

    QStringList lines{
        u"BEGIN:VCALENDAR"_s,
        u"VERSION:2.0"_s,
        u"PRODID:-//Vintari//Schedule//RU"_s,
        u"CALSCALE:GREGORIAN"_s,
        u"METHOD:PUBLISH"_s,
        u"X-WR-CALNAME:"_s + escape(calendarName),
        u"X-WR-TIMEZONE:"_s + zone,
        u"BEGIN:VTIMEZONE"_s,
        u"TZID:"_s + zone,
        u"BEGIN:STANDARD"_s,
        u"DTSTART:19700101T000000"_s,
        u"TZOFFSETFROM:+0300"_s,
        u"TZOFFSETTO:+0300"_s,
        u"TZNAME:MSK"_s,
        u"END:STANDARD"_s,
        u"END:VTIMEZONE"_s,
    };

    const QDate end = exportEnd(startDate, calendar);
    for (QDate date = startDate; date <= end; date = date.addDays(1)) {
        // Days with another status than regular get no events at all, neither lessons nor all-day
        // activities.
        if (!std::holds_alternative<DayStatus::Regular>(DayStatusResolver::resolve(date, calendar))) {
            continue;
        }
        const WeekType dateWeekType = weekTypeForDate(startDate, date, weekType, weekCalendar);
        const QString day = dateText(date);

        const QList<AllDayActivity> activities = allDayOn(week, date, dateWeekType);
        for (qsizetype j = 0; j < activities.size(); ++j) {
            // The end date of an all-day event is exclusive, so an activity on 2 September ends on
            // 3 September. The "-allday-" part keeps these UIDs apart from those of lessons.
            lines << u"BEGIN:VEVENT"_s << u"UID:"_s + day + u"-allday-"_s + QString::number(j) + uidTail
                  << u"DTSTAMP:"_s + stamp << u"DTSTART;VALUE=DATE:"_s + day
                  << u"DTEND;VALUE=DATE:"_s + dateText(date.addDays(1))
                  << u"SUMMARY:"_s + escape(activities[j].title) << u"TRANSP:TRANSPARENT"_s
                  << u"END:VEVENT"_s;
        }

        const QList<Lesson> lessons = lessonsOn(week, date, dateWeekType);
        for (qsizetype i = 0; i < lessons.size(); ++i) {
            const Lesson &lesson = lessons[i];
            const auto minutes = lessonMinutes(lesson.time);
            const auto startTime = minutes ? clockTime(minutes->first) : std::nullopt;
            const auto endTime = minutes ? clockTime(minutes->second) : std::nullopt;
            // A lesson whose time does not parse or leaves the day is skipped but keeps its index,
            // so the others' UIDs do not depend on whether it was written.
            if (!startTime || !endTime) {
                continue;
            }
            const QString start = formatDateTime(date, *startTime);
            // The index separates lessons that start at the same minute, which would otherwise
            // share a UID.
            lines << u"BEGIN:VEVENT"_s << u"UID:"_s + start + u'-' + QString::number(i) + uidTail
                  << u"DTSTAMP:"_s + stamp << u"DTSTART;TZID="_s + zone + u':' + start
                  << u"DTEND;TZID="_s + zone + u':' + formatDateTime(date, *endTime)
                  << u"SUMMARY:"_s + escape(lesson.subject);
            if (!lesson.room.isEmpty()) {
                lines << u"LOCATION:"_s + escape(lesson.room);
            }
            if (const QString text = description(lesson); !text.isEmpty()) {
                // The description's lines are joined with real line breaks, which escaping then
                // turns into the two-character form a property value needs.
                lines << u"DESCRIPTION:"_s + escape(text);
            }
            lines << u"END:VEVENT"_s;
        }
    }
    lines << u"END:VCALENDAR"_s;

    QString text;
    for (const QString &line : lines) {
        // Folding comes after escaping, since the added backslashes count towards the length; the
        // closing line break does not.
        text += fold(line);
        text += u"\r\n"_s;
    }
    return text;
}

} // namespace vintari::IcsExporter
