// The typed key-value store in one file that keeps everything the system remembers between runs:
// its contents as a state flow, and synchronous edit transactions, each committed atomically before it
// is published.
#pragma once

#include "platform/async/StateFlow.h"

#include <QMap>
#include <QMutex>
#include <QString>

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

class QDebug;

namespace platform {

// One stored value, of the four kinds the store knows.
using PreferenceValue = std::variant<QString, qint32, qint64, bool>;

template <typename T>
concept PreferenceKind =
    std::same_as<T, QString> || std::same_as<T, qint32> || std::same_as<T, qint64> || std::same_as<T, bool>;

// A key with the kind of value it is always written with.
template <PreferenceKind T> struct PreferenceKey {
    QString name;
};

using TextKey = PreferenceKey<QString>;
using Int32Key = PreferenceKey<qint32>;
using Int64Key = PreferenceKey<qint64>;
using BoolKey = PreferenceKey<bool>;

// The whole contents of the store at one moment. Cheap to copy; never changes.
class Preferences {
public:
    Preferences() = default;
    explicit Preferences(QMap<QString, PreferenceValue> values) : values_(std::move(values)) {}

    // The value under `key`; none when the key is absent or holds a value of another kind.
    template <PreferenceKind T> [[nodiscard]] std::optional<T> get(const PreferenceKey<T> &key) const
    {
        const auto found = values_.constFind(key.name);
        if (found == values_.cend())
            return std::nullopt;
        if (const T *value = std::get_if<T>(&*found))
            return *value;
        return std::nullopt;
    }

    [[nodiscard]] bool contains(const QString &name) const { return values_.contains(name); }
    [[nodiscard]] const QMap<QString, PreferenceValue> &values() const { return values_; }

    bool operator==(const Preferences &) const = default;

private:
    QMap<QString, PreferenceValue> values_;
};

QDebug operator<<(QDebug debug, const Preferences &preferences);

// The contents as an edit transaction changes them; valid only inside the transaction.
class MutablePreferences {
public:
    template <PreferenceKind T> [[nodiscard]] std::optional<T> get(const PreferenceKey<T> &key) const
    {
        return Preferences(values_).get(key);
    }

    template <PreferenceKind T> void set(const PreferenceKey<T> &key, std::type_identity_t<T> value)
    {
        values_.insert(key.name, PreferenceValue(std::in_place_type<T>, std::move(value)));
    }

    template <PreferenceKind T> void remove(const PreferenceKey<T> &key) { values_.remove(key.name); }
    void remove(const QString &name) { values_.remove(name); }

    [[nodiscard]] bool contains(const QString &name) const { return values_.contains(name); }

private:
    friend class PreferencesStore;
    explicit MutablePreferences(QMap<QString, PreferenceValue> values) : values_(std::move(values)) {}

    QMap<QString, PreferenceValue> values_;
};

class PreferencesStore {
public:
    // Reads `filePath`; a file that is missing or cannot be read as preferences gives empty contents.
    // The folder is not created here: a commit into a missing folder fails.
    explicit PreferencesStore(QString filePath);
    PreferencesStore(const PreferencesStore &) = delete;
    PreferencesStore &operator=(const PreferencesStore &) = delete;

    [[nodiscard]] const QString &filePath() const { return filePath_; }

    // The contents now, then after every commit that changed them, on each collector's executor.
    [[nodiscard]] StateFlow<Preferences> contents() const { return contents_.asStateFlow(); }
    // The contents as of the last commit.
    [[nodiscard]] Preferences snapshot() const { return contents_.value(); }

    // Runs `transaction` on the current contents and commits what it leaves, all keys together: the
    // file is replaced atomically, then the new contents are published. Transactions run one at a time
    // across threads; they are synchronous, so the store's lock is never held across a suspension.
    // A transaction that changes no value writes and publishes nothing. If the transaction throws, or
    // the file cannot be written (IllegalState with the system's reason), the failure reaches the
    // caller and nothing changes. Returns the contents after the transaction.
    template <typename Transaction>
    requires std::invocable<Transaction &, MutablePreferences &> Preferences edit(Transaction &&transaction)
    {
        // A transaction returning a task would be dropped unstarted: only plain functions qualify.
        static_assert(std::is_void_v<std::invoke_result_t<Transaction &, MutablePreferences &>>,
                      "an edit transaction is synchronous and returns nothing");
        return commit([&](MutablePreferences &contents) { transaction(contents); });
    }

private:
    Preferences commit(const std::function<void(MutablePreferences &)> &transaction);
    void write(const QMap<QString, PreferenceValue> &values) const;

    QString filePath_;
    // Held for a whole transaction, writing and publishing included, so that the contents are
    // published in the order they were committed.
    QMutex editLock_;
    MutableStateFlow<Preferences> contents_;
};

} // namespace platform
