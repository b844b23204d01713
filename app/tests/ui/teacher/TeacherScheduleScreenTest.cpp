// One teacher's timetable as a person sees it, on the demo site, on Wednesday 14 October 2026.
#include "../SubjectScreensFixture.h"
#include "../SubjectViewsSupport.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/repository/FavoriteTeacherRepository.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/LocalStrings.h"
#include "ui/strings/Strings.h"
#include "ui/teacher/TeacherScheduleViewModel.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::runTask;
using test::shownItems;
using test::shownTexts;
using test::shows;
using test::waitUntil;

// Milliseconds since the epoch for 09:00 UTC on that day, which is noon at UTC+3.
constexpr qint64 NOON_WEDNESDAY = 1791968400000;
// The Monday of the week that holds the test's "now"; expected dates are counted from it.
const QDate MONDAY(2026, 10, 12);
const QString BELOVA = u"Белова О.А."_s;
const QString IVANOVA_KEY = u"Иванова Н.П. (кафедра экономики)"_s;

// Opens the real screen over a real view model fed by the demo site. Each test calls show() first,
// then reads what is visible or taps, and waits on the model's values before looking at the screen
// again.
class TeacherScheduleScreenTest : public test::SubjectScreensFixture {
protected:
    void SetUp() override
    {
        SubjectScreensFixture::SetUp();
        // A difference from the real time, not a frozen moment: added to the system clock it gives
        // noon on that Wednesday, and time goes on from there.
        clockShift = NOON_WEDNESDAY - QDateTime::currentMSecsSinceEpoch();
    }

    void TearDown() override
    {
        // The loaded screen holds a plain pointer to the view model, so the screen goes first. The
        // model in turn was built from the container's repositories and goes before the fixture is
        // torn down.
        harness.reset();
        timetable.reset();
        SubjectScreensFixture::TearDown();
    }

    void show(qint32 id, const QString &name, const QString &key, WeekType current, bool withRoutes = false)
    {
        // With an empty name the first argument falls back to a fixed teacher while the name
        // itself is still passed on empty. That lets a test open the screen for a teacher without
        // an identity.
        timetable = std::make_unique<TeacherScheduleViewModel>(
            container->teacherRepository(), container->zaochRepository(), container->favoriteTeacherRepository(),
            name.isEmpty() ? u"Иванова Н.П."_s : name, id, name, key, current, container->clock());
        harness = std::make_unique<QmlHarness>();
        // The callbacks are JavaScript functions made by the harness's own engine, so the harness
        // has to exist before the properties are put together.
        QVariantMap properties{{u"viewModel"_s, QVariant::fromValue<QObject *>(timetable.get())},
                               {u"onBack"_s, QVariant::fromValue(harness->engine().evaluate(u"(function () {})"_s))}};
        // The route callback is left out unless asked for, and the last test relies on that to see
        // no route icon on a room.
        if (withRoutes)
            properties.insert(u"onOpenRoute"_s,
                              QVariant::fromValue(harness->engine().evaluate(u"(function (room) {})"_s)));
        // A failed ASSERT leaves only this method; the calling test runs on.
        ASSERT_NE(harness->load(u"ui/teacher/TeacherScheduleScreen.qml"_s, properties), nullptr);
        // Queued calls run before the wait, so that a load started by one of them is already under
        // way when isLoading is looked at.
        test::runQueuedCalls();
        waitUntil([&] { return !timetable->isLoading().value(); });
        harness->settle();
    }

    void tap(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        test::tapItem(*harness, item);
        harness->settle();
    }

    // The week switch's or the tabs' cell at that position.
    void select(const QString &switchName, int index)
    {
        QQuickItem *pill = harness->find(switchName);
        ASSERT_NE(pill, nullptr);
        const QRectF box = harness->geometry(switchName);
        // Both switches have two cells of equal width. In a pill 200 wide, index 1 clicks 100 + 50
        // = 150 from the left edge, the middle of the second half.
        const qreal cell = box.width() / 2;
        const QPoint at(int(box.left() + cell * index + cell / 2), int(box.center().y()));
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
    }

