/*
 * Waits until both a root and a finished component are present, then sets the tab shell running
 * once. The constructor that takes a root, setRoot and componentComplete all call start, which
 * takes the schedule state holder from the root's store, creates the two task scopes and launches
 * the navigator probe.
 */
#include "TabShellModel.h"

#include "AppRoot.h"
#include "analytics/Analytics.h"
#include "di/AppDependencies.h"
#include "ui/StateHolderTasks.h"
#include "ui/schedule/ScheduleViewModel.h"

namespace vintari {

namespace {

// Made once per root view, from the container's repositories in the order the constructor takes them.
ScheduleViewModel &sharedScheduleViewModel(AppRoot &root)
{
    return root.stateHolders().get<ScheduleViewModel>([&root] {
        AppDependencies &deps = root.dependencies();
        ScheduleEffects effects{
            .refreshWidget = root.effects().refreshWidget,
            .track = [](const QString &name,
                        const platform::json::Json &extra) { track(name, std::nullopt, extra); },
        };
        return std::make_unique<ScheduleViewModel>(
            deps.scheduleRepository(), deps.calendarRepository(), deps.settingsRepository(),
            deps.curriculumRepository(), deps.pinRepository(), deps.noteRepository(), deps.zaochRepository(),
            deps.teacherRepository(), deps.clock(), std::move(effects));
    });
}

} // namespace

TabShellModel::TabShellModel(QObject *parent) : QObject(parent) {}

TabShellModel::TabShellModel(AppRoot &root, QObject *parent) : QObject(parent), root_(&root)
{
    start();
}

TabShellModel::~TabShellModel() = default;

void TabShellModel::setRoot(AppRoot *root)
{
    // Once started, the shell keeps its root, because the schedule state holder and the probe
    // already come from it.
    if (root == root_ || started_)
        return;
    root_ = root;
    emit rootChanged();
    start();
}

void TabShellModel::setKeyboardInset(qreal inset)
{
    if (inset == keyboardInset_)
        return;
    keyboardInset_ = inset;
    emit keyboardInsetChanged();
}

void TabShellModel::classBegin()
{
    // The flag is true from the beginning, so an object made in C++ need not wait; QML calls this
    // before it sets properties, which holds start back until componentComplete.
    complete_ = false;
}

void TabShellModel::componentComplete()
{
    complete_ = true;
    start();
}

QObject *TabShellModel::scheduleViewModelObject() const
{
    return scheduleViewModel_;
}

void TabShellModel::start()
{
    if (started_ || !complete_ || !root_)
        return;
    // Set before the work below, so that a call arriving here again meanwhile returns at the
    // guard.
    started_ = true;
    scheduleViewModel_ = &sharedScheduleViewModel(*root_);
    appScope_ = std::make_unique<platform::Scope>();
    probeScope_ = std::make_unique<platform::Scope>();
    AppDependencies &deps = root_->dependencies();
    launchCatching(*probeScope_, [&deps] { return deps.awaitNavAvailability(); });
    emit started();
}

} // namespace vintari
