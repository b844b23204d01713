// The comparison as a person sees it: the picker while a side is empty, the two groups' days side by
// side once both are chosen, shared lessons drawn once, and a failed fetch as a line above either.
#include "ui/compare/CompareViewModel.h"

#include "../SubjectScreensFixture.h"
#include "../SubjectViewsSupport.h"
#include "DrawnBounds.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/repository/ScheduleRepository.h"
#include "shell/NavEntry.h"
#include "ui/compare/CompareRows.h"
#include "ui/components/ListPlace.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTextLayout>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::runTask;
using test::shownItems;
using test::shownTexts;
using test::waitUntil;

// The ids recur in the paths refused further down, such as /api/groups/1187, and pick() finds a
// listed card by the exact name.
const Group ivt1{1187, u"1бИВТ1"_s};
const Group ivt2{1188, u"1бИВТ2"_s};
// The demo site's group of long texts: its days are taller than the window.
const Group ivt3{1190, u"1бИВТ3"_s};


// Maps the item's own rectangle, which starts at 0,0, into the scene. Items with different parents
// can then be compared with each other, and the centre can be clicked directly.
QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Runs the screen in a window of its own over a real CompareViewModel, which reads from the
// container's schedule repository. A test calls follow() if the left side should start filled,
// then show(), then taps and waits.
class CompareScreenTest : public test::SubjectScreensFixture {
protected:
    void TearDown() override
    {
        // The order matters: the QML holds a plain pointer to the view model, and the view model
        // uses the container's repository. So the window goes first, then the view model, and the
        // fixture's teardown comes last.
        harness.reset();
        compare.reset();
        SubjectScreensFixture::TearDown();
    }

    // Saves the group as the selected subject, which the view model takes as its left side. The
    // tests call it before the view model is made; without it both sides start empty.
    void follow(const Group &group)
    {
        runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{group.id, group.name}));
    }

    // The screen, or the screen as the component written in the test.
    void show(const QByteArray &qml = {})
    {
        // The week type is fixed here, so the lessons shown do not depend on the day the test
        // runs.
        compare = std::make_unique<CompareViewModel>(container->scheduleRepository(), WeekType::NUMERATOR);
        harness = std::make_unique<QmlHarness>();
        const QVariantMap properties{{u"viewModel"_s, QVariant::fromValue<QObject *>(compare.get())}};
        // A failed load ends show() only, not the test that called it, since the assertion returns
        // from the function it stands in.
        ASSERT_NE(qml.isEmpty() ? harness->load(u"ui/compare/CompareScreen.qml"_s, properties)
                                : harness->loadText(qml, properties),
                  nullptr);
    }

    // False for an item that does not exist as well as for one that is hidden, so a negative check
    // accepts either.
    [[nodiscard]] bool shown(const QString &objectName) const
    {
        return harness->find(objectName) && harness->isShown(objectName);
    }

    // Settles after the item appears, so that positions read or tapped next are those of a screen
    // at rest.
    void waitShown(const QString &objectName)
    {
        waitUntil([&] { return shown(objectName); });
        harness->settle();
    }

    // Reads the names off the drawn cards rather than from filteredGroups, so it checks what the
    // picker really shows.
    [[nodiscard]] QStringList listedGroups() const
    {
        return shownTexts(harness->window().contentItem(), u"compareGroupName"_s);
    }

    // Takes scene coordinates, as sceneRect() and the harness's geometry give them, and settles so
    // that the effects of the tap can be checked on the next line.
    void tapAt(QPointF at)
    {
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at.toPoint());
        harness->settle();
    }

    void tap(const QString &objectName) { tapAt(harness->geometry(objectName).center()); }

    // Taps the listed card of that group.
    void pick(const QString &name)
    {
        QQuickItem *found = nullptr;
        // A std::function because the lambda calls itself by name. It follows childItems, the
        // visual tree, and does not stop at a match: if two visible cards had the same name, the
        // last one visited would be tapped.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == u"compareGroupName"_s && item->isVisible() &&
                item->property("text").toString() == name)
                found = item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(harness->window().contentItem());
        ASSERT_NE(found, nullptr) << name.toStdString();
        // The tap lands on the middle of the name's text, which lies within the card.
        tapAt(sceneRect(found).center());
    }

    std::unique_ptr<CompareViewModel> compare;
    std::unique_ptr<QmlHarness> harness;
};

