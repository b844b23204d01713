// The week strip above the day pager: the seven cells of the shown week and the drag that changes it.
#pragma once

#include "ui/strings/Strings.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vintari {

class SchedulePages;

// The distance a drag must exceed, in device-independent pixels, to change the week.
inline constexpr double WEEK_DRAG_THRESHOLD_DP = 48;
// A cell shows one dot per lesson up to this many.
inline constexpr int DAY_CELL_MAX_DOTS = 5;

// The weeks a finished drag moves, as the day pager below turns its pages: +1 for a drag by more than
// the threshold towards the side the reading starts on (the left, the right in a mirrored layout), -1 for
// one towards the other side, 0 otherwise. The distance is taken on the screen, positive to the right.
// Only the gesture's net distance counts; its release speed does not.
[[nodiscard]] int weekSwipeOfDrag(double draggedDp, bool mirrored);

// Monday of the date's week.
[[nodiscard]] QDate weekStartOf(const QDate &date);

// +1 when the new row's week lies after the old one (it enters from the trailing side), else -1.
[[nodiscard]] int weekRowDirection(const QDate &oldWeekStart, const QDate &newWeekStart);

// What a screen reader says of a cell: "Monday, 1 September" in the current language.
[[nodiscard]] QString dayCellDescription(const Strings &strings, const QDate &date);

struct WeekCell {
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(int day MEMBER day CONSTANT)
    Q_PROPERTY(int page MEMBER page CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT)
    Q_PROPERTY(bool isToday MEMBER isToday CONSTANT)
    Q_PROPERTY(int lessonCount MEMBER lessonCount CONSTANT)
    Q_PROPERTY(int dots MEMBER dots CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
public:
    QString date; // ISO
    int day = 0;  // day of the month
    int page = 0;
    bool isSelected = false;
    bool isToday = false;
    int lessonCount = 0;
    int dots = 0;
    QString description;

    friend bool operator==(const WeekCell &, const WeekCell &) = default;
};

// Monday to Sunday of the week that holds the current page's date.
[[nodiscard]] QList<WeekCell> weekRow(const QDate &today, int currentPage, const Strings &strings,
                                      const std::function<int(const QDate &)> &lessonCount);

// The same rules for views, dates as ISO texts.
class WeekStripRulesForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WeekStripRules)
    QML_SINGLETON
    Q_PROPERTY(double dragThresholdDp READ dragThresholdDp CONSTANT)
    Q_PROPERTY(int maxDots READ maxDots CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] double dragThresholdDp() const { return WEEK_DRAG_THRESHOLD_DP; }
    [[nodiscard]] int maxDots() const { return DAY_CELL_MAX_DOTS; }

    Q_INVOKABLE [[nodiscard]] int weekSwipeOfDrag(double draggedDp, bool mirrored) const;
    Q_INVOKABLE [[nodiscard]] QString weekStartOf(const QString &dateIso) const;
    Q_INVOKABLE [[nodiscard]] int weekRowDirection(const QString &oldWeekStartIso, const QString &newWeekStartIso) const;
    Q_INVOKABLE [[nodiscard]] QString dayCellDescription(const vintari::Strings &strings, const QString &dateIso) const;
    // The cells of the current page's week; each cell counts the lessons the pages give for its page
    // (none without pages).
    Q_INVOKABLE [[nodiscard]] QList<vintari::WeekCell> weekRow(const QString &todayIso, int currentPage,
                                                               const vintari::Strings &strings,
                                                               vintari::SchedulePages *pages) const;
};

QDebug operator<<(QDebug debug, const WeekCell &value);

} // namespace vintari
