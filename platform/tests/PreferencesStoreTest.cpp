/*
 * Exercises a file-backed preferences store against real files in a temporary directory that each
 * test gets for itself. Values go in through edit transactions and are checked through the
 * returned contents, the snapshot, the contents stream, or a second store opened on the same path,
 * which shows what reached the disk. The store's folder must exist before a commit, so tests
 * create it first and some later delete it to force a failure. The last test hands the writing to
 * a child process and kills it in the middle of its work.
 */
#include "platform/prefs/PreferencesStore.h"
#include "BuildPaths.h"
#include "AsyncTestSupport.h"
#include "platform/async/Scope.h"
#include "platform/failures/Failures.h"
#include "programs/CommitLoop.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace platform;

namespace platform {
// GoogleTest finds this through argument-dependent lookup, so it has to sit in the namespace of
// Preferences. Without it, a failed comparison would not print the contents through their QDebug
// operator.
void PrintTo(const Preferences &preferences, std::ostream *out)
{
    QString text;
    // The temporary QDebug dies at the end of this statement, which flushes its output into the
    // string before the next line reads it.
    QDebug(&text) << preferences;
    *out << text.toStdString();
}
} // namespace platform

namespace {

// A key pairs a name with a value type. Tests reuse these names under other key types to ask for a
// value as the wrong kind.
const TextKey text{QStringLiteral("text")};
const Int32Key int32{QStringLiteral("int32")};
const Int64Key int64{QStringLiteral("int64")};
const BoolKey boolean{QStringLiteral("boolean")};

class PreferencesStoreTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths below a
    // directory that was never created.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    // A level below the temporary root, so a test can delete this folder or put a file in its
    // place while the root stays usable. SetUp does not create it.
    [[nodiscard]] QString folder() const { return root.filePath(QStringLiteral("store")); }
    [[nodiscard]] QString file() const { return folder() + QStringLiteral("/prefs.pb"); }
    void makeFolder() const { ASSERT_TRUE(QDir().mkpath(folder())); }

    void writeFile(const QByteArray &bytes) const
    {
        // Opening with WriteOnly truncates an existing file, and leaving the scope closes it, so
        // the bytes are out before a store opens the same path.
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // An unopenable file gives an empty array, so the caller cannot tell a missing file from an
    // empty one.
    [[nodiscard]] QByteArray readFile() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir root;
};

TEST_F(PreferencesStoreTest, EveryKindReadsBackFromTheFileExactly)
{
    makeFolder();
    PreferencesStore store(file());
    const Preferences committed = store.edit([](MutablePreferences &contents) {
        // Cyrillic, guillemets and an emoji outside the 16-bit range, which takes two QChars, so a
        // lossy text encoding would show up in the comparison.
        contents.set(text, QStringLiteral("Группа «ИВТ-21» 🙂"));
        contents.set(int32, std::numeric_limits<qint32>::min());
        contents.set(int64, std::numeric_limits<qint64>::max());
        contents.set(boolean, false);
        contents.set(TextKey{QStringLiteral("empty")}, QString());
        contents.set(TextKey{QStringLiteral("gone")}, QStringLiteral("x"));
        contents.remove(TextKey{QStringLiteral("gone")});
    });

    // A separate store on the same path has only the file to learn from, so equality here covers
    // the disk as well as the first store's memory.
    const Preferences reopened = PreferencesStore(file()).snapshot();
    EXPECT_EQ(reopened, committed);
    EXPECT_EQ(reopened, store.snapshot());
    EXPECT_EQ(reopened.get(text), QStringLiteral("Группа «ИВТ-21» 🙂"));
    EXPECT_EQ(reopened.get(int32), std::numeric_limits<qint32>::min());
    EXPECT_EQ(reopened.get(int64), std::numeric_limits<qint64>::max());
    EXPECT_EQ(reopened.get(boolean), false);
    // An absent key would give an empty optional, which differs from an empty string, so this
    // proves the entry itself was stored. The check for false above works the same way.
    EXPECT_EQ(reopened.get(TextKey{QStringLiteral("empty")}), QString());
    EXPECT_FALSE(reopened.contains(QStringLiteral("gone")));
}

TEST_F(PreferencesStoreTest, ValueOfAnotherKindReadsAsAbsent)
{
    makeFolder();
    PreferencesStore store(file());
    const Preferences contents = store.edit([](MutablePreferences &edit) {
        edit.set(int32, 7);
        // Text that looks like a number: reading it under an integer key must still give nothing,
        // so no conversion between kinds takes place.
        edit.set(text, QStringLiteral("7"));
    });

    EXPECT_EQ(contents.get(Int64Key{int32.name}), std::nullopt);
    EXPECT_EQ(contents.get(BoolKey{int32.name}), std::nullopt);
    EXPECT_EQ(contents.get(Int32Key{text.name}), std::nullopt);
    EXPECT_EQ(contents.get(TextKey{QStringLiteral("never written")}), std::nullopt);
}

TEST_F(PreferencesStoreTest, FileThatCannotBeReadAsPreferencesGivesEmptyContents)
{
    QByteArray valid;
    {
        makeFolder();
        PreferencesStore store(file());
        store.edit([](MutablePreferences &contents) { contents.set(text, QString(200, QChar(u'é'))); });
        valid = readFile();
        // The file holds a single entry with a long text, so cutting it in half leaves that entry
        // incomplete rather than ending neatly between two entries.
        ASSERT_GT(valid.size(), 100);
    }
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"text", "selected_group_id=42\n"},
        {"truncated", valid.left(valid.size() / 2)},
        {"random bytes", QByteArray::fromHex("ffffffffffffffffffff0102")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        writeFile(row.bytes);
        PreferencesStore store(file());
        EXPECT_EQ(store.snapshot(), Preferences());

        // Unreadable bytes must not block later commits. The new commit replaces them, and the
        // only key found afterwards is the one set here.
        store.edit([](MutablePreferences &contents) { contents.set(boolean, true); });
        EXPECT_EQ(PreferencesStore(file()).snapshot().values().keys(), QStringList{boolean.name});
    }

