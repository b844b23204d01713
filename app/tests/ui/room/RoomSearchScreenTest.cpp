// Room search as a person sees it: the hint while there is nothing to look through, the own group's
// rooms as cards with a line per slot, the backend's answer, and route buttons only for rooms the
// campus navigator knows.
#include "ui/room/RoomSearchViewModel.h"

#include "data/repository/ScheduleRepository.h"

#include "../SubjectScreensFixture.h"
#include "../SubjectViewsSupport.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::shownItems;
using test::shownTexts;
using test::waitUntil;

// Serves both as the prefix for canned or held answers and as the filter on the recorded requests.
const QString SEARCH = u"/api/rooms/search"_s;

// The screen with its route requests kept.
const QByteArray routed = R"(
import Vintari

RoomSearchScreen {
    property string routedTo
    onOpenRoute: room => routedTo = room
}
)";


// The default frequency is weekly, which adds no parity to a slot's detail line.
Lesson lesson(const QString &room, const QString &time, Frequency frequency = Frequency::WEEKLY)
{
    return Lesson{.time = time, .subject = u"Матанализ"_s, .frequency = frequency, .room = room};
}

// Rooms 1001 and 205 (numerator weeks) on Monday, 101 on Tuesday.
WeekSchedule ownWeek()
{
    // The rooms stand in the week as 1001, 205, 101, an order that differs from the one the screen
    // must show, so an unsorted list is noticed.
    return WeekSchedule{.days = {
                            DaySchedule{.dayOfWeek = u"Понедельник"_s,
                                        .lessons = {lesson(u"1001"_s, u"10:10-11:40"_s),
                                                    lesson(u"205"_s, u"12:10-13:40"_s, Frequency::NUMERATOR)}},
                            DaySchedule{.dayOfWeek = u"Вторник"_s, .lessons = {lesson(u"101"_s, u"08:30-10:00"_s)}},
                        }};
}

// The test owns the view model and gives the screen a bare pointer to it, so the model must
// outlive the window. Its searches go through the container to the demo site.
class RoomSearchScreenTest : public test::SubjectScreensFixture {
protected:
    void TearDown() override
    {
        // Taken down from the user to the used: the screen reads the view model, and the view
        // model's callback reaches the container through this fixture.
        harness.reset();
        search.reset();
        SubjectScreensFixture::TearDown();
    }

    // Loads the screen's own file, or the given QML text when there is one. Extra properties are
    // inserted last and win over an equal key.
    void show(const QVariantMap &extra = {}, const QByteArray &qml = {},
              AppLanguage language = AppLanguage::RU)
    {
        // The old window must go before search is assigned anew, because it still points to the
        // old view model.
        harness.reset();
        search = std::make_unique<RoomSearchViewModel>(
            [this](QString query) { return container->searchRooms(std::move(query)); });
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        QVariantMap properties{{u"viewModel"_s, QVariant::fromValue<QObject *>(search.get())}};
        properties.insert(extra);
        ASSERT_NE(qml.isEmpty() ? harness->load(u"ui/room/RoomSearchScreen.qml"_s, properties)
                                : harness->loadText(qml, properties),
                  nullptr);
    }

    // An item that does not exist counts as not shown: find is asked first, and isShown runs only
    // when it succeeds.
    [[nodiscard]] bool shown(const QString &objectName) const
    {
        return harness->find(objectName) && harness->isShown(objectName);
    }

    [[nodiscard]] QQuickItem *content() const { return harness->window().contentItem(); }

    // Settles the window only; a test that needs the backend's answer waits for it with waitUntil.
    void typeQuery(const QString &text)
    {
        harness->type(harness->find(u"roomSearchQuery"_s), text);
        harness->settle();
    }

    // Has to be set before the query is typed, since it applies to the requests that follow.
    void answer(const QByteArray &json) { site().setFault({.prefix = SEARCH, .body = json}); }

