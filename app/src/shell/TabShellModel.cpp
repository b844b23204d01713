#include "shell/TabShellModel.h"

#include "data/repository/SettingsRepository.h"
#include "di/AppDependencies.h"
#include "shell/AppRoot.h"
#include "ui/StateHolderTasks.h"
#include "ui/navigation/BottomBarSpace.h"
#include "ui/schedule/ScheduleViewModel.h"

namespace vintari {

namespace {

// The phone's home-indicator area; the desktop has none.
constexpr qreal systemBottomInset = 0;

bool shows(const NavEntry *entry, const Route &route)
{
    return entry && entry->route() == route;
}

} // namespace

Route tabRoot(AppTab tab, CenterAction action)
{
    switch (tab) {
    case AppTab::SCHEDULE:
        return ScheduleRoute{};
    case AppTab::NAVIGATOR:
        return NavigationRoute{};
    case AppTab::CENTER:
        return centerRoute(action);
    case AppTab::MENU:
        break;
    }
    return SettingsRoute{};
}

TabShellModel::TabShellModel(QObject *parent) : QObject(parent)
{
    connect(&navController_, &NavController::currentEntryChanged, this, [this] {
        if (shows(navController_.currentEntry(), ScheduleRoute{}))
            setCurrentTab(AppTab::SCHEDULE);
        emit barVisibleChanged();
    });
}

TabShellModel::TabShellModel(AppRoot &root, QObject *parent) : TabShellModel(parent)
{
    root_ = &root;
    start();
}

TabShellModel::~TabShellModel() = default;

void TabShellModel::setRoot(AppRoot *root)
{
    if (root == root_ || started_)
        return;
    root_ = root;
    emit rootChanged();
    start();
}

void TabShellModel::setShowCenterSheet(bool show)
{
    if (show == showCenterSheet_)
        return;
    showCenterSheet_ = show;
    emit showCenterSheetChanged();
}

void TabShellModel::setKeyboardInset(qreal inset)
{
    if (inset == keyboardInset_)
        return;
    keyboardInset_ = inset;
    emit keyboardInsetChanged();
    emit barVisibleChanged();
}

bool TabShellModel::barVisible() const
{
    const NavEntry *entry = navController_.currentEntry();
    return entry && !shows(entry, GroupSelectionRoute{}) && keyboardInset_ < 1;
}

qreal TabShellModel::bottomPadding() const
{
    return barVisible() ? systemBottomInset + BottomBarSpace : 0;
}

void TabShellModel::openTab(AppTab tab, CenterAction action)
{
    const Route root = tabRoot(tab, action);
    if (tab == currentTab_ && action == storedCenterAction()) {
        navController_.popUpTo(root, false);
        return;
    }
    setCurrentTab(tab);
    navController_.navigate(root, {.popUpTo = ScheduleRoute{},
                                   .inclusive = false,
                                   .saveState = true,
                                   .singleTop = true,
                                   .restoreState = true});
}

void TabShellModel::selectTab(int tab)
{
    openTab(AppTab(tab), storedCenterAction());
}

bool TabShellModel::hasBackAction(int tab) const
{
    return !(AppTab(tab) == currentTab_ && shows(navController_.previousEntry(), ScheduleRoute{}));
}

void TabShellModel::pickCenterAction(CenterAction action)
{
    setShowCenterSheet(false);
    if (!started_)
        return;
    SettingsRepository &settings = root_->dependencies().settingsRepository();
    launchCatching(*appScope_, [&settings, action] { return settings.setCenterAction(action); });
    // The stored value has not come back yet: the comparison is with the one before the choice.
    if (currentTab_ == AppTab::CENTER && action != storedCenterAction())
        openTab(AppTab::CENTER, action);
}

void TabShellModel::pickCenterAction(const QString &action)
{
    if (const std::optional<CenterAction> picked = enumFromName<CenterAction>(action))
        pickCenterAction(*picked);
}

void TabShellModel::classBegin()
{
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
    started_ = true;
    scheduleViewModel_ = &root_->scheduleViewModel();
    appScope_ = std::make_unique<platform::Scope>();
    probeScope_ = std::make_unique<platform::Scope>();
    AppDependencies &deps = root_->dependencies();
    launchCatching(*probeScope_, [&deps] { return deps.awaitNavAvailability(); });
    emit started();
    if (scheduleViewModel_->isReadyValue())
        becomeReady();
    else
        connect(scheduleViewModel_, &ScheduleViewModel::isReadyChanged, this, [this] {
            if (scheduleViewModel_->isReadyValue())
                becomeReady();
        });
}

void TabShellModel::becomeReady()
{
    if (ready_)
        return;
    ready_ = true;
    const bool followsSubject = scheduleViewModel_->selectedSubject().value().has_value();
    navController_.navigate(followsSubject ? Route(ScheduleRoute{}) : Route(GroupSelectionRoute{}));
    emit readyChanged();
}

void TabShellModel::setCurrentTab(AppTab tab)
{
    if (tab == currentTab_)
        return;
    currentTab_ = tab;
    emit currentTabChanged();
}

CenterAction TabShellModel::storedCenterAction() const
{
    return root_ ? root_->settingsValue().centerAction : CenterAction::TEACHER;
}

} // namespace vintari
