// What the schedule screen's views bind: the rule singletons and the overlays on a real state holder,
// called from QML with the values QML holds (ISO dates, gadgets, JS arrays and null).
#include "ui/schedule/ScheduleOverlays.h"
#include "ui/schedule/ScheduleViewModel.h"

#include "../../di/ContainerFixture.h"
#include "QmlHarness.h"
#include "data/repository/ScheduleRepository.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

// Adds a real state holder and a QML harness to the container. The harness exists as soon as the
// fixture does, but the holder only after startHolder, so a test can store what the holder should
// find before it starts.
class ScheduleScreenBindingsTest : public test::ContainerFixture {
protected:
    void TearDown() override
    {
        // The order matters: the loaded views bind to the holder through a plain QObject pointer,
        // and the holder was built from the container's repositories, so each goes before what it
        // leans on.
        harness.reset();
        holder.reset();
        ContainerFixture::TearDown();
    }

    // The reference stays good until TearDown or the next call, which replaces the holder and
    // would leave bindings to the old one behind.
    ScheduleViewModel &startHolder()
    {
        AppDependencies &deps = *container;
        holder = std::make_unique<ScheduleViewModel>(deps.scheduleRepository(), deps.calendarRepository(),
                                                     deps.settingsRepository(), deps.curriculumRepository(),
                                                     deps.pinRepository(), deps.noteRepository(),
                                                     deps.zaochRepository(), deps.teacherRepository(), deps.clock());
        return *holder;
    }

    std::unique_ptr<ScheduleViewModel> holder;
    std::unique_ptr<test::QmlHarness> harness = std::make_unique<test::QmlHarness>();
};

// Each Text shows the result of one rule or overlay property under its own objectName, so the test
// compares plain strings. The functions on the root take no arguments and pass on the root's
// properties, which lets C++ drive the overlays by name alone. The "-" in teacherAsked tells a
// signal that never came from one with an empty name.
const QByteArray VIEW = R"(
import QtQuick
import Vintari

Item {
    id: root
    property var holder
    property var lesson
    property var other
    property var prompt
    property var event
    property string sheetDate
    property string teacherAsked: "-"

    function openSheet() { overlays.openSheetOn(lesson, [lesson, other], sheetDate) }
    function pinAction() { overlays.sheetPinAction() }
    function findTeacher() { overlays.sheetFindTeacher(lesson.teacher) }

    ScheduleOverlays {
        id: overlays
        viewModel: root.holder
        onFindTeacherRequested: teacher => root.teacherAsked = teacher
    }
    Column {
        Text { objectName: "page"; text: PagerMath.dateForPage("2026-10-14", PagerMath.todayPage + 1) }
        Text {
            objectName: "confirm"
            text: PagerMath.pickerConfirmPage(null, "2026-10-14") + " "
                  + PagerMath.pickerConfirmPage(PagerMath.pickerSelectionOf("2081-01-01"), "2026-10-14")
        }
        Text {
            objectName: "cells"
            text: {
                const cells = WeekStripRules.weekRow("2026-10-14", PagerMath.todayPage + 2, LocalStrings.strings, null)
                let out = []
                for (let i = 0; i < cells.length; ++i)
                    out.push(cells[i].day + (cells[i].isToday ? "t" : "") + (cells[i].isSelected ? "s" : ""))
                return out.join(" ")
            }
        }
        Text { objectName: "banner"; text: DialogRules.yearBannerTexts(root.prompt, LocalStrings.strings).message }
        Text { objectName: "noBanner"; text: DialogRules.yearBannerTexts(null, LocalStrings.strings).title }
        Text {
            objectName: "eventStart"
            text: DialogRules.eventTimeText(DialogRules.eventDialogStartMinutes(root.event)) + " "
                  + DialogRules.eventTimeText(DialogRules.eventDialogStartMinutes(null))
        }
        Text { objectName: "title"; text: ScreenState.title(root.holder, LocalStrings.strings) }
        Text { objectName: "details"; text: LessonSheetModel.detailsLine(root.lesson) }
        Text { objectName: "sheet"; text: overlays.sheetOpen ? overlays.sheetDate : "closed" }
        Text { objectName: "departments"; text: overlays.sheetDepartments.join("|") }
        Text { objectName: "pinRow"; text: !overlays.sheetHasConflicts ? "none" : overlays.sheetCanUnpin ? "unpin" : "pin" }
    }
}
)";

