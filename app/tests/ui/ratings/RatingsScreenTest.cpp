// The rankings screen as a person sees it, on the demo site: the 7- and 30-day answers of its lookups
// and, for anything else, an answer without lists.
#include "../../di/ContainerFixture.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"

#include "ui/ratings/RatingsLoader.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Twelve groups, the last of them "мой-12" well below the top; the leader's bar split 3 : 1 between PCs
// and phones (and a device kind the screen does not know).
const QByteArray twelveGroups = R"({"days": 30, "groups": [
  {"name": "g1", "users": 50, "place": 1, "devices": {"pc": 3, "ios": 1, "watch": 2}},
  {"name": "g2", "users": 40, "place": 2}, {"name": "g3", "users": 30, "place": 3},
  {"name": "g4", "users": 30, "place": 4}, {"name": "g5", "users": 20, "place": 5},
  {"name": "g6", "users": 20, "place": 6}, {"name": "g7", "users": 20, "place": 7},
  {"name": "g8", "users": 10, "place": 8}, {"name": "g9", "users": 10, "place": 9},
  {"name": "g10", "users": 9, "place": 10}, {"name": "g11", "users": 9, "place": 11},
  {"name": "мой-12", "users": 8, "place": 12}],
  "devices": [{"name": "pc", "users": 0, "place": 1, "devices": {"pc": 0}}],
  "sources": [{"name": "max", "users": 3, "place": 1}],
  "donors": []})";