    QDir(folder()).removeRecursively();
    EXPECT_EQ(PreferencesStore(file()).snapshot(), Preferences()) << "missing file";
    // Creates a directory at the path of the preferences file itself, so the path exists but
    // cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(file()));
    EXPECT_EQ(PreferencesStore(file()).snapshot(), Preferences()) << "a folder in place of the file";
}

TEST_F(PreferencesStoreTest, ContentStreamStartsWithTheCurrentContentsAndFollowsEveryCommit)
{
    makeFolder();
    // Committed through a temporary store that is gone before the next one opens, so the stream
    // below has to start from contents loaded from the file.
    const Preferences first =
        PreferencesStore(file()).edit([](MutablePreferences &edit) { edit.set(int32, 1); });
    PreferencesStore store(file());
    EXPECT_EQ(store.contents().value(), first);

    QList<Preferences> seen;
    // Declared after the list the collector writes to, so it is destroyed before that list.
    Scope scope;
    store.contents().collectIn(scope, [&seen](const Preferences &contents) {
        EXPECT_TRUE(mainExecutor().isCurrent());
        seen.append(contents);
    });
    vintari::test::waitUntil([&] { return seen.size() == 1; });

    // Committed from another thread, heard on the collector's own.
    Preferences second;
    // The join comes before any read of the result, so the plain variable is handed from one
    // thread to the other without a lock.
    std::thread([&] { second = store.edit([](MutablePreferences &edit) { edit.set(text, "two"); }); }).join();
    vintari::test::waitUntil([&] { return seen.size() == 2; });

    ASSERT_TRUE(QDir(folder()).removeRecursively());
    EXPECT_THROW(store.edit([](MutablePreferences &edit) { edit.set(int32, 3); }), IllegalState);
    EXPECT_EQ(store.contents().value(), second) << "a failed commit is not published";
    makeFolder();
    // The contents before this were int32 = 1 and text = "two". The failed attempt to store 3 left
    // no trace, so removing int32 leaves the text alone.
    const Preferences third = store.edit([](MutablePreferences &edit) { edit.remove(int32); });
    vintari::test::waitUntil([&] { return seen.size() == 3; });

    EXPECT_EQ(seen, (QList<Preferences>{first, second, third}));
}

