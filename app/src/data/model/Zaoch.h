// The extramural tables: lessons listed day by day in static JSON files of the backend, their index,
// and the rules that read a table's rows and tell whether a section belongs to a finished year.
#pragma once

#include "data/model/RecordSupport.h"
#include "platform/json/JsonFields.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vintari {

// One dated row of an extramural table; `isExam` comes from the section, not from the row.
struct ZaochLesson {
    Q_GADGET
    Q_PROPERTY(QDate date MEMBER date CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(QString who MEMBER who CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
    Q_PROPERTY(bool isExam MEMBER isExam CONSTANT)
public:
    QDate date;
    QString time;
    QString subject;
    QString who;
    QString room;
    bool isExam = false;

    friend bool operator==(const ZaochLesson &, const ZaochLesson &) = default;
};

// One section of tables: per period id, the table keys (group names or teacher keys) its file holds.
// Without its own year the index's year applies.
struct ZaochSectionInfo {
    Q_GADGET
    Q_PROPERTY(QVariant year READ yearValue CONSTANT)
    Q_PROPERTY(QMap<QString, QStringList> periods MEMBER periods CONSTANT)
public:
    std::optional<QString> year;
    QMap<QString, QStringList> periods;

    [[nodiscard]] QVariant yearValue() const { return variantOf(year); }

    friend bool operator==(const ZaochSectionInfo &, const ZaochSectionInfo &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(defaulted("year", &ZaochSectionInfo::year),
                      defaulted("periods", &ZaochSectionInfo::periods));
    }
};

// The index of all table files. A year text's first run of four digits is the year in which that
// academic year starts.
struct ZaochIndex {
    Q_GADGET
    Q_PROPERTY(QVariant year READ yearValue CONSTANT)
    Q_PROPERTY(QMap<QString, vintari::ZaochSectionInfo> sections MEMBER sections CONSTANT)
public:
    std::optional<QString> year;
    QMap<QString, ZaochSectionInfo> sections;

    [[nodiscard]] QVariant yearValue() const { return variantOf(year); }

    // Whether the section's tables belong to an academic year that ended before the one of `today`
    // (academic years start in September).
    [[nodiscard]] bool isStale(const QString &sectionId, QDate today) const;

    friend bool operator==(const ZaochIndex &, const ZaochIndex &) = default;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(defaulted("year", &ZaochIndex::year), defaulted("sections", &ZaochIndex::sections));
    }
};

// Day, month and year written "dd.mm.yyyy", with ASCII digits.
[[nodiscard]] const QRegularExpression &ruDateRegex();

// The first "dd.mm.yyyy" date in the text; absent for no text, no such date or an impossible one.
[[nodiscard]] std::optional<QDate> parseZaochDate(const std::optional<QString> &text);

// The lessons of one key's table: the first row (the header) skipped, rows without a date in their first
// cell dropped, cells 2 to 5 trimmed (missing ones empty); row order kept.
[[nodiscard]] QList<ZaochLesson> parseZaochLessons(const QList<QStringList> &rows, bool isExam);

size_t qHash(const ZaochLesson &value, size_t seed = 0);
size_t qHash(const ZaochSectionInfo &value, size_t seed = 0);
size_t qHash(const ZaochIndex &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const ZaochLesson &value);
QDebug operator<<(QDebug debug, const ZaochSectionInfo &value);
QDebug operator<<(QDebug debug, const ZaochIndex &value);

} // namespace vintari
