// Exam schedules of a group or a teacher (published, announced or unknown), the rankings of the
// service's users and exam retakes.
#pragma once

#include "data/model/RecordSupport.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace vintari {

// One published exam; `dateTime` is the university's wall-clock time (see localDateTime).
struct Exam {
    Q_GADGET
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)
    Q_PROPERTY(QDateTime dateTime MEMBER dateTime CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
    Q_PROPERTY(QString teacher MEMBER teacher CONSTANT)
public:
    QString subject;
    QDateTime dateTime;
    QString room;
    QString teacher;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("subject", &Exam::subject), required("dateTime", &Exam::dateTime),
                      required("room", &Exam::room), required("teacher", &Exam::teacher));
    }

    friend bool operator==(const Exam &, const Exam &) = default;
};

// The cases of ExamScheduleState, spelt ExamScheduleState::Ready and so on.
// Published exams, in ascending order of their dateTime (consumers rely on it).
struct ExamScheduleReady {
    Q_GADGET
    Q_PROPERTY(QList<vintari::Exam> exams MEMBER exams CONSTANT)
public:
    static constexpr std::string_view jsonType = "su.korvel.vintari.data.model.ExamScheduleState.Ready";

    QList<Exam> exams;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("exams", &ExamScheduleReady::exams));
    }

    friend bool operator==(const ExamScheduleReady &, const ExamScheduleReady &) = default;
};

// Not published yet; the site names the date from which it will be.
struct ExamScheduleNotYet {
    Q_GADGET
    Q_PROPERTY(QDate availableFrom MEMBER availableFrom CONSTANT)
public:
    static constexpr std::string_view jsonType = "su.korvel.vintari.data.model.ExamScheduleState.NotYet";

    QDate availableFrom;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("availableFrom", &ExamScheduleNotYet::availableFrom));
    }

    friend bool operator==(const ExamScheduleNotYet &, const ExamScheduleNotYet &) = default;
};

// The site has no exam information: one value, equal only to itself.
struct ExamScheduleNoData {
    static constexpr std::string_view jsonType = "su.korvel.vintari.data.model.ExamScheduleState.NoData";
    static auto jsonFields() { return platform::json::fields(); }

    friend bool operator==(const ExamScheduleNoData &, const ExamScheduleNoData &) = default;
};

// A closed family of exactly these three cases; built with no arguments it is NoData.
struct ExamScheduleState : std::variant<ExamScheduleReady, ExamScheduleNotYet, ExamScheduleNoData> {
    using Ready = ExamScheduleReady;
    using NotYet = ExamScheduleNotYet;
    using NoData = ExamScheduleNoData;

    using variant::variant;
    ExamScheduleState() : variant(NoData{}) {}
    ExamScheduleState(variant value) : variant(std::move(value)) {}

    friend bool operator==(const ExamScheduleState &, const ExamScheduleState &) = default;
    // Cases have no order; without this, std::variant's unconstrained operator< misleads QMetaType.
    friend bool operator<(const ExamScheduleState &, const ExamScheduleState &) = delete;
};

// The stored exam schedule of one full-time group ("cached_exams").
struct CachedExamSchedule {
    Q_GADGET
    Q_PROPERTY(qint32 groupId MEMBER groupId CONSTANT)
    Q_PROPERTY(vintari::ExamScheduleState state MEMBER state CONSTANT)
    Q_PROPERTY(qint64 cachedAt MEMBER cachedAt CONSTANT)
public:
    qint32 groupId = 0;
    ExamScheduleState state;
    qint64 cachedAt = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("groupId", &CachedExamSchedule::groupId),
                      required("state", &CachedExamSchedule::state),
                      required("cachedAt", &CachedExamSchedule::cachedAt));
    }

    friend bool operator==(const CachedExamSchedule &, const CachedExamSchedule &) = default;
};

