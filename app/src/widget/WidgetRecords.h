// The records of the widget file, the only data that passes from the application to the widget
// extension; their field tables fix every key, in the order it is written.
#pragma once

#include "data/model/RecordSupport.h"
#include "data/model/Settings.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

// One lesson line; `time` is "09:00–10:30" (en dash, no blanks), the instants are epoch milliseconds.
struct WidgetLesson {
    Q_GADGET
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
    Q_PROPERTY(QString teacher MEMBER teacher CONSTANT)
    Q_PROPERTY(qint64 startAt MEMBER startAt CONSTANT)
    Q_PROPERTY(qint64 endAt MEMBER endAt CONSTANT)
public:
    QString time;
    QString subject;
    QString room;
    QString teacher;
    qint64 startAt = 0;
    qint64 endAt = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("time", &WidgetLesson::time), required("subject", &WidgetLesson::subject),
                      required("room", &WidgetLesson::room), required("teacher", &WidgetLesson::teacher),
                      required("startAt", &WidgetLesson::startAt), required("endAt", &WidgetLesson::endAt));
    }

    friend bool operator==(const WidgetLesson &, const WidgetLesson &) = default;
};

// What the widget shows from the instant `at` (epoch milliseconds) until the next entry's: either
// lessons with the featured one at `focus`, or a `message` with an optional `detail`.
struct WidgetEntry {
    Q_GADGET
    Q_PROPERTY(qint64 at MEMBER at CONSTANT)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString week MEMBER week CONSTANT)
    Q_PROPERTY(QList<vintari::WidgetLesson> lessons MEMBER lessons CONSTANT)
    Q_PROPERTY(qint32 focus MEMBER focus CONSTANT)
    Q_PROPERTY(bool ongoing MEMBER ongoing CONSTANT)
    Q_PROPERTY(QVariant message READ messageValue CONSTANT)
    Q_PROPERTY(QVariant detail READ detailValue CONSTANT)
public:
    qint64 at = 0;
    QString day;
    QString week;
    QList<WidgetLesson> lessons;
    qint32 focus = -1;
    bool ongoing = false;
    std::optional<QString> message;
    std::optional<QString> detail;

    [[nodiscard]] QVariant messageValue() const { return variantOf(message); }
    [[nodiscard]] QVariant detailValue() const { return variantOf(detail); }

    // The same entry from another instant; entries that differ in `at` alone compare equal this way.
    [[nodiscard]] WidgetEntry withAt(qint64 instant) const
    {
        WidgetEntry copy = *this;
        copy.at = instant;
        return copy;
    }

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("at", &WidgetEntry::at), defaulted("day", &WidgetEntry::day),
                      defaulted("week", &WidgetEntry::week), defaulted("lessons", &WidgetEntry::lessons),
                      defaulted("focus", &WidgetEntry::focus), defaulted("ongoing", &WidgetEntry::ongoing),
                      defaulted("message", &WidgetEntry::message), defaulted("detail", &WidgetEntry::detail));
    }

    friend bool operator==(const WidgetEntry &, const WidgetEntry &) = default;
};

// The whole widget file: the heading, the labels, a palette per appearance and the timeline
// (at least one entry, ascending by `at`).
struct WidgetSnapshot {
    Q_GADGET
    Q_PROPERTY(QString group MEMBER group CONSTANT)
    Q_PROPERTY(QString nowLabel MEMBER nowLabel CONSTANT)
    Q_PROPERTY(QString nextLabel MEMBER nextLabel CONSTANT)
    Q_PROPERTY(QString pastLabel MEMBER pastLabel CONSTANT)
    Q_PROPERTY(vintari::CustomThemeColors light MEMBER light CONSTANT)
    Q_PROPERTY(vintari::CustomThemeColors dark MEMBER dark CONSTANT)
    Q_PROPERTY(QList<vintari::WidgetEntry> entries MEMBER entries CONSTANT)
public:
    QString group;
    QString nowLabel;
    QString nextLabel;
    QString pastLabel;
    CustomThemeColors light;
    CustomThemeColors dark;
    QList<WidgetEntry> entries;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(
            required("group", &WidgetSnapshot::group), required("nowLabel", &WidgetSnapshot::nowLabel),
            required("nextLabel", &WidgetSnapshot::nextLabel),
            required("pastLabel", &WidgetSnapshot::pastLabel), required("light", &WidgetSnapshot::light),
            required("dark", &WidgetSnapshot::dark), required("entries", &WidgetSnapshot::entries));
    }

    friend bool operator==(const WidgetSnapshot &, const WidgetSnapshot &) = default;
};

size_t qHash(const WidgetLesson &value, size_t seed = 0);
size_t qHash(const WidgetEntry &value, size_t seed = 0);
size_t qHash(const WidgetSnapshot &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const WidgetLesson &value);
QDebug operator<<(QDebug debug, const WidgetEntry &value);
QDebug operator<<(QDebug debug, const WidgetSnapshot &value);

} // namespace vintari
