// The schedule tab as a person sees it: the pager and what moves it, the top bar, the week strip, the
// notices and the main area, the lesson sheet and the dialogs, on the demo site with a clock pinned to
// noon of Wednesday 14 October 2026 in Moscow (a numerator week there).
#include "../../di/ContainerFixture.h"
#include "../SubjectViewsSupport.h"
#include "DrawnBounds.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "analytics/Analytics.h"
#include "data/repository/ScheduleRepository.h"
#include "ui/components/MonthModel.h"
#include "ui/schedule/ScheduleOverlays.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/strings/Strings.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::runTask;
using test::waitUntil;

constexpr qint64 NOON_WEDNESDAY = 1791968400000;
const ScheduleSubject::FullTimeGroup IVT1{1187, u"1бИВТ1"_s};

class ScheduleScreenTest : public test::ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        clockShift = NOON_WEDNESDAY - QDateTime::currentMSecsSinceEpoch();
    }

    void TearDown() override
    {
        harness.reset();
        viewModel.reset();
        ContainerFixture::TearDown();
    }

    void follow(const ScheduleSubject &subject)
    {
        runTask(container->scheduleRepository().saveSelectedSubject(subject));
    }

    // The followed group's week as the site gives it, stored before the screen starts.
    void storeWeek() { runTask(container->scheduleRepository().refreshSchedule(IVT1.id)); }

    void show(AppLanguage language = AppLanguage::RU)
    {
        AppDependencies &deps = *container;
        viewModel = std::make_unique<ScheduleViewModel>(
            deps.scheduleRepository(), deps.calendarRepository(), deps.settingsRepository(),
            deps.curriculumRepository(), deps.pinRepository(), deps.noteRepository(), deps.zaochRepository(),
            deps.teacherRepository(), deps.clock(),
            ScheduleEffects{.track = [](const QString &name, const platform::json::Json &extra) {
                track(name, std::nullopt, extra);
            }});
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        ASSERT_NE(harness->load(u"ui/schedule/ScheduleScreen.qml"_s,
                                {{u"viewModel"_s, QVariant::fromValue<QObject *>(viewModel.get())}}),
                  nullptr);
    }

    void waitShown(const QString &objectName)
    {
        waitUntil([&] { return harness->find(objectName) && harness->isShown(objectName); });
        harness->settle();
    }

    [[nodiscard]] QQuickItem *pager() const { return harness->find(u"dayPager"_s); }
    [[nodiscard]] int currentPage() const { return pager()->property("currentPage").toInt(); }

    void tap(const QString &objectName)
    {
        const QPoint at = harness->geometry(objectName).center().toPoint();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
    }

    void drag(const QString &objectName, int dx)
    {
        const QPoint from = harness->geometry(objectName).center().toPoint();
        QTest::mousePress(&harness->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&harness->window(), from + QPoint(dx * step / 10, 0), 10);
        }
        QTest::mouseRelease(&harness->window(), Qt::LeftButton, {}, from + QPoint(dx, 0), 10);
        harness->settle();
    }

    void scrollTo(int page)
    {
        QMetaObject::invokeMethod(pager(), "animateScrollToPage", Q_ARG(QVariant, page));
        harness->settle();
    }

    [[nodiscard]] QStringList swipeSources()
    {
        QStringList sources;
        for (const platform::json::Json &event : postedEvents())
            if (event.value("name", std::string()) == "day_swipe")
                sources.append(QString::fromStdString(event.at("extra").at("source").get<std::string>()));
        return sources;
    }

    [[nodiscard]] QColor themeColor(const QString &role) const
    {
        QQmlExpression expression(qmlContext(harness->root()), harness->root(), u"Theme.colorScheme."_s + role);
        return expression.evaluate().value<QColor>();
    }

    [[nodiscard]] QColor nameColor(int cell) const
    {
        const auto names = harness->find(u"dayCell"_s + QString::number(cell))->findChildren<QQuickItem *>(u"dayCellName"_s);
        return names.isEmpty() ? QColor() : names.first()->property("color").value<QColor>();
    }

    [[nodiscard]] ScheduleOverlays *overlays() const { return harness->root()->findChild<ScheduleOverlays *>(); }

    std::unique_ptr<ScheduleViewModel> viewModel;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(ScheduleScreenTest, TheTopBarTheStripAndThePagerMoveTogetherAndReportEachSettledDay)
{
    follow(IVT1);
    storeWeek();
    show();
    waitShown(u"dayPager"_s);
    EXPECT_EQ(currentPage(), 5000);
    EXPECT_FALSE(harness->isShown(u"todayButton"_s));

    scrollTo(5001);
    EXPECT_TRUE(harness->isShown(u"todayButton"_s));
    tap(u"todayButton"_s);
    EXPECT_EQ(currentPage(), 5000);
    EXPECT_FALSE(harness->isShown(u"todayButton"_s));

    // A leftward drag past 48 dp moves a week on; a tap on that week's Monday goes back two days.
    drag(u"weekRow"_s, -100);
    EXPECT_EQ(currentPage(), 5007);
    drag(u"weekRow"_s, 40);
    EXPECT_EQ(currentPage(), 5007);
    tap(u"dayCell0"_s);
    EXPECT_EQ(currentPage(), 5005);

    EXPECT_EQ(swipeSources(), (QStringList{u"next"_s, u"home"_s, u"strip"_s, u"prev"_s}));
}

