#include "widget/WidgetInput.h"

#include "data/model/DayStatus.h"
#include "data/model/TextRules.h"
#include "ui/schedule/AllDayLabel.h"
#include "ui/strings/Formatters.h"

#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace vintari {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MINUTE_MS = 60 * 1000;
// How far the widget looks for a day that shows something, not counting the entry's own date.
constexpr qint32 LOOK_AHEAD_DAYS = 14;

qint64 midnightOf(QDate date, const QTimeZone &tz)
{
    return QDateTime(date, QTime(0, 0), tz).toMSecsSinceEpoch();
}

QString clockRange(qint32 start, qint32 end)
{
    return formatTime(start / 60, start % 60) + u'\u2013' + formatTime(end / 60, end % 60);
}

// Whether the expression below could change the text: any white space but a single plain blank.
bool hasBreaksOrRuns(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c == u' ') {
            if (at + 1 < text.size() && QChar::isSpace(text[at + 1].unicode()))
                return true;
        } else if (QChar::isSpace(c) || c == 0x180E) {
            return true;
        }
    }
    return false;
}

// Line breaks and runs of blanks in the site's teacher cells would break the widget's one-line
// layout; the ends are left as they are. Most cells have none, and keep their text as it is.
QString oneLine(QString text)
{
    if (!hasBreaksOrRuns(text))
        return text;
    static const QRegularExpression whiteSpace(u"\\s+"_s);
    return text.replace(whiteSpace, u" "_s);
}

// The local date and minute of the day of each instant of a timeline, worked out from the midnights of
// its dates: a QDateTime per instant costs more than the rest of the entry. A day whose length is not
// 24 hours (a change of the zone's offset) is left to QDateTime.
class DayClock {
public:
    DayClock(QDate first, qint32 days, const QTimeZone &tz) : first(first), tz(tz)
    {
        midnights.reserve(days + 2);
        for (qint32 i = 0; i <= days + 1; ++i)
            midnights.append(midnightOf(first.addDays(i), tz));
    }

    qint64 midnight(qint32 day) const { return midnights.at(day); }

    // The local date and minute of `instant`.
    std::pair<QDate, qint32> local(qint64 instant) const
    {
        const auto after = std::upper_bound(midnights.cbegin(), midnights.cend(), instant);
        const qsizetype day = after - midnights.cbegin() - 1;
        if (day >= 0 && after != midnights.cend() && *after - midnights.at(day) == DAY_MS)
            return {first.addDays(day), qint32((instant - midnights.at(day)) / MINUTE_MS)};
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(instant, tz);
        return {local.date(), local.time().hour() * 60 + local.time().minute()};
    }

private:
    static constexpr qint64 DAY_MS = 24 * 60 * MINUTE_MS;

    QDate first;
    const QTimeZone &tz;
    QList<qint64> midnights;
};

} // namespace

QList<WidgetEntry> WidgetInput::timeline(const QDateTime &now, qint32 days) const
{
    DayViews views;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const QDate today = now.toTimeZone(tz).date();
    const DayClock clock(today, std::max(days, 0), tz);
    QList<qint64> instants;
    instants.reserve(4 * (days + 1));
    for (qint32 i = 0; i <= days; ++i) {
        const QDate date = today.addDays(i);
        const qint64 midnight = clock.midnight(i);
        instants.append(midnight);
        if (const auto *pairs = std::get_if<Pairs>(&dayView(date, views))) {
            for (const Slot &slot : pairs->daySlots) {
                instants.append(midnight + slot.startMin * MINUTE_MS);
                instants.append(midnight + slot.endMin * MINUTE_MS);
            }
            instants.append(midnight + (lastEndOf(*pairs) + GRACE_MIN) * MINUTE_MS);
        }
    }
    instants.removeIf([nowMs](qint64 instant) { return instant <= nowMs; });
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());

    QList<WidgetEntry> entries{entryAt(now, views)};
    entries.reserve(instants.size() + 1);
    for (const qint64 instant : instants) {
        const auto [date, minute] = clock.local(instant);
        WidgetEntry entry = entryAt(instant, date, minute, views);
        // Compared with the one before as if from its instant, with no copy of either.
        entry.at = entries.last().at;
        if (entry != entries.last()) {
            entry.at = instant;
            entries.append(std::move(entry));
        }
    }
    return entries;
}

