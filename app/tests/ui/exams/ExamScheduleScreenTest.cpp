// The exam schedule as a person sees it, over its state holder on the demo site with the container's
// clock on 5 January 2027 in Moscow: the body while the first load runs and after it, the failure
// panel and its retry, the refresh button during a refresh, a teacher followed, the summary card,
// the route chips and the back arrow.
#include "app/tests/di/ContainerFixture.h"

#include "HeldFrames.h"
#include "QmlHarness.h"
#include "data/model/AcademicCalendar.h"
#include "data/model/Exams.h"
#include "data/model/VeltTime.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/StoredValues.h"
#include "platform/prefs/PreferencesStore.h"
#include "shell/NavEntry.h"
#include "ui/components/ListPlace.h"
#include "ui/exams/ExamScheduleViewModel.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::runTask;
using test::waitUntil;

const QDate TODAY(2027, 1, 5);
// The demo site's group with four exams (11 to 19 January) and two retakes.
const ScheduleSubject economics = ScheduleSubject::FullTimeGroup{.id = 1203, .name = u"2бЭК1"_s};

// The screen with a record of the routes it asked for.
const char *const recordingScreen = R"(
import QtQuick
import Vintari

ExamScheduleScreen {
    property var routes: []
    onOpenRoute: (from, to) => routes = routes.concat([from + " > " + to])
}
)";

Exam examOn(QDate date, const QString &subject, const QString &room = u"ауд. 2-207"_s)
{
    return Exam{subject, localDateTime(date, QTime(10, 0)), room, u"Волкова Т.Г."_s};
}

// The place a list shows until it lets go of its rows to take new ones: the last one read from it while it
// had rows made. A fling stands still while the window's frames are held, though the render loop may still
// move it on by a tick of its own before the new rows come.
class PlaceWhenTheRowsGo : public QObject {
    Q_OBJECT
public:
    explicit PlaceWhenTheRowsGo(QQuickItem *list) : list_(list)
    {
        connect(list, SIGNAL(contentYChanged()), this, SLOT(read()));
        connect(list, SIGNAL(countChanged()), this, SLOT(let()));
        connect(list, SIGNAL(modelChanged()), this, SLOT(let()));
        read();
    }
    [[nodiscard]] QVariantMap last() const { return last_; }

private slots:
    void read()
    {
        const QVariantMap here = ListPlace().firstRowInView(list_);
        if (!gone_ && !here.isEmpty())
            last_ = here;
    }
    void let() { gone_ = true; }

private:
    QQuickItem *list_;
    QVariantMap last_;
    bool gone_ = false;
};

