// The tab shell's state: the one schedule state holder that the tabs share, the navigator probe that
// decides whether the navigator tab is offered, the history with one saved stack per tab, the current
// tab, and when the floating bar and the centre-action sheet show.
#pragma once

#include "data/model/Settings.h"
#include "platform/async/Scope.h"
#include "shell/AppRoot.h"
#include "shell/NavController.h"
#include "ui/navigation/AppTab.h"
#include "ui/navigation/Routes.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vintari {

class ScheduleViewModel;

// The route a tab opens at its root; the centre tab's follows the centre action.
[[nodiscard]] Route tabRoot(AppTab tab, CenterAction action);

// Starts once it has its root: from QML when the component is complete, from C++ at construction. The
// history starts when the schedule state holder is first ready: at the schedule when a subject is
// followed, else at the group picker. Main thread.
class TabShellModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(vintari::AppRoot *root READ root WRITE setRoot NOTIFY rootChanged REQUIRED)
    // The shared schedule state holder; null until the shell has started.
    Q_PROPERTY(QObject *scheduleViewModel READ scheduleViewModelObject NOTIFY started)
    // The splash screen shows until the schedule state holder is first ready; it does not come back.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(vintari::NavController *navController READ navController CONSTANT)
    // An AppTab.
    Q_PROPERTY(int currentTab READ currentTabValue NOTIFY currentTabChanged)
    Q_PROPERTY(bool showCenterSheet READ showCenterSheet WRITE setShowCenterSheet NOTIFY showCenterSheetChanged)
    // The keyboard's height over the window's bottom, in pixels; the view binds it, a test may set it.
    Q_PROPERTY(qreal keyboardInset READ keyboardInset WRITE setKeyboardInset NOTIFY keyboardInsetChanged)
    // On every page but the group picker, while no keyboard is up.
    Q_PROPERTY(bool barVisible READ barVisible NOTIFY barVisibleChanged)
    // What the pages keep free at the bottom for the floating bar.
    Q_PROPERTY(qreal bottomPadding READ bottomPadding NOTIFY barVisibleChanged)

public:
    explicit TabShellModel(QObject *parent = nullptr);
    explicit TabShellModel(AppRoot &root, QObject *parent = nullptr);
    ~TabShellModel() override;

    [[nodiscard]] AppRoot *root() const { return root_; }
    void setRoot(AppRoot *root);
    [[nodiscard]] ScheduleViewModel *scheduleViewModel() const { return scheduleViewModel_; }
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] NavController *navController() { return &navController_; }
    [[nodiscard]] AppTab currentTab() const { return currentTab_; }
    [[nodiscard]] bool showCenterSheet() const { return showCenterSheet_; }
    void setShowCenterSheet(bool show);
    [[nodiscard]] qreal keyboardInset() const { return keyboardInset_; }
    void setKeyboardInset(qreal inset);
    [[nodiscard]] bool barVisible() const;
    [[nodiscard]] qreal bottomPadding() const;

    // The shell's own tasks; they end with the shell.
    [[nodiscard]] platform::Scope &appScope() { return *appScope_; }

    // Switches to the tab, keeping the one left in a saved stack; the current tab tapped again with the
    // stored centre action goes back to its root.
    void openTab(AppTab tab, CenterAction action);
    // The bar's tap: the stored centre action.
    Q_INVOKABLE void selectTab(int tab);
    // Whether a page that can be the root of `tab` gets a back action: not while it is that tab's root
    // (the entry below is the schedule) and that tab is the current one.
    Q_INVOKABLE [[nodiscard]] bool hasBackAction(int tab) const;
    // The centre-action sheet's choice: stored, and opened at once when the centre tab is current.
    void pickCenterAction(CenterAction action);
    Q_INVOKABLE void pickCenterAction(const QString &action);

    void classBegin() override;
    void componentComplete() override;

signals:
    void rootChanged();
    void started();
    void readyChanged();
    void currentTabChanged();
    void showCenterSheetChanged();
    void keyboardInsetChanged();
    void barVisibleChanged();

private:
    void start();
    void becomeReady();
    void setCurrentTab(AppTab tab);
    [[nodiscard]] int currentTabValue() const { return int(currentTab_); }
    [[nodiscard]] CenterAction storedCenterAction() const;
    [[nodiscard]] QObject *scheduleViewModelObject() const;

    QPointer<AppRoot> root_;
    ScheduleViewModel *scheduleViewModel_ = nullptr;
    NavController navController_;
    AppTab currentTab_ = AppTab::SCHEDULE;
    bool showCenterSheet_ = false;
    qreal keyboardInset_ = 0;
    bool complete_ = true;
    bool started_ = false;
    bool ready_ = false;
    std::unique_ptr<platform::Scope> appScope_;
    // The navigator probe, apart from the shell's own tasks.
    std::unique_ptr<platform::Scope> probeScope_;
};

} // namespace vintari
