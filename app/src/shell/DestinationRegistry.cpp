/*
 * Holds the table that ties a route type to its screen component, the tab it is the root of, if
 * there is one, and the factory of its state holder. stateHolderOf takes an entry's route type to
 * its row and from there to one of three results: the schedule's shared holder, a holder kept in
 * the entry's own store, or null. The factories receive the container, the shared schedule holder
 * and the entry's route, and take from them what their view model needs.
 */
#include "shell/DestinationRegistry.h"

#include "di/AppDependencies.h"
#include "shell/NavEntry.h"
#include "ui/appearance/AppearanceViewModel.h"
#include "ui/calendar/CalendarViewModel.h"
#include "ui/compare/CompareViewModel.h"
#include "ui/curriculum/CurriculumViewModel.h"
#include "ui/exams/ExamScheduleViewModel.h"
#include "ui/groups/GroupSelectionViewModel.h"
#include "ui/room/RoomSearchViewModel.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/settings/SettingsViewModel.h"
#include "ui/teacher/TeacherScheduleViewModel.h"
#include "ui/teacher/TeacherSearchViewModel.h"

namespace vintari {

namespace {

using namespace Qt::StringLiterals;

const QString placeholder = u"PlaceholderScreen"_s;

template <class R> QString typeName()
{
    // The size is passed along because a string_view need not end in a null.
    constexpr std::string_view name = routeTypeName<R>();
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The key comes from the route type itself, so it cannot be misspelt in a row. A row without a
// factory makes stateHolderOf give null, unless it shares the schedule's holder.
template <class R> Destination row(QString component, std::optional<AppTab> rootOf, StateHolderFactory stateHolder = {})
{
    return {typeName<R>(), std::move(component), rootOf, std::move(stateHolder)};
}

// Used by two rows, yet they do not share a holder, since each holder is stored under its row's
// route type.
std::unique_ptr<QObject> appearance(const DestinationContext &c)
{
    return std::make_unique<AppearanceViewModel>(c.dependencies.settingsRepository());
}

std::unique_ptr<QObject> curriculum(const DestinationContext &c)
{
    return std::make_unique<CurriculumViewModel>(c.dependencies.curriculumRepository());
}

std::unique_ptr<QObject> calendar(const DestinationContext &c)
{
    return std::make_unique<CalendarViewModel>(c.dependencies.calendarRepository(), c.dependencies.clock());
}

std::vector<Destination> makeDestinations()
{
    // An empty tab, for rows that are the root of none.
    constexpr std::optional<AppTab> pops;
    std::vector<Destination> rows;
    rows.push_back(row<GroupSelectionRoute>(u"GroupSelectionScreen"_s, pops, [](const DestinationContext &c) {
        AppDependencies &d = c.dependencies;
        // The chosen subject is saved while the picker's entry goes: the save runs in the process's scope.
        return std::make_unique<GroupSelectionViewModel>(d.scheduleRepository(), d.zaochRepository(),
                                                         d.teacherRepository(), d.processScope());
    }));
    rows.push_back(row<ScheduleRoute>(u"ScheduleScreen"_s, pops));
    // Marks the row pushed just above, so no other row may come between the two lines.
    rows.back().sharesSchedule = true;
    rows.push_back(row<SettingsRoute>(u"SettingsScreen"_s, AppTab::MENU, [](const DestinationContext &c) {
        AppDependencies &d = c.dependencies;
        return std::make_unique<SettingsViewModel>(d.settingsRepository(), d.scheduleRepository(),
                                                   d.calendarRepository(), d.curriculumRepository(), d.clock());
    }));
    rows.push_back(row<PrivacyPolicyRoute>(u"PrivacyPolicyScreen"_s, pops));
    rows.push_back(row<RoomSearchRoute>(u"RoomSearchScreen"_s, AppTab::CENTER, [](const DestinationContext &c) {
        AppDependencies &d = c.dependencies;
        // Captures the container and not the context, which is a local of stateHolderOf and gone
        // by the time a search runs.
        return std::make_unique<RoomSearchViewModel>([&d](QString query) { return d.searchRooms(std::move(query)); });
    }));
    rows.push_back(row<CompareScheduleRoute>(u"CompareScreen"_s, AppTab::CENTER, [](const DestinationContext &c) {
        // The week type at the moment the holder is made; a later change is not passed on from
        // here.
        return std::make_unique<CompareViewModel>(c.dependencies.scheduleRepository(),
                                                  c.scheduleViewModel.weekType().value());
    }));
    rows.push_back(row<AppearanceRoute>(u"AppearanceScreen"_s, AppTab::CENTER, appearance));
    rows.push_back(row<CustomThemeEditorRoute>(u"CustomThemeEditorScreen"_s, pops, appearance));
    rows.push_back(row<ExamScheduleRoute>(u"ExamScheduleScreen"_s, AppTab::CENTER, [](const DestinationContext &c) {
        AppDependencies &d = c.dependencies;
        return std::make_unique<ExamScheduleViewModel>(d.scheduleRepository(), d.calendarRepository(), d.clock());
    }));
    rows.push_back(row<CurriculumRoute>(u"CurriculumScreen"_s, AppTab::CENTER, curriculum));
    // Shares its component with CalendarSetupRoute; the two rows differ in the holder they get.
    rows.push_back(row<CurriculumSetupRoute>(u"StudySetupScreen"_s, pops, curriculum));
    rows.push_back(row<CalendarRoute>(u"CalendarScreen"_s, pops, calendar));
    rows.push_back(row<CalendarSetupRoute>(u"StudySetupScreen"_s, pops, calendar));
    rows.push_back(row<NewsRoute>(u"NewsScreen"_s, pops));
    rows.push_back(row<MaterialsRoute>(u"MaterialsScreen"_s, pops));
    rows.push_back(row<RatingsRoute>(u"RatingsScreen"_s, pops));
    rows.push_back(row<TeacherSearchRoute>(u"TeacherSearchScreen"_s, AppTab::CENTER, [](const DestinationContext &c) {
        AppDependencies &d = c.dependencies;
        // std::get throws when the route is of another kind; it fits here because the row was
        // found by the entry's own route type.
        return std::make_unique<TeacherSearchViewModel>(d.teacherRepository(), d.zaochRepository(),
                                                        d.favoriteTeacherRepository(),
                                                        std::get<TeacherSearchRoute>(c.route).query);
    }));
    rows.push_back(row<TeacherScheduleRoute>(u"TeacherScheduleScreen"_s, pops, [](const DestinationContext &c) {
        AppDependencies &d = c.dependencies;
        const auto &route = std::get<TeacherScheduleRoute>(c.route);
        return std::make_unique<TeacherScheduleViewModel>(
            d.teacherRepository(), d.zaochRepository(), d.favoriteTeacherRepository(), route.displayName,
            route.fullTimeId, route.fullTimeName, route.extramuralKey, c.scheduleViewModel.weekType().value(),
            d.clock());
    }));
    rows.push_back(row<NavigationRoute>(u"NavigationScreen"_s, AppTab::NAVIGATOR));
    return rows;
}

} // namespace

const std::vector<Destination> &destinations()
{
    // Built at the first call and never changed afterwards, so pointers to its rows stay valid
    // while the process runs.
    static const std::vector<Destination> rows = makeDestinations();
    return rows;
}

const Destination *destinationOf(const QString &routeType)
{
    // Compares exactly and in table order: were a type listed twice, the first row would win.
    for (const Destination &destination : destinations())
        if (destination.routeType == routeType)
            return &destination;
    return nullptr;
}

QObject *stateHolderOf(NavEntry &entry, AppDependencies &dependencies, ScheduleViewModel &scheduleViewModel)
{
    const Destination *destination = destinationOf(entry.routeType());
    if (!destination)
        return nullptr;
    // Tested before the factory, because the schedule's row has none and would end in null. The
    // holder returned is the caller's own; the entry does not own it.
    if (destination->sharesSchedule)
        return &scheduleViewModel;
    if (!destination->stateHolder)
        return nullptr;
    // Lives only for this call, so a factory must take what its holder needs later out of it and
    // keep no reference to the context itself.
    const DestinationContext context{dependencies, scheduleViewModel, entry.route()};
    // The entry's store owns the holder, so the pointer is not the caller's to delete and must not
    // outlive that store.
    return &entry.stateHolders().get(destination->routeType,
                                     [&] { return destination->stateHolder(context); });
}

} // namespace vintari
