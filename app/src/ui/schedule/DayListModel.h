// The list of a teaching day's page: all-day entries, lessons with the long breaks between them, the
// user's own events placed among the lessons by their start, and the add-event entry last; each row
// carries what its card shows, ready to draw.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "ui/strings/Strings.h"

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

class AppDependencies;

// What a day page is given: the timetable day (none when the week has no entry for the weekday), the
// week's parity, the clock, the subject's pins and notes, the page's date and the day's events.
// Views read the day as a DaySchedule or null, the parity as its entry name and the date as ISO text ("" for
// none), and hand them back to `DayListModel.pageOf`.
struct DayPageInput {
    Q_GADGET
    Q_PROPERTY(QVariant daySchedule READ dayScheduleValue CONSTANT)
    Q_PROPERTY(QString dayName MEMBER dayName CONSTANT)
    Q_PROPERTY(QString weekType READ weekTypeName CONSTANT)
    Q_PROPERTY(bool isToday MEMBER isToday CONSTANT)
    Q_PROPERTY(QDateTime currentTime MEMBER currentTime CONSTANT)
    Q_PROPERTY(QList<vintari::LessonPin> pins MEMBER pins CONSTANT)
    Q_PROPERTY(QList<vintari::LessonNote> notes MEMBER notes CONSTANT)
    Q_PROPERTY(QString noteOwner MEMBER noteOwner CONSTANT)
    Q_PROPERTY(QString date READ isoDate CONSTANT)
    Q_PROPERTY(bool navAvailable MEMBER navAvailable CONSTANT)
    Q_PROPERTY(QList<vintari::DayEvent> events MEMBER events CONSTANT)
public:
    [[nodiscard]] QVariant dayScheduleValue() const;
    [[nodiscard]] QString weekTypeName() const;
    [[nodiscard]] QString isoDate() const;

    std::optional<DaySchedule> daySchedule;
    QString dayName;
    WeekType weekType = WeekType::UNKNOWN;
    bool isToday = false;
    QDateTime currentTime;
    QList<LessonPin> pins;
    QList<LessonNote> notes;
    QString noteOwner;
    std::optional<QDate> date;
    bool navAvailable = false;
    QList<DayEvent> events;

    friend bool operator==(const DayPageInput &, const DayPageInput &) = default;
};