// The chosen period is remembered by RatingsLoader outside any one screen, so it would pass from
// test to test. SetUp and TearDown both clear it, which lets each test count on index 2 as the
// starting period.
class RatingsScreenTest : public ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        RatingsLoader::forgetLastDays();
    }

    void TearDown() override
    {
        // The window goes before the base fixture's teardown, so that no live screen is left while
        // the base takes down what it set up.
        harness.reset();
        RatingsLoader::forgetLastDays();
        ContainerFixture::TearDown();
    }

    // Every call makes a fresh screen, which counts as a new opening; the new harness is built
    // before the old one is destroyed. The assertion leaves only this helper when loading fails,
    // so the test is marked as failed but the caller's next line still runs.
    void open(const QVariant &groupName = {}, AppLanguage language = AppLanguage::RU)
    {
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        QVariantMap properties;
        // An invalid variant leaves groupName unset, and the screen keeps its own default. An
        // empty string would be a valid variant and would be passed on.
        if (groupName.isValid())
            properties.insert(u"groupName"_s, groupName);
        ASSERT_NE(harness->load(u"ui/ratings/RatingsScreen.qml"_s, properties), nullptr);
    }

    // Waits for the sections, then lets the window settle before a caller reads positions, colours
    // or opacity.
    void waitForSections()
    {
        waitUntil([&] { return harness->isShown(u"ratingsSections"_s); });
        harness->settle();
    }

    // An index into the period bar and not a number of days: 0 is 1 day, 1 is 7 days and 2 is 30
    // days.
    [[nodiscard]] int selectedPeriod() const { return harness->find(u"ratingsPeriods"_s)->property("selected").toInt(); }

    // Clicks the middle of one of three equal cells, index 0 to 2, with 3 pixels taken off each
    // end of the bar. For a bar 306 wide starting at x = 0 a cell is 100 wide, and index 1 is
    // clicked at 3 + 100 * 1.5 = 153. Cells are counted from the left, so this fits a
    // left-to-right layout.
    void tapPeriod(int index)
    {
        const QRectF bar = harness->geometry(u"ratingsPeriods"_s);
        const qreal cell = (bar.width() - 6) / 3;
        const QPoint at(int(bar.left() + 3 + cell * (index + 0.5)), int(bar.center().y()));
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
    }

    // The visible items of that name under the named item, in drawing order.
    [[nodiscard]] QList<QQuickItem *> shownUnder(const QString &parent, const QString &name) const
    {
        QList<QQuickItem *> found;
        // The walk is a std::function because it calls itself. It stops at an invisible item,
        // whose children cannot be visible either, and it goes on below a match, so nested items
        // of the same name are found too.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == name)
                found.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(harness->find(parent));
        return found;
    }

    // The labels of the rows shown under the named item; the own group's row after the separator last.
    [[nodiscard]] QStringList labelsUnder(const QString &parent, const QString &rowName) const
    {
        QStringList labels;
        // A row without a visible label adds an empty string, so the list keeps one entry per row
        // and its size can serve as the row count.
        for (QQuickItem *row : shownUnder(parent, rowName))
            labels.append(textOf(row, u"ratingRowLabel"_s));
        return labels;
    }

    // A missing or hidden item reads as an empty string, so a comparison fails with both texts
    // printed instead of using a null pointer.
    [[nodiscard]] static QString textOf(QQuickItem *under, const QString &name)
    {
        QQuickItem *item = findVisibleItem(under, name);
        return item ? item->property("text").toString() : QString();
    }

    // A figures line as it reads: its characters in the order they stand, left to right.
    [[nodiscard]] static QString figuresOf(QQuickItem *row, const QString &name)
    {
        QList<QQuickItem *> cells;
        // Only leaves with a non-empty text are taken. An item that has children is passed over
        // even if it carries a text itself, so nothing is read twice.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->childItems().isEmpty() && !item->property("text").toString().isEmpty())
                cells.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(findVisibleItem(row, name));
        // Child order need not be screen order, so the cells are sorted by their x in the scene,
        // which also makes cells of different parents comparable. Cells "1", "%" and "2" at x 10,
        // 30 and 20 read as "12%".
        std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
        });
        QString text;
        for (QQuickItem *cell : cells)
            text += cell->property("text").toString();
        return text;
    }

    // Owns the window, and with it the items found there: a QQuickItem pointer taken before a
    // further open() must not be used after it.
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(RatingsScreenTest, TheFirstOpeningWaitsForThirtyDaysAndTheChosenPeriodComesBackNextTime)
{
    // With the answer held, the loading state stays on screen until the test lets it go, however
    // fast the machine is.
    site().setFault({.prefix = u"/api/ratings"_s, .held = true});
    open();
    EXPECT_EQ(selectedPeriod(), 2);
    EXPECT_TRUE(harness->isShown(u"ratingsProgress"_s));
    EXPECT_FALSE(harness->isShown(u"ratingsSections"_s));
    EXPECT_EQ(harness->text(u"ratingsTitle"_s), stringsRu().text(u"ratingsMenu"_s));
    EXPECT_FALSE(harness->isShown(u"ratingsBack"_s)) << "no back arrow without a back action";

    // The fault is cleared before the release, so that a lookup made afterwards is not held in its
    // turn.
    site().clearFaults();
    site().release();
    waitForSections();
    EXPECT_FALSE(harness->isShown(u"ratingsProgress"_s));
    EXPECT_EQ(labelsUnder(u"ratingsGroupsCard"_s, u"groupRow"_s),
              (QStringList{u"2бЭК1"_s, u"3пПИ1"_s, u"1бИВТ1"_s}));
    // The 30-day answer has groups only: the other two cards are notices, and there are no donors.
    EXPECT_EQ(shownUnder(u"ratingsDevicesCard"_s, u"ratingsUnavailable"_s).size(), 1);
    EXPECT_EQ(shownUnder(u"ratingsSourcesCard"_s, u"ratingsUnavailable"_s).size(), 1);
    EXPECT_FALSE(harness->isShown(u"ratingsDonorsTitle"_s));

    site().clearFaults();
    tapPeriod(1);
    // The 30-day answer left no share rows in this card, so two of them mean that the 7-day answer
    // has arrived. Waiting for the sections would prove nothing, since they stay in place during a
    // switch.
    waitUntil([&] { return labelsUnder(u"ratingsDevicesCard"_s, u"shareRow"_s).size() == 2; });
    harness->settle();
    EXPECT_EQ(selectedPeriod(), 1);
    EXPECT_EQ(labelsUnder(u"ratingsDevicesCard"_s, u"shareRow"_s), (QStringList{u"iOS"_s, u"Android"_s}));
    EXPECT_EQ(labelsUnder(u"ratingsSourcesCard"_s, u"shareRow"_s),
              (QStringList{stringsRu().text(u"ratingsApp"_s), stringsRu().text(u"ratingsBrowser"_s)}));
    EXPECT_EQ(figuresOf(shownUnder(u"ratingsDevicesCard"_s, u"shareRow"_s)[0], u"ratingRowValue"_s),
              u"112 · 64%"_s);
    EXPECT_TRUE(harness->isShown(u"ratingsDonorsTitle"_s));
    EXPECT_EQ(shownUnder(u"ratingsDonors"_s, u"donorChip"_s).size(), 2);

    // The second opening is held as well, so the period and the progress are read before any
    // answer. The remembered period is not cleared in between: index 1 from the tap must come
    // back, not the initial 2.
    site().setFault({.prefix = u"/api/ratings"_s, .held = true});
    open();
    EXPECT_EQ(selectedPeriod(), 1) << "the period chosen last is chosen again";
    EXPECT_TRUE(harness->isShown(u"ratingsProgress"_s)) << "each opening asks again";
    site().clearFaults();
    site().release();
    waitForSections();
}

