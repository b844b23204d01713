/*
 * Translates what pages ask for into changes of the shell's history, and answers their questions
 * about the followed subject. Requests pass through `nav`, or through the same check for a started
 * shell, so before the start they do nothing and the getters return empty values. `setShell` and
 * `watchShell` tie the object to a shell and pass the schedule's change signals on as its own.
 * Looking up a teacher is the one asynchronous path: it waits for two lists and only then pushes a
 * page.
 */
#include "shell/GraphActions.h"

#include <QJSEngine>

#include "data/model/TeacherNames.h"
#include "data/repository/TeacherRepository.h"
#include "data/repository/ZaochRepository.h"
#include "di/AppDependencies.h"
#include "shell/DestinationRegistry.h"
#include "shell/NavController.h"
#include "ui/StateHolderTasks.h"
#include "ui/schedule/ScheduleViewModel.h"

namespace vintari {

namespace {

// The fetch's answer, or an empty one when it fails; cancellation still ends the caller.
template <class T> platform::Task<T> orEmpty(platform::Task<T> fetch)
{
    try {
        co_return co_await std::move(fetch);
    } catch (const platform::Cancelled &) {
        // Caught ahead of the general handler, so that a cancelled fetch is not mistaken for a
        // failed one and turned into an empty list.
        throw;
    } catch (const std::exception &) {
        co_return T{};
    }
}

} // namespace

TeacherScheduleRoute teacherScheduleRoute(const ScheduleSubject::Teacher &teacher)
{
    // A teacher known only by an extramural key K, for instance, gives fullTimeId -1, fullTimeName
    // "" and extramuralKey K.
    return {.displayName = teacher.displayName,
            .fullTimeId = teacher.fullTimeId.value_or(-1),
            .fullTimeName = teacher.fullTimeName.value_or(QString()),
            .extramuralKey = teacher.extramuralKey.value_or(QString())};
}

platform::Task<Route> teacherLookUpRoute(AppDependencies &dependencies, QString teacherText)
{
    // The second list is requested only after the first has arrived or failed. If both fail, the
    // merge has nothing to match and the look-up ends in the teacher search, so the caller gets a
    // route even then. The text is taken by value because the coroutine still needs it after these
    // waits.
    const QList<Teacher> fullTime = co_await orEmpty(dependencies.teacherRepository().getTeachers());
    const QStringList extramural = co_await orEmpty(dependencies.zaochRepository().getTeacherKeys());
    // The department in the text is left in: the keys that find the teacher ignore it.
    if (const auto found = findTeacher(mergeTeachers(fullTime, extramural, {}), teacherText))
        co_return teacherScheduleRoute(*found);
    co_return TeacherSearchRoute{.query = stripKafedra(teacherText)};
}

GraphActions::GraphActions(QObject *parent) : QObject(parent) {}

GraphActions::GraphActions(TabShellModel &shell, QObject *parent) : QObject(parent)
{
    setShell(&shell);
}

void GraphActions::setShell(TabShellModel *shell)
{
    if (shell == shell_)
        return;
    if (shell_)
        disconnect(shell_, nullptr, this, nullptr);
    shell_ = shell;
    if (shell_) {
        // Both steps are needed: the signal serves a shell that starts later, the direct call one
        // that has already started.
        connect(shell_, &TabShellModel::started, this, &GraphActions::watchShell);
        watchShell();
    }
    emit shellChanged();
}

void GraphActions::watchShell()
{
    if (!shell_ || !shell_->scheduleViewModel())
        return;
    ScheduleViewModel *schedule = shell_->scheduleViewModel();
    // This can run more than once for the same schedule, from `setShell` and again on `started`;
    // the unique connections keep each change from being passed on twice.
    connect(schedule, &ScheduleViewModel::selectedSubjectChanged, this, &GraphActions::subjectChanged,
            Qt::UniqueConnection);
    connect(schedule, &ScheduleViewModel::selectedGroupChanged, this, &GraphActions::groupChanged,
            Qt::UniqueConnection);
    // The getters returned empty values until now, so bindings must read them again even though
    // the schedule itself has not changed.
    emit subjectChanged();
    emit groupChanged();
}

std::optional<ScheduleSubject> GraphActions::subject() const
{
    if (!shell_ || !shell_->scheduleViewModel())
        return std::nullopt;
    return shell_->scheduleViewModel()->selectedSubject().value();
}

bool GraphActions::followsSubject() const
{
    return subject().has_value();
}

QVariant GraphActions::navigatorGroup() const
{
    const std::optional<ScheduleSubject> followed = subject();
    if (followed && std::holds_alternative<ScheduleSubject::FullTimeGroup>(*followed))
        return QVariant::fromValue(std::get<ScheduleSubject::FullTimeGroup>(*followed));
    return {};
}

QVariant GraphActions::ratingsGroupName() const
{
    const std::optional<ScheduleSubject> followed = subject();
    // Once a teacher is ruled out, the display name is that of a group, full-time or extramural.
    if (!followed || std::holds_alternative<ScheduleSubject::Teacher>(*followed))
        return {};
    return followed->displayName();
}

QString GraphActions::groupName() const
{
    if (!shell_ || !shell_->scheduleViewModel())
        return {};
    const std::optional<Group> group = shell_->scheduleViewModel()->selectedGroup().value();
    return group ? group->name : QString();
}

QString GraphActions::component(const QString &routeType) const
{
    const Destination *destination = destinationOf(routeType);
    return destination ? destination->component : QStringLiteral("PlaceholderScreen");
}

int GraphActions::rootTab(const QString &routeType) const
{
    const Destination *destination = destinationOf(routeType);
    // An unknown route type and a destination that is no tab's root both give -1, so the result
    // does not tell them apart.
    return destination && destination->rootOf ? int(*destination->rootOf) : -1;
}

QObject *GraphActions::stateHolder(NavEntry *entry) const
{
    if (!entry || !shell_ || !shell_->scheduleViewModel())
        return nullptr;
    QObject *holder = stateHolderOf(*entry, shell_->root()->dependencies(), *shell_->scheduleViewModel());
    // The entry's store owns it: handed to a script without a parent, it would otherwise become the
    // script's and be collected while the store still holds it.
    if (holder)
        QJSEngine::setObjectOwnership(holder, QJSEngine::CppOwnership);
    return holder;
}

NavController *GraphActions::nav() const
{
    // The presence of the schedule state holder stands for a started shell; the controller is not
    // handed out before that.
    return shell_ && shell_->scheduleViewModel() ? shell_->navController() : nullptr;
}

void GraphActions::navigate(Route route)
{
    if (NavController *controller = nav())
        controller->navigate(std::move(route));
}

void GraphActions::open(const QString &routeType)
{
    std::optional<Route> found;
    // Walks through the alternatives of `Route` at compile time and compares the text with the
    // name of each one built on `RouteObject`. A route that carries fields is left out by the `if
    // constexpr`, so its name ends at the warning below instead of pushing a page with default
    // values.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (([&] {
             using R = std::variant_alternative_t<I, Route>;
             if constexpr (std::is_base_of_v<RouteObject<R>, R>) {
                 constexpr std::string_view name = routeTypeName<R>();
                 if (routeType == QLatin1StringView(name.data(), qsizetype(name.size())))
                     found = R{};
             }
         }()),
         ...);
    }(std::make_index_sequence<std::variant_size_v<Route>>());
    if (found)
        navigate(*found);
    else
        qWarning("GraphActions::open: %s is no route without fields", qPrintable(routeType));
}