WidgetEntry WidgetInput::entryAt(const QDateTime &instant) const
{
    DayViews views;
    return entryAt(instant, views);
}

WidgetEntry WidgetInput::entryAt(const QDateTime &instant, DayViews &views) const
{
    const QDateTime local = instant.toTimeZone(tz);
    return entryAt(instant.toMSecsSinceEpoch(), local.date(), local.time().hour() * 60 + local.time().minute(),
                   views);
}

WidgetEntry WidgetInput::entryAt(qint64 at, QDate date, qint32 nowMin, DayViews &views) const
{
    if (!schedule) {
        return WidgetEntry{.at = at, .message = strings.text(u"widgetOpenApp"_s)};
    }
    const DayView &view = dayView(date, views);

    if (const auto *pairs = std::get_if<Pairs>(&view)) {
        const QList<Slot> &daySlots = pairs->daySlots;
        const auto running = std::find_if(daySlots.cbegin(), daySlots.cend(), [nowMin](const Slot &slot) {
            return slot.startMin <= nowMin && nowMin < slot.endMin;
        });
        const auto featured =
            running != daySlots.cend()
                ? running
                : std::find_if(daySlots.cbegin(), daySlots.cend(),
                               [nowMin](const Slot &slot) { return slot.startMin > nowMin; });
        if (featured != daySlots.cend()) {
            return WidgetEntry{.at = at,
                               .week = weekLabel(date),
                               .lessons = lessonsOf(*pairs),
                               .focus = static_cast<qint32>(featured - daySlots.cbegin()),
                               .ongoing = running != daySlots.cend()};
        }
        if (nowMin < lastEndOf(*pairs) + GRACE_MIN) {
            return WidgetEntry{
                .at = at, .week = weekLabel(date), .message = strings.text(u"widgetLessonsOver"_s)};
        }
        return nextDayEntry(at, date, views);
    }
    if (const auto *status = std::get_if<Status>(&view)) {
        return WidgetEntry{.at = at, .message = status->title, .detail = status->detail};
    }
    if (const auto *allDay = std::get_if<AllDay>(&view)) {
        return WidgetEntry{
            .at = at, .week = weekLabel(date), .message = allDay->title, .detail = allDay->label};
    }
    return nextDayEntry(at, date, views);
}

WidgetEntry WidgetInput::nextDayEntry(qint64 at, QDate date, DayViews &views) const
{
    for (qint32 i = 1; i <= LOOK_AHEAD_DAYS; ++i) {
        const QDate shown = date.addDays(i);
        const DayView &view = dayView(shown, views);
        if (const auto *pairs = std::get_if<Pairs>(&view)) {
            return WidgetEntry{.at = at,
                               .day = dayLabel(shown, date),
                               .week = weekLabel(shown),
                               .lessons = lessonsOf(*pairs),
                               .focus = 0};
        }
        if (const auto *status = std::get_if<Status>(&view)) {
            return WidgetEntry{
                .at = at, .day = dayLabel(shown, date), .message = status->title, .detail = status->detail};
        }
        if (const auto *allDay = std::get_if<AllDay>(&view)) {
            return WidgetEntry{.at = at,
                               .day = dayLabel(shown, date),
                               .week = weekLabel(shown),
                               .message = allDay->title,
                               .detail = allDay->label};
        }
    }
    return WidgetEntry{.at = at, .message = strings.noLessons};
}

const WidgetInput::DayView &WidgetInput::dayView(QDate date, DayViews &views) const
{
    auto found = views.find(date);
    if (found == views.end()) {
        found = views.emplace(date, dayView(date)).first;
    }
    return found->second;
}