// The rules are checked first, as they need no action. The sheet then goes through one chain in
// which every step builds on the last: open, pin, reopen, unpin, reopen, find the teacher.
TEST_F(ScheduleScreenBindingsTest, RulesAndOverlaysReachViewsWithTheirValues)
{
    const Group group{.id = 1187, .name = u"1бИВТ1"_s};
    runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{.id = group.id, .name = group.name}));
    ScheduleViewModel &model = startHolder();
    // The stored subject reaches the holder asynchronously, and the title is read below without a
    // wait of its own.
    waitUntil([&] { return model.selectedSubject().value().has_value(); });

    const Lesson lesson{.time = u"10:10-11:40"_s, .subject = u"Микроэкономика"_s, .room = u"301"_s, .teacher = u"Петров"_s};
    // Same time as the lesson above but another subject: this makes the sheet report a conflict,
    // without which the pin row would read "none".
    const Lesson other{.time = u"10:10-11:40"_s, .subject = u"История"_s};
    const NextCoursePrompt prompt{.currentGroup = group, .nextGroup = Group{.id = 2000, .name = u"2бИВТ1"_s}};
    // Pins of past weeks are dropped by the store, so the sheet is for today.
    const QString sheetDate = container->clock().today().toString(Qt::ISODate);
    // The hour has no leading zero on purpose: "09:05" below can then only come from parsing the
    // time and formatting it again.
    const DayEvent event{.id = 1, .date = u"2026-10-14"_s, .time = u"9:05"_s, .text = u"Зачёт"_s};
    QObject *root = harness->loadText(VIEW, {{u"holder"_s, QVariant::fromValue<QObject *>(&model)},
                                             {u"lesson"_s, QVariant::fromValue(lesson)},
                                             {u"other"_s, QVariant::fromValue(other)},
                                             {u"prompt"_s, QVariant::fromValue(prompt)},
                                             {u"event"_s, QVariant::fromValue(event)},
                                             {u"sheetDate"_s, sheetDate}});
    // Stops the test here, since the calls below use the root.
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(harness->text(u"page"_s), u"2026-10-15"_s);
    // No selection gives no page, which JavaScript joins into the text as "null". The date in 2081
    // lies 19803 days ahead, far past the last page, so it is cut to 10000.
    EXPECT_EQ(harness->text(u"confirm"_s), u"null 10000"_s);
    // The row runs from Monday the 12th to Sunday the 18th. Today is the 14th, and two pages on is
    // the 16th, so the two marks fall on different cells.
    EXPECT_EQ(harness->text(u"cells"_s), u"12 13 14t 15 16s 17 18"_s);
    EXPECT_TRUE(harness->text(u"banner"_s).contains(u"2бИВТ1"_s));
    EXPECT_EQ(harness->text(u"noBanner"_s), QString());
    // 9:05 becomes 545 minutes and is written back as "09:05"; with no event the dialog starts at
    // noon.
    EXPECT_EQ(harness->text(u"eventStart"_s), u"09:05 12:00"_s);
    EXPECT_EQ(harness->text(u"title"_s), group.name);
    EXPECT_EQ(harness->text(u"details"_s), u"10:10-11:40 · 301 · Петров"_s);
    EXPECT_EQ(harness->text(u"sheet"_s), u"closed"_s);

    // The sheet asks the backend for the subject's departments and lists them in the answer's order.
    QMetaObject::invokeMethod(root, "openSheet");
    EXPECT_EQ(harness->text(u"sheet"_s), sheetDate);
    // The two lessons conflict and nothing is pinned yet, so pinning is on offer.
    EXPECT_EQ(harness->text(u"pinRow"_s), u"pin"_s);
    waitUntil([&] { return !harness->text(u"departments"_s).isEmpty(); });
    // The first department appears twice: repeated names in the answer are kept, not merged.
    EXPECT_EQ(harness->text(u"departments"_s),
              u"Кафедра экономической теории|Кафедра финансов и кредита|Кафедра экономической теории"_s);

    // Pinning closes the sheet; once the holder stores the pin, the sheet of that lesson offers unpinning.
    QMetaObject::invokeMethod(root, "pinAction");
    EXPECT_EQ(harness->text(u"sheet"_s), u"closed"_s);
    // The sheet closes before the pin is known to be stored. Reopening without this wait could
    // still find "pin" in the row.
    waitUntil([&] { return !model.lessonPins().value().isEmpty(); });
    QMetaObject::invokeMethod(root, "openSheet");
    EXPECT_EQ(harness->text(u"departments"_s), QString()); // asked afresh
    EXPECT_EQ(harness->text(u"pinRow"_s), u"unpin"_s);
    QMetaObject::invokeMethod(root, "pinAction");
    // Only one pin was stored, so an empty list means the same action, called on a pinned lesson,
    // removed it.
    waitUntil([&] { return model.lessonPins().value().isEmpty(); });

    QMetaObject::invokeMethod(root, "openSheet");
    QMetaObject::invokeMethod(root, "findTeacher");
    EXPECT_EQ(harness->text(u"sheet"_s), u"closed"_s);
    // The name has travelled from the sheet through the overlays' signal to the handler in the
    // view, replacing the initial "-".
    EXPECT_EQ(root->property("teacherAsked").toString(), u"Петров"_s);
}

} // namespace
} // namespace vintari
