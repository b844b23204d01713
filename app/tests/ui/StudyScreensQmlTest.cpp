// The picker's page and the calendar and curriculum lists reach QML as plain values: properties,
// lists of records and the record's own functions, and the picker's taps go back to C++.
#include "ui/calendar/CalendarRows.h"
#include "ui/curriculum/CurriculumRows.h"
#include "ui/setup/StudySetupViewModel.h"

#include "AsyncTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Checks that C++ view data can be read from QML and that a QML call changes C++ state. A picker
// is fed by in-memory loaders, and small calendar and curriculum records are turned into lists. A
// probe object made from inline QML receives them all as initial properties, and its bindings copy
// single values out. The test reads those values back by property name, then calls the probe's
// function and looks at the picker's state.
TEST(StudyScreensQmlTest, QmlReadsThePickersPageAndTheListsAndTapsChooseInTheStateHolder)
{
    StudySetupViewModel picker(
        []() -> platform::Task<QList<EducationLevel>> {
            co_return QList<EducationLevel>{EducationLevel::BACHELOR, EducationLevel::MASTER};
        },
        [](qint32) -> platform::Task<StudySelectors> { co_return StudySelectors{}; },
        [](StudySetupState) -> platform::Task<bool> { co_return true; });
    // The levels arrive through a coroutine, and the probe reads option 1 as soon as it is
    // created, so both must be loaded first.
    test::waitUntil([&] { return picker.state().levels.size() == 2; });

    AcademicCalendar calendar;
    calendar.semesters = {
        {1, {AcademicActivity{QDate(2025, 9, 1), QDate(2025, 9, 10), ActivityType::THEORY, {}}}}};
    CurriculumDiscipline exam;
    exam.name = u"Математика"_s;
    exam.hasExam = true;
    const Strings en = stringsEn();

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml
QtObject {
    property QtObject picker
    property var strings
    property var calendarList
    property var curriculumList
    readonly property var page: picker.page(strings, "Course", 0)
    readonly property string heading: page.heading
    readonly property string secondLevel: page.current.options[1].label
    readonly property bool loading: picker.state.isLoading
    readonly property var semester: calendarList.items[1].semester
    readonly property real firstSegment: semester.segmentWidths(204)[0]
    readonly property real marker: semester.markerX(204)
    readonly property string firstRowColor: semester.rows[0].color
    readonly property string examChip: curriculumList.chips[1].label
    readonly property string examTag: curriculumList.disciplines[0].tags[0].color
    function tapSecondLevel() { picker.choose(0, 1) }
}
)",
                      QUrl(u"StudyScreensProbe.qml"_s));
    // Initial properties are set before the bindings are first evaluated, so none of them sees a
    // missing picker or list. The picker is passed by pointer and declared before the engine and
    // the root, so it is destroyed after them.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{u"picker"_s, QVariant::fromValue(&picker)},
         {u"strings"_s, QVariant::fromValue(en)},
         {u"calendarList"_s, QVariant::fromValue(buildCalendarList(calendar, QDate(2025, 9, 5), en))},
         {u"curriculumList"_s,
          QVariant::fromValue(buildCurriculumList(Curriculum{{}, {exam}}, ControlFilter::ALL, en))}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();

    EXPECT_EQ(root->property("heading").toString(), u"Step 1 of 5. "_s + en.stepEducationLevel);
    EXPECT_EQ(root->property("secondLevel").toString(), en.educationLevelMaster);
    EXPECT_FALSE(root->property("loading").toBool());
    EXPECT_DOUBLE_EQ(root->property("firstSegment").toDouble(), 204);
    // September 5 is 4 days into a 10-day span counting both ends: 204 * 4 / 10 = 81.6, less 1
    // gives 80.6.
    EXPECT_FLOAT_EQ(root->property("marker").toFloat(), 204.0F * 4 / 10 - 1);
    EXPECT_EQ(root->property("firstRowColor").toString(), u"primary"_s);
    EXPECT_EQ(root->property("examChip").toString(), u"Exams  1"_s);
    EXPECT_EQ(root->property("examTag").toString(), u"error"_s);

    // The call runs directly on this thread, so the choice can be checked without waiting.
    QMetaObject::invokeMethod(root.get(), "tapSecondLevel");
    EXPECT_EQ(picker.state().selectedLevel, EducationLevel::MASTER);
}

} // namespace
} // namespace vintari
