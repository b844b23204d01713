#include "ViewTask.h"

#include "ui/StateHolderTasks.h"

#include <QLoggingCategory>

namespace vintari {

namespace {
Q_LOGGING_CATEGORY(viewTaskLog, "vintari.viewtask")
}

ViewTask::ViewTask(QObject *parent) : QObject(parent) {}

ViewTask::~ViewTask() = default;

void ViewTask::setKey(const QVariant &key)
{
    if (key == key_)
        return;
    key_ = key;
    emit keyChanged();
    if (started_)
        launch();
}

void ViewTask::start()
{
    if (started_)
        return;
    started_ = true;
    launch();
}

platform::Task<void> ViewTask::run(QVariant key)
{
    if (work_)
        co_await work_(std::move(key));
}

void ViewTask::launch()
{
    job_.cancel();
    // The key is read now: a later change starts a task of its own.
    job_ = launchLogged(scope_, viewTaskLog(), "A view's task", [this, key = key_] { return run(key); });
}

} // namespace vintari
