// What a person sees of the academic calendar: the set-up offer while nothing is stored, the list of a
// stored calendar for the day the clock gives (the current period, the semesters under their headings,
// the holidays and the parameters), the current-period card's progress and session chip, and a semester's
// timeline with today's marker, left to right and right to left.
#include "../../di/ContainerFixture.h"

#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/model/VeltTime.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/StoredValues.h"
#include "ui/calendar/CalendarRows.h"
#include "ui/calendar/CalendarViewModel.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::waitUntil;

AcademicActivity activity(QDate start, std::optional<QDate> end, ActivityType type, QString rawTitle = {})
{
    return AcademicActivity{start, end, type, std::move(rawTitle)};
}

// An autumn semester with theory from 1 September to 30 December and the session from 12 January, a
// spring one numbered 3, a one-day holiday and a range, and only the second semester's start.
AcademicCalendar calendarFixture()
{
    AcademicCalendar calendar;
    calendar.meta = CalendarMeta{u"ФГОС 3++"_s, u"Бакалавриат"_s, u"2025/2026"_s, u"Очная"_s, 2, std::nullopt,
                                 QDate(2026, 2, 9)};
    calendar.holidays = {{QDate(2025, 11, 4), QDate(2025, 11, 4)}, {QDate(2025, 12, 31), QDate(2026, 1, 8)}};
    calendar.semesters = {
        {1,
         {activity(QDate(2025, 9, 1), std::nullopt, ActivityType::SEMESTER_START),
          activity(QDate(2025, 9, 1), QDate(2025, 12, 30), ActivityType::THEORY),
          activity(QDate(2026, 1, 12), QDate(2026, 1, 31), ActivityType::EXAM_SESSION)}},
        {3,
         {activity(QDate(2026, 2, 9), QDate(2026, 6, 1), ActivityType::THEORY),
          activity(QDate(2026, 6, 2), QDate(2026, 6, 30), ActivityType::OTHER, u"Практика в лаборатории"_s)}}};
    return calendar;
}

// Midday in the zone of VeltTimeZone, far from midnight, so the instant falls on the given date
// there.
qint64 noonOf(QDate date)
{
    return QDateTime(date, QTime(12, 0), VeltTimeZone()).toMSecsSinceEpoch();
}

// An item that isn't shown fails here and returns from this helper alone; the test carries on.
// Settling after the click lets the view react before the next check.
void tapAt(QmlHarness &harness, const QString &objectName)
{
    ASSERT_TRUE(harness.isShown(objectName)) << objectName.toStdString();
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, harness.geometry(objectName).center().toPoint());
    harness.settle();
}

// The screen with counters of its back and configure actions.
const char *const calendarScreen = R"(
import QtQuick
import Vintari

CalendarScreen {
    property int edits: 0
    onBack: () => {}
    onEdit: () => edits++
}
)";

// Runs the real screen over a container's data store. A test stores a calendar first, if it needs
// one, then calls show, which builds a new view model and harness for the given day; both live
// here so that TearDown can drop them in order.
class CalendarScreenViewTest : public test::ContainerFixture {
protected:
    void TearDown() override
    {
        // The loaded view points at the view model, and that uses the container's repository, so
        // they go in this order: view, view model, container.
        harness.reset();
        viewModel.reset();
        ContainerFixture::TearDown();
    }

    void store(const AcademicCalendar &calendar)
    {
        // The whole cached record is written as JSON under the repository's own key, so the
        // calendar reaches the screen through the repository and not by a shortcut.
        const CachedCalendar cached{CalendarSelection{2, 27, 1, 52, 2}, calendar, 0};
        container->dataStore().edit([&](platform::MutablePreferences &contents) {
            contents.set(CalendarRepository::CACHED_CALENDAR, repoJson.encode(cached));
        });
    }

    // The screen on the day `today`, once the stored calendar (if any) has reached its state holder.
    QObject *show(QDate today, AppLanguage language = AppLanguage::RU)
    {
        const qint64 at = noonOf(today);
        // A second call in one test must drop the old view before the view model it points at is
        // replaced.
        harness.reset();
        // The clock returns one fixed instant and holds its own copy of it, since it lives on
        // after this call.
        viewModel = std::make_unique<CalendarViewModel>(container->calendarRepository(), Clock([at] { return at; }));
        // Waiting makes sense only with a stored calendar; with none there is no value to arrive
        // and the wait would run out.
        if (container->dataStore().snapshot().get(CalendarRepository::CACHED_CALENDAR))
            waitUntil([&] { return viewModel->cachedCalendar().value().has_value(); });
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        return harness->loadText(calendarScreen, {{u"viewModel"_s, QVariant::fromValue<QObject *>(viewModel.get())}});
    }