    // "name, date" of every weekday heading in view.
    [[nodiscard]] QStringList dayHeadings()
    {
        QStringList headings;
        for (QQuickItem *day : shownItems(*harness, u"teacherDay"_s)) {
            QQuickItem *date = test::findItem(day, u"teacherDayDate"_s);
            // The two texts are joined as they are, so the comma and space that datedIn expects
            // belong to the date item's own text. A hidden date adds nothing.
            headings.append(test::findItem(day, u"teacherDayName"_s)->property("text").toString() +
                            (date->isVisible() ? date->property("text").toString() : QString()));
        }
        return headings;
    }

    Strings ru() { return stringsFor(AppLanguage::RU); }

    // The headings as they should read in the week of that Monday: each weekday's name with its date.
    [[nodiscard]] QStringList datedIn(const QStringList &headings, QDate monday)
    {
        QStringList expected;
        const QStringList names = ru().daysFull();
        for (const QString &heading : headings) {
            // Gives the weekday's position from 0 for Monday to 6 for Sunday, which is also the
            // number of days to add: the second name with Monday 12 October gives the 13th. A
            // heading that starts with no weekday gives 7 and is returned unchanged.
            const qsizetype day = std::find_if(names.begin(), names.end(),
                                               [&](const QString &name) { return heading.startsWith(name); }) -
                                  names.begin();
            // The names are taken from the headings under test, so a comparison with this list
            // proves the dates, not which weekdays are shown.
            expected.append(day < names.size() ? names.at(day) + u", "_s + dayMonth(ru(), monday.addDays(day), false)
                                               : heading);
        }
        return expected;
    }

