// A real preferences store on a file in a folder of its own, for repository tests: values are put in
// and read back as stored, and the folder can be taken away to make the next commit fail.
#pragma once

#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vintari::test {

class StoreFixture {
public:
    StoreFixture()
    {
        EXPECT_TRUE(root.isValid());
        EXPECT_TRUE(QDir().mkpath(folder()));
        store = std::make_unique<platform::PreferencesStore>(file());
    }

    [[nodiscard]] QString folder() const { return root.filePath(QStringLiteral("documents")); }
    [[nodiscard]] QString file() const { return folder() + QStringLiteral("/vintari_prefs.preferences_pb"); }

    template <platform::PreferenceKind T> void put(const platform::PreferenceKey<T> &key, T value)
    {
        store->edit([&](platform::MutablePreferences &contents) { contents.set(key, value); });
    }

    void putText(const platform::TextKey &key, const char *utf8) { put(key, QString::fromUtf8(utf8)); }

    template <platform::PreferenceKind T>
    [[nodiscard]] std::optional<T> get(const platform::PreferenceKey<T> &key) const
    {
        return store->snapshot().get(key);
    }

    [[nodiscard]] std::optional<QString> text(const platform::TextKey &key) const { return get(key); }

    // The next commit cannot write: the folder is gone, or a plain file stands in its place.
    void removeFolder() { ASSERT_TRUE(QDir(folder()).removeRecursively()); }
    void replaceFolderWithFile()
    {
        removeFolder();
        QFile blocker(folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    void restoreFolder()
    {
        QFile::remove(folder());
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    // What a new process would find in the file.
    [[nodiscard]] platform::Preferences reopened() const
    {
        return platform::PreferencesStore(file()).snapshot();
    }

    QTemporaryDir root;
    std::unique_ptr<platform::PreferencesStore> store;
};

} // namespace vintari::test