TEST_F(RatingsScreenTest, ASwitchDimsTheSectionsButNotTheDonorsAndALeftPeriodNeverShows)
{
    open();
    tapPeriod(1);
    // Of the answers used here only the 7-day one has donors, so their title shows that it is the
    // one on screen.
    waitUntil([&] { return harness->isShown(u"ratingsDonorsTitle"_s); });
    harness->settle();

    // The held 30-day lookup leaves the 7-day lists in view: the sections dim to half, while the
    // donors keep full opacity.
    site().setFault({.prefix = u"/api/ratings"_s, .held = true});
    tapPeriod(2);
    harness->settle();
    EXPECT_EQ(selectedPeriod(), 2);
    EXPECT_DOUBLE_EQ(harness->opacity(u"ratingsSections"_s), 0.5);
    EXPECT_DOUBLE_EQ(harness->opacity(u"ratingsDonors"_s), 1.0);
    EXPECT_TRUE(harness->isShown(u"ratingsDonorsTitle"_s));

    // 30 days are still on their way when 1 day is chosen: their groups must never show.
    tapPeriod(0);
    site().clearFaults();
    site().release();
    // A late answer might show for a moment and then be replaced, so every poll adds to this flag
    // instead of one look at the end. The group 3пПИ1 stands for the 30-day answer, which works
    // only while the other two periods do not list it.
    bool thirtyShown = false;
    waitUntil([&] {
        thirtyShown = thirtyShown || labelsUnder(u"ratingsGroupsCard"_s, u"groupRow"_s).contains(u"3пПИ1"_s);
        return harness->opacity(u"ratingsSections"_s) == 1.0;
    });
    // Another second, 50 pauses of 20 ms, after the sections are back at full opacity. qWait runs
    // the event loop, so an overdue 30-day answer can still be delivered and be noticed.
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(20);
        thirtyShown = thirtyShown || labelsUnder(u"ratingsGroupsCard"_s, u"groupRow"_s).contains(u"3пПИ1"_s);
    }
    EXPECT_FALSE(thirtyShown);
    // The 1-day answer has no lists: three notices under their titles, the hint, no donors.
    EXPECT_EQ(shownUnder(u"ratingsSections"_s, u"ratingsUnavailable"_s).size(), 3);
    EXPECT_TRUE(harness->isShown(u"ratingsGroupsHint"_s));
    EXPECT_FALSE(harness->isShown(u"ratingsDonorsTitle"_s));
}