// One row of the day list. `kind` is "allday", "gap", "lesson", "event" or "add_event"; `key` is the
// row's lasting identity ("allday_0", "gap_1", "lesson_1", "event_42", "add_event"). Only the fields of
// the row's kind are set.
struct DayListItem {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(vintari::AllDayActivity activity MEMBER activity CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(qint32 gapMinutes MEMBER gapMinutes CONSTANT)
    Q_PROPERTY(qint32 index MEMBER index CONSTANT)
    Q_PROPERTY(vintari::Lesson lesson MEMBER lesson CONSTANT)
    Q_PROPERTY(QList<vintari::Lesson> slotLessons MEMBER slotLessons CONSTANT)
    Q_PROPERTY(bool showProgress MEMBER showProgress CONSTANT)
    Q_PROPERTY(bool isPast MEMBER isPast CONSTANT)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(QString timeHint MEMBER timeHint CONSTANT)
    Q_PROPERTY(bool isPinned MEMBER isPinned CONSTANT)
    Q_PROPERTY(bool hasNote MEMBER hasNote CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString typeLabel MEMBER typeLabel CONSTANT)
    Q_PROPERTY(QString typeColorRole MEMBER typeColorRole CONSTANT)
    Q_PROPERTY(QString frequencyLabel MEMBER frequencyLabel CONSTANT)
    Q_PROPERTY(vintari::DayEvent event MEMBER event CONSTANT)
    Q_PROPERTY(QString routeStart MEMBER routeStart CONSTANT)
    Q_PROPERTY(QString routeTarget MEMBER routeTarget CONSTANT)
public:
    QString kind;
    QString key;
    // "allday": the entry and its label, upper-cased as the card shows it.
    AllDayActivity activity;
    QString label;
    // "gap": the break in minutes and its text ("Перерыв 1 час 30 минут"), in `label`.
    qint32 gapMinutes = 0;
    // "lesson": its index in the day's shown lessons, the lesson and every lesson of its time text
    // before pins (for the lesson sheet).
    qint32 index = -1;
    Lesson lesson;
    QList<Lesson> slotLessons;
    // Whether the clock is looked at; past and current only then.
    bool showProgress = false;
    bool isPast = false;
    bool isCurrent = false;
    // 0 to 1 for a running lesson.
    double progress = 0;
    // Time left of a running lesson, or time until today's first upcoming one; empty for none.
    QString timeHint;
    bool isPinned = false;
    bool hasNote = false;
    QString note;
    QString typeLabel;
    QString typeColorRole;
    QString frequencyLabel;
    // "event": the event.
    DayEvent event;
    // "lesson" and "event": where a route starts and the room it leads to; an empty target means no route.
    QString routeStart;
    QString routeTarget;

    friend bool operator==(const DayListItem &, const DayListItem &) = default;
};

// The lessons of the day that the page shows and the list built from them.
struct DayPageContent {
    // The day's lessons of the week's parity, before pins; the day's all-day entries of that parity.
    QList<Lesson> freqFiltered;
    QList<AllDayActivity> allDay;
    // After the pins (when the page has a date); an empty list gives the empty-day page.
    QList<Lesson> filteredLessons;
    // Today only: the clock lies between the first start and the last end of the readable lesson times.
    bool dayIsActive = false;
    // Today only: the index of the first lesson still to come, else -1.
    qint32 firstUpcomingIdx = -1;
    QList<DayListItem> items;
};

// The day's lessons of the week's parity, in timetable order; none without a day.
[[nodiscard]] QList<Lesson> lessonsOfParity(const std::optional<DaySchedule> &day, WeekType weekType);

// Those lessons after the pins of the date's week, when the page has a date: the lessons the page shows.
[[nodiscard]] QList<Lesson> shownLessons(const QList<Lesson> &ofParity, const DayPageInput &input);

// Today, whether the current minute lies between the earliest start and the latest end of the readable
// times, both included.
[[nodiscard]] bool dayIsActive(const QList<Lesson> &lessons, bool isToday, const QDateTime &now);

// Today, the index of the first lesson whose state is upcoming (an unreadable time counts); else -1.
[[nodiscard]] qint32 firstUpcomingIndex(const QList<Lesson> &lessons, bool isToday, const QDateTime &now);

// Everything a day page shows. Rooms become route targets only while the navigator is available and
// `navRooms` knows them.
[[nodiscard]] DayPageContent dayPageContent(const DayPageInput &input, const Strings &strings,
                                            const QMap<QString, bool> &navRooms);

// The day list for views. It asks the container about the rooms of the day while the navigator is
// available and follows its answers. A row keeps its key's identity: a change of the day adds, removes
// and moves rows and changes the others in place, so a progress bar moves on instead of starting again and
// the list stays where it was scrolled.
class DayListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vintari::DayPageInput page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(vintari::Strings strings READ strings WRITE setStrings NOTIFY stringsChanged)
    // No lesson of the day remains after the parity and the pins: the page shows its empty-day content.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY contentChanged)
    Q_PROPERTY(QList<vintari::AllDayActivity> allDay READ allDay NOTIFY contentChanged)
    // The all-day labels as their cards show them, one per entry of `allDay`.
    Q_PROPERTY(QStringList allDayLabels READ allDayLabels NOTIFY contentChanged)
    Q_PROPERTY(int count READ count NOTIFY contentChanged)
    // The page's date without its year; empty without a date.
    Q_PROPERTY(QString dateText READ dateText NOTIFY contentChanged)

public:
    enum Role { KindRole = Qt::UserRole + 1, KeyRole, ItemRole };

    explicit DayListModel(QObject *parent = nullptr);

    [[nodiscard]] DayPageInput page() const { return page_; }
    void setPage(const DayPageInput &page);
    [[nodiscard]] Strings strings() const { return strings_; }
    void setStrings(const Strings &strings);

    [[nodiscard]] bool isEmpty() const { return content_.filteredLessons.isEmpty(); }
    [[nodiscard]] QList<AllDayActivity> allDay() const { return content_.allDay; }
    [[nodiscard]] QStringList allDayLabels() const;
    [[nodiscard]] int count() const { return int(content_.items.size()); }
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] const DayPageContent &content() const { return content_; }

    // A page from the values a view holds, in the forms DayPageInput hands them out; lists of records may
    // also come as arrays. An unknown parity name reads as UNKNOWN, a text that is no date as none.
    Q_INVOKABLE [[nodiscard]] vintari::DayPageInput pageOf(const QVariant &daySchedule, const QString &dayName,
                                                          const QString &weekType, bool isToday,
                                                          const QDateTime &currentTime, const QVariant &pins,
                                                          const QVariant &notes, const QString &noteOwner,
                                                          const QString &date, bool navAvailable,
                                                          const QVariant &events) const;

    // The row of that key; -1 when none has it.
    Q_INVOKABLE [[nodiscard]] int rowOf(const QString &key) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void pageChanged();
    void stringsChanged();
    void contentChanged();
    // Around a change that adds, removes or moves rows; `moved` holds the keys of the rows that moved.
    void rowsAboutToShift();
    void rowsShifted(const QStringList &moved);

private:
    void rebuild();
    void askAboutRooms();

    QPointer<AppDependencies> container_;
    DayPageInput page_;
    Strings strings_ = stringsRu();
    DayPageContent content_;
};

QDebug operator<<(QDebug debug, const DayPageInput &value);
QDebug operator<<(QDebug debug, const DayListItem &value);

} // namespace vintari
