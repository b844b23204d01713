// The state holders of one owner (a back-stack entry, or the root view), made on first request and
// kept until the owner lets them go.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vintari {

// A state holder that must let go of something outside itself when its owner clears it (a view it
// lent out, a handler it registered); its destructor then ends its tasks as every holder's does.
class ClearHook {
public:
    virtual ~ClearHook() = default;
    virtual void onCleared() = 0;
};

// One holder per key. Main thread.
class StateHolderStore {
public:
    StateHolderStore() = default;
    ~StateHolderStore() { clear(); }
    StateHolderStore(const StateHolderStore &) = delete;
    StateHolderStore &operator=(const StateHolderStore &) = delete;

    // The holder kept under the key, made by `make` when there is none yet.
    QObject &get(const QString &key, const std::function<std::unique_ptr<QObject>()> &make);

    // The same under the class's own name, for the usual one holder of a class per owner.
    template <class T, class Make> T &get(Make make)
    {
        return static_cast<T &>(get(QString::fromLatin1(T::staticMetaObject.className()),
                                    [&make]() -> std::unique_ptr<QObject> { return make(); }));
    }

    [[nodiscard]] QObject *find(const QString &key) const;
    [[nodiscard]] bool isEmpty() const { return holders_.empty(); }

    // Runs every holder's clear hook, then destroys the holders, the newest first, so that a holder
    // made from an older one goes before it.
    void clear();

private:
    std::vector<std::pair<QString, std::unique_ptr<QObject>>> holders_;
};

// An owner whose state holders the views placed in it share (a back-stack entry): a view finds it as
// the `entry` of an item above it.
class StateHolderOwner {
public:
    virtual ~StateHolderOwner() = default;
    [[nodiscard]] virtual StateHolderStore &stateHolders() = 0;
};

} // namespace vintari