WidgetInput::DayView WidgetInput::dayView(QDate date) const
{
    if (!schedule) {
        return Empty{};
    }
    const DayStatus status = DayStatusResolver::resolve(date, calendar);
    if (!std::holds_alternative<DayStatus::Regular>(status)) {
        return std::visit(
            [&](const auto &value) -> DayView {
                using Case = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Case, DayStatus::Holiday>) {
                    return Status{strings.dayStatusHoliday, value.rangeText};
                } else if constexpr (std::is_same_v<Case, DayStatus::Vacation>) {
                    return Status{strings.dayStatusVacation, value.rawTitle};
                } else if constexpr (std::is_same_v<Case, DayStatus::Internship>) {
                    return Status{strings.dayStatusInternship, value.rawTitle};
                } else if constexpr (std::is_same_v<Case, DayStatus::ExamSession>) {
                    return Status{strings.dayStatusExamSession, nextExamText(date)};
                } else if constexpr (std::is_same_v<Case, DayStatus::NotInSemester>) {
                    return Status{strings.dayStatusNotInSemester, std::nullopt};
                } else {
                    // Sunday, whatever the calendar says of it.
                    return Empty{};
                }
            },
            status);
    }

    const WeekType parity = weekType(date);
    const qint64 dayStart = midnightOf(date, tz);
    QList<Slot> daySlots;
    for (const Lesson &lesson : lessonsOn(*schedule, date, parity)) {
        const auto minutes = lessonMinutes(lesson.time);
        if (!minutes) {
            continue;
        }
        const auto [start, end] = *minutes;
        daySlots.append(
            Slot{WidgetLesson{clockRange(start, end), lesson.subject, lesson.room, oneLine(lesson.teacher),
                              dayStart + start * MINUTE_MS, dayStart + end * MINUTE_MS},
                 start, end});
    }
    sortSlots(daySlots);
    if (!daySlots.isEmpty()) {
        QList<WidgetLesson> lessons;
        lessons.reserve(daySlots.size());
        for (const Slot &slot : daySlots) {
            lessons.append(slot.lesson);
        }
        return Pairs{std::move(daySlots), std::move(lessons)};
    }
    const QList<AllDayActivity> allDay = allDayOn(*schedule, date, parity);
    if (!allDay.isEmpty()) {
        return AllDay{allDay.first().title, allDayLabel(allDay.first(), strings)};
    }
    return Empty{};
}

QString WidgetInput::weekLabel(QDate date) const
{
    switch (weekType(date)) {
    case WeekType::NUMERATOR:
        return strings.numerator;
    case WeekType::DENOMINATOR:
        return strings.denominator;
    case WeekType::UNKNOWN:
        break;
    }
    return QString();
}

std::optional<QString> WidgetInput::nextExamText(QDate date) const
{
    for (const Exam &exam : sortedExams(exams)) {
        const QDate examDate = exam.dateTime.date();
        if (examDate >= date) {
            const QTime time = exam.dateTime.time();
            return exam.subject + u" \u2014 "_s + dayMonth(strings, examDate, false) + u", "_s +
                   formatTime(time.hour(), time.minute());
        }
    }
    return std::nullopt;
}

// "Завтра" for the day after `from`; "Ср, 5 марта" for a later one, whatever the stored case of the
// short weekday name.
QString WidgetInput::dayLabel(QDate date, QDate from) const
{
    if (date == from.addDays(1)) {
        return upperFirst(strings.text(u"tomorrow"_s));
    }
    return upperFirst(lowerText(strings.daysShort().at(date.dayOfWeek() - 1))) + u", "_s +
           dayMonth(strings, date, false);
}

QList<WidgetLesson> WidgetInput::lessonsOf(const Pairs &pairs)
{
    return pairs.lessons;
}

qint32 WidgetInput::lastEndOf(const Pairs &pairs)
{
    return std::max_element(pairs.daySlots.cbegin(), pairs.daySlots.cend(),
                            [](const Slot &a, const Slot &b) { return a.endMin < b.endMin; })
        ->endMin;
}

void WidgetInput::sortSlots(QList<Slot> &slotList)
{
    std::stable_sort(slotList.begin(), slotList.end(),
                     [](const Slot &a, const Slot &b) { return a.startMin < b.startMin; });
}

QList<Exam> WidgetInput::sortedExams(QList<Exam> exams)
{
    std::stable_sort(exams.begin(), exams.end(),
                     [](const Exam &a, const Exam &b) { return a.dateTime < b.dateTime; });
    return exams;
}

} // namespace vintari