class ExamScheduleScreenTest : public test::ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        clockShift = QDateTime(TODAY, QTime(12, 0), VeltTimeZone()).toMSecsSinceEpoch() -
                     QDateTime::currentMSecsSinceEpoch();
    }

    void TearDown() override
    {
        harness.reset();
        holder.reset();
        ContainerFixture::TearDown();
    }

    void follow(const ScheduleSubject &subject) { runTask(container->scheduleRepository().saveSelectedSubject(subject)); }

    template <class T> void store(const platform::TextKey &key, const T &value)
    {
        container->dataStore().edit(
            [&](platform::MutablePreferences &contents) { contents.set(key, repoJson.encode(value)); });
    }

    void storeExams(const ExamScheduleState &state)
    {
        store(ScheduleRepository::CACHED_EXAMS, CachedExamSchedule{1203, state, 5});
    }

    void storeSession(QDate start, QDate end)
    {
        AcademicCalendar calendar;
        calendar.semesters = {SemesterSchedule{1, {AcademicActivity{start, end, ActivityType::EXAM_SESSION, u"Сессия"_s}}}};
        store(CalendarRepository::CACHED_CALENDAR, CachedCalendar{CalendarSelection{}, calendar, 5});
    }

    // The holder and the screen over it; `onBack` given or not.
    QObject *show(bool navAvailable = false, bool withBack = false)
    {
        holder = std::make_unique<ExamScheduleViewModel>(container->scheduleRepository(),
                                                         container->calendarRepository(), container->clock());
        harness = std::make_unique<QmlHarness>();
        QVariantMap properties{{u"viewModel"_s, QVariant::fromValue<QObject *>(holder.get())},
                               {u"navAvailable"_s, navAvailable}};
        if (withBack)
            properties.insert(u"onBack"_s, QVariant::fromValue(harness->engine().evaluate(u"(function () {})"_s)));
        return harness->loadText(recordingScreen, properties);
    }

    void tap(const QString &objectName)
    {
        const QPoint at = harness->geometry(objectName).center().toPoint();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
    }

    [[nodiscard]] bool shows(const QString &objectName) const
    {
        return harness->find(objectName) && harness->isShown(objectName);
    }

    void waitForShown(const QString &objectName)
    {
        waitUntil([&] { return shows(objectName); });
        harness->settle();
    }

    // The text of the item `line` inside the item `card`; whether that line shows.
    [[nodiscard]] QString lineOf(const QString &card, const QString &line) const
    {
        QQuickItem *item = harness->find(card);
        QQuickItem *child = item ? item->findChild<QQuickItem *>(line) : nullptr;
        EXPECT_NE(child, nullptr) << line.toStdString() << " in " << card.toStdString();
        return child ? child->property("text").toString() : QString();
    }
    [[nodiscard]] bool showsLine(const QString &card, const QString &line) const
    {
        QQuickItem *item = harness->find(card);
        QQuickItem *child = item ? item->findChild<QQuickItem *>(line) : nullptr;
        return child && child->isVisible() && item->isVisible();
    }

    [[nodiscard]] QQuickItem *refreshButton() const { return harness->find(u"examRefresh"_s); }

    // The followed group with that many exams of one look, a day apart from 10 January on, stored.
    QList<Exam> storeManyExams(int count)
    {
        follow(economics);
        QList<Exam> many;
        for (int day = 0; day < count; ++day)
            many.append(examOn(QDate(2027, 1, 10).addDays(day), u"Экзамен "_s + QString::number(day + 1)));
        storeExams(ExamScheduleState::Ready{many});
        return many;
    }

    // The next refresh: the site refuses, and the backend holds its answer back until released: the same
    // exams, the first of them moved to another room.
    void holdBackTheNextRefreshOf(QList<Exam> exams)
    {
        exams[0].room = u"ауд. 305"_s;
        site().setFault({.prefix = u"/tplan/"_s, .status = 500});
        site().setFault({.prefix = u"/api/groups/1203/exams"_s, .held = true,
                         .body = repoJson.encode(ExamScheduleState{ExamScheduleState::Ready{exams}}).toUtf8()});
    }

    [[nodiscard]] QString rangeText(QDate start, QDate end) const
    {
        const Strings ru = stringsRu();
        return ru.text(u"sessionDates"_s)
            .replace(u"{range}"_s, dayMonth(ru, start, false) + u" – "_s + dayMonth(ru, end, false));
    }

    std::unique_ptr<ExamScheduleViewModel> holder;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(ExamScheduleScreenTest, AFirstOpeningShowsNothingWhileLoadingThenTheListUnderTheRetakes)
{
    const Strings ru = stringsRu();
    follow(economics);
    site().setFault({.prefix = u"/tplan/tasks/tableFiller.php"_s, .held = true});
    ASSERT_NE(show(), nullptr);

    waitUntil([&] { return holder->isLoading().value(); });
    harness->settle();
    EXPECT_FALSE(shows(u"examPanel"_s));
    EXPECT_FALSE(shows(u"examList"_s));
    EXPECT_TRUE(shows(u"pullIndicator"_s));
    EXPECT_FALSE(refreshButton()->isEnabled());
    EXPECT_EQ(harness->text(u"examTitle"_s), ru.examScheduleTitle);
    EXPECT_EQ(harness->text(u"examGroupName"_s), u"2бЭК1"_s);
    site().clearFaults();
    site().release();

    waitForShown(u"examCard3"_s);
    EXPECT_TRUE(refreshButton()->isEnabled());
    // No calendar stored: the range runs from the first exam to the last.
    EXPECT_EQ(lineOf(u"examSummary"_s, u"sessionSummaryTitle"_s), rangeText(QDate(2027, 1, 11), QDate(2027, 1, 19)));
    EXPECT_EQ(lineOf(u"examSummary"_s, u"sessionSummarySubtitle"_s), ru.text(u"examsCountFirst"_s)
                                                             .replace(u"{count}"_s, u"4"_s)
                                                             .replace(u"{when}"_s, ru.text(u"inDays"_s).replace(u"{n}"_s, u"6"_s)));
    // The retakes name their teachers and stay above the list.
    waitForShown(u"retake1"_s);
    EXPECT_EQ(harness->text(u"retakesTitle"_s), ru.text(u"retakesTitle"_s));
    EXPECT_TRUE(lineOf(u"retake0"_s, u"sessionSummarySubtitle"_s).contains(u"Волкова Т.Г."_s));
    EXPECT_LE(harness->geometry(u"retake1"_s).bottom(), harness->geometry(u"examList"_s).top());
}

