// The widget's timeline from the widget file: what is current now is shown at once, every later entry
// at its own instant, and no usable file gives the placeholder.
#include "Provider.h"
#include "BuildPaths.h"
#include "WidgetTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace vintari::widget {
namespace {

// The fixture's entries start on 2 March 2026 at 10:00, 11:30 and 13:00 at the university.
QDateTime moscow(int hour, int minute, int second = 0, int millis = 0)
{
    return QDateTime(QDate(2026, 3, 2), QTime(hour, minute, second, millis), QTimeZone("Europe/Moscow"));
}

// GoogleTest builds a new fixture object for each test, so the folders, the copied file and `now_`
// start fresh and a change made by one test does not reach the next.
class WidgetProvider : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(buildPath(VINTARI_WIDGET_FIXTURES, "/widget.json"), filePath()));
    }

    QString filePath() const { return container_.filePath(QStringLiteral("widget.json")); }

    // Gives the file as JSON that a test can edit and hand back to writeFile, so a variant differs
    // from the fixture just in the field it changes.
    nlohmann::json fileJson() const
    {
        QFile file(filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return nlohmann::json::parse(file.readAll().toStdString());
    }

    void writeFile(const QByteArray &bytes) const
    {
        // QFile::copy carries the source's permissions over, so the copy of a read-only fixture
        // could not be opened for writing. Removing it first lets a new file be created.
        QFile::remove(filePath());
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The lookup answers the same container for whatever group id it is asked, and the clock reads
    // `now_` at each call. Both lambdas hold `this`, so a provider must not outlive the fixture.
    Provider provider()
    {
        return Provider(
            ios::PluginBundle(bundle_.path()),
            [this](const QString &) -> std::optional<QString> { return container_.path(); },
            [this] { return now_; });
    }

    // Checks the callback's contract along the way: the provider must answer exactly once, and
    // before getTimeline returns, because the lambda writes to locals.
    ios::Timeline<WEntry> timeline()
    {
        int calls = 0;
        ios::Timeline<WEntry> answer;
        provider().getTimeline({}, [&](const ios::Timeline<WEntry> &timeline) {
            ++calls;
            answer = timeline;
        });
        EXPECT_EQ(calls, 1);
        return answer;
    }

    WEntry snapshotEntry()
    {
        int calls = 0;
        WEntry answer;
        provider().getSnapshot({}, [&](const WEntry &entry) {
            ++calls;
            answer = entry;
        });
        EXPECT_EQ(calls, 1);
        return answer;
    }

    QTemporaryDir bundle_;
    QTemporaryDir container_;
    QDateTime now_ = moscow(12, 0);
};

TEST_F(WidgetProvider, StartsWithTheEntryCurrentNowAndShowsEveryLaterOneAtItsInstant)
{
    // The expected snapshot is decoded from the same file, so comparing it with each entry's
    // snapshot checks that the provider hands on the whole file unchanged.
    const std::optional<Snapshot> file = decodeSnapshot(QByteArray::fromStdString(fileJson().dump()));
    ASSERT_NE(file, std::nullopt);

    const struct {
        const char *name;
        QDateTime now;
        std::vector<std::pair<int, QDateTime>> expected; // index and date; an invalid date is `now`
    } cases[] = {
        {"between two entries", moscow(12, 0), {{1, {}}, {2, moscow(13, 0)}}},
        {"exactly at an entry", moscow(11, 30), {{1, {}}, {2, moscow(13, 0)}}},
        {"a millisecond before an entry",
         moscow(11, 29, 59, 999),
         {{0, {}}, {1, moscow(11, 30)}, {2, moscow(13, 0)}}},
        {"before every entry", moscow(7, 45), {{0, {}}, {1, moscow(11, 30)}, {2, moscow(13, 0)}}},
        {"after every entry", moscow(22, 0), {{2, {}}}},
    };
    for (const auto &c : cases) {
        // The clock lambda reads this member, so it has to be set before timeline() and
        // snapshotEntry() ask for entries; both then see the same instant.
        now_ = c.now;
        const ios::Timeline<WEntry> answer = timeline();
        EXPECT_EQ(answer.policy, ios::TimelineReloadPolicy::atEnd()) << c.name;
        ASSERT_EQ(answer.entries.size(), static_cast<qsizetype>(c.expected.size())) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const WEntry &entry = answer.entries.at(static_cast<qsizetype>(i));
            const auto &[index, date] = c.expected[i];
            EXPECT_EQ(entry.index, index) << c.name << ", entry " << i;
            // The first entry is dated now and not at its own start: at 12:00 index 1 carries
            // 12:00, not 11:30. At 07:45 index 0 is shown at once and does not come again at
            // 10:00.
            EXPECT_EQ(entry.date, date.isValid() ? date : c.now) << c.name << ", entry " << i;
            EXPECT_EQ(entry.snapshot, file) << c.name << ", entry " << i;
            EXPECT_EQ(entry.entry(), file->entries.at(index)) << c.name << ", entry " << i;
        }
        // A snapshot request must show what the timeline would start with at the same instant.
        EXPECT_EQ(snapshotEntry(), answer.entries.first()) << c.name;
    }
}

TEST_F(WidgetProvider, WithoutUsableEntriesGivesThePlaceholderAlone)
{
    nlohmann::json withoutEntries = fileJson();
    withoutEntries["entries"] = nlohmann::json::array();

    const WEntry placeholder{.date = now_, .snapshot = std::nullopt, .index = 0};
    // Two ways to be unusable: a file that is complete except for its empty list of entries, and
    // an object without a single field.
    for (const QByteArray &bytes : {QByteArray::fromStdString(withoutEntries.dump()), QByteArray("{}")}) {
        writeFile(bytes);
        const ios::Timeline<WEntry> answer = timeline();
        EXPECT_EQ(answer.entries, QList<WEntry>{placeholder}) << bytes.left(40).toStdString();
        EXPECT_EQ(answer.policy, ios::TimelineReloadPolicy::atEnd());
        EXPECT_EQ(snapshotEntry(), placeholder);
        EXPECT_EQ(placeholder.entry(), std::nullopt);
    }
    EXPECT_EQ(provider().placeholder({}), placeholder);
}

TEST_F(WidgetProvider, ReadsTheFileAgainOnEveryRequest)
{
    // One provider serves all three requests, so a file remembered from an earlier one would show
    // here as an old group.
    const Provider widget = provider();
    const auto groupShown = [&] {
        QString group;
        widget.getSnapshot(
            {}, [&](const WEntry &entry) { group = entry.snapshot ? entry.snapshot->group : "none"; });
        return group;
    };
    EXPECT_EQ(groupShown(), QStringLiteral("ИВТ-21"));

    nlohmann::json file = fileJson();
    file["group"] = "ИВТ-22";
    writeFile(QByteArray::fromStdString(file.dump()));
    EXPECT_EQ(groupShown(), QStringLiteral("ИВТ-22"));

    // With the file gone the provider must fall back to no snapshot and not keep the last one it
    // read.
    QFile::remove(filePath());
    EXPECT_EQ(groupShown(), QStringLiteral("none"));
}

} // namespace
} // namespace vintari::widget
