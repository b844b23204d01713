// The export dialog's texts and its export: the end date in the body, the file name of a group, and
// the day and calendar taken when the dialog is drawn.
#include "../di/ContainerFixture.h"
#include "data/export/IcsExporter.h"
#include "data/repository/ScheduleRepository.h"
#include "platform/ios/foundation/Sandbox.h"
#include "shell/AppRoot.h"
#include "shell/ExportModel.h"
#include "ui/schedule/ScheduleViewModel.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Dots are taken in pairs from the left and each pair becomes one underscore. In "a...b" the first
// two dots are replaced and the third stays, giving "a_.b"; four dots make two pairs and so two
// underscores. A forbidden character becomes one underscore each, while spaces, brackets and
// Cyrillic letters are kept.
TEST(ExportFileName, ReplacesWhatNoFileNameMayHoldAndEachPairOfDots)
{
    const std::pair<QString, QString> rows[] = {
        {u"A/B:C"_s, u"A_B_C.ics"_s},
        {u"a..b"_s, u"a_b.ics"_s},
        {u"a...b"_s, u"a_.b.ics"_s},
        {u"a....b"_s, u"a__b.ics"_s},
        {u"\\/:*?\"<>|"_s, u"_________.ics"_s},
        {u"1бИВТ1 (2)"_s, u"1бИВТ1 (2).ics"_s},
    };
    for (const auto &[group, file] : rows)
        EXPECT_EQ(icsFileName(group), file) << group.toStdString();
}

// The smallest calendar that has an end of theory: one semester holding a single THEORY activity
// with the given dates.
AcademicCalendar calendarWithTheory(QDate start, QDate end)
{
    AcademicCalendar calendar;
    calendar.semesters.append(
        SemesterSchedule{.number = 1,
                         .activities = {AcademicActivity{.start = start, .end = end, .type = ActivityType::THEORY,
                                                         .rawTitle = u"Теоретическое обучение"_s}}});
    return calendar;
}

// Without a calendar the end date depends on today alone: 10 March gives 30 June and 1 September
// gives 31 December. With one, the end of the theory is taken instead, here 24 May, and the body
// uses a different text.
TEST(ExportBody, NamesTheLastDayWithoutItsYear)
{
    const Strings ru = stringsRu();
    const QString withCalendar = ru.text(u"icsExportBody"_s);
    const QString withoutCalendar = ru.text(u"icsExportNoCalendar"_s);
    struct Row {
        const char *name;
        QDate today;
        std::optional<AcademicCalendar> calendar;
        QString text;
        QString date;
    };
    const Row rows[] = {
        {"spring without a calendar", QDate(2026, 3, 10), std::nullopt, withoutCalendar, u"30 июня"_s},
        {"autumn without a calendar", QDate(2026, 9, 1), std::nullopt, withoutCalendar, u"31 декабря"_s},
        {"the end of the theory", QDate(2026, 3, 10), calendarWithTheory(QDate(2026, 2, 9), QDate(2026, 5, 24)),
         withCalendar, u"24 мая"_s},
    };
    for (const Row &row : rows) {
        const QString body = exportBody(ru, row.today, row.calendar);
        // The expected body is built from the text itself, with only {date} filled in, so
        // rewording the text does not break the test.
        EXPECT_EQ(body, QString(row.text).replace(u"{date}"_s, row.date)) << row.name;
        // Every row lies in 2026, so finding that number in the body would mean the year had
        // slipped in.
        EXPECT_FALSE(body.contains(u"2026"_s)) << row.name;
    }
}

class ExportModelTest : public test::ContainerFixture {
protected:
    void TearDown() override
    {
        // The root was built on the fixture's container, so it is destroyed before the base class
        // takes its own things down.
        root.reset();
        ContainerFixture::TearDown();
    }