TEST_F(ExamScheduleScreenTest, AFailedFirstLoadOffersARetryThatBringsTheList)
{
    const Strings ru = stringsRu();
    follow(economics);
    site().setFault({.prefix = u"/tplan/tasks/tableFiller.php"_s, .status = 503});
    site().setFault({.prefix = u"/api/groups/1203/exams"_s, .status = 500});
    ASSERT_NE(show(), nullptr);

    waitForShown(u"emptyStateAction"_s);
    EXPECT_EQ(harness->text(u"emptyStateTitle"_s), ru.loadingError);
    EXPECT_EQ(harness->text(u"emptyStateText"_s), ru.text(u"examsVeltUnavailable"_s));
    EXPECT_EQ(harness->find(u"emptyStateAction"_s)->property("text").toString(), ru.retry);
    EXPECT_FALSE(shows(u"emptyStateSession"_s));

    site().clearFaults();
    tap(u"emptyStateAction"_s);
    waitForShown(u"examCard0"_s);
    EXPECT_FALSE(shows(u"examPanel"_s));
}

TEST_F(ExamScheduleScreenTest, TheRefreshButtonWaitsForARunningRefreshWhileTheListStays)
{
    follow(economics);
    storeExams(ExamScheduleState::Ready{{examOn(QDate(2027, 1, 20), u"Из памяти"_s)}});
    ASSERT_NE(show(), nullptr);
    waitForShown(u"examCard0"_s);
    EXPECT_TRUE(refreshButton()->isEnabled());

    site().setFault({.prefix = u"/tplan/tasks/tableFiller.php"_s, .held = true});
    tap(u"examRefresh"_s);
    waitUntil([&] { return holder->isLoading().value(); });
    harness->settle();
    EXPECT_FALSE(refreshButton()->isEnabled());
    EXPECT_TRUE(shows(u"examCard0"_s));
    EXPECT_EQ(harness->find(u"examCard0"_s)->findChild<QQuickItem *>(u"examSubject"_s)->property("text").toString(),
              u"Из памяти"_s);
    site().clearFaults();
    site().release();

    waitUntil([&] { return !holder->isLoading().value(); });
    waitForShown(u"examCard3"_s);
    EXPECT_TRUE(refreshButton()->isEnabled());
}

TEST_F(ExamScheduleScreenTest, ARefreshLeavesTheListWhereThePersonScrolledIt)
{
    const QList<Exam> many = storeManyExams(12);
    ASSERT_NE(show(), nullptr);
    waitForShown(u"examCard0"_s);
    QQuickItem *list = harness->find(u"examList"_s);
    const QRectF area = harness->geometry(u"examList"_s);
    harness->drag(area.center().toPoint(), QPoint(0, -int(area.height() / 2)));
    harness->settle();
    const auto shownTop = [&] { return harness->geometry(u"examCard5"_s).top(); };
    ASSERT_NE(harness->find(u"examCard5"_s), nullptr);
    const qreal before = shownTop();
    ASSERT_LT(before, area.bottom()) << "the sixth card shows after the scroll";
    ASSERT_FALSE(list->property("atYBeginning").toBool());

    // The backend answers once the list has been looked at while loading.
    holdBackTheNextRefreshOf(many);
    tap(u"examRefresh"_s);
    waitUntil([&] { return holder->isLoading().value(); });
    harness->settle();
    ASSERT_NE(harness->find(u"examCard5"_s), nullptr);
    EXPECT_NEAR(shownTop(), before, 1) << "while loading";
    waitUntil([&] { return !site().requests(u"GET"_s, u"/api/groups/1203/exams"_s).isEmpty(); });
    site().release();
    waitUntil([&] { return !holder->isLoading().value(); });
    harness->settle();
    ASSERT_NE(harness->find(u"examCard5"_s), nullptr);
    EXPECT_NEAR(shownTop(), before, 1) << "once the answer is in";
    EXPECT_FALSE(list->property("atYBeginning").toBool());
    EXPECT_EQ(site().requests(u"GET"_s, u"/api/groups/1203/exams"_s).size(), 1);
}