// Starts with the followed group on the left, fills the right from the picker, then empties each
// side in turn and checks that the picker returns for the side that is empty.
TEST_F(CompareScreenTest, ThePickerFillsTheEmptySideAndTheNamesAndCloseIconEmptyASideAgain)
{
    follow(ivt1);
    show();
    // Both are needed before looking at the list: the followed group's week on the left and the
    // groups to offer for the right.
    waitUntil([&] { return compare->leftSchedule().value().has_value() && !compare->filteredGroups().value().isEmpty(); });
    waitShown(u"compareGroupName"_s);
    EXPECT_TRUE(shown(u"compareSearch"_s));
    EXPECT_FALSE(shown(u"compareBack"_s)) << "the root of its tab has no back arrow";
    EXPECT_FALSE(shown(u"compareClose"_s));
    EXPECT_FALSE(shown(u"compareError"_s));
    // The group already on the other side is not offered again; it is back in the list once its
    // side is emptied, as the end of this test shows.
    EXPECT_FALSE(listedGroups().contains(ivt1.name));
    EXPECT_TRUE(listedGroups().contains(ivt2.name));

    pick(ivt2.name);
    waitShown(u"compareDays"_s);
    EXPECT_FALSE(shown(u"compareSearch"_s));
    EXPECT_TRUE(shown(u"compareClose"_s));
    EXPECT_TRUE(shown(u"compareWeekSwitch"_s));
    EXPECT_EQ(shownTexts(harness->find(u"compareLeftName"_s), u"compareSideName"_s), QStringList{ivt1.name});
    EXPECT_EQ(shownTexts(harness->find(u"compareRightName"_s), u"compareSideName"_s), QStringList{ivt2.name});
    // The names start beyond the cards' time column.
    EXPECT_NEAR(harness->geometry(u"compareLeftName"_s).left(), 52 + 16, 0.5);
    EXPECT_LT(harness->geometry(u"compareLeftName"_s).right(), harness->geometry(u"compareRightName"_s).left());
    const Strings ru = stringsRu();
    // The week switch and names can be there before the day cards, so the first title is waited
    // for rather than read at once.
    waitUntil([&] { return !shownTexts(harness->window().contentItem(), u"compareDayTitle"_s).isEmpty(); });
    EXPECT_EQ(shownTexts(harness->window().contentItem(), u"compareDayTitle"_s).first(), ru.daysFull().first());

    // The close icon empties the right side, a tap on the left name the left one.
    tap(u"compareClose"_s);
    waitShown(u"compareSearch"_s);
    EXPECT_FALSE(shown(u"compareClose"_s));
    EXPECT_TRUE(listedGroups().contains(ivt2.name));
    // Fills the right side again, because emptying the left one is to be seen with the other group
    // still in place.
    pick(ivt2.name);
    waitShown(u"compareLeftName"_s);
    tap(u"compareLeftName"_s);
    waitShown(u"compareSearch"_s);
    // Side 0 is the left one and side 1 the right, the numbers selectGroup() takes as well.
    EXPECT_EQ(compare->pickingSide().value(), 0);
    EXPECT_TRUE(shown(u"compareClose"_s)) << "the right group stays";
    EXPECT_TRUE(listedGroups().contains(ivt1.name));
    EXPECT_FALSE(listedGroups().contains(ivt2.name));
}

TEST_F(CompareScreenTest, OpenedFromTheMenuItGoesBackAndAFailedFetchShowsItsLineInEitherMode)
{
    // Both ways to a group's week are refused, the tableFiller path and the group's own API path,
    // so neither side can get one.
    refuse(u"/tplan/tasks/tableFiller.php"_s);
    refuse(u"/api/groups/1188"_s);
    refuse(u"/api/groups/1187"_s);
    // Opened from the menu: with a back action.
    show("import Vintari\nCompareScreen { property bool backed: false; onBack: () => backed = true }");
    waitShown(u"compareGroupName"_s);
    tap(u"compareBack"_s);
    EXPECT_TRUE(harness->root()->property("backed").toBool());

    // Nobody is followed here, so this first pick goes to the left side and the picker stays open
    // for the right.
    pick(ivt1.name);
    waitShown(u"compareError"_s);
    ASSERT_TRUE(compare->error().value().has_value());
    // The expected line is made from the view model's own error, so the test holds whichever error
    // the refusals lead to.
    const QString line = stringsRu().resolveErrorText(*compare->error().value());
    EXPECT_EQ(harness->text(u"compareError"_s), line);
    EXPECT_TRUE(shown(u"compareSearch"_s)) << "still picking the right side";

    pick(ivt2.name);
    waitUntil([&] { return !compare->isLoading().value(); });
    waitShown(u"compareWeekSwitch"_s);
    EXPECT_TRUE(shown(u"compareError"_s));
    EXPECT_EQ(harness->text(u"compareError"_s), line);
    EXPECT_LT(harness->geometry(u"compareError"_s).bottom(), harness->geometry(u"compareWeekSwitch"_s).top() + 0.5);
    EXPECT_TRUE(shownTexts(harness->window().contentItem(), u"compareDayTitle"_s).isEmpty())
        << "neither side has a week";

    tap(u"compareClose"_s);
    waitShown(u"compareSearch"_s);
    // Emptying a side takes the error line away too, although the left group's fetch had failed as
    // well.
    EXPECT_FALSE(shown(u"compareError"_s));
}