    void waitForList()
    {
        waitUntil([&] { return harness->find(u"calendarItem0"_s) != nullptr; });
        harness->settle();
    }

    // The heading shown above item `index`; empty when it shows none.
    [[nodiscard]] QString headingOf(int index) const
    {
        // The heading is looked up inside its own item, because the items share the name
        // calendarHeading. A missing item also gives an empty string, so an empty result alone
        // doesn't prove that the item is there.
        QQuickItem *item = harness->find(u"calendarItem"_s + QString::number(index));
        QQuickItem *heading = item ? test::findItem(item, u"calendarHeading"_s) : nullptr;
        return heading && heading->isVisible() ? heading->property("text").toString() : QString();
    }

    const Strings ru = stringsRu();
    // Declared before the harness, so it is also destroyed after it.
    std::unique_ptr<CalendarViewModel> viewModel;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(CalendarScreenViewTest, WithoutAStoredCalendarItOffersTheSetUpAndItsTopBarStillRefreshesAndEdits)
{
    QObject *screen = show(QDate(2025, 10, 31));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(harness->isShown(u"calendarNotConfiguredText"_s));
    EXPECT_EQ(harness->text(u"calendarNotConfiguredText"_s), ru.academicCalendarNotConfigured);
    EXPECT_EQ(harness->text(u"screenTitle"_s), ru.calendarTitle);
    EXPECT_TRUE(harness->isShown(u"screenBack"_s));
    EXPECT_EQ(harness->find(u"studyRefresh"_s)->property("description").toString(), ru.refresh);
    EXPECT_EQ(harness->find(u"studyEdit"_s)->property("description").toString(), ru.calendarSetupConfigure);

    // With nothing stored, a refresh must not replace the offer by an empty list.
    tapAt(*harness, u"studyRefresh"_s);
    EXPECT_TRUE(harness->isShown(u"calendarNotConfiguredText"_s));
    EXPECT_FALSE(harness->isShown(u"calendarList"_s));
    tapAt(*harness, u"calendarConfigure"_s);
    tapAt(*harness, u"studyEdit"_s);
    // Both the button in the offer and the one in the top bar end in onEdit, one count each.
    EXPECT_EQ(screen->property("edits").toInt(), 2);
}

TEST_F(CalendarScreenViewTest, TheListStartsWithTheCurrentPeriodWhenThereIsOneThenSemestersHolidaysAndParameters)
{
    store(calendarFixture());
    struct Case {
        QDate today;
        bool nowCard;
    };
    // 31 October 2025 lies in the autumn theory. 1 August 2026 is after the last activity, which
    // ends on 30 June, so there is no period to show.
    for (const Case c : {Case{QDate(2025, 10, 31), true}, Case{QDate(2026, 8, 1), false}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        ASSERT_NE(show(c.today), nullptr);
        waitForList();
        // Without the card the other items move up by one: the first semester is item 1 in October
        // and item 0 in August.
        const int first = c.nowCard ? 1 : 0;
        EXPECT_EQ(harness->find(u"nowCard"_s) != nullptr, c.nowCard);
        EXPECT_EQ(headingOf(0), c.nowCard ? QString() : ru.semester1);
        EXPECT_EQ(headingOf(first), ru.semester1);
        EXPECT_EQ(headingOf(first + 1), ru.semester2) << "a semester numbered 3 is the second";
        EXPECT_EQ(headingOf(first + 2), ru.holidaysSection);
        EXPECT_EQ(headingOf(first + 3), ru.text(u"calendarParams"_s));
    }

    // The lower items of the last list, scrolled into view.
    QMetaObject::invokeMethod(harness->find(u"calendarList"_s), "positionViewAtEnd");
    // A list view builds items near its viewport, so the holiday and parameter cards may not exist
    // until it has scrolled and settled.
    harness->settle();
    EXPECT_EQ(harness->text(u"holidayText0"_s), dayMonth(ru, QDate(2025, 11, 4), false));
    EXPECT_EQ(harness->text(u"holidayText1"_s), dayMonth(ru, QDate(2025, 12, 31), false) + u" \u2013 "_s +
                                                    dayMonth(ru, QDate(2026, 1, 8), false));
    QQuickItem *meta = harness->find(u"metaCard"_s);
    ASSERT_NE(meta, nullptr);
    const QList<QQuickItem *> labels = test::findItems(meta, u"metaLabel"_s);
    ASSERT_EQ(labels.size(), 6) << "five rows and the second semester's start";
    EXPECT_EQ(labels.last()->property("text").toString(), ru.semester2Start);
    const QList<QQuickItem *> values = test::findItems(meta, u"metaValue"_s);
    EXPECT_EQ(values.at(3)->property("text").toString(), u"2"_s);
    EXPECT_EQ(values.last()->property("text").toString(), u"09.02.2026"_s);
}

TEST_F(CalendarScreenViewTest, TheCurrentPeriodCardFillsTheShareOfTheRunningPeriodAndCountsTheDaysToTheSession)
{
    const AcademicCalendar calendar = calendarFixture();
    struct Case {
        QDate today;
        double fraction;
        QString chip;
    };
    const QString sessionIn = ru.text(u"sessionInDays"_s);
    // A fraction of -1 stands for no track. The chip counts days to 12 January: from 1 September,
    // 29 + 31 + 30 + 31 + 12 = 133. On 31 October 60 of 120 days have passed, so 0.5.
    const Case cases[] = {
        {QDate(2025, 9, 1), 0, QString(sessionIn).replace(u"{n}"_s, u"133"_s)},
        {QDate(2025, 10, 31), 0.5, QString(sessionIn).replace(u"{n}"_s, u"73"_s)},
        {QDate(2025, 12, 30), 1, QString(sessionIn).replace(u"{n}"_s, u"13"_s)},
        // Between theory and the session: the next period, no track; the session starts tomorrow.
        {QDate(2026, 1, 11), -1, QString(sessionIn).replace(u"{n}"_s, u"1"_s)},
        // The session runs: no chip.
        {QDate(2026, 1, 12), 0, {}},
    };
    // Russian runs left to right and Arabic right to left, so the two passes cover both directions
    // of fill.
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
            const std::optional<AcademicPeriod> period = currentPeriod(calendar, c.today);
            ASSERT_TRUE(period);
            // The model is computed here and handed to the card alone, without the screen, a view
            // model or a stored calendar.
            const NowCardModel card = nowCard(*period, examSession(calendar, c.today), c.today, stringsFor(language));
            QmlHarness harness({.language = language});
            ASSERT_NE(harness.load(u"ui/calendar/NowCard.qml"_s, {{u"now"_s, QVariant::fromValue(card)}}), nullptr);
            EXPECT_EQ(harness.text(u"nowHeading"_s), card.heading);
            EXPECT_EQ(harness.isShown(u"nowTrack"_s), c.fraction >= 0);
            if (c.fraction >= 0) {
                const QRectF track = harness.geometry(u"nowTrack"_s);
                const QRectF fill = harness.geometry(u"nowFill"_s);
                EXPECT_NEAR(fill.width(), track.width() * c.fraction, 0.5);
                // The fill grows from the start edge.
                const qreal fromStart = language == AppLanguage::AR ? track.right() - fill.right() : fill.left() - track.left();
                EXPECT_NEAR(fromStart, 0, 0.5);
            }
            EXPECT_EQ(harness.isShown(u"nowSessionChip"_s), !c.chip.isEmpty());
            // The expected chip is built from the Russian template, so its text is compared in
            // that language alone; in Arabic just its presence is checked.
            if (!c.chip.isEmpty() && language == AppLanguage::RU) {
                EXPECT_EQ(harness.text(u"nowSessionChip"_s), c.chip);
            }
        }
    }
}