    std::unique_ptr<RoomSearchViewModel> search;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(RoomSearchScreenTest, WithoutAnOwnWeekOnlyTheHintShowsUntilAQueryIsTyped)
{
    show();
    EXPECT_TRUE(shown(u"roomSearchQuery"_s));
    EXPECT_TRUE(shown(u"roomSearchHint"_s));
    EXPECT_EQ(harness->text(u"roomSearchHint"_s), stringsRu().roomSearchHint);
    EXPECT_FALSE(shown(u"roomSearchList"_s));
    EXPECT_FALSE(shown(u"roomSearchBack"_s));

    typeQuery(u"   "_s);
    // This is the fixture's settle, not the window's. It gives a request sent by mistake time to
    // be recorded before the log is expected to be empty.
    settle();
    EXPECT_TRUE(shown(u"roomSearchHint"_s)) << "a blank query is no query";
    EXPECT_TRUE(site().requests(u"GET"_s, SEARCH).isEmpty());

    // The backend's answer waits, so that what shows before it is seen however slow the machine.
    site().setFault({.prefix = SEARCH, .held = true});
    typeQuery(u"9"_s);
    // With the answer held and no own week, the local search has no rooms to look through, so the
    // hint gives way to the text for an empty list.
    EXPECT_FALSE(shown(u"roomSearchHint"_s));
    EXPECT_EQ(shownTexts(content(), u"emptyListHint"_s), QStringList{stringsRu().nothingFound});
    // The request must have reached the site before the release, or there would be nothing to let
    // go.
    waitUntil([&] { return !site().requests(u"GET"_s, SEARCH).isEmpty(); });
    site().clearFaults();
    site().release();
}

TEST_F(RoomSearchScreenTest, OwnRoomsShowAsCardsInNaturalOrderThenTheBackendsAnswerWithItsDetailLines)
{
    show({{u"schedule"_s, QVariant::fromValue(ownWeek())}, {u"groupName"_s, u"1бИВТ1"_s}});
    EXPECT_FALSE(shown(u"roomSearchHint"_s));
    // Numbers in names compare by value: 101, 205, 1001. A plain text comparison would give 1001,
    // 101, 205.
    EXPECT_EQ(shownTexts(content(), u"roomCardName"_s), (QStringList{u"101"_s, u"205"_s, u"1001"_s}));
    const Strings ru = stringsRu();
    QQuickItem *room205 = harness->find(u"roomCard_205"_s);
    ASSERT_NE(room205, nullptr);
    EXPECT_EQ(shownTexts(room205, u"roomSlotDay"_s), QStringList{ru.daysShort().first()});
    EXPECT_EQ(shownTexts(room205, u"roomSlotTime"_s), QStringList{u"12:10-13:40"_s});
    EXPECT_EQ(shownTexts(room205, u"roomSlotSubject"_s), QStringList{u"Матанализ"_s});
    // Parity comes first, then the group, joined by a dot. The group is the name passed with the
    // week, as the lessons do not carry it.
    EXPECT_EQ(shownTexts(room205, u"roomSlotDetail"_s), QStringList{ru.numerator + u" · 1бИВТ1"_s});
    EXPECT_EQ(shownItems(content(), u"roomCardRoute"_s).size(), 0) << "no navigator given";

    // The backend's rooms replace the local ones, the own room first; a slot without parity and groups
    // has no detail line.
    answer(R"([{"room": "301", "slots": [
                  {"day": 2, "time": "08:30-10:00", "subject": "Химия", "type": "LAB", "frequency": "WEEKLY", "groups": []},
                  {"day": 3, "time": "10:10-11:40", "subject": "Право", "type": "LECTURE", "frequency": "DENOMINATOR", "groups": []}]},
                {"room": "205", "slots": []}])"_ba);
    // All three own rooms contain a 0 and match locally, so only the answer can bring the list to
    // 205 and 301. Room 205 moves ahead of 301, against the order of the answer, because the own
    // week has it.
    typeQuery(u"0"_s);
    waitUntil([&] { return shownTexts(content(), u"roomCardName"_s) == QStringList({u"205"_s, u"301"_s}); });
    QQuickItem *room301 = harness->find(u"roomCard_301"_s);
    ASSERT_NE(room301, nullptr);
    EXPECT_EQ(shownTexts(room301, u"roomSlotSubject"_s), (QStringList{u"Химия"_s, u"Право"_s}));
    // Two slots but one detail text: the weekly one without groups shows none, which leaves the
    // other's denominator.
    EXPECT_EQ(shownTexts(room301, u"roomSlotDetail"_s), QStringList{ru.denominator});
    // Days in the answer count from 0 for Monday, so 2 and 3 index the short day names directly.
    EXPECT_EQ(shownTexts(room301, u"roomSlotDay"_s), (QStringList{ru.daysShort().at(2), ru.daysShort().at(3)}));
}

