// The extramural timetables: the backend's static tables with their index, and the teachers' full
// names; each file is read once and kept for the life of the process.
#pragma once

#include "data/model/ScheduleSubject.h"
#include "data/model/VeltTime.h"
#include "data/model/Zaoch.h"
#include "platform/async/Mutex.h"
#include "platform/async/Task.h"
#include "platform/http/HttpClient.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace vintari {

class TeacherRepository;

class ZaochRepository {
public:
    // The rows of every key (a group name or a teacher key) of one section's period, each row its cells.
    using Table = QMap<QString, QList<QStringList>>;

    // The sections of a group's lessons; the first one lists the groups.
    static inline const QStringList ZAOCH_GROUP_SECTIONS{QStringLiteral("17"), QStringLiteral("18")};
    // The sections of a teacher's lessons; the first one lists the teachers.
    static inline const QStringList ZAOCH_TEACHER_SECTIONS{QStringLiteral("15"), QStringLiteral("16")};
    // Sections whose rows are exams.
    static inline const QSet<QString> EXAM_SECTIONS{QStringLiteral("18"), QStringLiteral("16")};

    // `origin` is the backend's address; trailing "/" are dropped. The clock says which sections are
    // of a finished year.
    ZaochRepository(platform::HttpClient &client, const QString &origin, Clock clock = Clock());
    ZaochRepository(const ZaochRepository &) = delete;
    ZaochRepository &operator=(const ZaochRepository &) = delete;

    // Concurrent first callers share one fetch; after a success the answer is kept.
    platform::Task<ZaochIndex> getIndex();
    // From a teacher's normalised name key to the full name; shared and kept like the index.
    platform::Task<QMap<QString, QString>> getTeacherFullNames();
    // Kept after the first success; callers that ask at once may each fetch it.
    platform::Task<Table> getTables(QString section, QString period);

    // The extramural group names and teacher keys, sorted by name.
    platform::Task<QStringList> getGroupKeys();
    platform::Task<QStringList> getTeacherKeys();

    // The lessons of one key in the given sections (ZAOCH_GROUP_SECTIONS with a group name,
    // ZAOCH_TEACHER_SECTIONS with a teacher key), periods "1" then "2", in the tables' order;
    // sections of a finished year are skipped without a request.
    platform::Task<QList<ZaochLesson>> getLessons(QStringList sections, QString key);

private:
    platform::Task<QStringList> keysOf(QString section);
    // The body of whatever the backend answers, decoded; its status is not examined.
    template <class T> platform::Task<T> fetch(QString url);

    platform::HttpClient &client_;
    QString origin_;
    QString base_;
    Clock clock_;
    platform::Mutex mutex_;
    std::optional<ZaochIndex> index_;
    QMap<QString, Table> tables_;
    std::optional<QMap<QString, QString>> fullNames_;
};

// The one teacher list of the pickers and the teacher search: the full-time teachers joined by the
// extramural teacher keys of the same name, under full names where the backend knows them, sorted by
// name. Fails only when the full-time list does; without the extramural side the full-time list stands.
platform::Task<QList<ScheduleSubject::Teacher>> loadAllTeachers(TeacherRepository &teachers,
                                                                ZaochRepository &zaoch);

} // namespace vintari