// The strip turns the way the pager under it does: a drag towards the side the reading starts on (the
// left in Russian, the right in Arabic, where Monday stands at the right) brings what lies ahead, and the
// next week's row comes in from the side it lies on, as the next day's page does.
TEST_F(ScheduleScreenTest, TheStripTurnsTheWayThePagerDoesInEitherReadingDirection)
{
    struct Case {
        AppLanguage language;
        // Where what lies ahead stands on the screen: +1 on the right, -1 on the left.
        int ahead;
    };
    follow(IVT1);
    storeWeek();
    for (const Case &c : {Case{AppLanguage::RU, 1}, Case{AppLanguage::AR, -1}}) {
        SCOPED_TRACE(c.language == AppLanguage::AR ? "ar" : "ru");
        show(c.language);
        waitShown(u"dayPager"_s);
        const int towardsStart = -c.ahead;

        drag(u"dayPager"_s, towardsStart * 100);
        EXPECT_EQ(currentPage(), 5001);

        // 48 dp either way is too short to change the week; 49 towards the start brings the next one.
        drag(u"weekRow"_s, 48);
        drag(u"weekRow"_s, -48);
        EXPECT_EQ(currentPage(), 5001);

        // In some frame of the switch the next week's Monday is on its way in from that week's side.
        const QRectF mondayAtRest = harness->geometry(u"dayCell0"_s);
        const qreal quarter = harness->geometry(u"weekRow"_s).width() / 4;
        harness->drag(harness->geometry(u"weekRow"_s).center().toPoint(), QPoint(towardsStart * 49, 0));
        qreal entering = 0;
        EXPECT_TRUE(harness->inSomeFrame([&] {
            const QQuickItem *monday = harness->find(u"dayCell0"_s);
            if (!monday || monday->property("date").toString() != u"2026-10-19"_s)
                return false;
            const qreal opacity = harness->opacity(u"dayCell0"_s);
            entering = harness->geometry(u"dayCell0"_s).left() - mondayAtRest.left();
            return opacity > 0 && opacity < 1 && entering != 0 && std::abs(entering) <= quarter;
        }));
        EXPECT_EQ(entering > 0, c.ahead > 0) << entering;
        harness->settle();
        EXPECT_EQ(currentPage(), 5008);
        EXPECT_EQ(harness->geometry(u"dayCell0"_s), mondayAtRest);
        harness.reset();
        viewModel.reset();
    }
}

TEST_F(ScheduleScreenTest, TheStripMarksTodayAndSundayAndFollowsThePage)
{
    follow(IVT1);
    storeWeek();
    show();
    waitShown(u"dayPager"_s);
    // Wednesday the 14th is today and selected.
    EXPECT_EQ(harness->find(u"dayCell2"_s)->property("day").toInt(), 14);
    EXPECT_TRUE(harness->find(u"dayCell2"_s)->property("isSelected").toBool());
    EXPECT_TRUE(harness->find(u"dayCell2"_s)->property("isToday").toBool());
    EXPECT_EQ(themeColor(u"primary"_s), harness->find(u"dayCell2"_s)->property("containerColor").value<QColor>());
    // Sunday's weekday is written in the error colour, Saturday's is not.
    EXPECT_EQ(nameColor(6), themeColor(u"error"_s));
    EXPECT_NE(nameColor(5), themeColor(u"error"_s));

    scrollTo(5001);
    EXPECT_TRUE(harness->find(u"dayCell3"_s)->property("isSelected").toBool());
    EXPECT_FALSE(harness->find(u"dayCell2"_s)->property("isSelected").toBool());
}