void GraphActions::pop()
{
    if (NavController *controller = nav())
        controller->popBackStack();
}

void GraphActions::openRoute(const QVariant &from, const QString &to)
{
    // Undefined and null from QML both mean no start; an empty string is kept as a start.
    navigate(NavigationRoute{.from = from.isValid() && !from.isNull() ? std::optional(from.toString()) : std::nullopt,
                             .to = to,
                             .building = std::nullopt});
}

void GraphActions::openMaterials(const QString &kafedra)
{
    navigate(MaterialsRoute{.kafedra = kafedra});
}

void GraphActions::openTeacherSearch(const QString &query)
{
    navigate(TeacherSearchRoute{.query = query});
}

void GraphActions::openTeacher(const QVariant &teacher)
{
    if (teacher.canConvert<ScheduleSubject::Teacher>())
        navigate(teacherScheduleRoute(teacher.value<ScheduleSubject::Teacher>()));
}

void GraphActions::openRequested(const QVariant &route)
{
    // A value that is neither of the two routes is ignored.
    if (route.canConvert<NavigationRoute>())
        navigate(route.value<NavigationRoute>());
    else if (route.canConvert<TeacherScheduleRoute>())
        navigate(route.value<TeacherScheduleRoute>());
}

void GraphActions::subjectSelected()
{
    NavController *controller = nav();
    if (!controller)
        return;
    // Saved stacks are found by comparing whole routes, so each root is given here with its
    // default fields. The visible stack is not touched, and a root without a saved stack is passed
    // over.
    for (const Route &root : {Route(NavigationRoute{}), Route(TeacherSearchRoute{}), Route(RoomSearchRoute{}),
                              Route(CurriculumRoute{}), Route(SettingsRoute{})})
        controller->clearBackStack(root);
    // With the picker as the only entry, the first pop leaves the stack empty until the schedule
    // is pushed. Run as one change, the steps are announced once, at the end, so no listener sees
    // the empty stack. The push among them makes the whole count as a step forward. A route that
    // is not on the stack leaves its pop without effect.
    controller->changeAtOnce([controller] {
        controller->popUpTo(GroupSelectionRoute{}, true);
        controller->popUpTo(SettingsRoute{}, true);
        controller->navigate(ScheduleRoute{});
    });
}