// One row of a ranking: a group, a device key or a source key, by the list that holds it.
struct RatingEntry {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(qint32 users MEMBER users CONSTANT)
    Q_PROPERTY(qint32 place MEMBER place CONSTANT)
    Q_PROPERTY(QVariant devices READ devicesValue CONSTANT)
public:
    QString name;
    qint32 users = 0;
    qint32 place = 0;
    std::optional<QMap<QString, qint32>> devices;

    [[nodiscard]] QVariant devicesValue() const { return variantOf(devices); }

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("name", &RatingEntry::name), required("users", &RatingEntry::users),
                      required("place", &RatingEntry::place), defaulted("devices", &RatingEntry::devices));
    }

    friend bool operator==(const RatingEntry &, const RatingEntry &) = default;
};

// The rankings of one period of days; an absent list is not an empty one.
struct Ratings {
    Q_GADGET
    Q_PROPERTY(qint32 days MEMBER days CONSTANT)
    Q_PROPERTY(QVariant groups READ groupsValue CONSTANT)
    Q_PROPERTY(QVariant devices READ devicesValue CONSTANT)
    Q_PROPERTY(QVariant sources READ sourcesValue CONSTANT)
    Q_PROPERTY(QStringList donors MEMBER donors CONSTANT)
public:
    qint32 days = 0;
    std::optional<QList<RatingEntry>> groups;
    std::optional<QList<RatingEntry>> devices;
    std::optional<QList<RatingEntry>> sources;
    QStringList donors;

    [[nodiscard]] QVariant groupsValue() const { return variantOf(groups); }
    [[nodiscard]] QVariant devicesValue() const { return variantOf(devices); }
    [[nodiscard]] QVariant sourcesValue() const { return variantOf(sources); }

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("days", &Ratings::days), defaulted("groups", &Ratings::groups),
                      defaulted("devices", &Ratings::devices), defaulted("sources", &Ratings::sources),
                      defaulted("donors", &Ratings::donors));
    }

    friend bool operator==(const Ratings &, const Ratings &) = default;
};

// One retake of an exam or test; `dates` are ISO date texts as the backend sends them.
struct Retake {
    Q_GADGET
    Q_PROPERTY(QString kafedra MEMBER kafedra CONSTANT)
    Q_PROPERTY(QString discipline MEMBER discipline CONSTANT)
    Q_PROPERTY(QString teacher MEMBER teacher CONSTANT)
    Q_PROPERTY(QStringList groups MEMBER groups CONSTANT)
    Q_PROPERTY(QStringList dates MEMBER dates CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString room MEMBER room CONSTANT)
    Q_PROPERTY(QString source MEMBER source CONSTANT)
public:
    QString kafedra;
    QString discipline;
    QString teacher;
    QStringList groups;
    QStringList dates;
    QString time;
    QString room;
    QString source;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("kafedra", &Retake::kafedra), required("discipline", &Retake::discipline),
                      defaulted("teacher", &Retake::teacher), defaulted("groups", &Retake::groups),
                      required("dates", &Retake::dates), defaulted("time", &Retake::time),
                      defaulted("room", &Retake::room), defaulted("source", &Retake::source));
    }

    friend bool operator==(const Retake &, const Retake &) = default;
};

// The first exam in list order whose date is `date` or later; none when all lie before it.
[[nodiscard]] std::optional<Exam> firstExamFrom(const QList<Exam> &exams, QDate date);

size_t qHash(const Exam &value, size_t seed = 0);
size_t qHash(const ExamScheduleState &value, size_t seed = 0);
size_t qHash(const CachedExamSchedule &value, size_t seed = 0);
size_t qHash(const RatingEntry &value, size_t seed = 0);
size_t qHash(const Ratings &value, size_t seed = 0);
size_t qHash(const Retake &value, size_t seed = 0);

QDebug operator<<(QDebug debug, const Exam &value);
QDebug operator<<(QDebug debug, const ExamScheduleState &value);
QDebug operator<<(QDebug debug, const CachedExamSchedule &value);
QDebug operator<<(QDebug debug, const RatingEntry &value);
QDebug operator<<(QDebug debug, const Ratings &value);
QDebug operator<<(QDebug debug, const Retake &value);

} // namespace vintari