// The day cards are all made at once, each with its height: the day list made again by the history comes
// back on the weekday it was left on, at the same place, whichever card that weekday now is.
TEST_F(CompareScreenTest, AComparisonMadeAgainByTheHistoryComesBackOnTheWeekdayItWasLeftOn)
{
    follow(ivt3);
    compare = std::make_unique<CompareViewModel>(container->scheduleRepository(), WeekType::NUMERATOR);
    // The view model is filled before the window exists, so the page finds its days ready when it
    // is created and can restore its place at once.
    waitUntil([&] { return compare->leftSchedule().value().has_value(); });
    compare->selectGroup(1, ivt1);
    waitUntil([&] { return compare->rightSchedule().value().has_value() && !compare->isLoading().value(); });
    const auto days = compare->days(stringsRu()).value<QList<CompareDay>>();
    // The third day is used below, and a fourth leaves something under it to scroll over.
    ASSERT_GE(days.size(), 4);

    // Left with the third card 120 px above the view's top; kept as the first row, by its weekday.
    NavEntry entry(CompareScheduleRoute{}, 1);
    // Row and key disagree on purpose: row 0 was the card's place when it was left, while the key
    // now belongs to row 2. A restore that went by the row would come back on days[0].
    entry.save(u"compareDays"_s, QVariantMap{{u"row"_s, 0}, {u"key"_s, days[2].key}, {u"offset"_s, -120.0}});
    harness = std::make_unique<QmlHarness>();
    ASSERT_NE(harness->loadAsHistoryPage("CompareScreen", compare.get(), &entry), nullptr);
    waitShown(u"compareDays"_s);
    // A card whose top is 120 px above the view still counts as the first row, as its lower part
    // is in view; that needs a card taller than 120 px. The name hides the fixture's shown() for
    // the rest of the test.
    const QVariantMap shown = ListPlace().firstRowInView(harness->find(u"compareDays"_s));
    EXPECT_EQ(shown[u"key"_s].toString(), days[2].key);
    EXPECT_EQ(shown[u"row"_s].toInt(), 2);
    EXPECT_NEAR(shown[u"offset"_s].toReal(), -120, 0.5);
}

// Type and frequency are the same throughout, so two lessons made here differ only in time,
// subject, room and teacher.
Lesson lesson(const QString &time, const QString &subject, const QString &room, const QString &teacher = {})
{
    return Lesson{time, subject, LessonType::LECTURE, Frequency::WEEKLY, room, teacher};
}

// A week of Monday alone. With an empty list it stands for a side that has the day but no lessons.
WeekSchedule mondayOf(QList<Lesson> lessons)
{
    return WeekSchedule{{DaySchedule{u"Понедельник"_s, std::move(lessons), {}}}};
}

