// The state holder of one teacher's timetable: the full-time week and the extramural rows, whether the
// timetable counts as not published, the exams and retakes on the first visit of the exams tab, the
// parity the week switch shows, and the teacher's place among the favourites.
#pragma once

#include "data/model/Exams.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/VeltTime.h"
#include "data/model/Zaoch.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

class FavoriteTeacherRepository;
class TeacherRepository;
class ZaochRepository;
struct Strings;

class TeacherScheduleViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(bool canFavorite READ canFavorite CONSTANT)
    Q_PROPERTY(bool hasFullTimeIdentity READ hasFullTimeIdentity CONSTANT)
    Q_PROPERTY(vintari::WeekType weekType READ weekTypeValue NOTIFY weekTypeChanged)
    Q_PROPERTY(bool isLoading READ isLoadingValue NOTIFY stateChanged)
    Q_PROPERTY(bool isFavorite READ isFavoriteValue NOTIFY isFavoriteChanged)
    Q_PROPERTY(bool showExams READ showExamsValue NOTIFY stateChanged)
    Q_PROPERTY(QList<vintari::Retake> retakes READ retakesValue NOTIFY stateChanged)
public:
    // `fullTimeId` -1 and empty texts mean none. `currentWeekType` is the schedule's parity when the
    // screen opened; the clock gives the screen its "today".
    TeacherScheduleViewModel(TeacherRepository &repository, ZaochRepository &zaochRepository,
                             FavoriteTeacherRepository &favoriteRepository, const QString &displayName,
                             qint32 fullTimeId, const QString &fullTimeName, const QString &extramuralKey,
                             WeekType currentWeekType, Clock clock = Clock(), QObject *parent = nullptr);

    [[nodiscard]] const QString &displayName() const { return displayName_; }
    [[nodiscard]] qint32 fullTimeId() const { return fullTimeId_; }
    [[nodiscard]] const QString &fullTimeName() const { return fullTimeName_; }
    [[nodiscard]] WeekType currentWeekType() const { return currentWeekType_; }
    [[nodiscard]] const Clock &clock() const { return clock_; }
    // The id is not -1 and the name not empty; an id alone does not count.
    [[nodiscard]] bool hasFullTimeIdentity() const;
    [[nodiscard]] bool canFavorite() const;
    // The record the favourites store adds and removes.
    [[nodiscard]] const ScheduleSubject::Teacher &subject() const { return subject_; }

    [[nodiscard]] platform::StateFlow<WeekType> weekType() const { return _weekType.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<TeacherSchedule>> schedule() const
    {
        return _schedule.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<QList<ZaochLesson>> zaochLessons() const { return _zaochLessons.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> isLoading() const { return _isLoading.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<QString>> error() const { return _error.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> notPublished() const { return _notPublished.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<std::optional<ExamScheduleState>> examState() const
    {
        return _examState.asStateFlow();
    }
    [[nodiscard]] platform::StateFlow<bool> showExams() const { return _showExams.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<QList<Retake>> retakes() const { return _retakes.asStateFlow(); }
    [[nodiscard]] platform::StateFlow<bool> isFavorite() const { return _isFavorite.asStateFlow(); }

    Q_INVOKABLE void load();
    Q_INVOKABLE void toggleExams();
    Q_INVOKABLE void setWeekType(vintari::WeekType weekType);
    Q_INVOKABLE void toggleFavorite();

    // The screen's content below the tabs for today by the holder's clock (a TeacherTimetableBody).
    Q_INVOKABLE [[nodiscard]] QVariant body(const vintari::Strings &strings) const;
    // What the exams tab shows below the retakes (a TeacherExamsView).
    Q_INVOKABLE [[nodiscard]] QVariant examsView(const vintari::Strings &strings) const;

signals:
    void weekTypeChanged();
    // Any of the loaded data, the flags or the tab changed.
    void stateChanged();
    void isFavoriteChanged();

private:
    platform::Task<void> loadTask();
    void loadExams();
    template <typename T> void set(const platform::MutableStateFlow<T> &state, T value);

    [[nodiscard]] WeekType weekTypeValue() const { return _weekType.value(); }
    [[nodiscard]] bool isLoadingValue() const { return _isLoading.value(); }
    [[nodiscard]] bool isFavoriteValue() const { return _isFavorite.value(); }
    [[nodiscard]] bool showExamsValue() const { return _showExams.value(); }
    [[nodiscard]] QList<Retake> retakesValue() const { return _retakes.value(); }

    TeacherRepository &repository;
    ZaochRepository &zaochRepository;
    FavoriteTeacherRepository &favoriteRepository;
    QString displayName_;
    qint32 fullTimeId_;
    QString fullTimeName_;
    QString extramuralKey_;
    WeekType currentWeekType_;
    Clock clock_;
    ScheduleSubject::Teacher subject_;
    platform::MutableStateFlow<WeekType> _weekType;
    platform::MutableStateFlow<std::optional<TeacherSchedule>> _schedule;
    platform::MutableStateFlow<QList<ZaochLesson>> _zaochLessons;
    platform::MutableStateFlow<bool> _isLoading{false};
    platform::MutableStateFlow<std::optional<QString>> _error;
    platform::MutableStateFlow<bool> _notPublished{false};
    platform::MutableStateFlow<std::optional<ExamScheduleState>> _examState;
    platform::MutableStateFlow<bool> _showExams{false};
    platform::MutableStateFlow<QList<Retake>> _retakes;
    platform::MutableStateFlow<bool> _isFavorite{false};
    // Last, so that it ends, and with it every task, before anything those tasks use.
    platform::Scope scope_;
};

} // namespace vintari