    // The subject is stored before the root is built, so the root starts out following it. Both
    // the week and the group are waited for, as the export takes its content from one and its file
    // name from the other. The returned reference is valid only while root lives.
    ScheduleViewModel &followedSchedule()
    {
        test::runTask(container->scheduleRepository().saveSelectedSubject(
            ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
        root = std::make_unique<AppRoot>(*container, AppRootEffects{});
        ScheduleViewModel &schedule = root->scheduleViewModel();
        test::waitUntil([&] { return schedule.schedule().value() && schedule.selectedGroup().value(); });
        return schedule;
    }

    // Kept as a member so that the view model outlives the helper. An ExportModel local to a test
    // is destroyed when the test body ends, before TearDown resets this.
    std::unique_ptr<AppRoot> root;
};

TEST_F(ExportModelTest, ConfirmClosesFirstThenSharesTheGroupsFileFromTheDayItWasDrawnOn)
{
    ScheduleViewModel &schedule = followedSchedule();
    const QString path = ios::NSTemporaryDirectory() + u"1бИВТ1.ics"_s;
    // A file left by an earlier run would make the check at dismissal fail, so it is removed
    // first.
    QFile::remove(path);
    ExportModel model(schedule, stringsRu());
    const QDate drawnOn = model.today();
    const QString body = model.body();
    EXPECT_EQ(model.title(), stringsRu().exportSchedule);
    EXPECT_EQ(model.confirmLabel(), stringsRu().text(u"icsExportConfirm"_s));
    EXPECT_EQ(model.dismissLabel(), stringsRu().colorCancel);

    // Left open across midnight, and not drawn again.
    clockShift += 24LL * 3600 * 1000;
    // Empty means the signal never came, false that it came before the file was written, and true
    // that it came after. Only false passes.
    std::optional<bool> writtenWhenDismissed;
    QObject::connect(&model, &ExportModel::dismissRequested, [&] { writtenWhenDismissed = QFile::exists(path); });
    // The file is read straight after this call, so the export must be finished when confirm()
    // returns.
    model.confirm();
    EXPECT_EQ(writtenWhenDismissed, false);
    EXPECT_EQ(model.today(), drawnOn);
    EXPECT_EQ(model.body(), body);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(u"BEGIN:VCALENDAR"_s));
    EXPECT_TRUE(text.contains(u"1бИВТ1"_s));
    // The same calendar as one exported from the day the dialog was drawn on, whatever the stamps say.
    const auto unstamped = [](QString calendar) {
        // Removes each whole DTSTAMP line up to and including its line break. The two exports are
        // made at different moments, so their stamps may differ.
        return calendar.remove(QRegularExpression(u"DTSTAMP:[^\r]*\r\n"_s));
    };
    // The clock passed here already stands a day later, but the day is drawnOn. If the model had
    // taken the day anew when confirmed, the two calendars would be built from different days.
    const QString expected = IcsExporter::exportCalendar(*schedule.schedule().value(), u"1бИВТ1"_s, drawnOn,
                                                         schedule.weekType().value(), schedule.weekCalendar().value(),
                                                         schedule.academicCalendar().value(), schedule.clock().now());
    EXPECT_EQ(unstamped(text), unstamped(expected));
}

TEST_F(ExportModelTest, WithoutAWeekConfirmOnlyCloses)
{
    // Both faults are set before the root is built, so its first load already meets them and no
    // week arrives.
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    site().setFault({.prefix = u"/api/groups/"_s, .status = 503});
    test::runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
    root = std::make_unique<AppRoot>(*container, AppRootEffects{});
    ScheduleViewModel &schedule = root->scheduleViewModel();
    // Waits for isReady, which comes even when the load has failed. Waiting for a schedule, as
    // followedSchedule() does, would not end here.
    test::waitUntil([&] { return schedule.isReady().value(); });
    // Stops the test if a week did arrive, since it would then no longer be checking the empty
    // case.
    ASSERT_FALSE(schedule.schedule().value());
    const QString path = ios::NSTemporaryDirectory() + u"1бИВТ1.ics"_s;
    QFile::remove(path);
    ExportModel model(schedule, stringsRu());
    QSignalSpy dismissed(&model, &ExportModel::dismissRequested);
    model.confirm();
    EXPECT_EQ(dismissed.size(), 1);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace vintari