TEST_F(RatingsScreenTest, AFailedLookupShowsTheTitlesTheHintAndThreeNotices)
{
    site().setFault({.prefix = u"/api/ratings"_s, .status = 503});
    open(u"2бЭК1"_s, AppLanguage::EN);
    waitForSections();
    EXPECT_EQ(harness->opacity(u"ratingsSections"_s), 1.0);
    for (const char *title : {"ratingsGroupsTitle", "ratingsDevicesTitle", "ratingsSourcesTitle"})
        EXPECT_TRUE(harness->isShown(QString::fromLatin1(title))) << title;
    // The hint does not depend on a missing group name: it shows here although one was given.
    EXPECT_TRUE(harness->isShown(u"ratingsGroupsHint"_s));
    const QList<QQuickItem *> notices = shownUnder(u"ratingsSections"_s, u"ratingsUnavailable"_s);
    ASSERT_EQ(notices.size(), 3);
    EXPECT_EQ(notices[0]->property("text").toString(), stringsEn().text(u"ratingsUnavailable"_s));
    EXPECT_FALSE(harness->isShown(u"ratingsDonorsTitle"_s));
}

TEST_F(RatingsScreenTest, TheOwnGroupIsMarkedInPlaceOrAfterTheSeparatorWithItsPlace)
{
    // In place: third of the demo site's 30-day list.
    open(u"1бИВТ1"_s);
    waitForSections();
    const QList<QQuickItem *> rows = shownUnder(u"ratingsGroupsCard"_s, u"groupRow"_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(findVisibleItem(rows[2], u"ratingRowBadge"_s));
    EXPECT_FALSE(findVisibleItem(rows[0], u"ratingRowBadge"_s));
    EXPECT_FALSE(harness->isShown(u"ratingsOwnSeparator"_s));
    // The sample lies 2 pixels in from the row's left edge at half its height, a point that a
    // highlight drawn only behind the text would miss.
    const QRectF row = rows[2]->mapRectToScene(QRectF(0, 0, rows[2]->width(), rows[2]->height()));
    EXPECT_EQ(harness->pixel(int(row.left()) + 2, int(row.center().y())).rgb(),
              harness->colorScheme().primaryContainer.rgb())
        << "the highlight spans the card's width";

    // After the separator: twelve groups, the own one twelfth, below the tenth one's ties.
    site().setFault({.prefix = u"/api/ratings"_s, .body = twelveGroups});
    // The canned body is served for whichever period is asked. Clearing the remembered one makes
    // this opening start at 30 days, as the body says.
    RatingsLoader::forgetLastDays();
    open(u"мой-12"_s);
    waitForSections();
    // Ties with the tenth group stay in the list: g10 and g11 both have 9 users, so eleven rows
    // stand above the separator. The own group with 8 users falls below it and is not counted
    // here, because its row has a name of its own, ownGroupRow.
    EXPECT_EQ(shownUnder(u"ratingsGroupsCard"_s, u"groupRow"_s).size(), 11);
    EXPECT_TRUE(harness->isShown(u"ratingsOwnSeparator"_s));
    QQuickItem *own = findVisibleItem(harness->find(u"ratingsGroupsCard"_s), u"ownGroupRow"_s);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(figuresOf(own, u"ratingRowPlace"_s), u"12"_s);
    EXPECT_TRUE(findVisibleItem(own, u"ratingRowBadge"_s));
    // Half a pixel is allowed for fractional positions.
    EXPECT_GT(own->mapToScene({0, 0}).y(), harness->geometry(u"ratingsOwnSeparator"_s).bottom() - 0.5);

    // A name that differs only in letter case is not the own group.
    open(u"МОЙ-12"_s);
    // The fault is still set, so the same twelve groups are served; only the spelling of the own
    // name has changed.
    waitForSections();
    EXPECT_FALSE(harness->isShown(u"ratingsOwnSeparator"_s));
    EXPECT_TRUE(shownUnder(u"ratingsGroupsCard"_s, u"ratingRowBadge"_s).isEmpty());
}

TEST_F(RatingsScreenTest, BarsSplitByDeviceKindAndShareRowsOfNothingDrawADash)
{
    site().setFault({.prefix = u"/api/ratings"_s, .body = twelveGroups});
    open();
    waitForSections();
    // value(0) gives null for an empty list, which the assertion below can report, where an index
    // would be out of range.
    QQuickItem *leader = shownUnder(u"ratingsGroupsCard"_s, u"groupRow"_s).value(0);
    ASSERT_NE(leader, nullptr);
    // Segments are collected row by row, so the first two are the leader's.
    const QList<QQuickItem *> segments = shownUnder(u"ratingsGroupsCard"_s, u"ratingBarSegment"_s).mid(0, 2);
    QQuickItem *fill = findVisibleItem(leader, u"ratingBarFill"_s);
    QQuickItem *bar = findVisibleItem(leader, u"ratingRowBar"_s);
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(fill->width(), bar->width()) << "the leader fills its track";
    // The shares are of the known kinds alone: 3 / (3 + 1) = 0.75 for PCs and 0.25 for phones. If
    // the 2 watches counted, PCs would get 3 / 6 = 0.5. The widths have to prove this, because
    // mid() cuts the list to two segments anyway.
    EXPECT_NEAR(segments[0]->width(), fill->width() * 0.75, 0.5);
    EXPECT_NEAR(segments[1]->width(), fill->width() * 0.25, 0.5);
    const ColorScheme colors = harness->colorScheme();
    // The colour belongs to a child shape and not to the segment itself, and that shape has to be
    // visible to be found.
    const auto shapeColor = [](QQuickItem *segment) {
        return findVisibleItem(segment, u"ratingBarSegmentShape"_s)->property("color").value<QColor>();
    };
    EXPECT_EQ(shapeColor(segments[0]).rgb(), colors.tertiary.rgb());
    EXPECT_EQ(shapeColor(segments[1]).rgb(), colors.primary.rgb());
    // rgb() leaves the alpha out, so it is checked apart. This 0.75 is the shape's opacity and has
    // nothing to do with the width share above.
    EXPECT_NEAR(shapeColor(segments[0]).alphaF(), 0.75, 0.01);
    EXPECT_LT(segments[0]->mapToScene({0, 0}).x(), segments[1]->mapToScene({0, 0}).x());

    // Zero devices of every kind: the bare track; a total of 0: the count and a dash.
    QQuickItem *pcRow = shownUnder(u"ratingsDevicesCard"_s, u"shareRow"_s).value(0);
    ASSERT_NE(pcRow, nullptr);
    EXPECT_TRUE(shownUnder(u"ratingsDevicesCard"_s, u"ratingBarSegment"_s).isEmpty());
    EXPECT_EQ(figuresOf(pcRow, u"ratingRowValue"_s), u"0 · —"_s);
    // A source outside the known ones is shown by its key.
    EXPECT_EQ(labelsUnder(u"ratingsSourcesCard"_s, u"shareRow"_s), QStringList{u"max"_s});

    // Right to left, the fill starts at the right edge and the PCs' segment comes first from there.
    open({}, AppLanguage::AR);
    waitForSections();
    // The list follows child order and not screen position, so the PCs' segment is still first in
    // it although it is drawn furthest to the right.
    const QList<QQuickItem *> mirrored = shownUnder(u"ratingsGroupsCard"_s, u"ratingBarSegment"_s).mid(0, 2);
    QQuickItem *mirroredBar = findVisibleItem(shownUnder(u"ratingsGroupsCard"_s, u"groupRow"_s)[0], u"ratingRowBar"_s);
    ASSERT_EQ(mirrored.size(), 2);
    EXPECT_GT(mirrored[0]->mapToScene({0, 0}).x(), mirrored[1]->mapToScene({0, 0}).x());
    // Compares right edges: the point at x = width of each item, mapped to the scene.
    EXPECT_NEAR(mirrored[0]->mapToScene({mirrored[0]->width(), 0}).x(),
                mirroredBar->mapToScene({mirroredBar->width(), 0}).x(), 0.5);
}

} // namespace
