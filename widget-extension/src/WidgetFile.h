// The widget file as the extension reads it: its records and their strict decoder. A file that breaks
// any rule is not shown at all, rather than shown in part.
#pragma once

#include <QByteArrayView>
#include <QDebug>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace vintari::widget {

// The colours of one appearance, each 0xAARRGGBB in a 64-bit integer.
struct Palette {
    Q_GADGET
    Q_PROPERTY(qint64 primary MEMBER primary CONSTANT)
    Q_PROPERTY(qint64 secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(qint64 surface MEMBER surface CONSTANT)
    Q_PROPERTY(qint64 onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(qint64 onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(qint64 primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(qint64 onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
public:
    qint64 primary = 0;
    qint64 secondary = 0;
    qint64 surface = 0;
    qint64 onSurface = 0;
    qint64 onSurfaceVariant = 0;
    qint64 primaryContainer = 0;
    qint64 onPrimaryContainer = 0;

    friend bool operator==(const Palette &, const Palette &) = default;
};

// One lesson line; `time` is its start and end clock times joined by an en dash.
struct Lesson {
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
    qint64 startAt = 0; // epoch milliseconds
    qint64 endAt = 0;

    friend bool operator==(const Lesson &, const Lesson &) = default;
};

// What the widget shows from the instant `at` (epoch milliseconds) on: the lessons of the day shown
// with the one in focus, or a message instead of them. `focus` is −1 for none.
struct Entry {
    Q_GADGET
    Q_PROPERTY(qint64 at MEMBER at CONSTANT)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString week MEMBER week CONSTANT)
    Q_PROPERTY(QList<vintari::widget::Lesson> lessons MEMBER lessons CONSTANT)
    Q_PROPERTY(qint64 focus MEMBER focus CONSTANT)
    Q_PROPERTY(bool ongoing MEMBER ongoing CONSTANT)
    Q_PROPERTY(QVariant message READ messageValue CONSTANT)
    Q_PROPERTY(QVariant detail READ detailValue CONSTANT)
public:
    qint64 at = 0;
    QString day;
    QString week;
    QList<Lesson> lessons;
    qint64 focus = -1;
    bool ongoing = false;
    std::optional<QString> message;
    std::optional<QString> detail;

    // For QML: the text, or an invalid QVariant for none.
    [[nodiscard]] QVariant messageValue() const { return message ? QVariant(*message) : QVariant(); }
    [[nodiscard]] QVariant detailValue() const { return detail ? QVariant(*detail) : QVariant(); }

    friend bool operator==(const Entry &, const Entry &) = default;
};

// The whole widget file.
struct Snapshot {
    Q_GADGET
    Q_PROPERTY(QString group MEMBER group CONSTANT)
    Q_PROPERTY(QString nowLabel MEMBER nowLabel CONSTANT)
    Q_PROPERTY(QString nextLabel MEMBER nextLabel CONSTANT)
    Q_PROPERTY(vintari::widget::Palette light MEMBER light CONSTANT)
    Q_PROPERTY(vintari::widget::Palette dark MEMBER dark CONSTANT)
    Q_PROPERTY(QList<vintari::widget::Entry> entries MEMBER entries CONSTANT)
public:
    QString group;
    QString nowLabel;
    QString nextLabel;
    Palette light;
    Palette dark;
    QList<Entry> entries;

    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

size_t qHash(const Palette &palette, size_t seed = 0);
size_t qHash(const Lesson &lesson, size_t seed = 0);
size_t qHash(const Entry &entry, size_t seed = 0);
size_t qHash(const Snapshot &snapshot, size_t seed = 0);

QDebug operator<<(QDebug debug, const Palette &palette);
QDebug operator<<(QDebug debug, const Lesson &lesson);
QDebug operator<<(QDebug debug, const Entry &entry);
QDebug operator<<(QDebug debug, const Snapshot &snapshot);

// Why a widget file was refused: the place in the file ("entries[2].lessons[0].teacher") and the rule.
class WidgetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The snapshot in the bytes of a widget file; throws WidgetFileError at the first broken rule.
[[nodiscard]] Snapshot parseSnapshot(QByteArrayView bytes);
// The same, with none for a file that breaks a rule.
[[nodiscard]] std::optional<Snapshot> decodeSnapshot(QByteArrayView bytes);

} // namespace vintari::widget
