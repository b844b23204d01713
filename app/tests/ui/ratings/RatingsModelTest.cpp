/*
 * Checks how lists of counted entries turn into the rows, bars and labels of the rating cards,
 * using lists written in place, without a loader or a site. Group cards keep the top rows and show
 * the own group in its place or apart from them; share cards write each count with its percentage.
 * The rules for the length and the split of a bar are also tested directly. The order of the input
 * matters: rows are not sorted, and the first entry is the leader the bars are measured against.
 */
#include "ui/ratings/RatingsModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Groups "g1", "g2", ... with these counts, placed 1, 2, ... in the order given.
QList<RatingEntry> groupsWith(const QList<qint32> &users)
{
    // Places follow the position and not the count, so equal counts still get different places and
    // an unsorted list stays unsorted.
    QList<RatingEntry> groups;
    for (qsizetype i = 0; i < users.size(); ++i)
        groups.append(RatingEntry{u"g%1"_s.arg(i + 1), users[i], qint32(i + 1), std::nullopt});
    return groups;
}

QStringList labelsOf(const QList<RatingRowModel> &rows)
{
    QStringList labels;
    for (const RatingRowModel &row : rows)
        labels.append(row.label);
    return labels;
}

QList<bool> minesOf(const QList<RatingRowModel> &rows)
{
    QList<bool> mines;
    for (const RatingRowModel &row : rows)
        mines.append(row.mine);
    return mines;
}

TEST(RatingsModelTest, TheTopRowsGoDownToTheTenthCountWithItsTiesInDeliveredOrder)
{
    const Strings strings = stringsEn();
    // The tenth count is 9, and g11 also has 9, so eleven rows stay and g12 with 8 is left out.
    const GroupsCardModel twelve = groupsCard(groupsWith({50, 40, 30, 30, 20, 20, 20, 10, 10, 9, 9, 8}),
                                              std::nullopt, strings);
    ASSERT_TRUE(twelve.available);
    EXPECT_EQ(labelsOf(twelve.rows), (QStringList{u"g1"_s, u"g2"_s, u"g3"_s, u"g4"_s, u"g5"_s, u"g6"_s, u"g7"_s,
                                                  u"g8"_s, u"g9"_s, u"g10"_s, u"g11"_s}));
    EXPECT_EQ(twelve.own, std::nullopt);

    EXPECT_EQ(labelsOf(groupsCard(groupsWith({7, 5, 5, 1}), std::nullopt, strings).rows),
              (QStringList{u"g1"_s, u"g2"_s, u"g3"_s, u"g4"_s}))
        << "fewer than ten: the last entry is the cutoff";

    // Never re-sorted: the rows keep the delivered order, and one below the cutoff is left out
    // wherever it stands.
    const GroupsCardModel unsorted = groupsCard(groupsWith({3, 9, 1, 3}), std::nullopt, strings);
    // With four entries the cutoff is the last one's count, 3, so g3 with 1 drops out although it
    // stands before g4. The leader is the first entry with 3, and g2's 9 of 3 is capped at a full
    // bar.
    EXPECT_EQ(labelsOf(unsorted.rows), (QStringList{u"g1"_s, u"g2"_s, u"g4"_s}));
    EXPECT_EQ(unsorted.rows[1].fill, 1.0) << "more than the first entry fills the bar";
}

TEST(RatingsModelTest, TheOwnGroupIsHighlightedInPlaceOrAddedAfterTheSeparatorWithItsOwnPlace)
{
    const Strings strings = stringsEn();
    QList<qint32> counts;
    // Thirty different counts, 100, 97 and so on down to 13. There are no ties, so the cutoff at
    // the tenth count, 73, leaves exactly ten rows.
    for (qint32 users = 100; counts.size() < 30; users -= 3)
        counts.append(users);
    const QList<RatingEntry> groups = groupsWith(counts);

    const GroupsCardModel inPlace = groupsCard(groups, u"g3"_s, strings);
    EXPECT_EQ(inPlace.rows.size(), 10);
    EXPECT_EQ(minesOf(inPlace.rows),
              (QList<bool>{false, false, true, false, false, false, false, false, false, false}));
    // A group already among the rows is not repeated after the separator.
    EXPECT_EQ(inPlace.own, std::nullopt);

    const GroupsCardModel below = groupsCard(groups, u"g25"_s, strings);
    EXPECT_EQ(below.rows.size(), 10);
    EXPECT_FALSE(minesOf(below.rows).contains(true));
    // Stops the test if the extra row is missing, as it is dereferenced below.
    ASSERT_TRUE(below.own);
    EXPECT_EQ(below.own->place, 25);
    EXPECT_EQ(below.own->label, u"g25"_s);
    // The twenty-fifth count is 100 - 24 * 3 = 28. The row is built from the group's own entry, so
    // it carries the delivered place 25 and not 11, the next number after the top rows.
    EXPECT_EQ(below.own->value, u"28"_s);
    EXPECT_TRUE(below.own->mine);

    // Only an exact name counts; absent names and no group at all mark nothing.
    for (const std::optional<QString> &name : {std::optional(u"G25"_s), std::optional(u"g25 "_s),
                                               std::optional(u"other"_s), std::optional<QString>()}) {
        const GroupsCardModel card = groupsCard(groups, name, strings);
        EXPECT_FALSE(minesOf(card.rows).contains(true)) << name.value_or(u"none"_s).toStdString();
        EXPECT_EQ(card.own, std::nullopt) << name.value_or(u"none"_s).toStdString();
    }

    // Two entries of the same name: the first one is the own group, the other stays plain.
    QList<RatingEntry> twice = groupsWith({9, 8, 7});
    // The third entry now has the first one's name but keeps its own count and place.
    twice[2].name = u"g1"_s;
    EXPECT_EQ(minesOf(groupsCard(twice, u"g1"_s, strings).rows), (QList<bool>{true, false, false}));
}