TEST_F(PreferencesStoreTest, ConcurrentTransactionsFromManyThreadsLoseNoUpdate)
{
    makeFolder();
    PreferencesStore store(file());
    constexpr int threads = 8;
    constexpr int increments = 15;

    // The main thread blocks in join without running its event loop: transactions must not need it.
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&store, t] {
            for (int i = 0; i < increments; ++i) {
                // Reading and writing the counter in one transaction is what makes the total
                // exact. If two threads could both read 41, both would write 42 and one increment
                // would be lost. Here 8 threads with 15 increments each must reach 120, and each
                // thread's own key must end at 15.
                store.edit([t, i](MutablePreferences &contents) {
                    contents.set(int64, contents.get(int64).value_or(0) + 1);
                    contents.set(Int32Key{QStringLiteral("thread %1").arg(t)}, i + 1);
                });
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();

    const Preferences reopened = PreferencesStore(file()).snapshot();
    EXPECT_EQ(reopened, store.snapshot());
    EXPECT_EQ(reopened.get(int64), threads * increments);
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(reopened.get(Int32Key{QStringLiteral("thread %1").arg(t)}), increments);
}

TEST_F(PreferencesStoreTest, TransactionThatChangesNoValueWritesNothing)
{
    makeFolder();
    PreferencesStore store(file());
    const Preferences before = store.edit([](MutablePreferences &contents) { contents.set(int32, 1); });

    // With the folder gone any write would fail, so a quiet success proves nothing was written.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    // Sets a value to what it already is, removes an absent key, and adds a key only to remove it
    // again. The net result equals the starting contents, and that comparison decides, not the
    // number of calls made.
    const Preferences after = store.edit([](MutablePreferences &contents) {
        contents.set(int32, 1);
        contents.remove(text);
        contents.set(boolean, true);
        contents.remove(boolean);
    });
    EXPECT_EQ(after, before);
    EXPECT_EQ(store.snapshot(), before);
}

TEST_F(PreferencesStoreTest, FailedCommitRaisesAndChangesNothing)
{
    const struct {
        const char *name;
        // A failed ASSERT inside one of these functions returns from that function only. The test
        // body goes on, though the test is marked as failed.
        std::function<void(const QString &folder)> breakFolder;
    } cases[] = {
        {"folder removed", [](const QString &folder) { ASSERT_TRUE(QDir(folder).removeRecursively()); }},
        {"folder replaced by a file",
         [](const QString &folder) {
             ASSERT_TRUE(QDir(folder).removeRecursively());
             QFile blocker(folder);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The path may hold a folder from the previous round or nothing at all, so the results of
        // both removals are ignored.
        QDir(folder()).removeRecursively();
        QFile::remove(folder());
        makeFolder();
        PreferencesStore store(file());
        const Preferences before = store.edit([](MutablePreferences &contents) { contents.set(int32, 1); });

        row.breakFolder(folder());
        EXPECT_THROW(store.edit([](MutablePreferences &contents) { contents.set(int32, 2); }), IllegalState);
        EXPECT_EQ(store.snapshot(), before);

        // Matters only for the case that left a file at the folder's path, since mkpath could not
        // create the folder over it.
        QFile::remove(folder());
        makeFolder();
        store.edit([](MutablePreferences &contents) { contents.set(boolean, true); });
        const Preferences reopened = PreferencesStore(file()).snapshot();
        // The file holding this value was deleted along with the folder, so the value can only
        // have come from the store's memory: a commit writes the full contents, not just the
        // change.
        EXPECT_EQ(reopened.get(int32), 1);
        EXPECT_EQ(reopened.get(boolean), true);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("prefs.pb")})
            << "no temporary file is left behind";
    }
}

TEST_F(PreferencesStoreTest, TransactionThatThrowsChangesNothing)
{
    makeFolder();
    PreferencesStore store(file());
    const Preferences before = store.edit([](MutablePreferences &contents) { contents.set(int32, 1); });
    const QByteArray fileBefore = readFile();

    // Changes a value before throwing, so the test shows that a half-done edit is discarded in
    // memory and on disk. The exception reaches the caller with its own type.
    const auto refuse = [](MutablePreferences &contents) {
        contents.set(int32, 2);
        throw IllegalArgument("refused");
    };
    EXPECT_THROW(store.edit(refuse), IllegalArgument);
    EXPECT_EQ(store.snapshot(), before);
    EXPECT_EQ(readFile(), fileBefore);

    const auto nested = [&store](MutablePreferences &) {
        store.edit([](MutablePreferences &contents) { contents.set(int32, 3); });
    };
    EXPECT_THROW(store.edit(nested), IllegalState)
        << "an edit inside an edit of the same store is refused instead of waiting on itself";
    EXPECT_EQ(store.snapshot(), before);
}

// A child process commits in a loop and is killed at a random moment; what it leaves on disk is
// always one whole commit, never a mix of two.
TEST_F(PreferencesStoreTest, KilledWriterLeavesOldOrNewContentsNeverAMix)
{
    makeFolder();
    std::random_device device;
    const unsigned seed = device();
    // Puts the seed into any failure message, so the same random draws can be repeated.
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);

    // Carries over between rounds: each child starts on the file its killed predecessor left
    // behind.
    qint64 committed = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QProcess child;
        child.start(buildPath(VINTARI_PREFERENCES_COMMIT_LOOP), {file()});
        ASSERT_TRUE(child.waitForStarted(30000));

        // At least one above the last known counter, so each round waits for fresh progress. With
        // 120 committed and a draw of 30, the kill comes after 150 has been printed.
        const qint64 killAfter = committed + std::uniform_int_distribution<qint64>(1, 200)(random);
        qint64 printed = committed;
        while (printed < killAfter) {
            // Only whole lines are parsed, since a number cut off in the pipe would read as a
            // smaller one.
            if (!child.canReadLine()) {
                ASSERT_TRUE(child.waitForReadyRead(30000)) << "the commit loop stopped at " << printed;
            }
            while (child.canReadLine())
                printed = child.readLine().trimmed().toLongLong();
        }
        // A pause of 0 to 3 milliseconds lets the child run on, so the kill can land at different
        // points of a commit.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        // The child must be gone before the file is read, or it could still be changing it.
        ASSERT_TRUE(child.waitForFinished(30000));

        const Preferences contents = PreferencesStore(file()).snapshot();
        const std::optional<qint64> counter = contents.get(test::commitCounter);
        ASSERT_TRUE(counter.has_value()) << "the file does not read as preferences";
        // The file may be ahead of the last line read, because the child kept committing during
        // the pause, but it must never be behind it.
        EXPECT_GE(*counter, printed);
        // The payload is computed from the counter, so a counter from one commit beside the
        // payload of another would fail here.
        EXPECT_EQ(contents.get(test::commitPayload), test::payloadFor(*counter));
        committed = *counter;
    }
}

} // namespace