TEST_F(ScheduleScreenTest, ATeacherHasNoParityLineAndAGroupsFollowsTheShownDay)
{
    follow(ScheduleSubject::Teacher{u"Петров Пётр Петрович"_s, 17, u"Петров П.П."_s, std::nullopt});
    show();
    waitUntil([&] { return harness->text(u"scheduleTitle"_s) == u"Петров Пётр Петрович"_s; });
    harness->settle();
    EXPECT_FALSE(harness->isShown(u"scheduleParity"_s));
    harness.reset();
    viewModel.reset();

    follow(IVT1);
    storeWeek();
    show();
    // The parity of each week comes with the week calendar, which the state holder asks for at start.
    waitUntil([&] { return !viewModel->weekCalendar().value().isEmpty(); });
    waitUntil([&] { return harness->isShown(u"scheduleParity"_s); });
    EXPECT_EQ(harness->text(u"scheduleTitle"_s), IVT1.name);
    // A week later the parity is the other one.
    const QString thisWeek = harness->text(u"scheduleParity"_s);
    const QStringList both{stringsRu().numerator, stringsRu().denominator};
    ASSERT_TRUE(both.contains(thisWeek));
    scrollTo(5007);
    EXPECT_EQ(harness->text(u"scheduleParity"_s), both.at(1 - both.indexOf(thisWeek)));
}

TEST_F(ScheduleScreenTest, WithoutAStoredWeekTheLoadThenItsFailureThenARetryTakeThePagersPlace)
{
    follow(IVT1);
    site().setFault({.prefix = u"/api/groups/1187/schedule"_s, .held = true});
    site().setFault({.prefix = u"/tplan/"_s, .held = true});
    show();
    waitShown(u"scheduleLoading"_s);
    // The notices stand above the main area: here the calendar is missing.
    EXPECT_TRUE(harness->isShown(u"calendarBanner"_s));
    EXPECT_LT(harness->geometry(u"calendarBanner"_s).bottom(), harness->geometry(u"scheduleLoading"_s).top() + 1);
    EXPECT_FALSE(harness->find(u"dayPager"_s));

    site().setFault({.prefix = u"/api/groups/1187/schedule"_s, .status = 500});
    site().setFault({.prefix = u"/tplan/"_s, .status = 500});
    site().release();
    waitShown(u"scheduleError"_s);
    EXPECT_FALSE(harness->isShown(u"scheduleLoading"_s));
    EXPECT_FALSE(harness->text(u"scheduleErrorText"_s).isEmpty());

    site().clearFaults();
    tap(u"scheduleRetry"_s);
    waitShown(u"dayPager"_s);
    EXPECT_FALSE(harness->find(u"scheduleError"_s));
}

TEST_F(ScheduleScreenTest, TheSheetsNoteActionOpensTheNoteDialogForThatLessonAndDateAndATapBesideItClosesIt)
{
    follow(IVT1);
    storeWeek();
    show();
    waitShown(u"dayPager"_s);
    const Lesson lesson{.time = u"10:10-11:40"_s, .subject = u"Физика"_s, .room = u"ауд. 1"_s, .teacher = u"Иванов И.И."_s};
    const Lesson other{.time = u"10:10-11:40"_s, .subject = u"Химия"_s};
    QMetaObject::invokeMethod(overlays(), "openSheetOn", Q_ARG(vintari::Lesson, lesson),
                              Q_ARG(QList<vintari::Lesson>, (QList<Lesson>{lesson, other})), Q_ARG(QString, u"2026-10-15"_s));
    waitShown(u"sheetSubject"_s);
    EXPECT_EQ(harness->text(u"sheetSubject"_s), u"Физика"_s);
    EXPECT_EQ(harness->text(u"sheetDetails"_s), u"10:10-11:40 · ауд. 1 · Иванов И.И."_s);
    EXPECT_TRUE(harness->isShown(u"sheetFindTeacher"_s));
    EXPECT_TRUE(harness->isShown(u"sheetPin"_s));

    tap(u"sheetNote"_s);
    waitShown(u"noteText"_s);
    EXPECT_FALSE(harness->isShown(u"sheetSubject"_s));
    EXPECT_EQ(harness->text(u"dialogTitle"_s), u"Физика"_s);
    EXPECT_EQ(harness->text(u"dialogDismiss"_s), stringsRu().colorCancel);
    EXPECT_FALSE(harness->find(u"dialogConfirm"_s)->isEnabled());

    // A tap on the dimmed screen above the dialog closes it.
    const QRectF surface = harness->geometry(u"dialogSurface"_s);
    QTest::mouseClick(&harness->window(), Qt::LeftButton, {},
                      QPoint(int(surface.center().x()), int(surface.top()) - 40));
    waitUntil([&] { return !harness->find(u"noteText"_s); });
}