TEST(RatingsModelTest, ShareRowsShowTheCountAndTheRoundedPercentage)
{
    const QList<RatingEntry> entries{{u"a"_s, 1, 1, std::nullopt},
                                     {u"b"_s, 2, 2, std::nullopt},
                                     {u"c"_s, 45, 3, std::nullopt},
                                     {u"d"_s, 152, 4, std::nullopt}};
    // The function passed in makes the labels, so a card can name its keys in its own way;
    // capitals here show that it was applied to each row.
    const ShareCardModel card = shareCard(entries, false, [](const QString &name) { return name.toUpper(); });
    ASSERT_TRUE(card.available);
    QStringList values;
    for (const RatingRowModel &row : card.rows)
        values.append(row.value);
    // A share is written as "<1%" when the count times 100 is below the total. For 1 that is 100
    // against 200; for 2 it is 200 against 200, which already gives 1%. From there on halves round
    // up, so 45 of 200, 22.5%, becomes 23%.
    EXPECT_EQ(values, (QStringList{u"1 · <1%"_s, u"2 · 1%"_s, u"45 · 23%"_s, u"152 · 76%"_s}))
        << "total 200: 100 < 200, 200 is not, 22.5 goes up";
    EXPECT_EQ(labelsOf(card.rows), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    EXPECT_FALSE(minesOf(card.rows).contains(true));

    const ShareCardModel zeros =
        shareCard(QList<RatingEntry>{{u"a"_s, 0, 1, std::nullopt}, {u"b"_s, 0, 2, std::nullopt}}, false,
                  [](const QString &name) { return name; });
    EXPECT_EQ(zeros.rows[0].value, u"0 · —"_s) << "no total, no share";
    // Taking the leader as 1 avoids a division by zero; the result, 0, is then raised to the
    // smallest fill, 0.01.
    EXPECT_EQ(zeros.rows[0].fill, 0.01) << "a leader of 0 counts as 1";

    // Large counts must not overflow on the way to the percentage.
    const ShareCardModel large = shareCard(
        QList<RatingEntry>{{u"a"_s, 2'000'000'000, 1, std::nullopt}, {u"b"_s, 2'000'000'000, 2, std::nullopt}},
        false, [](const QString &name) { return name; });
    // The total of 4,000,000,000 does not fit into the 32 bits of a single count, nor does a count
    // times 100, so the sum has to be done in a wider type.
    EXPECT_EQ(large.rows[0].value, u"2000000000 · 50%"_s);
}

TEST(RatingsModelTest, AMissingOrEmptyListIsUnavailable)
{
    // A list that did not come and a list that came empty give the same unavailable card,
    // whichever group is set and also with the colouring flag on.
    const auto same = [](const QString &name) { return name; };
    EXPECT_FALSE(groupsCard(std::nullopt, u"g1"_s, stringsEn()).available);
    EXPECT_FALSE(groupsCard(QList<RatingEntry>(), u"g1"_s, stringsEn()).available);
    EXPECT_FALSE(shareCard(std::nullopt, true, same).available);
    EXPECT_FALSE(shareCard(QList<RatingEntry>(), true, same).available);
}

TEST(RatingsModelTest, BarsFillByTheLeaderAndSplitByDeviceKind)
{
    struct FillRow {
        qint32 users;
        qint32 leader;
        double fill;
    };
    // 10 of 40 is 0.25, and 50 of 40 would be 1.25 but stops at 1.0. A leader of 0 counts as 1, so
    // 3 of 0 fills the bar. Zero and negative counts get 0.01, which keeps a sliver of the bar
    // visible.
    for (const FillRow &row : {FillRow{0, 40, 0.01}, FillRow{10, 40, 0.25}, FillRow{50, 40, 1.0},
                               FillRow{3, 0, 1.0}, FillRow{0, 0, 0.01}, FillRow{-5, 40, 0.01}})
        EXPECT_EQ(barFill(row.users, row.leader), row.fill) << row.users << " of " << row.leader;

    const RatingEntry split{u"g"_s, 4, 1, QMap<QString, qint32>{{u"ios"_s, 1}, {u"pc"_s, 3}, {u"tv"_s, 9}}};
    // The unknown "tv" is left out of the total as well: 3 of 4 and 1 of 4, not parts of 13. The
    // map itself is sorted by key, with "ios" before "pc", so the expected order cannot come from
    // walking through it.
    EXPECT_EQ(barSegments(split, u"android"_s),
              (QList<RatingSegment>{{u"tertiary"_s, 0.75}, {u"primary"_s, 0.25}}))
        << "DEVICES order, unknown keys ignored, the map wins over the row's device";
    const RatingEntry zeros{u"g"_s, 4, 1, QMap<QString, qint32>{{u"pc"_s, 0}, {u"android"_s, 0}}};
    // A map whose counts add up to zero has nothing to divide by and gives no segments; it does
    // not fall back to a bar in one colour.
    EXPECT_TRUE(barSegments(zeros, std::nullopt).isEmpty()) << "only the track shows";
    const RatingEntry plain{u"android"_s, 4, 1, std::nullopt};
    // Without a map the whole bar is one segment, coloured by the device passed in. The entry's
    // own name plays no part: with no device it is "primary", although the name is "android".
    EXPECT_EQ(barSegments(plain, u"android"_s), (QList<RatingSegment>{{u"secondary"_s, 1.0}}));
    EXPECT_EQ(barSegments(plain, std::nullopt), (QList<RatingSegment>{{u"primary"_s, 1.0}}));

    // Device cards colour each bar by its own key; source cards never do.
    const QList<RatingEntry> devices{{u"pc"_s, 5, 1, std::nullopt}, {u"android"_s, 3, 2, std::nullopt}};
    // The second argument of shareCard switches the colouring by key; the same entries with false
    // below come out "primary".
    const ShareCardModel coloured = shareCard(devices, true, [](const QString &key) { return key; });
    EXPECT_EQ(coloured.rows[0].segments, (QList<RatingSegment>{{u"tertiary"_s, 1.0}}));
    EXPECT_EQ(coloured.rows[1].segments, (QList<RatingSegment>{{u"secondary"_s, 1.0}}));
    const ShareCardModel plainCard = shareCard(devices, false, [](const QString &key) { return key; });
    EXPECT_EQ(plainCard.rows[0].segments, (QList<RatingSegment>{{u"primary"_s, 1.0}}));
}

TEST(RatingsModelTest, DeviceAndSourceKeysHaveTheirLabels)
{
    const Strings strings = stringsEn();
    struct Row {
        QString key;
        QString device;
        QString source;
    };
    // Each row holds a key and the text expected from each function. A key that one of them does
    // not know comes back unchanged, and letter case counts: "Web" and "PC" are not "web" and
    // "pc".
    for (const Row &row : {Row{u"pc"_s, strings.text(u"ratingsPc"_s), u"pc"_s},
                           Row{u"android"_s, u"Android"_s, u"android"_s}, Row{u"ios"_s, u"iOS"_s, u"ios"_s},
                           Row{u"web"_s, u"web"_s, strings.text(u"ratingsBrowser"_s)},
                           Row{u"app"_s, u"app"_s, strings.text(u"ratingsApp"_s)},
                           Row{u"telegram"_s, u"telegram"_s, u"Telegram"_s}, Row{u"vk"_s, u"vk"_s, u"VK"_s},
                           Row{u"Web"_s, u"Web"_s, u"Web"_s}, Row{u"PC"_s, u"PC"_s, u"PC"_s}}) {
        EXPECT_EQ(deviceName(row.key, strings), row.device) << row.key.toStdString();
        EXPECT_EQ(sourceLabel(row.key, strings), row.source) << row.key.toStdString();
    }
    // The expected texts above are read through the same lookup as the labels, so if it merely
    // gave the key back, both sides would still agree; this line catches that.
    EXPECT_NE(strings.text(u"ratingsPc"_s), u"ratingsPc"_s) << "the texts have the key";

    const GroupsCardModel card = groupsCard(groupsWith({1}), std::nullopt, strings);
    // The one group here has no device counts, yet the legend lists the three kinds. Their order
    // and colours match those of the bar segments, which keeps the legend true to the bars.
    EXPECT_EQ(card.legend, (QList<RatingLegendEntry>{{strings.text(u"ratingsPc"_s), u"tertiary"_s},
                                                     {u"Android"_s, u"secondary"_s},
                                                     {u"iOS"_s, u"primary"_s}}));
}

} // namespace
} // namespace vintari
