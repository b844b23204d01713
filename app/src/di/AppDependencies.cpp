/*
 * Builds the application's clients and repositories on demand and hands out references to the
 * single instance of each. Each accessor passes its holder a factory, and the factory calls the
 * other accessors, so asking for a repository also creates what it depends on. The container owns
 * the two navigation flows and turns their changes, and those of the backup client's veltDown,
 * into Qt signals for QML. Callers reach it through instance(), which prefers an installed
 * container to the built-in one.
 */
#include "di/AppDependencies.h"

#include "build_settings.h"
#include "data/analytics/AnalyticsClient.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/FavoriteTeacherRepository.h"
#include "data/repository/NoteRepository.h"
#include "data/repository/PinRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/SettingsRepository.h"
#include "data/repository/TeacherRepository.h"
#include "data/repository/ZaochRepository.h"
#include "di/BackendLookups.h"
#include "di/NavRooms.h"
#include "glue/Platform.h"
#include "platform/async/RunBlocking.h"
#include "platform/async/Scope.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PreferencesStore.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <utility>

namespace vintari {

namespace {

using namespace std::chrono_literals;

// Does not own the container; null means that instance() uses the built-in one. Atomic because
// different threads may read and replace it.
std::atomic<AppDependencies *> installedContainer{nullptr};

struct AnalyticsConsent {
    QString anonymousId;
    bool share = true;
};

// The id is read, and created if missing, whatever the sharing choice is. The settings are taken
// by reference and must outlive the task; analytics() ensures this by running it to the end.
platform::Task<AnalyticsConsent> readConsent(SettingsRepository &settings)
{
    AnalyticsConsent consent;
    consent.anonymousId = co_await settings.getOrCreateAnonymousId();
    consent.share = co_await settings.getShareAnalytics();
    co_return consent;
}

} // namespace

AppDependencies::Config AppDependencies::Config::fromBuild()
{
    // Only the probe limit is set for navProbe; its other fields, if it has them, keep their
    // defaults.
    return {.prodBaseUrl = QString::fromUtf8(build::PROD_BASE_URL),
            .siteBaseUrl = QString::fromUtf8(build::SITE_BASE_URL),
            .clock = Clock(),
            .navProbe = {.probeLimit = std::chrono::milliseconds(NAV_PROBE_TIMEOUT_MS)}};
}

// Creates the scopes and signal links but no client or repository, so making a container opens
// neither the store nor a connection.
AppDependencies::AppDependencies(Config config)
    : config_(std::move(config)), signalScope_(std::make_unique<platform::Scope>(platform::mainExecutor())),
      processScope_(std::make_unique<platform::Scope>(platform::mainExecutor()))
{
    // QML reads the properties on the main thread, whichever thread touched the container first.
    if (QCoreApplication *application = QCoreApplication::instance(); application && thread() != application->thread())
        moveToThread(application->thread());
    // Collected on the main executor's scope, so the signal is emitted there whichever thread
    // changed the flow.
    _navAvailable.asStateFlow().collectIn(*signalScope_, [this](bool) { emit navAvailableChanged(); });
    _navRooms.asStateFlow().collectIn(*signalScope_, [this](const QMap<QString, bool> &) { emit navRoomsChanged(); });
}

AppDependencies::~AppDependencies()
{
    // A copy is needed because a failed exchange writes the current pointer into it. The exchange
    // clears the installed pointer only if it is still this container, so destroying an old one
    // does not remove its successor.
    AppDependencies *self = this;
    installedContainer.compare_exchange_strong(self, nullptr);
    // Its tasks use the collaborators, which go after it.
    processScope_.reset();
    // The collectors capture this and emit its signals, so they have to end before the members
    // they watch are destroyed.
    signalScope_.reset();
}

AppDependencies &AppDependencies::instance()
{
    // Checked on every call, so installing a container takes effect at once, even after the
    // built-in one exists. References obtained earlier still belong to the container that gave
    // them.
    if (AppDependencies *installed = installedContainer.load())
        return *installed;
    // Lives until the process ends: nothing it built is ever closed.
    static AppDependencies *const builtIn = new AppDependencies();
    return *builtIn;
}

void AppDependencies::install(AppDependencies *container)
{
    // The caller keeps ownership and must keep the container alive while it is installed. Passing
    // null brings back the built-in one.
    installedContainer.store(container);
}

platform::PreferencesStore &AppDependencies::dataStore()
{
    return dataStore_.get([] { return createDataStore(); });
}

platform::HttpClient &AppDependencies::httpClient()
{
    // One client shared by the site API, the backup client, the extramural tables, the lookups and
    // analytics, so these timeouts apply to them all.
    return httpClient_.get([] { return createHttpClient(platform::HttpTimeouts{5000ms, 8000ms}); });
}

VeltApi &AppDependencies::veltApi()
{
    return veltApi_.get([this] { return std::make_unique<VeltApi>(httpClient(), config_.siteBaseUrl); });
}

ReserveApi &AppDependencies::reserveApi()
{
    return reserveApi_.get([this] {
        auto reserve = std::make_unique<ReserveApi>(httpClient(), config_.prodBaseUrl, config_.clock);
        // Linked inside the factory, so it happens once per client, and veltDownChanged cannot
        // come from here before something has asked for the client.
        reserve->veltDown().collectIn(*signalScope_, [this](bool) { emit veltDownChanged(); });
        return reserve;
    });
}

template <class Repository> std::unique_ptr<Repository> AppDependencies::siteRepository()
{
    // Named locals fix the order of creation, since C++ leaves the evaluation order of function
    // arguments open.
    VeltApi &api = veltApi();
    platform::PreferencesStore &store = dataStore();
    return std::make_unique<Repository>(api, store, &reserveApi(), config_.clock);
}

ScheduleRepository &AppDependencies::scheduleRepository()
{
    return scheduleRepository_.get([this] { return siteRepository<ScheduleRepository>(); });
}

SettingsRepository &AppDependencies::settingsRepository()
{
    return settingsRepository_.get([this] { return std::make_unique<SettingsRepository>(dataStore()); });
}

CalendarRepository &AppDependencies::calendarRepository()
{
    return calendarRepository_.get([this] { return siteRepository<CalendarRepository>(); });
}

CurriculumRepository &AppDependencies::curriculumRepository()
{
    return curriculumRepository_.get([this] { return siteRepository<CurriculumRepository>(); });
}

PinRepository &AppDependencies::pinRepository()
{
    return pinRepository_.get([this] { return std::make_unique<PinRepository>(dataStore(), config_.clock); });
}

NoteRepository &AppDependencies::noteRepository()
{
    return noteRepository_.get([this] { return std::make_unique<NoteRepository>(dataStore()); });
}

TeacherRepository &AppDependencies::teacherRepository()
{
    return teacherRepository_.get([this] {
        VeltApi &api = veltApi();
        // Always passes a backup client, so the site-only path of siteOrBackup is not taken for a
        // repository made here.
        return std::make_unique<TeacherRepository>(api, &reserveApi());
    });
}

ZaochRepository &AppDependencies::zaochRepository()
{
    return zaochRepository_.get(
        [this] { return std::make_unique<ZaochRepository>(httpClient(), config_.prodBaseUrl, config_.clock); });
}

FavoriteTeacherRepository &AppDependencies::favoriteTeacherRepository()
{
    return favoriteTeacherRepository_.get([this] { return std::make_unique<FavoriteTeacherRepository>(dataStore()); });
}

AnalyticsClient &AppDependencies::analytics()
{
    return analytics_.get([this] {
        // Neither read waits, so the blocking run handles no other event meanwhile: one that asked for
        // the client again would find it half made.
        const AnalyticsConsent consent = platform::runBlocking(readConsent(settingsRepository()));
        return std::make_unique<AnalyticsClient>(
            httpClient(), config_.prodBaseUrl + QStringLiteral("/api/_events"), QStringLiteral("ios"),
            QString::fromUtf8(build::VERSION), QString::fromUtf8(build::BUILD_NUMBER), getPlatformName(),
            consent.anonymousId, consent.share,
            std::chrono::milliseconds(AnalyticsClient::FLUSH_INTERVAL_MS), config_.clock);
    });
}

BackendLookups &AppDependencies::lookups()
{
    return lookups_.get([this] { return std::make_unique<BackendLookups>(httpClient(), config_.prodBaseUrl); });
}

NavAvailability &AppDependencies::navigator()
{
    // Receives the container's own _navAvailable, the flow that navAvailable() exposes and the
    // constructor links to navAvailableChanged.
    return navigator_.get(
        [this] { return std::make_unique<NavAvailability>(lookups(), config_.navProbe, _navAvailable); });
}

NavRooms &AppDependencies::knownRooms()
{
    return knownRooms_.get([this] { return std::make_unique<NavRooms>(lookups(), _navRooms); });
}

platform::StateFlow<bool> AppDependencies::navAvailable() const
{
    return _navAvailable.asStateFlow();
}

platform::StateFlow<QMap<QString, bool>> AppDependencies::navRooms() const
{
    return _navRooms.asStateFlow();
}

platform::Task<void> AppDependencies::awaitNavAvailability()
{
    // Not a coroutine itself: the navigator is created at the call, not when the returned task is
    // awaited.
    return navigator().awaitNavAvailability();
}

void AppDependencies::requestNavRoom(const QString &room)
{
    knownRooms().request(room);
}

platform::Task<std::optional<QList<RoomOccupancy>>> AppDependencies::searchRooms(QString query)
{
    return lookups().searchRooms(std::move(query));
}

platform::Task<std::optional<Ratings>> AppDependencies::ratings(qint32 days)
{
    return lookups().ratings(days);
}

platform::Task<QStringList> AppDependencies::materialKafedras(QString subject)
{
    return lookups().materialKafedras(std::move(subject));
}

platform::Task<QList<Retake>> AppDependencies::retakes(std::optional<QString> group, std::optional<QString> teacher)
{
    return lookups().retakes(std::move(group), std::move(teacher));
}

bool AppDependencies::navAvailableValue() const
{
    return _navAvailable.value();
}

QVariantMap AppDependencies::navRoomsValue() const
{
    QVariantMap rooms;
    // Held in a local so that cbegin and cend come from the same map; two calls to value() could
    // give iterators of different copies.
    const QMap<QString, bool> known = _navRooms.value();
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        rooms.insert(it.key(), it.value());
    return rooms;
}

bool AppDependencies::veltDownValue()
{
    // Not const, unlike the other value getters, because the first read creates the backup client
    // and with it the link to veltDownChanged.
    return reserveApi().veltDown().value();
}

} // namespace vintari