TEST_F(ExamScheduleScreenTest, ARefreshThatAnswersDuringAFlingKeepsThePlaceTheListHad)
{
    const QList<Exam> many = storeManyExams(40);
    ASSERT_NE(show(), nullptr);
    waitForShown(u"examCard0"_s);
    QQuickItem *list = harness->find(u"examList"_s);

    // A refresh whose answer the backend holds back.
    holdBackTheNextRefreshOf(many);
    tap(u"examRefresh"_s);
    waitUntil([&] { return !site().requests(u"GET"_s, u"/api/groups/1203/exams"_s).isEmpty(); });

    // Scrolled part-way, then a fling down the list, its frames held from then on so that it stands
    // mid-way until the answer has come, however long that takes.
    const QRectF area = harness->geometry(u"examList"_s);
    harness->drag(area.center().toPoint(), QPoint(0, -int(area.height() / 2)));
    harness->settle();
    test::HeldFrames frames(harness->window());
    harness->drag(area.center().toPoint(), QPoint(0, -int(area.height() / 3)));
    ASSERT_TRUE(list->property("flicking").toBool());
    const PlaceWhenTheRowsGo place(list);
    ASSERT_GT(place.last()[u"row"_s].toInt(), 0);

    site().release();
    waitUntil([&] { return !holder->isLoading().value(); });
    frames.release();
    harness->settle();
    const QVariantMap atTheAnswer = place.last();
    const QVariantMap shown = ListPlace().firstRowInView(list);
    EXPECT_EQ(shown[u"row"_s].toInt(), atTheAnswer[u"row"_s].toInt());
    EXPECT_NEAR(shown[u"offset"_s].toReal(), atTheAnswer[u"offset"_s].toReal(), 1);
}

TEST_F(ExamScheduleScreenTest, AListMadeAgainByTheHistoryComesBackAtThePlaceItWasLeftAt)
{
    storeManyExams(40);
    // The page comes back with the place its list was left at; its cards are all of one height.
    NavEntry entry(ExamScheduleRoute{}, 1);
    entry.save(u"scroll"_s, QVariantMap{{u"row"_s, 11}, {u"offset"_s, -20.0}});
    // No retakes above the list: once made, the list keeps its height.
    site().setFault({.prefix = u"/api/retakes"_s, .body = "[]"});
    holder = std::make_unique<ExamScheduleViewModel>(container->scheduleRepository(),
                                                     container->calendarRepository(), container->clock());
    harness = std::make_unique<QmlHarness>();
    ASSERT_NE(harness->loadAsHistoryPage("ExamScheduleScreen", holder.get(), &entry), nullptr);
    waitForShown(u"examList"_s);
    const QVariantMap shown = ListPlace().firstRowInView(harness->find(u"examList"_s));
    EXPECT_EQ(shown[u"row"_s].toInt(), 11);
    EXPECT_NEAR(shown[u"offset"_s].toReal(), -20, 0.5);
}

TEST_F(ExamScheduleScreenTest, ATeacherFollowedSeesTheNotPublishedPanelAloneEvenWithASession)
{
    const Strings ru = stringsRu();
    follow(ScheduleSubject::Teacher{u"Белова О.А."_s});
    storeSession(QDate(2027, 1, 10), QDate(2027, 1, 31));
    ASSERT_NE(show(), nullptr);
    waitUntil([&] { return holder->session().value().has_value(); });
    waitForShown(u"examPanel"_s);

    EXPECT_EQ(harness->text(u"emptyStateTitle"_s), ru.dayStatusExamSession);
    EXPECT_EQ(harness->text(u"emptyStateText"_s), ru.dayStatusExamSessionStub);
    EXPECT_FALSE(shows(u"emptyStateSession"_s));
    EXPECT_FALSE(shows(u"emptyStateAction"_s));
    EXPECT_FALSE(shows(u"examGroupName"_s));
    EXPECT_FALSE(shows(u"retakesTitle"_s));
}