void GraphActions::findTeacher(const QString &teacherText)
{
    NavController *controller = nav();
    if (!controller)
        return;
    AppDependencies &dependencies = shell_->root()->dependencies();
    launchCatching(shell_->appScope(), [controller, &dependencies, teacherText]() -> platform::Task<void> {
        // Only the controller, the container and the text are captured, not this object. The page
        // is pushed whether the teacher was found or not: a miss opens the search.
        controller->navigate(co_await teacherLookUpRoute(dependencies, teacherText));
    });
}

void GraphActions::pickerFinished(NavEntry *picker)
{
    NavController *controller = nav();
    // The entry is found by its route, not by its address: the topmost entry with an equal route
    // goes, along with all above it. If none is left, nothing happens.
    if (controller && picker)
        controller->popUpTo(picker->route(), true);
}

void GraphActions::exportSchedule(NavEntry *menu)
{
    if (!menu || !shell_ || !shell_->scheduleViewModel())
        return;
    const ScheduleViewModel &schedule = *shell_->scheduleViewModel();
    // These are the same two conditions under which the export itself does anything, so the dialog
    // does not open for an export that would end at once.
    if (schedule.schedule().value() && schedule.selectedGroup().value())
        menu->save(SHOW_EXPORT_DIALOG.toString(), true);
}

void GraphActions::dismissExport(NavEntry *menu)
{
    if (menu)
        menu->save(SHOW_EXPORT_DIALOG.toString(), false);
}

void GraphActions::dropUnavailable(NavEntry *entry)
{
    NavController *controller = nav();
    // Only the top entry can be popped, so the check keeps a late or repeated call from removing
    // another page. A navigator entry that is alone on the stack stays, as `popBackStack` keeps
    // the last one.
    if (controller && entry && controller->currentEntry() == entry)
        controller->popBackStack();
}

} // namespace vintari