TEST_F(CompareScreenTest, ADayCardDrawsASharedLessonOnceAndEachSidesOwnBesideTheOther)
{
    // The same object goes to both sides, so it is shared. The two physics lessons differ in
    // nothing but the teacher, which is enough to keep them apart.
    const Lesson math = lesson(u"10:10-11:40"_s, u"Матанализ"_s, u"ауд. 101"_s, u"Иванова"_s);
    const Lesson physicsLeft = lesson(u"12:00-13:30"_s, u"Физика"_s, u"ауд. 205"_s, u"Петров"_s);
    const Lesson physicsRight = lesson(u"12:00-13:30"_s, u"Физика"_s, u"ауд. 205"_s, u"Сидоров"_s);
    const Lesson law = lesson(u"9:00-10:30"_s, u"Право"_s, QString());
    const Lesson early = lesson(u"08:00"_s, u"Химия"_s, u"лаб. 2"_s);
    const Strings ru = stringsRu();
    // Six lessons make four rows: maths merges into one cell, the physics pair shares a row with
    // two cells, and law and chemistry stand on the left alone.
    const QList<CompareDay> days = compareDays(mondayOf({math, physicsLeft, law, early}),
                                               mondayOf({math, physicsRight}), WeekType::NUMERATOR, ru);
    ASSERT_EQ(days.size(), 1);

    harness = std::make_unique<QmlHarness>();
    QVariantList rows;
    // QML receives the rows as a list of variants, so each row is wrapped on its own.
    for (const CompareRow &row : days[0].rows)
        rows.append(QVariant::fromValue(row));
    ASSERT_NE(harness->load(u"ui/compare/ComparisonDayCard.qml"_s,
                            {{u"dayName"_s, days[0].dayName},
                             {u"rows"_s, rows},
                             {u"bothLabel"_s, ru.text(u"bothGroups"_s)},
                             {u"noLessonLabel"_s, ru.text(u"noLesson"_s)}}),
              nullptr);
    QQuickItem *card = qobject_cast<QQuickItem *>(harness->root());

    // Rows in text order; a time without a dash shows only its start.
    EXPECT_EQ(shownTexts(card, u"compareRowStart"_s), (QStringList{u"08:00"_s, u"10:10"_s, u"12:00"_s, u"9:00"_s}));
    // Three ends for four rows: "08:00" has none, so the positions here do not match those of the
    // starts.
    EXPECT_EQ(shownTexts(card, u"compareRowEnd"_s), (QStringList{u"11:40"_s, u"13:30"_s, u"10:30"_s}));

    const QList<QQuickItem *> lines = shownItems(card, u"compareRow"_s);
    // An assertion rather than an expectation, as the lines are indexed up to 3 below.
    ASSERT_EQ(lines.size(), 4);
    struct Expected {
        QStringList subjects;
        QStringList placeholders;
        int sharedCells;
        int sideCells;
    };
    // In the order of the starts above. A side without a lesson draws the placeholder and does not
    // count as a side cell, so chemistry has one placeholder and one side cell, while the shared
    // row has neither.
    const Expected expected[] = {
        {{u"Химия"_s}, {ru.text(u"noLesson"_s)}, 0, 1},
        {{u"Матанализ"_s}, {}, 1, 0},
        {{u"Физика"_s, u"Физика"_s}, {}, 0, 2},
        {{u"Право"_s}, {ru.text(u"noLesson"_s)}, 0, 1},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownTexts(lines[i], u"compareCellSubject"_s), expected[i].subjects);
        EXPECT_EQ(shownTexts(lines[i], u"compareNoLessonText"_s), expected[i].placeholders);
        EXPECT_EQ(shownItems(lines[i], u"compareSharedCell"_s).size(), expected[i].sharedCells);
        EXPECT_EQ(shownItems(lines[i], u"compareSideCell"_s).size(), expected[i].sideCells);
    }

    // The shared cell spans both sides and carries the badge; two side cells share the width and the height.
    QQuickItem *shared = test::findVisibleItem(lines[1], u"compareSharedCell"_s);
    EXPECT_EQ(shownTexts(shared, u"compareCellBadge"_s), QStringList{ru.text(u"bothGroups"_s)});
    const QRectF sharedRect = sceneRect(shared);
    // The law row serves as the ruler: its right side holds only the placeholder, so equal slots
    // also show that an empty side keeps its full width and height. Its outer edges are then
    // compared with those of the shared cell in another row.
    const QRectF left = sceneRect(test::findVisibleItem(lines[3], u"compareLeftSlot"_s));
    const QRectF right = sceneRect(test::findVisibleItem(lines[3], u"compareRightSlot"_s));
    EXPECT_NEAR(left.width(), right.width(), 0.5);
    EXPECT_NEAR(left.height(), right.height(), 0.5);
    EXPECT_NEAR(sharedRect.left(), left.left(), 0.5);
    EXPECT_NEAR(sharedRect.right(), right.right(), 0.5);
    EXPECT_LT(left.right(), right.left());
    EXPECT_EQ(shownTexts(lines[2], u"compareCellBadge"_s), QStringList{}) << "no badge on a side's own cell";
    EXPECT_EQ(shownTexts(lines[1], u"compareCellRoom"_s), QStringList{u"ауд. 101"_s});
    EXPECT_EQ(shownTexts(lines[3], u"compareCellRoom"_s), QStringList{}) << "no room line without a room";
}

// A day card as the day list places it, 16 in from either side.
const QByteArray dayCardInList = R"(
import QtQuick
import Vintari