TEST_F(ScheduleScreenTest, ThePickerInEnglishStartsOnMondayAndADateFarAwayEndsOnTheLastPage)
{
    follow(IVT1);
    storeWeek();
    show();
    waitShown(u"dayPager"_s);
    QQmlExpression english(qmlContext(harness->root()), harness->root(), u"screen.languageCode = 'en'"_s);
    english.evaluate();
    tap(u"goToDateButton"_s);
    waitShown(u"pickerGrid"_s);
    EXPECT_EQ(harness->text(u"weekday0"_s), u"M"_s);
    EXPECT_EQ(harness->text(u"weekday6"_s), u"S"_s);

    auto *month = harness->root()->findChild<MonthModel *>();
    ASSERT_NE(month, nullptr);
    const qint64 farAway = (QDate(1970, 1, 1).daysTo(QDate(2026, 10, 14)) + 20000) * qint64(86400000);
    month->select(farAway);
    tap(u"pickerConfirm"_s);
    waitUntil([&] { return !harness->root()->findChild<MonthModel *>(); });
    waitUntil([&] { return currentPage() == 10000; });
    EXPECT_EQ(swipeSources(), QStringList{u"calendar"_s});
}

TEST_F(ScheduleScreenTest, AnEventWithALongRoomStaysInsideItsCardAndOpensWithTheRoomReadFromItsStart)
{
    const QString room = u"ауд. 2-207, ауд. 2-301 (корпус Б, третий этаж, левое крыло)"_s;
    follow(IVT1);
    storeWeek();
    show();
    waitShown(u"dayPager"_s);
    // Down the day to the add button below its lessons.
    for (int swipe = 0; swipe < 10 && test::shownItems(*harness, u"addEventButton"_s).isEmpty(); ++swipe) {
        const QRectF page = harness->geometry(u"dayPager"_s);
        harness->drag(QPoint(int(page.center().x()), int(page.bottom()) - 40), QPoint(0, -300));
        harness->settle();
    }
    const QList<QQuickItem *> add = test::shownItems(*harness, u"addEventButton"_s);
    ASSERT_EQ(add.size(), 1);
    test::tapItem(*harness, add.first());
    waitShown(u"dayEventRoom"_s);
    harness->type(harness->find(u"dayEventText"_s),
                  u"Сдать отчёт по практике и забрать подписанный дневник"_s);
    harness->type(harness->find(u"dayEventRoom"_s), room);
    tap(u"dialogConfirm"_s);
    // The dialog is no item, so find() never sees it by its name: its field going tells that it closed.
    waitUntil([&] { return !harness->find(u"dayEventText"_s); });
    waitUntil([&] { return !test::shownItems(*harness, u"eventText"_s).isEmpty(); });
    harness->settle();
    const QStringList outside = test::drawnOutsideBounds(harness->window());
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();

    test::tapItem(*harness, test::shownItems(*harness, u"eventText"_s).first());
    waitShown(u"dayEventRoom"_s);
    QQuickItem *field = harness->find(u"dayEventRoom"_s);
    EXPECT_EQ(field->property("text").toString(), room);
    // Where the room's first letter is drawn, in the coordinates of the field's text area (inside its
    // paddings): within that area, not scrolled out past its start.
    QRectF first;
    QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    const qreal areaWidth =
        field->width() - field->property("leftPadding").toReal() - field->property("rightPadding").toReal();
    EXPECT_GE(first.left(), 0);
    EXPECT_LE(first.right(), areaWidth);
}

} // namespace
} // namespace vintari