TEST_F(RoomSearchScreenTest, AWeekAndItsGroupNameGivenOneAfterTheOtherAsTheShellDoesBothReachTheSlots)
{
    show();
    // The week arrives while the group name is still unset. The view model ignores a new name for
    // an equal week, so a screen that passed the week on at once would leave its slots without the
    // group. Nothing settles between the two assignments, just as when they are made in one go.
    harness->root()->setProperty("schedule", QVariant::fromValue(ownWeek()));
    harness->root()->setProperty("groupName", u"1бИВТ1"_s);
    harness->settle();
    QQuickItem *room101 = harness->find(u"roomCard_101"_s);
    ASSERT_NE(room101, nullptr);
    EXPECT_EQ(shownTexts(room101, u"roomSlotDetail"_s), QStringList{u"1бИВТ1"_s});
}

TEST_F(RoomSearchScreenTest, ASubjectTooLongForItsLineEndsInAnEllipsisInsideItRightToLeftToo)
{
    const QString subject = u"Методология научно-исследовательской деятельности в области "
                            u"информационно-коммуникационных технологий"_s;
    const Lesson lesson{.time = u"08:30-10:00"_s, .subject = subject, .room = u"205"_s};
    const WeekSchedule week{.days = {DaySchedule{.dayOfWeek = u"Понедельник"_s, .lessons = {lesson}}}};
    // show() builds a new window in each pass, so the line is looked up again for each language.
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(enumName(language).toStdString());
        show({{u"schedule"_s, QVariant::fromValue(week)}, {u"groupName"_s, u"1бИВТ1"_s}}, {}, language);
        const QList<QQuickItem *> lines = shownItems(content(), u"roomSlotSubject"_s);
        ASSERT_EQ(lines.size(), 1);
        QQuickItem *line = lines.first();
        // One line whose glyphs stay inside it: shortened where it is drawn, not cut by its edge.
        const QRectF drawn = line->boundingRect();
        EXPECT_EQ(line->property("lineCount").toInt(), 1);
        // One pixel is allowed on either side. Both edges are checked because a line aligned to
        // the right would spill over on the left.
        EXPECT_GE(drawn.left(), -1);
        EXPECT_LE(drawn.right(), line->width() + 1);
        EXPECT_TRUE(line->property("truncated").toBool()) << "no ellipsis ends the shortened line";
    }
}

// The card's slot lines as "day time subject", in the order drawn.
QStringList slotLines(QQuickItem *card)
{
    const QStringList days = shownTexts(card, u"roomSlotDay"_s);
    const QStringList times = shownTexts(card, u"roomSlotTime"_s);
    const QStringList subjects = shownTexts(card, u"roomSlotSubject"_s);
    QStringList lines;
    // The three lists are paired by index, which is right only when each slot shows a day, a time
    // and a subject. The shortest list sets the end, so lists of unequal length are not read past
    // their end.
    for (qsizetype i = 0; i < std::min({days.size(), times.size(), subjects.size()}); ++i)
        lines.append(days[i] + u' ' + times[i] + u' ' + subjects[i]);
    return lines;
}

