// The one process-wide container: it builds every long-lived collaborator on first use and keeps it
// until the process ends, and owns the backend lookups and the campus navigator's state.
#pragma once

#include "data/model/Exams.h"
#include "data/model/Rooms.h"
#include "data/model/VeltTime.h"
#include "di/NavAvailability.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "platform/failures/Failures.h"

#include <QMap>
#include <QScopeGuard>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
class HttpClient;
class PreferencesStore;
class Scope;
} // namespace platform

namespace vintari {

class AnalyticsClient;
class BackendLookups;
class CalendarRepository;
class CurriculumRepository;
class FavoriteTeacherRepository;
class NavRooms;
class NoteRepository;
class PinRepository;
class ReserveApi;
class ScheduleRepository;
class SettingsRepository;
class TeacherRepository;
class VeltApi;
class ZaochRepository;

// A value built by the first reader, under its own once-flag; a builder that fails leaves it unbuilt
// and passes its failure to that reader, and the next reader tries again. A builder that blocks on a
// nested event loop (the analytics client's) may let main-thread work read the same value again: that
// read fails with IllegalState instead of waiting for itself for ever.
template <class T> class Lazy {
public:
    template <class Build> T &get(Build build)
    {
        if (builder_.load() == std::this_thread::get_id())
            throw platform::IllegalState("read while its own thread is building it");
        std::call_once(once_, [&] {
            builder_.store(std::this_thread::get_id());
            const auto done = qScopeGuard([this] { builder_.store(std::thread::id()); });
            value_ = build();
        });
        return *value_;
    }

private:
    std::once_flag once_;
    std::atomic<std::thread::id> builder_;
    std::unique_ptr<T> value_;
};

// Collaborators are built only when first read, from any thread; a builder reads the collaborators it
// needs through the same accessors, in the order of its constructor's arguments. Nothing is ever
// closed. The navigator's state lives on the main thread.
class AppDependencies : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool navAvailable READ navAvailableValue NOTIFY navAvailableChanged)
    Q_PROPERTY(QVariantMap navRooms READ navRoomsValue NOTIFY navRoomsChanged)
    Q_PROPERTY(bool veltDown READ veltDownValue NOTIFY veltDownChanged)

public:
    static constexpr qint64 NAV_PROBE_TIMEOUT_MS = 3000;

    // What the process-wide container takes from the build; tests give their own.
    struct Config {
        QString prodBaseUrl;  // the backend's scheme and host
        QString siteBaseUrl;  // the timetable site's scheme and host
        Clock clock;          // for every collaborator that reads the time
        NavProbeTiming navProbe;

        [[nodiscard]] static Config fromBuild();
    };

    explicit AppDependencies(Config config = Config::fromBuild());
    ~AppDependencies() override;
    AppDependencies(const AppDependencies &) = delete;
    AppDependencies &operator=(const AppDependencies &) = delete;

    // The process-wide container, created on first use from the build settings (or the one a test
    // installed).
    [[nodiscard]] static AppDependencies &instance();
    // Makes the container the process-wide one until it is destroyed or another is installed; for
    // tests. Null goes back to the built-in one.
    static void install(AppDependencies *container);

    [[nodiscard]] const QString &PROD_BASE_URL() const { return config_.prodBaseUrl; }
    [[nodiscard]] const Clock &clock() const { return config_.clock; }

    [[nodiscard]] platform::PreferencesStore &dataStore();
    [[nodiscard]] platform::HttpClient &httpClient();
    [[nodiscard]] VeltApi &veltApi();
    [[nodiscard]] ReserveApi &reserveApi();
    [[nodiscard]] ScheduleRepository &scheduleRepository();
    [[nodiscard]] SettingsRepository &settingsRepository();
    [[nodiscard]] CalendarRepository &calendarRepository();
    [[nodiscard]] CurriculumRepository &curriculumRepository();
    [[nodiscard]] PinRepository &pinRepository();
    [[nodiscard]] NoteRepository &noteRepository();
    [[nodiscard]] TeacherRepository &teacherRepository();
    [[nodiscard]] ZaochRepository &zaochRepository();
    [[nodiscard]] FavoriteTeacherRepository &favoriteTeacherRepository();
    // The first read blocks the calling thread while the anonymous id and the consent flag are read.
    [[nodiscard]] AnalyticsClient &analytics();

    // Where work runs that must outlive the screen that started it (a choice saved as its screen
    // closes); tasks start on the main thread and end at the latest with the container.
    [[nodiscard]] platform::Scope &processScope() { return *processScope_; }

    // False until a probe of the navigator's building list succeeds.
    [[nodiscard]] platform::StateFlow<bool> navAvailable() const;
    // Room → whether the navigator knows it; entries are only ever added.
    [[nodiscard]] platform::StateFlow<QMap<QString, bool>> navRooms() const;

    // Probes until the navigator is available; only cancelling the caller ends it earlier.
    platform::Task<void> awaitNavAvailability();
    // Queues the room for the next known-rooms batch unless it was asked before. Main thread only.
    Q_INVOKABLE void requestNavRoom(const QString &room);

    platform::Task<std::optional<QList<RoomOccupancy>>> searchRooms(QString query);
    platform::Task<std::optional<Ratings>> ratings(qint32 days);
    platform::Task<QStringList> materialKafedras(QString subject);
    platform::Task<QList<Retake>> retakes(std::optional<QString> group, std::optional<QString> teacher);

signals:
    void navAvailableChanged();
    void navRoomsChanged();
    void veltDownChanged();

private:
    [[nodiscard]] BackendLookups &lookups();
    [[nodiscard]] NavAvailability &navigator();
    [[nodiscard]] NavRooms &knownRooms();
    // A repository of the site, its backup and the store, built from them in that order.
    template <class Repository> std::unique_ptr<Repository> siteRepository();

    [[nodiscard]] bool navAvailableValue() const;
    [[nodiscard]] QVariantMap navRoomsValue() const;
    [[nodiscard]] bool veltDownValue();

    Config config_;
    Lazy<platform::PreferencesStore> dataStore_;
    Lazy<platform::HttpClient> httpClient_;
    Lazy<VeltApi> veltApi_;
    Lazy<ReserveApi> reserveApi_;
    Lazy<ScheduleRepository> scheduleRepository_;
    Lazy<SettingsRepository> settingsRepository_;
    Lazy<CalendarRepository> calendarRepository_;
    Lazy<CurriculumRepository> curriculumRepository_;
    Lazy<PinRepository> pinRepository_;
    Lazy<NoteRepository> noteRepository_;
    Lazy<TeacherRepository> teacherRepository_;
    Lazy<ZaochRepository> zaochRepository_;
    Lazy<FavoriteTeacherRepository> favoriteTeacherRepository_;
    // Held here so that they can be read before the lookups that write them are built.
    platform::MutableStateFlow<bool> _navAvailable{false};
    platform::MutableStateFlow<QMap<QString, bool>> _navRooms;
    // The lookups and the navigator's state need the HTTP client, so they too come on first use.
    Lazy<BackendLookups> lookups_;
    Lazy<NavAvailability> navigator_;
    Lazy<NavRooms> knownRooms_;
    Lazy<AnalyticsClient> analytics_;
    // Forwards the state streams to QML's change signals, on the main thread; ends first.
    std::unique_ptr<platform::Scope> signalScope_;
    std::unique_ptr<platform::Scope> processScope_;
};

} // namespace vintari