// Spans of 10, 20 and 10 days with a day-one start row and a dateless row; today is the 11th day.
TEST_F(CalendarScreenViewTest, TheTimelineSharesTheWidthByLengthAndMarksTodayFromTheStartEdge)
{
    const SemesterSchedule semester{
        1,
        {activity(QDate(2025, 9, 1), QDate(2025, 9, 1), ActivityType::SEMESTER_START),
         activity(QDate(2025, 9, 1), QDate(2025, 9, 10), ActivityType::THEORY),
         activity(QDate(2025, 9, 11), QDate(2025, 9, 30), ActivityType::EXAM_SESSION),
         activity(QDate(2025, 10, 1), QDate(2025, 10, 10), ActivityType::VACATION),
         activity(QDate(2025, 10, 20), std::nullopt, ActivityType::OTHER, u"Экскурсия"_s)}};
    const ColorScheme dark = QmlHarness().colorScheme();
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(enumName(language).toStdString());
        const QDate today(2025, 9, 11);
        const SemesterModel model = semesterModel(semester, today, stringsFor(language));
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.load(u"ui/calendar/SemesterCard.qml"_s, {{u"semester"_s, QVariant::fromValue(model)}}),
                  nullptr);
        const QRectF timeline = harness.geometry(u"semesterTimeline"_s);
        const qreal w = timeline.width();
        EXPECT_NEAR(w, QmlHarness::WIDTH - 32, 0.5);
        // Three segments have two gaps of 2 between them, so 4 is taken off before 10, 20 and 10
        // days share the rest as a quarter, a half and a quarter.
        const qreal shared = w - 4;
        const qreal widths[] = {shared / 4, shared / 2, shared / 4};
        // Distance from the start edge, measured from the left in Russian and from the right in
        // Arabic; a segment's width plus the gap is added per step.
        qreal start = 0;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const QRectF segment = harness.geometry(u"semesterSegment"_s + QString::number(i));
            EXPECT_NEAR(segment.width(), widths[i], 0.5);
            if (language == AppLanguage::RU)
                EXPECT_NEAR(segment.left(), timeline.left() + start, 0.5);
            else
                EXPECT_NEAR(segment.right(), timeline.right() - start, 0.5);
            start += widths[i] + 2;
        }
        // Day 11 of 40: the marker's middle at 10/40 of the width from the start edge.
        const QRectF marker = harness.geometry(u"semesterMarker"_s);
        EXPECT_EQ(marker.size(), QSizeF(2, 16));
        EXPECT_NEAR(marker.top(), timeline.top() - 3, 0.5);
        const qreal middle = language == AppLanguage::RU ? marker.center().x() - timeline.left()
                                                         : timeline.right() - marker.center().x();
        // The marker takes its share of the full width, gaps included, while the segments share
        // the width without them.
        EXPECT_NEAR(middle, w * 10 / 40, 0.5);

        // Every activity has its row; the running ones are heavier, the dateless one never is.
        QQuickItem *card = qobject_cast<QQuickItem *>(harness.root());
        const QList<QQuickItem *> titles = test::findItems(card, u"activityTitle"_s);
        // The start row and the dateless one have no segment but still get a row: five rows, three
        // segments.
        ASSERT_EQ(titles.size(), 5);
        EXPECT_EQ(titles.at(4)->property("text").toString(), u"Экскурсия"_s);
        const auto weight = [&](int i) { return titles.at(i)->property("font").value<QFont>().weight(); };
        // Today is 11 September: theory ended the day before, the session starts today, and the
        // activity without an end has no range to be running in.
        EXPECT_EQ(weight(1), QFont::Normal);
        EXPECT_EQ(weight(2), QFont::DemiBold);
        EXPECT_EQ(weight(4), QFont::Normal);
        const QList<QQuickItem *> dots = test::findItems(card, u"activityDot"_s);
        // The session's dot uses the error role, the same one that the model gives its timeline
        // segment.
        EXPECT_EQ(dots.at(2)->property("color").value<QColor>(), dark.error);
        EXPECT_EQ(test::findItems(card, u"activityDates"_s).at(4)->property("text").toString(), u"20.10"_s);
    }

    // Today outside the span: no marker.
    QmlHarness harness;
    // 11 October is one day after the vacation, the last activity with an end. The one on 20
    // October has no end and so doesn't stretch the span.
    ASSERT_NE(harness.load(u"ui/calendar/SemesterCard.qml"_s,
                           {{u"semester"_s, QVariant::fromValue(semesterModel(semester, QDate(2025, 10, 11), ru))}}),
              nullptr);
    EXPECT_FALSE(harness.isShown(u"semesterMarker"_s));
}

} // namespace
} // namespace vintari
