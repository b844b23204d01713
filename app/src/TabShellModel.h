// The tab shell's state: the one schedule state holder that the tabs share, the navigator probe that
// decides whether the navigator tab is offered, and what the shell's own tasks run in.
#pragma once

#include "platform/async/Scope.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vintari {

class AppRoot;
class ScheduleViewModel;

// Starts once it has its root: from QML when the component is complete, from C++ at construction.
// Main thread.
class TabShellModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(vintari::AppRoot *root READ root WRITE setRoot NOTIFY rootChanged REQUIRED)
    // The shared schedule state holder; null until the shell has started.
    Q_PROPERTY(QObject *scheduleViewModel READ scheduleViewModelObject NOTIFY started)
    // The keyboard's height over the window's bottom, in pixels; the view binds it, a test may set it.
    Q_PROPERTY(qreal keyboardInset READ keyboardInset WRITE setKeyboardInset NOTIFY keyboardInsetChanged)

public:
    explicit TabShellModel(QObject *parent = nullptr);
    explicit TabShellModel(AppRoot &root, QObject *parent = nullptr);
    ~TabShellModel() override;

    [[nodiscard]] AppRoot *root() const { return root_; }
    void setRoot(AppRoot *root);
    [[nodiscard]] ScheduleViewModel *scheduleViewModel() const { return scheduleViewModel_; }
    [[nodiscard]] qreal keyboardInset() const { return keyboardInset_; }
    void setKeyboardInset(qreal inset);

    // The shell's own tasks; they end with the shell.
    [[nodiscard]] platform::Scope &appScope() { return *appScope_; }

    void classBegin() override;
    void componentComplete() override;

signals:
    void rootChanged();
    void started();
    void keyboardInsetChanged();

private:
    void start();
    [[nodiscard]] QObject *scheduleViewModelObject() const;

    QPointer<AppRoot> root_;
    ScheduleViewModel *scheduleViewModel_ = nullptr;
    qreal keyboardInset_ = 0;
    bool complete_ = true;
    bool started_ = false;
    std::unique_ptr<platform::Scope> appScope_;
    // The navigator probe, apart from the shell's own tasks.
    std::unique_ptr<platform::Scope> probeScope_;
};

} // namespace vintari
