// What teacher search shows below its search field: the loading indicator, the full-size error, or the
// list with its inline error, favourites block, empty hint and teachers.
#pragma once

#include "data/model/ScheduleSubject.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintari {

struct Strings;

struct TeacherSearchRow {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(vintari::TeacherSubject teacher MEMBER teacher CONSTANT)
public:
    // "error", "header", "favorite", "spacer", "empty" or "teacher".
    QString kind;
    // Unique among the rows; empty for rows without a key of their own.
    QString key;
    // The record a tap hands on (favourite and teacher rows).
    ScheduleSubject::Teacher teacher;

    friend bool operator==(const TeacherSearchRow &, const TeacherSearchRow &) = default;
};

struct TeacherSearchBody {
    Q_GADGET
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(bool fullError MEMBER fullError CONSTANT)
    Q_PROPERTY(QString errorText MEMBER errorText CONSTANT)
    Q_PROPERTY(QList<vintari::TeacherSearchRow> rows MEMBER rows CONSTANT)
public:
    bool loading = false;
    // The error block takes the whole body; no list.
    bool fullError = false;
    // The error as the user reads it, for the block and the inline row.
    QString errorText;
    QList<TeacherSearchRow> rows;

    friend bool operator==(const TeacherSearchBody &, const TeacherSearchBody &) = default;
};

[[nodiscard]] TeacherSearchBody teacherSearchBody(bool isLoading, const std::optional<QString> &error,
                                                  const QList<ScheduleSubject::Teacher> &favorites,
                                                  const QString &searchQuery,
                                                  const QList<ScheduleSubject::Teacher> &filteredTeachers,
                                                  const Strings &strings);

QDebug operator<<(QDebug debug, const TeacherSearchRow &value);
QDebug operator<<(QDebug debug, const TeacherSearchBody &value);

} // namespace vintari