TEST_F(RoomSearchScreenTest, TheDemoBackendPutsARoomsLessonOnTheDayTheGroupsOwnWeekHoldsIt)
{
    // The week is fetched from the same demo backend that answers the search, so the two can be
    // compared lesson by lesson.
    const WeekSchedule week = test::runTask(container->scheduleRepository().refreshSchedule(1203));
    show({{u"schedule"_s, QVariant::fromValue(week)}, {u"groupName"_s, u"2бЭК1"_s}});
    const QString name = u"roomCard_ауд. 2-207"_s;
    ASSERT_NE(harness->find(name), nullptr);
    // Kept as strings and not as items, because the answer may replace the card that is read here.
    const QStringList own = slotLines(harness->find(name));
    ASSERT_FALSE(own.isEmpty());

    typeQuery(u"2-207"_s);
    // The answer alone has the other group's lesson at 14:00.
    waitUntil([&] {
        // Looked up on every poll, since the card may be rebuilt or be absent while the list
        // changes.
        QQuickItem *card = harness->find(name);
        return card && shownTexts(card, u"roomSlotTime"_s).contains(u"14:00-15:30"_s);
    });
    const QStringList answered = slotLines(harness->find(name));
    qsizetype matched = 0;
    for (const QString &line : answered) {
        // Drops the first word, the day, so that lines can be matched by time and subject and then
        // compared by day. "Пн 14:00-15:30 Химия" becomes "14:00-15:30 Химия"; a day name with a
        // space in it would break this.
        const QString timeAndSubject = line.section(u' ', 1);
        for (const QString &mine : own) {
            if (mine.section(u' ', 1) == timeAndSubject) {
                EXPECT_EQ(line, mine) << "the answer and the own week disagree on the day";
                ++matched;
            }
        }
    }
    // Without a minimum the test would pass even if no two lines matched and no day was ever
    // compared.
    EXPECT_GE(matched, 2) << answered.join(u" | "_s).toStdString();
}

TEST_F(RoomSearchScreenTest, ARouteButtonShowsOnlyWithTheNavigatorForAKnownRoomAndGivesTheCardsWholeRoomText)
{
    answer(R"([{"room": "ауд. 305, ауд. 306", "slots": []}, {"room": "ауд. 999", "slots": []}])"_ba);
    // The wrapper stores the room handed to onOpenRoute in routedTo, where the test can read it
    // after the click.
    show({{u"navAvailable"_s, true}}, routed);
    typeQuery(u"ауд"_s);
    waitUntil([&] { return shownTexts(content(), u"roomCardName"_s).size() == 2; });
    // The unknown room gets an entry as well once it has been looked up. Before that, a missing
    // button could just mean that the lookup is not finished.
    waitUntil([&] { return container->navRooms().value().contains(u"ауд. 999"_s); });
    harness->settle();

    const QList<QQuickItem *> buttons = shownItems(content(), u"roomCardRoute"_s);
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_TRUE(test::findVisibleItem(harness->find(u"roomCard_ауд. 305, ауд. 306"_s), u"roomCardRoute"_s));
    EXPECT_EQ(buttons.first()->property("text").toString(), stringsRu().navBuild);
    const QPointF at = buttons.first()->mapToScene({buttons.first()->width() / 2, buttons.first()->height() / 2});
    QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at.toPoint());
    harness->settle();
    // The card names two rooms, and the request carries the text as it stands, not just the first
    // of them.
    EXPECT_EQ(harness->root()->property("routedTo").toString(), u"ауд. 305, ауд. 306"_s);

    // The flag takes effect on the open screen: the button goes without a reload.
    harness->root()->setProperty("navAvailable", false);
    harness->settle();
    EXPECT_TRUE(shownItems(content(), u"roomCardRoute"_s).isEmpty());
}

} // namespace
} // namespace vintari