Item {
    property alias dayName: card.dayName
    property alias rows: card.rows
    property alias bothLabel: card.bothLabel
    property alias noLessonLabel: card.noLessonLabel
    ComparisonDayCard {
        id: card
        x: 16
        y: 16
        width: parent.width - 32
    }
}
)";

// The lines the text takes when it breaks only between words, and whether every word fits the width.
std::pair<int, bool> wordLines(const QString &text, const QFont &font, qreal width)
{
    // A separate layout that serves as the measure for the drawn text. WordWrap never splits a
    // word, so one that is too wide sticks out of its line instead of adding lines.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    bool fits = true;
    // createLine() gives an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set first: it decides which words the line takes, and
        // naturalTextWidth() then tells how wide they really are.
        line.setLineWidth(width);
        fits = fits && line.naturalTextWidth() <= width + 0.5;
        ++lines;
    }
    layout.endLayout();
    return {lines, fits};
}

// Needs no container or view model: the rows come straight from compareDays(), and each language
// and subject gets a window of its own.
TEST(CompareCellView, SubjectsWrapBetweenWordsAndBreakAWordOnlyWhenItIsWiderThanTheCell)
{
    const Strings ru = stringsRu();
    const struct {
        const char16_t *subject;
        // Whether every word stays whole, at most a little smaller than the style's size.
        bool whole;
    } cases[] = {
        {u"Основы программирования", true},
        {u"Методология научно-исследовательской деятельности в области информационно-коммуникационных технологий",
         true},
        {u"Физика", true},
        {u"Электроэнцефалографическиеисследованиямозговойдеятельности", false},
    };
    // Arabic lays the card out from right to left. Only the harness's language changes; the labels
    // passed in stay Russian.
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        for (const auto &row : cases) {
            const QString subject = QString::fromUtf16(row.subject);
            SCOPED_TRACE(enumName(language).toStdString() + " " + subject.toStdString());
            const Lesson own = lesson(u"10:10-11:40"_s, subject, u"ауд. 2-207, ауд. 2-301 (корпус Б)"_s);
            // The other side is an empty Monday, so the subject is drawn in a side cell of about
            // half the card's width and not in a wide shared one.
            const QList<CompareDay> days = compareDays(mondayOf({own}), mondayOf({}), WeekType::NUMERATOR, ru);
            ASSERT_EQ(days.size(), 1);
            QmlHarness harness({.language = language});
            ASSERT_NE(harness.loadText(dayCardInList,
                                   {{u"dayName"_s, days[0].dayName},
                                    {u"rows"_s, QVariantList{QVariant::fromValue(days[0].rows[0])}},
                                    {u"bothLabel"_s, ru.text(u"bothGroups"_s)},
                                    {u"noLessonLabel"_s, ru.text(u"noLesson"_s)}}),
                      nullptr);
            const QStringList outside = test::drawnOutsideBounds(harness.window());
            EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();

            QQuickItem *text = test::findVisibleItem(harness.window().contentItem(), u"compareCellSubject"_s);
            ASSERT_NE(text, nullptr);
            // The font in use may be smaller than the style's, so both are read and compared
            // below.
            const QFont drawn = text->property("font").value<QFont>();
            const QFont style = text->property("styleFont").value<QFont>();
            // Measured with the font and width actually drawn, so a subject that was made smaller
            // is counted at its smaller size.
            const auto [lines, fits] = wordLines(subject, drawn, text->width());
            EXPECT_EQ(fits, row.whole);
            if (row.whole) {
                // As many lines as breaks between words give: no word is split.
                EXPECT_EQ(text->property("lineCount").toInt(), lines);
                // The lower limit is 85% of the style's size, rounded to a whole pixel: a style of
                // 16 px gives 13.6, so 14 is the smallest allowed.
                EXPECT_GE(drawn.pixelSize(), std::round(style.pixelSize() * 0.85));
                EXPECT_LE(drawn.pixelSize(), style.pixelSize());
            } else {
                // The one word too wide even when smaller is broken over lines, at the style's size.
                EXPECT_GE(text->property("lineCount").toInt(), 2);
                EXPECT_EQ(drawn.pixelSize(), style.pixelSize());
            }
            // Holds for the broken word too: once split, its pieces must stay within the cell,
            // with half a pixel for rounding.
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5);
            // Short subjects keep the style's size.
            if (subject == u"Физика"_s) {
                EXPECT_EQ(drawn.pixelSize(), style.pixelSize());
            }
        }
    }
}

} // namespace
} // namespace vintari