    // Declared before the harness, so that default destruction, which runs in reverse, also
    // removes the screen before its model.
    std::unique_ptr<TeacherScheduleViewModel> timetable;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(TeacherScheduleScreenTest, AnExtramuralTeacherHasNoTabsNoWeekSwitchAndNoStarWithoutAnIdentity)
{
    // No numeric id and no name, but a key: the key alone is identity enough for the star to
    // appear. The second half drops the key as well, and the star goes with it.
    show(-1, {}, IVANOVA_KEY, WeekType::NUMERATOR);
    EXPECT_FALSE(shows(*harness, u"teacherTabs"_s));
    EXPECT_FALSE(shows(*harness, u"weekSwitch"_s));
    EXPECT_FALSE(shows(*harness, u"teacherDay"_s));
    EXPECT_EQ(shownTexts(*harness, u"zaochHeader"_s), QStringList{ru().educationExtramural});
    EXPECT_TRUE(shows(*harness, u"zaochDateCard"_s));
    EXPECT_TRUE(shows(*harness, u"favoriteButton"_s));

    // show() replaces the model before the harness, which would destroy the old model under a
    // screen still using it. Both are therefore released here, screen first.
    harness.reset();
    timetable.reset();
    show(-1, {}, {}, WeekType::NUMERATOR);
    EXPECT_EQ(harness->text(u"teacherNotPublished"_s), ru().text(u"zaochNotPublishedTeacher"_s));
    EXPECT_FALSE(shows(*harness, u"favoriteButton"_s));
    EXPECT_FALSE(shows(*harness, u"teacherTabs"_s));
}

TEST_F(TeacherScheduleScreenTest, AKnownParityDatesThisWeekAndTheOtherSegmentTheNext)
{
    show(3952, BELOVA, {}, WeekType::NUMERATOR);
    ASSERT_TRUE(shows(*harness, u"teacherTabs"_s));
    ASSERT_TRUE(shows(*harness, u"weekSwitch"_s));
    const QStringList thisWeek = dayHeadings();
    // Two empty lists would compare equal, so an empty week has to stop the test before the dates
    // are compared.
    ASSERT_FALSE(thisWeek.isEmpty());
    EXPECT_EQ(thisWeek, datedIn(thisWeek, MONDAY));

    // Today's week is the numerator, so the denominator can only be the next one and its dates
    // start at Monday 19 October.
    select(u"weekSwitch"_s, 1);
    EXPECT_EQ(timetable->weekType().value(), WeekType::DENOMINATOR);
    const QStringList nextWeek = dayHeadings();
    ASSERT_FALSE(nextWeek.isEmpty());
    EXPECT_EQ(nextWeek, datedIn(nextWeek, MONDAY.addDays(7)));
}

TEST_F(TeacherScheduleScreenTest, AnUnknownParityShowsEveryLessonDatedThisWeekWithNoSegmentSelected)
{
    show(3952, BELOVA, {}, WeekType::UNKNOWN);
    ASSERT_TRUE(shows(*harness, u"weekSwitch"_s));
    // The thumb marks the chosen segment; hidden, it shows that neither week is selected while the
    // parity is unknown.
    EXPECT_FALSE(test::findItem(harness->find(u"weekSwitch"_s), u"thumb"_s)->isVisible());
    const QStringList headings = dayHeadings();
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(headings, datedIn(headings, MONDAY));

    select(u"weekSwitch"_s, 1);
    EXPECT_EQ(timetable->weekType().value(), WeekType::DENOMINATOR);
    EXPECT_TRUE(test::findItem(harness->find(u"weekSwitch"_s), u"thumb"_s)->isVisible());
    // Once a segment is picked under an unknown parity, the denominator is dated as the following
    // week, from 19 October.
    EXPECT_EQ(dayHeadings(), datedIn(dayHeadings(), MONDAY.addDays(7)));
}

TEST_F(TeacherScheduleScreenTest, AFailedWeekOffersARetryAndFailedExamsShowTheSessionNoticeBelowTheRetakes)
{
    // Both addresses are refused for the week to fail, and both faults are cleared again before
    // the retry.
    refuse(u"/tplan/tasks/tableFiller.php"_s);
    refuse(u"/api/teachers"_s);
    show(3952, BELOVA, {}, WeekType::NUMERATOR);
    // The week failed: the error with its retry, on either tab.
    ASSERT_TRUE(shows(*harness, u"teacherError"_s));
    site().clearFault(u"/tplan/tasks/tableFiller.php"_s);
    site().clearFault(u"/api/teachers"_s);
    tap(shownItems(*harness, u"retryButton"_s).first());
    // Waits for the schedule too, since isLoading may still be false in the moment before the
    // retry starts loading.
    waitUntil([&] { return !timetable->isLoading().value() && timetable->schedule().value().has_value(); });
    harness->settle();
    EXPECT_TRUE(shows(*harness, u"teacherDay"_s));

    // The exams fail, the retakes come.
    refuse(u"/tplan/tasks/"_s);
    refuse(u"/api/teachers"_s);
    select(u"teacherTabs"_s, 1);
    // Confirms that the click reached the second tab before the test waits for retakes.
    ASSERT_TRUE(timetable->showExams().value());
    waitUntil([&] { return !timetable->retakes().value().isEmpty(); });
    settle();
    harness->settle();
    EXPECT_FALSE(shows(*harness, u"teacherDay"_s));
    ASSERT_TRUE(shows(*harness, u"retakesTitle"_s));
    EXPECT_EQ(shownTexts(*harness, u"teacherExamsNotice"_s), QStringList{ru().dayStatusExamSessionStub});
    // Vertical positions grow downwards, so a smaller bottom edge means the title lies wholly
    // above the notice.
    EXPECT_LT(harness->geometry(u"retakesTitle"_s).bottom(), harness->geometry(u"teacherExamsNotice"_s).top());
}

TEST_F(TeacherScheduleScreenTest, TheViewIsReportedAndTheStarFollowsTheFavourites)
{
    show(3952, BELOVA, {}, WeekType::NUMERATOR);
    const QString event = QString::fromStdString(test::eventNamed(postedEvents(), "teacher_schedule_viewed"));
    EXPECT_TRUE(event.contains(u"\"teacher\":\"Белова О.А.\""_s)) << event.toStdString();
    EXPECT_TRUE(event.contains(u"\"screen\":\"TeacherSchedule\""_s)) << event.toStdString();

    const ColorScheme scheme = harness->colorScheme();
    QQuickItem *star = harness->find(u"favoriteIcon"_s);
    // Checked before the tap as well, otherwise a star that is always in the tertiary colour would
    // pass the check below.
    EXPECT_NE(star->property("color").value<QColor>(), scheme.tertiary);
    tap(harness->find(u"favoriteButton"_s));
    settle();
    // The model is checked first, which tells a favourite that wasn't saved from an icon that
    // wasn't repainted.
    ASSERT_TRUE(timetable->isFavorite().value());
    harness->settle();
    EXPECT_EQ(star->property("color").value<QColor>(), scheme.tertiary);
    EXPECT_FALSE(shows(*harness, u"roomChipFootprints"_s)) << "no route without the navigator";
}

} // namespace
} // namespace vintari