TEST_F(ExamScheduleScreenTest, TheStoredStateDecidesBetweenPanelsAndTheSummaryLines)
{
    const Strings ru = stringsRu();
    const QString sessionHint = ru.text(u"sessionByCalendar"_s)
                                    .replace(u"{range}"_s, dayMonth(ru, QDate(2027, 1, 10), false) + u" – "_s +
                                                               dayMonth(ru, QDate(2027, 1, 31), false));
    struct Row {
        const char *name;
        ExamScheduleState state;
        // The panel's title and text; empty text: the list shows.
        QString title;
        QString text;
        bool sessionCard;
        // The summary's second line; none: the title alone.
        std::optional<QString> subtitle;
    };
    const Row rows[] = {
        {"no exams", ExamScheduleState::Ready{}, {}, ru.noExamsToday, false, {}},
        {"not yet", ExamScheduleState::NotYet{QDate(2027, 1, 8)}, ru.dayStatusExamSession,
         QString(ru.examsAvailableFrom).replace(u"{date}"_s, u"08.01.2027"_s), true, {}},
        {"all past", ExamScheduleState::Ready{{examOn(QDate(2026, 12, 28), u"Алгебра"_s)}}, {}, {}, false, {}},
        {"today", ExamScheduleState::Ready{{examOn(QDate(2026, 12, 28), u"Алгебра"_s), examOn(TODAY, u"Физика"_s)}},
         {}, {}, false,
         ru.text(u"examsCountFirst"_s).replace(u"{count}"_s, u"2"_s).replace(u"{when}"_s, ru.text(u"today"_s))},
        {"tomorrow", ExamScheduleState::Ready{{examOn(TODAY.addDays(1), u"Физика"_s)}}, {}, {}, false,
         ru.text(u"examsCountFirst"_s).replace(u"{count}"_s, u"1"_s).replace(u"{when}"_s, ru.text(u"tomorrow"_s))},
    };
    follow(economics);
    storeSession(QDate(2027, 1, 10), QDate(2027, 1, 31));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        storeExams(row.state);
        ASSERT_NE(show(), nullptr);
        waitUntil([&] { return holder->session().value().has_value() && holder->state().value().has_value(); });
        if (row.text.isEmpty()) {
            waitForShown(u"examSummary"_s);
            EXPECT_EQ(lineOf(u"examSummary"_s, u"sessionSummaryTitle"_s),
                      rangeText(QDate(2027, 1, 10), QDate(2027, 1, 31)));
            EXPECT_EQ(showsLine(u"examSummary"_s, u"sessionSummarySubtitle"_s), row.subtitle.has_value());
            if (row.subtitle) {
                EXPECT_EQ(lineOf(u"examSummary"_s, u"sessionSummarySubtitle"_s), *row.subtitle);
            }
            continue;
        }
        waitForShown(u"examPanel"_s);
        EXPECT_EQ(harness->text(u"emptyStateText"_s), row.text);
        EXPECT_EQ(shows(u"emptyStateTitle"_s), !row.title.isEmpty());
        if (!row.title.isEmpty()) {
            EXPECT_EQ(harness->text(u"emptyStateTitle"_s), row.title);
        }
        EXPECT_FALSE(shows(u"emptyStateAction"_s));
        EXPECT_EQ(shows(u"emptyStateSession"_s), row.sessionCard);
        if (row.sessionCard) {
            EXPECT_EQ(lineOf(u"emptyStateSession"_s, u"sessionSummaryTitle"_s), sessionHint);
            EXPECT_EQ(lineOf(u"emptyStateSession"_s, u"sessionSummarySubtitle"_s), ru.text(u"fromAcademicCalendar"_s));
        }
    }
}

TEST_F(ExamScheduleScreenTest, RoomChipsRouteFromTheMainEntranceOnlyWithTheNavigator)
{
    follow(economics);
    storeExams(ExamScheduleState::Ready{{examOn(QDate(2027, 1, 20), u"Физика"_s, u"ауд. 2-207"_s)}});
    for (const bool navAvailable : {false, true}) {
        SCOPED_TRACE(navAvailable);
        QObject *screen = show(navAvailable);
        ASSERT_NE(screen, nullptr);
        waitForShown(u"examCard0"_s);
        // The navigator's list of known rooms answers before a chip offers its route; without the
        // navigator the chip never asks.
        if (navAvailable)
            waitForShown(u"roomChipFootprints"_s);
        EXPECT_EQ(shows(u"roomChipFootprints"_s), navAvailable);
        tap(u"roomChip"_s);
        EXPECT_EQ(screen->property("routes").toStringList(),
                  navAvailable ? QStringList{u"main-entrance-glk > ауд. 2-207"_s} : QStringList());
    }
}

TEST_F(ExamScheduleScreenTest, TheBackArrowShowsOnlyWithABackActionAndEachScreenReportsItsView)
{
    follow(economics);
    for (const bool withBack : {false, true}) {
        SCOPED_TRACE(withBack);
        ASSERT_NE(show(false, withBack), nullptr);
        EXPECT_EQ(shows(u"examBack"_s), withBack);
        // The title starts after the arrow, or at the edge.
        EXPECT_NEAR(harness->geometry(u"examTitle"_s).left(), withBack ? 56 : 16, 0.5);
    }
    // Each screen made reports itself once.
    const auto screenViews = [&] {
        qsizetype count = 0;
        for (const platform::json::Json &event : postedEvents())
            count += event.at("name") == "screen_view" && event.at("screen") == "ExamSchedule" ? 1 : 0;
        return count;
    };
    waitUntil([&] { return screenViews() >= 2; });
    EXPECT_EQ(screenViews(), 2);
}

} // namespace
} // namespace vintari

#include "ExamScheduleScreenTest.moc"
