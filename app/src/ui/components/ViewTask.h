// Work that lives with a view: while the view's item exists it runs one task on the main thread, starts
// it again (cancelling the running one) whenever `key` changes, and ends it with the item. A view's
// lookup or load is a subclass that overrides run, declared in the view's QML; a C++ owner may instead
// give the work and call start.
#pragma once

#include "platform/async/Scope.h"
#include "platform/async/Task.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vintari {

class ViewTask : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChanged)

public:
    using Work = std::function<platform::Task<void>(QVariant key)>;

    explicit ViewTask(QObject *parent = nullptr);
    // The scope's end destroys a suspended task without resuming it.
    ~ViewTask() override;

    [[nodiscard]] QVariant key() const { return key_; }
    // A different key cancels the running task and, once started, starts it again with the new key.
    void setKey(const QVariant &key);

    // The work run when run is not overridden.
    void setWork(Work work) { work_ = std::move(work); }
    // Starts the task with the current key; QML starts it once the declaration is complete, so the
    // first run already sees the key the view gives.
    void start();

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void keyChanged();

protected:
    virtual platform::Task<void> run(QVariant key);

private:
    void launch();

    QVariant key_;
    Work work_;
    bool started_ = false;
    platform::Job job_;
    platform::Scope scope_;
};

} // namespace vintari
