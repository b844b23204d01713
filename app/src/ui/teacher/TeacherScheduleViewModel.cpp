/*
 * Loads one teacher's timetable from two sources and holds it in state flows, which the screen
 * reads through the properties, body and examsView. The constructor fixes the teacher's identity,
 * follows the stored favourites and starts the first load. Full-time and extramural data are then
 * fetched one after the other, each only if its identity was given, while exams and retakes wait
 * until toggleExams turns their tab on. Tasks run in scope_, and state is written with a callback
 * that emits the matching signal.
 */
#include "ui/teacher/TeacherScheduleViewModel.h"

#include "data/repository/FavoriteTeacherRepository.h"
#include "data/repository/TeacherRepository.h"
#include "data/repository/ZaochRepository.h"
#include "di/AppDependencies.h"
#include "ui/StateHolderTasks.h"
#include "ui/teacher/TeacherTimetableRows.h"

#include <QLoggingCategory>

namespace vintari {

namespace {

Q_LOGGING_CATEGORY(lcTeacher, "vintari.teacher")

} // namespace

TeacherScheduleViewModel::TeacherScheduleViewModel(TeacherRepository &repository, ZaochRepository &zaochRepository,
                                                   FavoriteTeacherRepository &favoriteRepository,
                                                   const QString &displayName, qint32 fullTimeId,
                                                   const QString &fullTimeName, const QString &extramuralKey,
                                                   WeekType currentWeekType, Clock clock, QObject *parent)
    : QObject(parent), repository(repository), zaochRepository(zaochRepository),
      favoriteRepository(favoriteRepository), displayName_(displayName), fullTimeId_(fullTimeId),
      fullTimeName_(fullTimeName), extramuralKey_(extramuralKey), currentWeekType_(currentWeekType),
      clock_(std::move(clock)), _weekType(currentWeekType)
{
    subject_.displayName = displayName;
    // Id and name go in only as a pair: with id 7 and an empty name, subject_ gets neither.
    if (hasFullTimeIdentity()) {
        subject_.fullTimeId = fullTimeId;
        subject_.fullTimeName = fullTimeName;
    }
    if (!extramuralKey.isEmpty())
        subject_.extramuralKey = extramuralKey;
    // Needs the finished subject_, so the identity fields above must be filled in first. The
    // mapping captures the key by value because it can run after the constructor has returned.
    const QString key = FavoriteTeacherRepository::favKey(subject_);
    const bool favourable = canFavorite();
    followIn(scope_,
             favoriteRepository.favoritesFlow.map([key, favourable](const QList<ScheduleSubject::Teacher> &favorites) {
                 return favourable && std::any_of(favorites.begin(), favorites.end(), [&](const auto &favorite) {
                            return FavoriteTeacherRepository::favKey(favorite) == key;
                        });
             }),
             _isFavorite, [this] { emit isFavoriteChanged(); });
    load();
}

bool TeacherScheduleViewModel::hasFullTimeIdentity() const
{
    return fullTimeId_ != -1 && !fullTimeName_.isEmpty();
}

bool TeacherScheduleViewModel::canFavorite() const
{
    return hasFullTimeIdentity() || !extramuralKey_.isEmpty();
}

// Flows written through here share stateChanged; the week parity and the favourite flag call
// writeState directly because they have signals of their own.
template <typename T> void TeacherScheduleViewModel::set(const platform::MutableStateFlow<T> &state, T value)
{
    writeState(state, std::move(value), [this] { emit stateChanged(); });
}

void TeacherScheduleViewModel::load()
{
    scope_.launch([this] { return loadTask(); });
}

// A failure of one source does not stop the other. Nothing clears _schedule or _zaochLessons at
// the start, so after a failed reload the earlier data stays in place.
platform::Task<void> TeacherScheduleViewModel::loadTask()
{
    set(_isLoading, true);
    set(_error, std::optional<QString>());
    // A failure without a message is still a failure: it never reads as "not published".
    bool failed = false;
    QString failure;
    if (hasFullTimeIdentity()) {
        try {
            set(_schedule, co_await repository.getSchedule(fullTimeId_, fullTimeName_));
        } catch (const platform::Cancelled &) {
            // Passing the cancellation on ends the task here, so it is not recorded as a failure
            // and none of the later writes run.
            throw;
        } catch (const std::exception &caught) {
            failed = true;
            failure = failureMessage(caught).value_or(QString());
        }
    }
    if (!extramuralKey_.isEmpty()) {
        try {
            set(_zaochLessons,
                co_await zaochRepository.getLessons(ZaochRepository::ZAOCH_TEACHER_SECTIONS, extramuralKey_));
        } catch (const platform::Cancelled &) {
            throw;
        } catch (const std::exception &caught) {
            failed = true;
            // If both sources fail, this message replaces the full-time one.
            failure = failureMessage(caught).value_or(QString());
        }
    }
    set(_notPublished, !failed && !hasFullTimeIdentity() && _zaochLessons.value().isEmpty());
    // The error appears only when there is nothing to show: if the full-time request fails but
    // three extramural lessons arrive, it stays unset. An extramural-only teacher with no lessons
    // and no failure counts as not published instead.
    if (!_schedule.value() && _zaochLessons.value().isEmpty() && !_notPublished.value())
        set(_error, std::optional(failure));
    set(_isLoading, false);
}

void TeacherScheduleViewModel::toggleExams()
{
    set(_showExams, !_showExams.value());
    // Once _examState holds a value, reopening the tab fetches nothing; after a failed request it
    // is still empty, so the next opening tries again.
    if (_showExams.value() && !_examState.value() && hasFullTimeIdentity())
        loadExams();
}

void TeacherScheduleViewModel::loadExams()
{
    // Two separate tasks, so neither result waits for the other.
    launchCatching(scope_, [this]() -> platform::Task<void> {
        set(_retakes, co_await AppDependencies::instance().retakes(std::nullopt, fullTimeName_));
    });
    launchCatching(scope_, [this]() -> platform::Task<void> {
        set(_examState, std::optional(co_await repository.getExamSchedule(fullTimeId_, fullTimeName_)));
    });
}

void TeacherScheduleViewModel::setWeekType(WeekType weekType)
{
    // Changes only the parity on display; currentWeekType_ keeps its value, and body passes on
    // both.
    writeState(_weekType, weekType, [this] { emit weekTypeChanged(); });
}

void TeacherScheduleViewModel::toggleFavorite()
{
    if (!canFavorite())
        return;
    // _isFavorite is not written here: it follows the favourites flow subscribed to in the
    // constructor.
    launchLogged(scope_, lcTeacher(), "Changing the favourite teachers", [this]() -> platform::Task<void> {
        if (_isFavorite.value())
            co_await favoriteRepository.removeFavorite(subject_);
        else
            co_await favoriteRepository.addFavorite(subject_);
    });
}

// Gives a snapshot, with today read from the clock at each call, so it has to be called again
// after stateChanged or weekTypeChanged.
QVariant TeacherScheduleViewModel::body(const Strings &strings) const
{
    return QVariant::fromValue(teacherTimetableBody(
        TeacherTimetableState{_schedule.value(), _zaochLessons.value(), _isLoading.value(), _error.value(),
                              _notPublished.value(), _showExams.value(), _weekType.value(), currentWeekType_},
        clock_.today(), strings));
}

QVariant TeacherScheduleViewModel::examsView(const Strings &strings) const
{
    return QVariant::fromValue(teacherExamsView(_examState.value(), strings));
}

} // namespace vintari
