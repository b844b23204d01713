// Every view of the QML module loads with its fixture properties without a single QML warning or error,
// draws no text or control outside the window or outside the card or panel that holds it, and draws
// every button's label as written (never in capitals), in Russian and in Arabic (right to left). With VINTARI_SCREENS_DIR set, each row is also drawn to
// "<name>.png" there (Russian, dark), beside "<name>.light.png", "<name>.ar.png", "<name>.ar.light.png"
// and, for the longest words, "<name>.fr.light.png" (scripts/screens).
#include "../di/ContainerFixture.h"
#include "DrawnBounds.h"
#include "DrawnLook.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "shell/GraphActions.h"
#include "shell/TabShellModel.h"
#include "ui/theme/ColorMath.h"
#include "ui/theme/ThemePresets.h"

#include "data/model/Exams.h"
#include "data/model/PersonalRecords.h"
#include "data/model/Schedule.h"
#include "data/model/VeltTime.h"
#include "data/model/YearTransition.h"
#include "data/repository/ScheduleRepository.h"
#include "data/repository/NoteRepository.h"
#include "data/repository/PinRepository.h"
#include "data/repository/SettingsRepository.h"
#include "ui/components/WeekSegments.h"
#include "ui/icons/Drawables.h"
#include "ui/icons/LocalIcons.h"
#include "platform/ios/webkit/WebKitTesting.h"
#include "ui/navigation/AppTab.h"
#include "ui/schedule/ExamPageRules.h"
#include "ui/schedule/ScheduleOverlays.h"
#include "ui/ratings/RatingsLoader.h"
#include "ui/ratings/RatingsModel.h"
#include "ui/strings/LocalStrings.h"
#include "data/model/AcademicCalendar.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/StoredValues.h"
#include "ui/exams/ExamScheduleViewModel.h"
#include "QuickTestSupport.h"
#include "platform/prefs/PreferencesStore.h"
#include "QuickTestSupport.h"
#include "shell/NavController.h"
#include "data/model/Zaoch.h"
#include "data/repository/FavoriteTeacherRepository.h"
#include "ui/compare/CompareRows.h"
#include "ui/compare/CompareViewModel.h"
#include "ui/room/RoomRows.h"
#include "ui/room/RoomSearchViewModel.h"
#include "shell/NavController.h"
#include "shell/NavEntry.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/StoredValues.h"
#include "ui/calendar/CalendarViewModel.h"
#include "ui/calendar/NowCardModel.h"
#include "ui/calendar/SemesterModel.h"
#include "ui/curriculum/CurriculumRows.h"
#include "ui/curriculum/CurriculumViewModel.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QImage>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

struct SmokeRow {
    // The test's and the picture's name.
    const char *name;
    // The file, by its path under the sources.
    QString file;
    // The fixture properties, made when the row runs; none when empty.
    std::function<QVariantMap()> properties;
    // A view that brings its own root theme is shown without the harness's.
    bool themed = true;
    // Action properties given a function that does nothing, so that the view shows its active form.
    QStringList actions = {};
    // Instead of a file, a component written here that shows views side by side.
    QByteArray qml;
    // The view reads its language and theme from the store, so each variant's look is stored first.
    bool storedLook = false;
    // Puts what the view reads into the row's container before the view is made.
    std::function<void(AppDependencies &)> prepare = {};
    // The view is drawn once an item of this name shows (the page after a splash screen).
    QString shownItem = {};
    // Then brings the view into the state drawn (an open sheet), once it shows.
    std::function<void(QObject &view)> then = {};
};

// A followed full-time group that the demo site knows.
void followGroup(AppDependencies &container)
{
    test::runTask(container.scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
}

// The followed group with its week stored, so that the schedule shows its pages at once.
void followGroupWithWeek(AppDependencies &container)
{
    followGroup(container);
    test::runTask(container.scheduleRepository().refreshSchedule(1187));
}

// An extramural group and a teacher whose timetables the demo site publishes.
void followExtramural(AppDependencies &container)
{
    test::runTask(container.scheduleRepository().saveSelectedSubject(ScheduleSubject::ExtramuralGroup{u"2зЭК1"_s}));
}

void followTeacher(AppDependencies &container)
{
    test::runTask(container.scheduleRepository().saveSelectedSubject(
        ScheduleSubject::Teacher{u"Иванова Н.П."_s, std::nullopt, std::nullopt, u"Иванова Н.П. (кафедра экономики)"_s}));
}

// The schedule screen's overlays, opened over the day shown.
ScheduleOverlays &overlaysOf(QObject &view)
{
    return *view.findChild<ScheduleOverlays *>();
}

const Lesson sharedSlotLesson{.time = u"10:10-11:40"_s, .subject = u"Математический анализ"_s, .room = u"ауд. 2-207"_s,
                              .teacher = u"Петров П.П."_s};

void openLessonSheet(QObject &view)
{
    const Lesson other{.time = sharedSlotLesson.time, .subject = u"Физика"_s};
    overlaysOf(view).openSheetOn(sharedSlotLesson, {sharedSlotLesson, other}, QDate::currentDate().toString(Qt::ISODate));
}

// A next-course prompt and a graduation notice, one above the other.
const char *const yearBanners = R"(
import QtQuick
import Vintari

Column {
    required property var nextCourse
    required property var graduation
    topPadding: 16
    YearTransitionBanner {
        width: parent.width
        prompt: parent.nextCourse
        onAccept: () => {}
        onDismiss: () => {}
    }
    YearTransitionBanner {
        width: parent.width
        prompt: parent.graduation
        onAccept: () => {}
        onDismiss: () => {}
    }
}
)";

QVariantMap yearPrompts()
{
    const Group current{1187, u"1бИВТ1"_s};
    return {{u"nextCourse"_s, QVariant::fromValue(NextCoursePrompt{current, Group{1287, u"2бИВТ1"_s}, u"2026/2027"_s})},
            {u"graduation"_s, QVariant::fromValue(GraduationPrompt{current, u"2026/2027"_s})}};
}

// Every drawable handle in the two colours a tab shows it in (the launcher picture as it is), beside
// its name; fills the window in two columns.
const char *const drawablesGallery = R"(
import QtQuick
import Vintari

Flow {
    required property var names
    padding: 8
    spacing: 4
    Repeater {
        model: names
        Row {
            required property string modelData
            width: 183
            spacing: 4
            readonly property bool untinted: modelData === "ic_launcher_round"
            Icon {
                drawable: Res.drawable[parent.modelData]
                color: parent.untinted ? "transparent" : Theme.colorScheme.onSurfaceVariant
            }
            Icon {
                drawable: Res.drawable[parent.modelData]
                color: parent.untinted ? "transparent" : Theme.colorScheme.primary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: parent.modelData
                color: Theme.colorScheme.onSurface
                font.pixelSize: 11
            }
        }
    }
}
)";

// An open sheet over a screen: a title, a line of text and three rows.
const char *const bottomSheetRow = R"(
import QtQuick
import QtQuick.Controls
import Vintari

Item {
    Text {
        x: 16
        y: 16
        text: "Экран под листом"
        color: Theme.colorScheme.onBackground
        font: Theme.typography.titleLarge.font
    }
    BottomSheet {
        visible: true
        spacing: 4
        Label {
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            text: "Лист"
            color: Theme.colorScheme.onSurface
            font: Theme.typography.titleLarge.font
        }
        Label {
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            text: "Несколько строк, чтобы было видно, как лист подстраивается под содержимое."
            color: Theme.colorScheme.onSurfaceVariant
            font: Theme.typography.bodyMedium.font
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: ["Первая строка", "Вторая строка", "Третья строка"]
            ItemDelegate {
                required property string modelData
                width: parent.width
                text: modelData
                bottomPadding: 16
            }
        }
    }
}
)";

// A label that expands beside its icon, shown, with a hidden one after it.
const char *const expandFadeRow = R"(
import QtQuick
import Vintari

Row {
    padding: 16
    spacing: 6
    Icon { name: "arrow_back"; color: Theme.colorScheme.onSurface }
    ExpandFade {
        shown: true
        Text { text: "Подпись"; color: Theme.colorScheme.onSurface; font: Theme.typography.labelLarge.font }
    }
    ExpandFade {
        shown: false
        Text { text: "Скрыта"; color: Theme.colorScheme.onSurface }
    }
    Icon { name: "arrow_back"; color: Theme.colorScheme.primary; autoMirror: true }
}
)";

// Outlined fields in their states: resting and floated labels, a search field, a prefix, an error with
// its supporting line, a disabled field, and text areas empty and filled.
const char *const outlinedFieldsRow = R"(
import QtQuick
import Vintari

Column {
    padding: 16
    spacing: 12
    readonly property real fieldWidth: width - 32
    OutlinedTextField { width: parent.fieldWidth; label: "Аудитория" }
    OutlinedTextField { width: parent.fieldWidth; label: "Аудитория"; text: "2-207" }
    OutlinedTextField { width: parent.fieldWidth; leadingIcon: "search"; placeholderText: "Поиск группы" }
    OutlinedTextField { width: parent.fieldWidth; prefix: "#"; text: "5B9BD5"; radius: 14 }
    OutlinedTextField {
        width: parent.fieldWidth
        label: "Почта"
        text: "адрес без собаки"
        error: true
        supportingText: "Неверный адрес"
    }
    OutlinedTextField { width: parent.fieldWidth; label: "Недоступно"; text: "нельзя менять"; enabled: false }
    OutlinedTextArea { width: parent.fieldWidth; minimumLines: 3; maximumLines: 6; placeholderText: "Текст заметки" }
    OutlinedTextArea {
        width: parent.fieldWidth
        minimumLines: 2
        maximumLines: 4
        radius: 16
        label: "Заметка"
        text: "Взять с собой конспект и калькулятор, спросить про зачёт у преподавателя после пары."
    }
}
)";

// Filter chips in a wrapping row, one selected, one with its own icon, one disabled; a time input; two
// sliders in their own tints and one in the default.
const char *const choiceControlsRow = R"(
import QtQuick
import Vintari

Column {
    padding: 16
    spacing: 16
    Flow {
        width: parent.width - 32
        spacing: 8
        FilterChip { text: "Однократно: 12.03.2026"; selected: false }
        FilterChip { text: "Каждую неделю"; selected: true }
        FilterChip { text: "Зачёт"; leadingIcon: "search" }
        FilterChip { text: "Недоступно"; enabled: false }
    }
    TimeInput { anchors.left: parent.left; anchors.leftMargin: 16; minutes: 545 }
    ContinuousSlider { width: parent.width - 32; from: 0; to: 100; value: 34; tint: "#5b9bd5" }
    ContinuousSlider { width: parent.width - 32; from: 0; to: 100; value: 79; tint: "#e57373" }
    ContinuousSlider { width: parent.width - 32; value: 0.5 }
}
)";

// A menu open under a three-dot button at the end of a top bar.
const char *const dropdownMenuRow = R"(
import QtQuick
import Vintari

Item {
    Text {
        x: 16
        y: 16
        text: "Своя тема"
        color: Theme.colorScheme.onBackground
        font: Theme.typography.titleLarge.font
    }
    Item {
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 4
        width: 48
        height: 48
        Icon {
            anchors.centerIn: parent
            name: "more_vert"
            color: Theme.colorScheme.onSurface
        }
        DropdownMenu {
            anchor: parent
            expanded: true
            items: ["Копировать тему", "Вставить тему", "Сбросить цвета"]
        }
    }
}
)";

// The bottom bar as the shell floats it, once with each tab selected and once without the navigator;
// the centre tab shows a different action in each.
const char *const bottomBars = R"(
import QtQuick
import Vintari

Column {
    readonly property var bars: [
        { current: AppTab.SCHEDULE, navigator: false, action: "TEACHER" },
        { current: AppTab.SCHEDULE, navigator: true, action: "ROOM" },
        { current: AppTab.NAVIGATOR, navigator: true, action: "CURRICULUM" },
        { current: AppTab.CENTER, navigator: true, action: "EXAMS" },
        { current: AppTab.CENTER, navigator: false, action: "COMPARE" },
        { current: AppTab.CENTER, navigator: true, action: "APPEARANCE" },
        { current: AppTab.MENU, navigator: true, action: "NEWS" }
    ]
    topPadding: 24
    spacing: 24
    Repeater {
        model: parent.bars
        AppBottomBar {
            required property var modelData
            x: 14
            width: parent.width - 28
            current: modelData.current
            showNavigator: modelData.navigator
            centerAction: modelData.action
            onSelect: tab => {}
            onCenterLongPress: () => {}
        }
    }
}
)";

// The week strip's cells: a plain day with dots, today while another day is selected, the selected day,
// and a Sunday with more lessons than dots.
const char *const dayCells = R"(
import QtQuick
import Vintari

Row {
    padding: 16
    spacing: 6
    Repeater {
        model: [
            { index: 0, day: 14, selected: false, today: false, dots: 2 },
            { index: 1, day: 15, selected: false, today: true, dots: 0 },
            { index: 2, day: 16, selected: true, today: false, dots: 3 },
            { index: 5, day: 19, selected: false, today: false, dots: 1 },
            { index: 6, day: 20, selected: false, today: false, dots: 5 }
        ]
        DayCell {
            required property var modelData
            width: 46
            dayIndex: modelData.index
            day: modelData.day
            isSelected: modelData.selected
            isToday: modelData.today
            dots: modelData.dots
            description: "day " + modelData.day
            onClick: () => {}
        }
    }
}
)";

// A short calendar notice and a long one whose text wraps beside the action word.
const char *const setupBanners = R"(
import QtQuick
import Vintari

Column {
    topPadding: 16
    CalendarSetupBanner {
        width: parent.width
        text: LocalStrings.strings.calendarSetupBanner
        action: LocalStrings.strings.calendarSetupConfigure
        onClick: () => {}
    }
    CalendarSetupBanner {
        width: parent.width
        text: LocalStrings.strings.calendarSetupBanner + " " + LocalStrings.strings.calendarSetupBanner + " "
              + LocalStrings.strings.calendarSetupBanner
        action: LocalStrings.strings.retry
        onClick: () => {}
    }
}
)";

// Ten thousand and one pages, opened on the middle one.
const char *const dayPagerRow = R"(
import QtQuick
import Vintari

DayPager {
    count: 10001
    initialPage: 5000
    delegate: Rectangle {
        required property int index
        width: ListView.view.width
        height: ListView.view.height
        color: index % 2 ? Theme.colorScheme.surfaceContainer : Theme.colorScheme.background
        Text {
            anchors.centerIn: parent
            text: "Страница " + parent.index
            color: Theme.colorScheme.onSurface
            font: Theme.typography.headlineMedium.font
        }
    }
}
)";

// Exam cards as the exam list (date and teacher), the teacher's exams (date only) and a day page (teacher
// only) show them, with every type chip below.
const char *const examCards = R"(
import QtQuick
import Vintari

Column {
    required property var exams
    padding: 16
    spacing: 8
    ExamCard { width: parent.width - 32; exam: exams[0]; onRoute: room => {} }
    ExamCard { width: parent.width - 32; exam: exams[1]; showTeacher: false }
    ExamCard { width: parent.width - 32; exam: exams[2]; showDate: false }
    Flow {
        width: parent.width - 32
        spacing: 8
        Repeater {
            model: 5
            LessonTypeChip { required property int index; type: index }
        }
        Pill { label: LocalStrings.strings.pinnedBadge }
    }
}
)";

// An exam `days` after today at the university.
Exam examIn(int days, const QString &subject, const QString &room)
{
    return Exam{.subject = subject,
                .dateTime = localDateTime(AppDependencies::instance().clock().today().addDays(days), QTime(9, 0)),
                .room = room,
                .teacher = u"Смирнова Анна Викторовна"_s};
}

QVariantMap examFixture()
{
    return {{u"exams"_s, QVariantList{QVariant::fromValue(examIn(2, u"Математический анализ"_s, u"ауд. 2-207"_s)),
                                      QVariant::fromValue(examIn(0, u"Физика"_s, {})),
                                      QVariant::fromValue(examIn(
                                          -3, u"Введение в профессиональную деятельность и основы проектирования"_s,
                                          u"лаб. 403"_s))}}};
}

// Long texts that real timetables hold: a room with its building and floor, a double-barrelled surname
// and a course title of many words.
const QString longRoom = u"ауд. 2-207, ауд. 2-301 (корпус Б, третий этаж, левое крыло)"_s;
const QString longTeacher = u"Константинопольский-Новосельцев Александр Владимирович"_s;
const QString longSubject = u"Методология научно-исследовательской деятельности в области "
                            u"информационно-коммуникационных технологий и системного анализа сложных "
                            u"распределённых систем"_s;

// The demo site's group whose every weekday holds those texts, with its first slot shared by two lessons.
const Group longTextsGroup{1190, u"1бИВТ3"_s};
const Lesson longTextsLesson{u"08:30-10:00"_s, longSubject, LessonType::LAB, Frequency::WEEKLY, longRoom, longTeacher};

// The long-text group followed with its week stored, the long lesson of its shared slot pinned on the day
// shown (today, or Monday on a Sunday, which has no lessons), and the long event on that day.
QDate longTextsDay(const AppDependencies &container)
{
    const QDate today = container.clock().today();
    return today.dayOfWeek() == Qt::Sunday ? today.addDays(1) : today;
}

// The event with the long room and a long text, first on that day.
DayEvent longTextsEvent(QDate day)
{
    return DayEvent{.id = 1,
                    .owner = u"g:%1"_s.arg(longTextsGroup.id),
                    .date = day.toString(Qt::ISODate),
                    .time = u"08:00"_s,
                    .text = u"Сдать отчёт по практике "_s + longSubject,
                    .room = longRoom};
}

void followLongTexts(AppDependencies &container)
{
    test::runTask(container.scheduleRepository().saveSelectedSubject(
        ScheduleSubject::FullTimeGroup{longTextsGroup.id, longTextsGroup.name}));
    test::runTask(container.scheduleRepository().refreshSchedule(longTextsGroup.id));
    const QDate day = longTextsDay(container);
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    test::runTask(container.pinRepository().pinLesson(
        LessonPin{qint32(monday.toJulianDay() - QDate(1970, 1, 1).toJulianDay()), day.dayOfWeek(),
                  longTextsLesson.time, longTextsLesson.subject, u"g:%1"_s.arg(longTextsGroup.id)}));
    test::runTask(container.noteRepository().saveEvent(longTextsEvent(day)));
}

// The schedule on the day with the long texts.
void showLongTextsDay(QObject &view)
{
    const QDate day = longTextsDay(AppDependencies::instance());
    if (day != AppDependencies::instance().clock().today()) {
        QObject *screen = view.findChild<QObject *>(u"scheduleScreen"_s);
        QMetaObject::invokeMethod(screen, "scrollToDate", Q_ARG(QVariant, day.toString(Qt::ISODate)));
    }
}

// A past, a running and an upcoming lesson card at 10:45, the running one with its time left and a note,
// the upcoming one pinned, routable and with the time until it starts.
const char *const lessonCards = R"(
import QtQuick
import Vintari

Column {
    required property var lessons
    required property date now
    padding: 16
    spacing: 8
    LessonCard { width: parent.width - 32; lesson: lessons[0]; showProgress: true; currentTime: now }
    LessonCard {
        width: parent.width - 32
        lesson: lessons[1]
        showProgress: true
        currentTime: now
        timeHint: LocalStrings.strings.timeRemaining + " " + LocalStrings.strings.formatDuration(45)
        note: "Взять распечатку задания и тетрадь с конспектом лекций; после пары зайти на кафедру за подписью"
        onOpenDetails: () => {}
    }
    LessonCard {
        width: parent.width - 32
        lesson: lessons[2]
        showProgress: true
        currentTime: now
        timeHint: LocalStrings.strings.timeIn + " " + LocalStrings.strings.formatDuration(55)
        isPinned: true
        onOpenDetails: () => {}
        onOpenRoute: () => {}
    }
}
)";

QVariantMap lessonFixture()
{
    const auto lesson = [](const QString &time, const QString &subject, LessonType type, Frequency frequency,
                           const QString &room, const QString &teacher) {
        return QVariant::fromValue(Lesson{time, subject, type, frequency, room, teacher});
    };
    return {{u"lessons"_s,
             QVariantList{lesson(u"08:30-10:00"_s, u"Философия"_s, LessonType::LECTURE, Frequency::WEEKLY, u"ауд. 101"_s,
                                 u"Кузнецова Е. А."_s),
                          lesson(u"10:10-11:40"_s, u"Базы данных"_s, LessonType::LAB, Frequency::NUMERATOR,
                                 u"лаб. 403"_s, u"Смирнов Д. О."_s),
                          lesson(u"11:40-13:10"_s, u"Введение в профессиональную деятельность"_s,
                                 LessonType::PRACTICE, Frequency::DENOMINATOR_MONTHLY, u"ауд. 2-207"_s, {})}},
            {u"now"_s, QDateTime(QDate(2026, 3, 2), QTime(10, 45), VeltTimeZone())}};
}

// Cards with long texts: a past lesson with a room that cannot be routed, and an upcoming one, pinned and
// routable, with the time until it starts.
const char *const longLessonCards = R"(
import QtQuick
import Vintari

Column {
    required property var lessons
    required property date now
    padding: 16
    spacing: 8
    LessonCard { width: parent.width - 32; lesson: lessons[0]; showProgress: true; currentTime: now }
    LessonCard {
        width: parent.width - 32
        lesson: lessons[1]
        showProgress: true
        currentTime: now
        timeHint: LocalStrings.strings.timeIn + " " + LocalStrings.strings.formatDuration(55)
        isPinned: true
        onOpenDetails: () => {}
        onOpenRoute: () => {}
    }
}
)";

QVariantMap longLessonFixture()
{
    QVariantMap properties = lessonFixture();
    properties.insert(u"lessons"_s,
                      QVariantList{QVariant::fromValue(Lesson{u"08:30-10:00"_s, longSubject, LessonType::LAB,
                                                              Frequency::WEEKLY, longRoom, longTeacher}),
                                   QVariant::fromValue(Lesson{u"11:40-13:10"_s, longSubject, LessonType::PRACTICE,
                                                              Frequency::DENOMINATOR_MONTHLY, longRoom,
                                                              longTeacher})});
    return properties;
}

// A list under a refresh that runs: the indicator stands below the top edge.
const char *const pullToRefreshRow = R"(
import QtQuick
import Vintari

PullToRefresh {
    refreshing: true
    ListView {
        anchors.fill: parent
        model: 20
        delegate: Text {
            required property int index
            width: ListView.view.width
            height: 48
            leftPadding: 16
            verticalAlignment: Text.AlignVCenter
            text: "Строка " + (index + 1)
            color: Theme.colorScheme.onSurface
            font: Theme.typography.bodyLarge.font
        }
    }
}
)";

// A keyed row, as the week strip switches its weeks.
const char *const slideFadeSwitchRow = R"(
import QtQuick
import Vintari

SlideFadeSwitch {
    key: "2026-03-02"
    content: Row {
        id: week
        required property var key
        width: parent.width
        spacing: 6
        padding: 16
        Repeater {
            model: 7
            Rectangle {
                required property int index
                width: (week.width - 32 - 36) / 7
                height: 56
                radius: 12
                color: Theme.colorScheme.surfaceContainer
                Text {
                    anchors.centerIn: parent
                    text: index + 2
                    color: Theme.colorScheme.onSurface
                    font: Theme.typography.titleMedium.font
                }
            }
        }
    }
}
)";

// The go-to-date picker open on 2 March 2026, in Arabic when the layout is right to left; today is the 16th.
const char *const datePickerRow = R"(
import QtQuick
import Vintari

Item {
    id: host
    DatePickerDialog {
        localeTag: host.LayoutMirroring.enabled ? "ar-RU" : "ru-RU"
        selection: 20514 * 86400000
        today: new Date(2026, 2, 16)
        title: LocalStrings.strings.goToDate
        confirmText: LocalStrings.strings.apply
        dismissText: LocalStrings.strings.colorCancel
        visible: true
        onConfirmed: selection => {}
    }
}
)";

// A full teaching day seen at 10:45: an all-day entry, a past, a running and an upcoming lesson, a long
// break, and events before, between and after the lessons.
const char *const fullDay = R"(
import QtQuick
import Vintari

DayPage {
    required property var day
    required property var eventList
    dayName: "Понедельник"
    weekType: "NUMERATOR"
    isToday: true
    date: "2026-03-02"
    navAvailable: true
    onLessonLongPress: (lesson, slot) => {}
    events: ({ events: eventList, onAdd: () => {}, onEdit: event => {} })
}
)";

// A weekday the week has no entry for: nothing but the day's name, its date and events.
const char *const emptyDay = R"(
import QtQuick
import Vintari

DayPage {
    required property var day
    required property var eventList
    dayName: "Понедельник"
    date: "2026-03-02"
    events: ({ events: eventList, onAdd: () => {}, onEdit: event => {} })
}
)";

// The small items of a day page: an all-day entry, a break, an event without and one with a room, the add
// button, the next exam and the next day with lessons.
const char *const dayItems = R"(
import QtQuick
import Vintari

Column {
    required property var day
    required property var eventList
    required property var exams
    padding: 16
    spacing: 8
    AllDayCard { width: parent.width - 32; activity: day.allDay[0] }
    LessonGap { width: parent.width - 32; minutes: 90 }
    DayEventCard { width: parent.width - 32; event: eventList[0]; ui: ({ onEdit: event => {} }) }
    DayEventCard { width: parent.width - 32; event: eventList[1]; ui: ({ onEdit: event => {} }) }
    AddEventButton { width: parent.width - 32; onClick: () => {} }
    NextExamCard { width: parent.width - 32; exam: exams[0]; onClick: () => {} }
    NextLessonDayCard { width: parent.width - 32; date: "2026-03-04"; onClick: () => {} }
}
)";

// A status page above the day's events.
const char *const withDayEvents = R"(
import QtQuick
import Vintari

WithDayEvents {
    required property var day
    required property var daySchedule
    required property date currentTime
    required property var eventList
    ui: ({ events: eventList, onAdd: () => {}, onEdit: event => {} })
    StatusPage {
        anchors.fill: parent
        title: LocalStrings.strings.daySunday
        subtitle: LocalStrings.strings.dayOff
        date: "2026-03-08"
        subtitleStyle: Theme.typography.bodyLarge
    }
}
)";

// A holiday's status page with the next day that has lessons.
const char *const statusPage = R"(
import QtQuick
import Vintari

StatusPage {
    title: LocalStrings.strings.dayStatusHoliday
    subtitle: "1 – 8 января"
    date: "2026-01-05"
    color: Theme.colorScheme.error
    next: Component { NextLessonDayCard { date: "2026-01-12"; onClick: () => {} } }
}
)";

QVariantMap dayFixture()
{
    const auto lesson = [](const QString &time, const QString &subject, LessonType type, Frequency frequency,
                           const QString &room, const QString &teacher) {
        return Lesson{time, subject, type, frequency, room, teacher};
    };
    const DaySchedule day{
        .dayOfWeek = u"Понедельник"_s,
        .lessons = {lesson(u"08:30-10:00"_s, u"Философия"_s, LessonType::LECTURE, Frequency::WEEKLY, u"ауд. 101"_s,
                           u"Кузнецова Е. А."_s),
                    lesson(u"10:10-11:40"_s, u"Базы данных"_s, LessonType::LAB, Frequency::NUMERATOR, u"лаб. 403"_s,
                           u"Смирнов Д. О."_s),
                    lesson(u"12:20-13:50"_s, u"Математический анализ"_s, LessonType::PRACTICE, Frequency::WEEKLY,
                           u"ауд. 2-207"_s, u"Иванов И. И."_s)},
        .allDay = {AllDayActivity{.title = u"Военная кафедра"_s, .frequency = Frequency::NUMERATOR}}};
    const auto event = [](qint64 id, const QString &time, const QString &text, const QString &room) {
        return QVariant::fromValue(DayEvent{.id = id, .owner = u"g:1187"_s, .date = u"2026-03-02"_s, .time = time,
                                            .text = text, .room = room});
    };
    return {{u"day"_s, QVariant::fromValue(day)},
            {u"daySchedule"_s, QVariant::fromValue(day)},
            {u"currentTime"_s, QDateTime(QDate(2026, 3, 2), QTime(10, 45), VeltTimeZone())},
            {u"eventList"_s, QVariantList{event(1, u"08:00"_s, u"Забрать студенческий"_s, {}),
                                          event(2, u"12:00"_s, u"Консультация по курсовой"_s, u"ауд. 305"_s),
                                          event(3, u"15:30"_s, u"Спортзал"_s, {})}}};
}

QVariantMap examDayFixture()
{
    const QDate day(2026, 1, 12);
    const auto exam = [](const QString &subject, QDate date, const QString &room) {
        return Exam{.subject = subject, .dateTime = localDateTime(date, QTime(9, 0)), .room = room,
                    .teacher = u"Смирнова Анна Викторовна"_s};
    };
    const ExamScheduleState state{ExamScheduleReady{{exam(u"Математический анализ"_s, day, u"ауд. 2-207"_s),
                                                      exam(u"Физика"_s, day, {})}}};
    return {{u"exam"_s, QVariant::fromValue(examPage(day, state, LocalStrings::instance().strings()))},
            {u"date"_s, day.toString(Qt::ISODate)}};
}

QVariantMap drawableNames()
{
    QStringList names;
    const QMetaObject &meta = Drawables::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    return {{u"names"_s, names}};
}

QVariantMap weekSwitch()
{
    QVariantList items;
    for (const Segment &segment : weekSegments(WeekType::NUMERATOR, LocalStrings::instance().strings()))
        items.append(QVariant::fromValue(segment));
    return {{u"items"_s, items}, {u"selected"_s, 0}};
}

// The centre-action sheet with that action (an entry name) marked.
std::function<QVariantMap()> centerSheetAt(const QString &action)
{
    return [action] { return QVariantMap{{u"current"_s, action}}; };
}

const QStringList sheetActions{u"onPick"_s, u"onDismiss"_s};

// Fourteen groups down to the own one in 25th place; the leader's bar split between PCs and phones.
QList<RatingEntry> rankedGroups()
{
    const QList<qint32> users{58, 44, 39, 30, 30, 21, 20, 17, 12, 9, 9, 7, 5};
    QList<RatingEntry> groups;
    for (qsizetype i = 0; i < users.size(); ++i)
        groups.append(RatingEntry{u"%1бЭК%2"_s.arg(i % 4 + 1).arg(i + 1), users[i], qint32(i + 1), std::nullopt});
    groups[0].devices = QMap<QString, qint32>{{u"pc"_s, 20}, {u"android"_s, 12}, {u"ios"_s, 26}};
    groups[2].devices = QMap<QString, qint32>{{u"ios"_s, 39}};
    groups.append(RatingEntry{u"1бИВТ1"_s, 2, 25, QMap<QString, qint32>{{u"android"_s, 2}}});
    return groups;
}

QList<RatingEntry> deviceShares()
{
    return {RatingEntry{u"ios"_s, 112, 1, std::nullopt}, RatingEntry{u"android"_s, 64, 2, std::nullopt},
            RatingEntry{u"pc"_s, 1, 3, std::nullopt}};
}

// The rankings screen on the demo site's 7-day answer, once it shows.
void ratingsForAWeek(QObject &view)
{
    auto *loader = view.findChild<RatingsLoader *>();
    loader->select(1);
    test::waitUntil([&] { return loader->hasLoaded() && !loader->stale(); });
}

// The state holder of the shell's current page, once the page has made it.
template <class T> T &currentStateHolder(QObject &view, const QString &routeType)
{
    NavController &nav = *view.findChild<TabShellModel *>()->navController();
    QObject *holder = nullptr;
    test::waitUntil([&] {
        holder = nav.currentEntry() ? nav.currentEntry()->stateHolders().find(routeType) : nullptr;
        return holder != nullptr;
    });
    return *qobject_cast<T *>(holder);
}

// The comparison through the shell: the followed group beside 1бИВТ2, once both weeks are there.
void compareTwoGroups(QObject &view)
{
    view.findChild<GraphActions *>()->open(u"CompareScheduleRoute"_s);
    CompareViewModel &compare = currentStateHolder<CompareViewModel>(view, u"CompareScheduleRoute"_s);
    test::waitUntil([&] { return compare.leftSchedule().value().has_value(); });
    compare.selectGroup(1, Group{1188, u"1бИВТ2"_s});
    test::waitUntil([&] { return compare.rightSchedule().value().has_value() && !compare.isLoading().value(); });
}

// The followed group beside the group of long texts.
void compareWithLongTexts(QObject &view)
{
    view.findChild<GraphActions *>()->open(u"CompareScheduleRoute"_s);
    CompareViewModel &compare = currentStateHolder<CompareViewModel>(view, u"CompareScheduleRoute"_s);
    test::waitUntil([&] { return compare.leftSchedule().value().has_value(); });
    compare.selectGroup(1, longTextsGroup);
    test::waitUntil([&] { return compare.rightSchedule().value().has_value() && !compare.isLoading().value(); });
}

// The comparison's picker for the second group, with its list loaded.
void comparePicker(QObject &view)
{
    view.findChild<GraphActions *>()->open(u"CompareScheduleRoute"_s);
    CompareViewModel &compare = currentStateHolder<CompareViewModel>(view, u"CompareScheduleRoute"_s);
    test::waitUntil([&] { return !compare.filteredGroups().value().isEmpty(); });
}

// Room search through the shell, with the followed group's rooms.
void searchRooms(QObject &view)
{
    view.findChild<GraphActions *>()->open(u"RoomSearchRoute"_s);
    RoomSearchViewModel &search = currentStateHolder<RoomSearchViewModel>(view, u"RoomSearchRoute"_s);
    test::waitUntil([&] { return search.hasOwn().value(); });
}

Lesson compareLesson(const QString &time, const QString &subject, const QString &room, const QString &teacher)
{
    return Lesson{time, subject, LessonType::LECTURE, Frequency::WEEKLY, room, teacher};
}

// A day card with a shared lesson, two lessons at one time on one side, a side's own lesson beside the
// other's, and a time at which only one side has a lesson.
QVariantMap compareDayFixture()
{
    const Strings &strings = LocalStrings::instance().strings();
    const Lesson math = compareLesson(u"08:30-10:00"_s, u"Математический анализ"_s, u"ауд. 305"_s, u"Иванова"_s);
    const Lesson labA = compareLesson(u"10:10-11:40"_s, u"Основы программирования"_s, u"лаб. 401"_s, {});
    const Lesson labB = compareLesson(u"10:10-11:40"_s, u"Основы программирования"_s, u"лаб. 402"_s, {});
    const Lesson history = compareLesson(u"12:10-13:40"_s, u"История России"_s, u"ауд. 101"_s, {});
    const Lesson english = compareLesson(u"13:50"_s, u"Иностранный язык"_s, {}, {});
    const QList<CompareDay> days =
        compareDays(WeekSchedule{{DaySchedule{u"Понедельник"_s, {math, labA, labB, history}, {}}}},
                    WeekSchedule{{DaySchedule{u"Понедельник"_s, {math, labB, english}, {}}}}, WeekType::NUMERATOR,
                    strings);
    QVariantList rows;
    for (const CompareRow &row : days.first().rows)
        rows.append(QVariant::fromValue(row));
    return {{u"dayName"_s, days.first().dayName},
            {u"rows"_s, rows},
            {u"bothLabel"_s, strings.text(u"bothGroups"_s)},
            {u"noLessonLabel"_s, strings.text(u"noLesson"_s)}};
}

// A room of the backend with a slot of each kind of detail line.
QVariantMap roomCardFixture()
{
    const Strings &strings = LocalStrings::instance().strings();
    const auto slot = [](qint32 day, const QString &time, const QString &subject, Frequency frequency,
                         QStringList groups) {
        return RoomSlot{day, time, subject, LessonType::LECTURE, frequency, std::move(groups)};
    };
    const RoomSearchBody body = roomSearchBody(
        u"2-207"_s, false,
        {{u"ауд. 2-207"_s,
          {slot(0, u"08:30-10:00"_s, u"Микроэкономика"_s, Frequency::WEEKLY, {u"2бЭК1"_s, u"2бЭК2"_s}),
           slot(1, u"10:10-11:40"_s, u"Статистика"_s, Frequency::NUMERATOR, {}),
           slot(3, u"12:10-13:40"_s, u"Эконометрика с очень длинным названием дисциплины"_s,
                Frequency::DENOMINATOR_MONTHLY, {u"2бЭК1"_s, u"2ВбЭК1"_s, u"3бЭК1"_s, u"3бЭК2"_s}),
           slot(4, u"14:00-15:30"_s, u"Физкультура"_s, Frequency::WEEKLY, {})}}},
        strings);
    const RoomCard &card = body.cards.first();
    QVariantList rows;
    for (const RoomSlotRow &row : card.rows)
        rows.append(QVariant::fromValue(row));
    return {{u"room"_s, card.room}, {u"roomSlots"_s, rows}, {u"routeLabel"_s, strings.navBuild}};
}

// The menu's building blocks: the subject card, a section title, a panel of rows with a switch row, and
// the two reminder cards, one on with its minutes and one off.
const char *const menuBlocks = R"(
import QtQuick
import Vintari

Column {
    padding: 16
    width: parent ? parent.width : 390
    GroupCard {
        width: parent.width - 32
        name: "1бИВТ1 — Информатика и вычислительная техника"
        caption: LocalStrings.strings.text("yourGroup")
        action: LocalStrings.strings.text("changeShort")
        onClick: () => {}
    }
    MenuSectionTitle { width: parent.width - 32; text: LocalStrings.strings.text("menuStudy") }
    MenuGroup {
        width: parent.width - 32
        MenuRow {
            icon: Res.drawable.ms_event_note
            title: LocalStrings.strings.examScheduleMenu
            subtitle: "Ближайший: 12 января"
            onClick: () => {}
        }
        MenuRow {
            icon: Res.drawable.ms_palette
            title: LocalStrings.strings.appearanceMenu
            subtitle: LocalStrings.strings.themeDark
            tint: false
            onClick: () => {}
        }
        MenuRow {
            icon: Res.drawable.ms_favorite
            title: LocalStrings.strings.supportAuthor
            tint: false
            chevron: false
            titleColor: Theme.colorScheme.primary
            onClick: () => {}
        }
        MenuSwitchRow {
            title: LocalStrings.strings.shareAnalyticsTitle
            subtitle: LocalStrings.strings.shareAnalyticsDescription
            checked: true
            onCheckedChange: v => {}
        }
    }
    MenuSectionTitle { width: parent.width - 32; text: LocalStrings.strings.notificationsSection }
    Column {
        width: parent.width - 32
        spacing: 8
        NotifCard {
            width: parent.width
            label: LocalStrings.strings.notifFirstLesson
            reminderEnabled: true
            minutes: 30
            minutesLabel: LocalStrings.strings.notifMinutesBefore
            maxMinutes: 240
            onToggle: v => {}
            onMinutesChange: n => {}
        }
        NotifCard {
            width: parent.width
            label: LocalStrings.strings.notifAfterGap
            reminderEnabled: false
            minutes: 10
            minutesLabel: LocalStrings.strings.notifMinutesBefore
            maxMinutes: 90
            onToggle: v => {}
            onMinutesChange: n => {}
        }
    }
}
)";

// The menu tab of the shell, with a followed group.
void showMenu(QObject &view)
{
    view.findChild<TabShellModel *>()->selectTab(int(AppTab::MENU));
}

// The menu's page, once the shell shows it.
QQuickItem *menuScreen(QObject &view)
{
    QQuickItem *root = qobject_cast<QQuickItem *>(&view);
    QQuickItem *screen = nullptr;
    test::waitUntil([&] {
        screen = test::findVisibleItem(root->window()->contentItem(), u"settingsScreen"_s);
        return screen != nullptr;
    });
    return screen;
}

// The academic calendar of the study screens' rows: an autumn semester with its session, a spring one,
// holidays and the parameters, seen on 31 October.
AcademicCalendar studyCalendar()
{
    const auto activity = [](QDate start, std::optional<QDate> end, ActivityType type, QString rawTitle = {}) {
        return AcademicActivity{start, end, type, std::move(rawTitle)};
    };
    AcademicCalendar calendar;
    calendar.meta = CalendarMeta{u"ФГОС 3++"_s, u"Бакалавриат"_s, u"2025/2026"_s, u"Очная"_s, 2, QDate(2025, 9, 1),
                                 QDate(2026, 2, 9)};
    calendar.holidays = {{QDate(2025, 11, 4), QDate(2025, 11, 4)}, {QDate(2025, 12, 31), QDate(2026, 1, 8)}};
    calendar.semesters = {
        {1,
         {activity(QDate(2025, 9, 1), std::nullopt, ActivityType::SEMESTER_START),
          activity(QDate(2025, 9, 1), QDate(2025, 12, 30), ActivityType::THEORY),
          activity(QDate(2026, 1, 12), QDate(2026, 1, 31), ActivityType::EXAM_SESSION),
          activity(QDate(2026, 2, 1), QDate(2026, 2, 8), ActivityType::VACATION)}},
        {2,
         {activity(QDate(2026, 2, 9), QDate(2026, 6, 1), ActivityType::THEORY),
          activity(QDate(2026, 6, 2), QDate(2026, 6, 30), ActivityType::EXAM_SESSION),
          activity(QDate(2026, 7, 1), QDate(2026, 7, 14), ActivityType::INTERNSHIP_ACADEMIC),
          activity(QDate(2026, 7, 15), QDate(2026, 8, 31), ActivityType::VACATION)}}};
    return calendar;
}

const QDate studyToday(2025, 10, 31);

Curriculum studyCurriculum()
{
    const auto discipline = [](QString name, qint32 lectures, qint32 practice, qint32 labs, bool exam, bool zachet) {
        CurriculumDiscipline d;
        d.name = std::move(name);
        d.lectureHours = lectures;
        d.practiceHours = practice;
        d.labHours = labs;
        d.hasExam = exam;
        d.hasZachet = zachet;
        return d;
    };
    CurriculumDiscipline databases = discipline(u"Базы данных"_s, 16, 0, 32, false, true);
    databases.hasCourseWork = true;
    databases.rgrCount = 1;
    CurriculumDiscipline practice = discipline(u"Учебная практика"_s, 0, 0, 0, false, true);
    practice.practiceWeeks = 2;
    return Curriculum{CurriculumMeta{u"ФГОС 3++"_s, u"Бакалавриат"_s, u"2025/2026"_s, u"Очная"_s,
                                     u"2 курс, 3 семестр"_s, 17},
                      {discipline(u"Математический анализ"_s, 32, 32, 0, true, false), databases,
                       discipline(u"Физика"_s, 32, 16, 16, true, false),
                       discipline(u"Иностранный язык"_s, 0, 32, 0, false, true), practice}};
}

void storeStudyData(AppDependencies &container)
{
    container.dataStore().edit([](platform::MutablePreferences &contents) {
        contents.set(CalendarRepository::CACHED_CALENDAR,
                     repoJson.encode(CachedCalendar{CalendarSelection{2, 27, 1, 52, 2}, studyCalendar(), 0}));
        contents.set(CurriculumRepository::CACHED_CURRICULUM,
                     repoJson.encode(CachedCurriculum{CurriculumSelection{2, 27, 1, 52, 2, u"3"_s}, studyCurriculum(), 0}));
    });
}

// Gives the view a state holder of its own, once the stored data has reached it.
void giveCalendar(QObject &view)
{
    const qint64 at = QDateTime(studyToday, QTime(12, 0), VeltTimeZone()).toMSecsSinceEpoch();
    auto *viewModel = new CalendarViewModel(AppDependencies::instance().calendarRepository(), Clock([at] { return at; }), &view);
    test::waitUntil([&] { return viewModel->cachedCalendar().value().has_value(); });
    view.setProperty("viewModel", QVariant::fromValue<QObject *>(viewModel));
}

void giveCurriculum(QObject &view)
{
    auto *viewModel = new CurriculumViewModel(AppDependencies::instance().curriculumRepository(), &view);
    test::waitUntil([&] { return viewModel->cachedCurriculum().value().has_value(); });
    view.setProperty("viewModel", QVariant::fromValue<QObject *>(viewModel));
}

// The calendar's picker on the demo site at its form step: a level chosen and its choices there.
void pickerAtFormStep(QObject &view)
{
    auto *viewModel = new CalendarViewModel(AppDependencies::instance().calendarRepository(), Clock(), &view);
    test::waitUntil([&] { return !viewModel->state().levels.isEmpty(); });
    viewModel->selectLevel(viewModel->state().levels.first());
    test::waitUntil([&] { return viewModel->state().selectors && !viewModel->state().isLoading; });
    view.setProperty("viewModel", QVariant::fromValue<QObject *>(viewModel));
    view.setProperty("step", 2);
}

QVariantMap semesterCard()
{
    return {{u"semester"_s, QVariant::fromValue(semesterModel(studyCalendar().semesters.first(), studyToday,
                                                              LocalStrings::instance().strings()))}};
}

QVariantMap nowCardOf(QDate today)
{
    const AcademicCalendar calendar = studyCalendar();
    return {{u"now"_s, QVariant::fromValue(nowCard(*currentPeriod(calendar, today), examSession(calendar, today), today,
                                                   LocalStrings::instance().strings()))}};
}

const QStringList studyActions{u"onBack"_s, u"onEdit"_s};

// The visible item of that name in the harness's window; null when none shows.
QQuickItem *shownItem(const QString &name)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            if (QQuickItem *item = test::findVisibleItem(quick->contentItem(), name))
                return item;
    return nullptr;
}

// Opens the route over the followed group's schedule and waits until an item of that name shows in it.
std::function<void(QObject &)> openAndWait(Route route, QString shownName, std::function<void(QObject &)> then = {})
{
    return [route = std::move(route), shownName = std::move(shownName), then = std::move(then)](QObject &view) {
        view.findChild<TabShellModel *>()->navController()->navigate(route);
        test::waitUntil([&] { return shownItem(shownName) != nullptr; });
        if (then)
            then(view);
    };
}

// Three lessons of a teacher: one for three groups on numerator weeks, one without a room, one in a room
// too long for one line beside the time.
QVariantMap teacherLessons()
{
    const QList<TeacherLesson> lessons{
        {u"08:30-10:00"_s, {u"1бИВТ1"_s, u"1бИВТ2"_s, u"2бЭК1"_s}, u"Математический анализ"_s, LessonType::LECTURE,
         Frequency::NUMERATOR, u"2-207"_s},
        {u"10:10-11:40"_s, {u"1бИВТ1"_s}, u"Линейная алгебра"_s, LessonType::PRACTICE, Frequency::WEEKLY, {}},
        {u"11:50-13:20"_s, {u"1бИВТ3"_s}, u"Физика"_s, LessonType::LAB, Frequency::WEEKLY, longRoom}};
    QVariantList list;
    for (const TeacherLesson &lesson : lessons)
        list.append(QVariant::fromValue(lesson));
    return {{u"lessons"_s, list}, {u"dayName"_s, u"Понедельник"_s}, {u"date"_s, u"12 октября"_s}};
}

QVariantMap teacherLesson()
{
    return {{u"lesson"_s, teacherLessons().value(u"lessons"_s).toList().first()}};
}

// One extramural date with three rows, an exam among them, the last in a room too long for one line.
QVariantMap zaochDate()
{
    const QList<ZaochLesson> rows{
        {QDate(2026, 11, 2), u"09:00-10:30"_s, u"Экономика предприятия"_s, u"2зЭК1"_s, u"3-105"_s, false},
        {QDate(2026, 11, 2), u"10:40-12:10"_s, u"Маркетинг"_s, u"2зЭК1, 3зЭК1"_s, {}, true},
        {QDate(2026, 11, 2), u"12:20-13:50"_s, u"Физика"_s, u"3зЭК1"_s, longRoom, false}};
    QVariantList list;
    for (const ZaochLesson &row : rows)
        list.append(QVariant::fromValue(row));
    return {{u"date"_s, u"2 ноября"_s}, {u"lessons"_s, list}};
}

const ScheduleSubject::Teacher BELOVA{u"Белова О.А."_s, 3952, u"Белова О.А."_s, std::nullopt};

// Two session cards (with and without a second line) and the retakes block with the teacher and with
// the groups; the last retake has nothing to show on its second line.
const char *const examSummaries = R"(
import QtQuick
import Vintari

Column {
    required property var retakes
    padding: 16
    spacing: 12
    SessionSummary {
        width: parent.width - 32
        title: "Сессия 11 января – 19 января"
        subtitle: "Экзаменов: 4, первый через 6 дн."
    }
    SessionSummary { width: parent.width - 32; title: "Сессия 11 января – 19 января" }
    RetakesBlock { width: parent.width - 32; retakes: parent.retakes; showTeacher: true }
    RetakesBlock { width: parent.width - 32; retakes: parent.retakes; showTeacher: false }
}
)";

QVariantMap retakesFixture()
{
    const QList<Retake> retakes{
        Retake{.kafedra = u"Кафедра экономической теории"_s, .discipline = u"Микроэкономика"_s,
               .teacher = u"Волкова Т.Г."_s, .groups = {u"2бЭК1"_s, u"2ВбЭК1"_s},
               .dates = {u"2027-02-09"_s, u"2027-02-16"_s}, .time = u"14:00"_s, .room = u"ауд. 2-207"_s},
        Retake{.kafedra = u"Кафедра статистики"_s, .discipline = u"Статистика"_s, .dates = {u"в феврале"_s}}};
    return {{u"retakes"_s, QVariant::fromValue(retakes)}};
}


// The exam schedule of the demo group with its retakes: four exams from three days on, stored for the
// group so that nothing but the retakes is asked.
void storedExams(AppDependencies &container)
{
    test::runTask(container.scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1203, u"2бЭК1"_s}));
    const QDate today = container.clock().today();
    const auto exam = [&](int days, const QString &subject, const QString &room, const QString &teacher) {
        return Exam{subject, localDateTime(today.addDays(days), QTime(10, 0)), room, teacher};
    };
    const ExamScheduleState state = ExamScheduleState::Ready{
        {exam(3, u"Микроэкономика"_s, u"ауд. 2-207"_s, u"Волкова Т.Г."_s),
         exam(7, u"Статистика"_s, u"ауд. 2-207"_s, u"Белова О.А."_s),
         exam(11, u"Бухгалтерский учёт"_s, u"ауд. 2-301"_s, u"Орлова И.В."_s),
         exam(11, u"Философия"_s, {}, u"Григорьева Л.М."_s)}};
    container.dataStore().edit([&](platform::MutablePreferences &contents) {
        contents.set(ScheduleRepository::CACHED_EXAMS, repoJson.encode(CachedExamSchedule{1203, state, 5}));
    });
}

// Exams not out yet for the demo group, with the session of a stored academic calendar.
void examsNotYet(AppDependencies &container)
{
    test::runTask(container.scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1203, u"2бЭК1"_s}));
    const QDate today = container.clock().today();
    AcademicCalendar calendar;
    calendar.semesters = {SemesterSchedule{
        1, {AcademicActivity{today.addDays(20), today.addDays(41), ActivityType::EXAM_SESSION, u"Сессия"_s}}}};
    container.dataStore().edit([&](platform::MutablePreferences &contents) {
        contents.set(ScheduleRepository::CACHED_EXAMS,
                     repoJson.encode(CachedExamSchedule{1203, ExamScheduleState::NotYet{today.addDays(10)}, 5}));
        contents.set(CalendarRepository::CACHED_CALENDAR, repoJson.encode(CachedCalendar{CalendarSelection{}, calendar, 5}));
    });
}

// A group that neither the site nor the backend knows: the first load fails with nothing shown.
void unknownGroup(AppDependencies &container)
{
    test::runTask(container.scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{9999, u"5бИВТ9"_s}));
}

// Gives the screen a state holder of its own, which ends with the screen, and waits until the item of
// that name shows: without the shell, nothing else refreshes the stored exams or calendar.
std::function<void(QObject &)> examHolder(const char *shownName)
{
    return [shownName](QObject &view) {
        AppDependencies &container = AppDependencies::instance();
        auto *holder = new ExamScheduleViewModel(container.scheduleRepository(), container.calendarRepository(),
                                                 container.clock(), &view);
        view.setProperty("viewModel", QVariant::fromValue<QObject *>(holder));
        QQuickItem *root = qobject_cast<QQuickItem *>(&view);
        ASSERT_NE(root, nullptr);
        test::waitUntil([&] {
            return test::findVisibleItem(root->window()->contentItem(), QString::fromLatin1(shownName)) != nullptr;
        });
    };
}

// Opens the exam schedule over the schedule and waits until the item of that name shows in it.
std::function<void(QObject &)> openExams(const char *shownName)
{
    return [shownName](QObject &view) {
        view.findChild<GraphActions *>()->open(u"ExamScheduleRoute"_s);
        QQuickItem *root = qobject_cast<QQuickItem *>(&view);
        ASSERT_NE(root, nullptr);
        test::waitUntil([&] {
            return test::findVisibleItem(root->window()->contentItem(), QString::fromLatin1(shownName)) != nullptr;
        });
    };
}


// One row per view; every view that joins the module adds its own.
// A ready-made theme's variant in use, over a followed group.
void useOceanVariant(AppDependencies &container)
{
    followGroup(container);
    test::runTask(container.settingsRepository().setCustomColors(ThemePresets::ofFamily(u"ocean"_s)[3].colors));
    test::runTask(container.settingsRepository().setThemeMode(ThemeMode::CUSTOM));
}

// Opens the theme editor in the shell, then brings it into a state once it shows.
void openEditorWith(QObject &view, const std::function<void(QObject &editor)> &then)
{
    view.findChild<GraphActions *>()->open(u"CustomThemeEditorRoute"_s);
    auto *root = qobject_cast<QQuickItem *>(&view);
    ASSERT_NE(root, nullptr);
    QQuickItem *editor = nullptr;
    test::waitUntil([&] {
        editor = test::findItem(root->window()->contentItem(), u"customThemeEditor"_s);
        return editor != nullptr;
    });
    then(*editor);
}

const SmokeRow rows[] = {
    // A first launch: the group picker, without the bar.
    {"App", u"shell/App.qml"_s, {}, false, {}, {}, true, {}, u"navPage"_s},
    {"AppFollowingGroup", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s},
    // The centre-action sheet over the shell, as a long press on the centre tab opens it.
    {"AppCenterSheet", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) { view.findChild<TabShellModel *>()->setShowCenterSheet(true); }},
    // A destination still to come, with its back arrow, over the schedule.
    {"AppPlaceholderWithBack", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) { view.findChild<GraphActions *>()->open(u"CalendarRoute"_s); }},
    // The menu with the export dialog over it.
    {"AppMenuExportDialog", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) {
         auto *shell = view.findChild<TabShellModel *>();
         shell->selectTab(int(AppTab::MENU));
         view.findChild<GraphActions *>()->exportSchedule(shell->navController()->currentEntry());
     }},
    {"SplashScreen", u"shell/SplashScreen.qml"_s},
    {"VintariTheme", u"ui/theme/VintariTheme.qml"_s, [] { return QVariantMap{{u"themeMode"_s, u"LIGHT"_s}}; }, false},
    {"VintariThemeDark", u"ui/theme/VintariTheme.qml"_s, [] { return QVariantMap{{u"themeMode"_s, u"DARK"_s}}; }, false},
    // A light custom palette: the first ready-made theme whose background is light.
    {"VintariThemeCustom", u"ui/theme/VintariTheme.qml"_s,
     [] {
         const auto presets = ThemePresets::all();
         const auto light = std::find_if(presets.begin(), presets.end(),
                                         [](const ThemePreset &p) { return luminance(p.colors.background) > 0.5; });
         return QVariantMap{{u"themeMode"_s, u"CUSTOM"_s},
                            {u"customColors"_s, QVariant::fromValue(light->colors)}};
     },
     false},
    {"WithCalendarLocale", u"glue/WithCalendarLocale.qml"_s, [] { return QVariantMap{{u"languageTag"_s, u"ar-RU"_s}}; }},
    // Inactive, so that the smoke run posts no event.
    {"TrackScreenView", u"analytics/TrackScreenView.qml"_s,
     [] { return QVariantMap{{u"screen"_s, u"Smoke"_s}, {u"active"_s, false}}; }},
    {"RoomChip", u"ui/navigation/RoomChip.qml"_s, [] { return QVariantMap{{u"room"_s, u"ауд. 2-207"_s}}; }},
    {"RoomChipRoutable", u"ui/navigation/RoomChip.qml"_s, [] { return QVariantMap{{u"room"_s, u"ауд. 2-207, 2-209"_s}}; },
     true, {u"onOpen"_s}},
    // Without an action: the routable form needs the navigator's answer, which the smoke run never asks.
    {"RoomBadge", u"ui/navigation/RoomBadge.qml"_s, [] { return QVariantMap{{u"room"_s, u"лаб. 403"_s}}; }},
    {"LoadingIndicator", u"ui/components/LoadingIndicator.qml"_s},
    {"PillSegments", u"ui/components/PillSegments.qml"_s, weekSwitch},
    {"PressClickable", u"ui/components/PressClickable.qml"_s},
    {"Icon", u"ui/icons/Icon.qml"_s, [] { return QVariantMap{{u"drawable"_s, QVariant::fromValue(Drawables::ms_map_fill())}}; }},
    {"PathIcon", u"ui/icons/PathIcon.qml"_s,
     [] { return QVariantMap{{u"image"_s, QVariant::fromValue(LocalIcons::CalendarMonth())}}; }},
    {"Drawables", {}, drawableNames, true, {}, drawablesGallery},
    {"BottomSheet", {}, {}, true, {}, bottomSheetRow},
    {"ExpandFade", {}, {}, true, {}, expandFadeRow},
    {"OutlinedFields", {}, {}, true, {}, outlinedFieldsRow},
    {"ChoiceControls", {}, {}, true, {}, choiceControlsRow},
    {"DropdownMenu", {}, {}, true, {}, dropdownMenuRow},
    {"AppBottomBar", u"ui/navigation/AppBottomBar.qml"_s,
     [] { return QVariantMap{{u"current"_s, int(AppTab::CENTER)}, {u"showNavigator"_s, true}}; }, true,
     {u"onSelect"_s, u"onCenterLongPress"_s}},
    {"AppBottomBarTabs", {}, {}, true, {}, bottomBars},
    // The centre-action sheet with each action marked once.
    {"CenterActionSheetTEACHER", u"ui/navigation/CenterActionSheet.qml"_s, centerSheetAt(u"TEACHER"_s), true, sheetActions},
    {"CenterActionSheetROOM", u"ui/navigation/CenterActionSheet.qml"_s, centerSheetAt(u"ROOM"_s), true, sheetActions},
    {"CenterActionSheetCURRICULUM", u"ui/navigation/CenterActionSheet.qml"_s, centerSheetAt(u"CURRICULUM"_s), true,
     sheetActions},
    {"CenterActionSheetEXAMS", u"ui/navigation/CenterActionSheet.qml"_s, centerSheetAt(u"EXAMS"_s), true, sheetActions},
    {"CenterActionSheetCOMPARE", u"ui/navigation/CenterActionSheet.qml"_s, centerSheetAt(u"COMPARE"_s), true,
     sheetActions},
    {"CenterActionSheetAPPEARANCE", u"ui/navigation/CenterActionSheet.qml"_s, centerSheetAt(u"APPEARANCE"_s), true,
     sheetActions},
    {"CenterActionSheetNEWS", u"ui/navigation/CenterActionSheet.qml"_s, centerSheetAt(u"NEWS"_s), true, sheetActions},
    {"ScheduleTopBar", u"ui/schedule/ScheduleTopBar.qml"_s,
     [] {
         return QVariantMap{{u"title"_s, u"1бИВТ1"_s}, {u"parityLine"_s, LocalStrings::instance().strings().numerator},
                            {u"showToday"_s, true}};
     },
     true, {u"onGoToDate"_s, u"onToday"_s, u"onRefresh"_s}},
    {"DayCells", {}, {}, true, {}, dayCells},
    {"YearTransitionBanner", {}, yearPrompts, true, {}, yearBanners},
    {"ScheduleGroup", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroupWithWeek, u"dayPager"_s},
    {"ScheduleExtramural", u"shell/App.qml"_s, {}, false, {}, {}, true, followExtramural, u"dayPager"_s},
    {"ScheduleTeacher", u"shell/App.qml"_s, {}, false, {}, {}, true, followTeacher, u"dayPager"_s},
    // A week of long rooms, names and titles, with the pinned lesson of a shared slot.
    {"ScheduleLongTexts", u"shell/App.qml"_s, {}, false, {}, {}, true, followLongTexts, u"dayPager"_s, showLongTextsDay},
    {"ScheduleLongTextsSheet", u"shell/App.qml"_s, {}, false, {}, {}, true, followLongTexts, u"dayPager"_s,
     [](QObject &view) {
         showLongTextsDay(view);
         const Lesson english{longTextsLesson.time, u"Иностранный язык (английский)"_s, LessonType::PRACTICE,
                              Frequency::WEEKLY, u"ауд. 512"_s, u"Кузнецова Е.А."_s};
         overlaysOf(view).openSheetOn(longTextsLesson, {longTextsLesson, english},
                                      longTextsDay(AppDependencies::instance()).toString(Qt::ISODate));
     }},
    {"ScheduleLongTextsEventDialog", u"shell/App.qml"_s, {}, false, {}, {}, true, followLongTexts, u"dayPager"_s,
     [](QObject &view) {
         showLongTextsDay(view);
         const QDate day = longTextsDay(AppDependencies::instance());
         overlaysOf(view).eventEditOn(longTextsEvent(day), day.toString(Qt::ISODate));
     }},
    {"ScheduleLessonSheet", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroupWithWeek, u"dayPager"_s, openLessonSheet},
    {"ScheduleNoteDialog", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroupWithWeek, u"dayPager"_s,
     [](QObject &view) {
         openLessonSheet(view);
         overlaysOf(view).sheetNote();
     }},
    {"ScheduleDatePicker", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroupWithWeek, u"dayPager"_s,
     [](QObject &view) { view.findChild<QObject *>(u"scheduleScreen"_s)->setProperty("showDatePicker", true); }},
    {"ScheduleEventDialog", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroupWithWeek, u"dayPager"_s,
     [](QObject &view) { overlaysOf(view).eventAddOn(QDate::currentDate().toString(Qt::ISODate)); }},
    {"CalendarSetupBanner", {}, {}, true, {}, setupBanners},
    {"DayPager", {}, {}, true, {}, dayPagerRow},
    {"Pill", u"ui/schedule/Pill.qml"_s, [] { return QVariantMap{{u"label"_s, u"Закреплено"_s}}; }},
    {"LessonTypeChip", u"ui/schedule/LessonTypeChip.qml"_s,
     [] { return QVariantMap{{u"type"_s, QVariant::fromValue(LessonType::LAB)}}; }},
    {"ExamCard", u"ui/schedule/ExamCard.qml"_s,
     [] { return QVariantMap{{u"exam"_s, examFixture().value(u"exams"_s).toList().first()}}; }, true, {u"onRoute"_s}},
    {"ExamCards", {}, examFixture, true, {}, examCards},
    {"LessonCard", u"ui/schedule/LessonCard.qml"_s,
     [] {
         QVariantMap properties = lessonFixture();
         return QVariantMap{{u"lesson"_s, properties.value(u"lessons"_s).toList().at(1)},
                            {u"showProgress"_s, true},
                            {u"currentTime"_s, properties.value(u"now"_s)}};
     },
     true, {u"onOpenDetails"_s}},
    {"LessonCards", {}, lessonFixture, true, {}, lessonCards},
    {"LessonCardsLongTexts", {}, longLessonFixture, true, {}, longLessonCards},
    {"LessonProgressBar", u"ui/schedule/LessonProgressBar.qml"_s, [] { return QVariantMap{{u"progress"_s, 0.4}}; }},
    {"PullToRefresh", {}, {}, true, {}, pullToRefreshRow},
    {"SlideFadeSwitch", {}, {}, true, {}, slideFadeSwitchRow},
    {"DatePickerDialog", {}, {}, true, {}, datePickerRow},
    // Typing: text that is not in the language's date form, and the error line under it.
    {"DatePickerDialogTyped", {}, {}, true, {}, datePickerRow, false, {}, {},
     [](QObject &view) {
         QMetaObject::invokeMethod(view.findChild<QObject *>(u"pickerModeSwitch"_s), "clicked");
         view.findChild<QObject *>(u"pickerInput"_s)->setProperty("text", u"31.02"_s);
     }},
    // Web pages draw nothing on the smoke run's fake engine: the frames around them show.
    {"WebScreen", u"ui/navigation/WebScreen.qml"_s,
     [] {
         return QVariantMap{{u"title"_s, u"Новости"_s}, {u"url"_s, u"http://127.0.0.1:8765/?native=1&analytics=0#/news"_s},
                            {u"errorTitle"_s, u"Не удалось загрузить новости"_s}};
     },
     true, {u"onBack"_s}},
    {"WebLoadError", u"ui/navigation/WebLoadError.qml"_s,
     [] {
         return QVariantMap{{u"title"_s, u"Не удалось загрузить план этажа"_s},
                            {u"error"_s, u"net::ERR_CONNECTION_REFUSED"_s},
                            {u"url"_s, u"http://127.0.0.1:8765/?native=1&analytics=0&shell=1#/nav"_s}};
     }},
    {"DayPage", {}, dayFixture, true, {}, fullDay},
    {"DayPageEmpty", {}, [] {
         QVariantMap properties = dayFixture();
         properties.remove(u"daySchedule"_s);
         return properties;
     }, true, {}, emptyDay},
    {"DayItems", {}, [] {
         QVariantMap properties = dayFixture();
         properties.insert(examFixture());
         return QVariantMap{{u"day"_s, properties.value(u"day"_s)}, {u"eventList"_s, properties.value(u"eventList"_s)},
                            {u"exams"_s, properties.value(u"exams"_s)}};
     }, true, {}, dayItems},
    {"AllDayCard", u"ui/schedule/AllDayCard.qml"_s,
     [] { return QVariantMap{{u"activity"_s, QVariant::fromValue(AllDayActivity{u"Военная кафедра"_s, Frequency::DENOMINATOR})}}; }},
    {"LessonGap", u"ui/schedule/LessonGap.qml"_s, [] { return QVariantMap{{u"minutes"_s, 90}}; }},
    {"DayEventCard", u"ui/schedule/DayEventCard.qml"_s,
     [] { return QVariantMap{{u"event"_s, dayFixture().value(u"eventList"_s).toList().at(1)}}; }},
    {"AddEventButton", u"ui/schedule/AddEventButton.qml"_s, {}, true, {u"onClick"_s}},
    {"NextExamCard", u"ui/schedule/NextExamCard.qml"_s,
     [] { return QVariantMap{{u"exam"_s, examFixture().value(u"exams"_s).toList().first()}}; }, true, {u"onClick"_s}},
    {"NextLessonDayCard", u"ui/schedule/NextLessonDayCard.qml"_s,
     [] { return QVariantMap{{u"date"_s, u"2026-03-04"_s}}; }, true, {u"onClick"_s}},
    {"WithDayEvents", {}, dayFixture, true, {}, withDayEvents},
    {"StatusPage", {}, {}, true, {}, statusPage},
    {"ExamPage", u"ui/schedule/ExamPage.qml"_s, examDayFixture, true, {u"onNavigateToDate"_s, u"onOpenRoute"_s}},
    // The web application's pages: on the fake engine only what the application draws around them shows.
    {"NavigationScreen", u"ui/navigation/NavigationScreen.qml"_s,
     [] { return QVariantMap{{u"to"_s, u"A 1"_s}, {u"language"_s, u"ru"_s}}; }, true, {u"onBack"_s, u"onOpen"_s}},
    // The navigator's page failed to load: its panel over the page.
    {"NavigationScreenFailed", u"ui/navigation/NavigationScreen.qml"_s,
     [] { return QVariantMap{{u"to"_s, u"A 1"_s}, {u"language"_s, u"ru"_s}}; }, true, {u"onOpen"_s}, {}, false,
     {}, {}, [](QObject &view) { view.setProperty("lastError", u"net::ERR_CONNECTION_REFUSED"_s); }},
    {"NewsScreen", u"ui/news/NewsScreen.qml"_s, {}, true, {u"onBack"_s}},
    {"MaterialsScreen", u"ui/materials/MaterialsScreen.qml"_s,
     [] { return QVariantMap{{u"kafedra"_s, u"Кафедра прикладной математики и информационных технологий"_s}}; }, true,
     {u"onBack"_s}},
    {"MaterialsScreenAll", u"ui/materials/MaterialsScreen.qml"_s, {}, true, {u"onBack"_s}},
    {"RatingsScreen", u"ui/ratings/RatingsScreen.qml"_s, [] { return QVariantMap{{u"groupName"_s, u"1бИВТ1"_s}}; },
     true, {u"onBack"_s}, {}, false, {}, {}, ratingsForAWeek},
    {"GroupsCard", u"ui/ratings/GroupsCard.qml"_s,
     [] {
         return QVariantMap{{u"card"_s, QVariant::fromValue(groupsCard(rankedGroups(), u"1бИВТ1"_s,
                                                                        LocalStrings::instance().strings()))}};
     }},
    {"ShareCard", u"ui/ratings/ShareCard.qml"_s,
     [] {
         const Strings strings = LocalStrings::instance().strings();
         return QVariantMap{{u"card"_s, QVariant::fromValue(shareCard(deviceShares(), true, [&](const QString &key) {
                                 return deviceName(key, strings);
                             }))}};
     }},
    {"RatingRowMine", u"ui/ratings/RatingRow.qml"_s,
     [] {
         return QVariantMap{{u"row"_s, QVariant::fromValue(groupsCard(rankedGroups(), u"1бИВТ1"_s,
                                                                       LocalStrings::instance().strings())
                                                                .own.value())}};
     }},
    {"RatingBar", u"ui/ratings/RatingBar.qml"_s,
     [] {
         return QVariantMap{{u"fill"_s, 0.6},
                            {u"segments"_s, QVariant::fromValue(barSegments(rankedGroups()[0], std::nullopt))}};
     }},
    {"RatingCard", {}, {}, true, {}, R"(
import QtQuick
import Vintari

RatingCard {
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        padding: 12
        text: "12"
        color: Theme.colorScheme.onSurface
    }
}
)"},
    {"Unavailable", u"ui/ratings/Unavailable.qml"_s},
    // The comparison: picking the second group, then the two groups side by side.
    {"AppComparePicker", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s, comparePicker},
    {"AppCompare", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s, compareTwoGroups},
    {"AppCompareLongTexts", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s, compareWithLongTexts},
    {"ComparisonDayCard", u"ui/compare/ComparisonDayCard.qml"_s, compareDayFixture},
    {"CompareCell", u"ui/compare/CompareCell.qml"_s,
     [] {
         return QVariantMap{{u"lessons"_s, QVariantList{QVariant::fromValue(compareLesson(
                                               u"08:30-10:00"_s, u"Математический анализ"_s, u"ауд. 305"_s, {}))}},
                            {u"badge"_s, LocalStrings::instance().strings().text(u"bothGroups"_s)}};
     }},
    // Room search with the followed group's rooms, and with the rooms of the group with long texts.
    {"AppRoomSearch", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s, searchRooms},
    {"AppRoomSearchLongTexts", u"shell/App.qml"_s, {}, false, {}, {}, true, followLongTexts, u"bottomBar"_s,
     searchRooms},
    {"RoomCard", u"ui/room/RoomCard.qml"_s, roomCardFixture, true, {u"onRoute"_s}},
    {"MenuBlocks", {}, {}, true, {}, menuBlocks},
    // The menu with the followed group, at its top and scrolled to its end.
    {"AppMenu", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) {
         showMenu(view);
         menuScreen(view);
     }},
    {"AppMenuEnd", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) {
         showMenu(view);
         auto *content = menuScreen(view)->findChild<QQuickItem *>(u"settingsContent"_s);
         content->setProperty("contentY", content->property("contentHeight").toReal() - content->height());
     }},
    // The bug-report sheet open over the menu.
    {"AppMenuBugReport", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) {
         showMenu(view);
         menuScreen(view)->setProperty("bugReportOpen", true);
     }},
    // Its thank-you view, drawn before it closes itself.
    {"AppMenuBugReportSent", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) {
         showMenu(view);
         QQuickItem *screen = menuScreen(view);
         screen->setProperty("bugReportOpen", true);
         QObject *holder = screen->property("viewModel").value<QObject *>();
         QMetaObject::invokeMethod(holder, "sendBugReport", Q_ARG(QString, u"Пустая неделя"_s), Q_ARG(bool, false),
                                   Q_ARG(QString, QString()));
         test::waitUntil([&] { return test::findVisibleItem(screen->window()->contentItem(), u"bugReportThanks"_s); });
     }},
    {"AppPrivacyPolicy", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) {
         showMenu(view);
         menuScreen(view);
         view.findChild<GraphActions *>()->open(u"PrivacyPolicyRoute"_s);
     }},
    // The appearance screens through the shell, in each variant's stored look.
    {"AppAppearance", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) { view.findChild<GraphActions *>()->open(u"AppearanceRoute"_s); }},
    // A ready-made variant in use: its family unfolded, the variant marked.
    {"AppAppearancePreset", u"shell/App.qml"_s, {}, false, {}, {}, false, useOceanVariant, u"bottomBar"_s,
     [](QObject &view) { view.findChild<GraphActions *>()->open(u"AppearanceRoute"_s); }},
    {"AppThemeEditor", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) { view.findChild<GraphActions *>()->open(u"CustomThemeEditorRoute"_s); }},
    {"AppThemeEditorMenu", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) { openEditorWith(view, [](QObject &editor) { editor.setProperty("menuOpen", true); }); }},
    {"AppThemeEditorPicker", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) {
         openEditorWith(view, [](QObject &editor) {
             QMetaObject::invokeMethod(&editor, "edit", Q_ARG(QVariant, u"primaryContainer"_s));
         });
     }},
    {"AppThemeEditorCopied", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     [](QObject &view) { openEditorWith(view, [](QObject &editor) { editor.setProperty("copiedShown", true); }); }},
    {"ColorPickerDialog", u"ui/appearance/ColorPickerDialog.qml"_s,
     [] { return QVariantMap{{u"title"_s, u"Акцент"_s}, {u"currentColor"_s, double(0x7F5B9BD5)}}; }, true,
     {u"onApply"_s, u"onDismiss"_s}},
    {"ThemePreview", u"ui/appearance/ThemePreview.qml"_s,
     [] { return QVariantMap{{u"colors"_s, QVariant::fromValue(ThemePresets::ofFamily(u"sunset"_s)[1].colors)}}; },
     true, {u"onPick"_s}},
    {"PasteThemeDialog", u"ui/appearance/PasteThemeDialog.qml"_s, {}, true, {u"onPaste"_s, u"onDismiss"_s}},
    {"PasteThemeDialogError", u"ui/appearance/PasteThemeDialog.qml"_s, {}, true, {u"onPaste"_s, u"onDismiss"_s},
     {}, false, {}, {}, [](QObject &dialog) {
         dialog.findChild<QObject *>(u"pasteField"_s)->setProperty("text", u"{\"app\":\"Vintari\"}"_s);
         dialog.setProperty("rejected", true);
     }},
    {"StudySetupScreen", u"ui/setup/StudySetupScreen.qml"_s,
     [] {
         return QVariantMap{{u"title"_s, LocalStrings::instance().strings().calendarSetupTitle},
                            {u"courseTitle"_s, LocalStrings::instance().strings().stepCourse}};
     },
     true, {u"onBack"_s, u"onFinished"_s}, {}, false, {}, {}, pickerAtFormStep},
    {"CalendarScreen", u"ui/calendar/CalendarScreen.qml"_s, {}, true, studyActions, {}, false, storeStudyData, {},
     giveCalendar},
    {"CalendarScreenNotConfigured", u"ui/calendar/CalendarScreen.qml"_s, {}, true, studyActions},
    {"NowCard", u"ui/calendar/NowCard.qml"_s, [] { return nowCardOf(studyToday); }},
    {"NowCardNext", u"ui/calendar/NowCard.qml"_s, [] { return nowCardOf(QDate(2026, 1, 5)); }},
    {"SemesterCard", u"ui/calendar/SemesterCard.qml"_s, semesterCard},
    {"CurriculumScreen", u"ui/curriculum/CurriculumScreen.qml"_s, {}, true, studyActions, {}, false, storeStudyData, {},
     giveCurriculum},
    {"CurriculumScreenNotConfigured", u"ui/curriculum/CurriculumScreen.qml"_s, {}, true, {u"onEdit"_s}},
    {"DisciplineCard", u"ui/curriculum/DisciplineCard.qml"_s,
     [] {
         return QVariantMap{{u"discipline"_s, QVariant::fromValue(buildCurriculumList(studyCurriculum(), ControlFilter::ALL,
                                                                                      LocalStrings::instance().strings())
                                                                      .disciplines.at(1))}};
     }},
    {"EmptyListHint", u"ui/groups/EmptyListHint.qml"_s, [] { return QVariantMap{{u"text"_s, u"Ничего не найдено"_s}}; }},
    {"SubjectItem", u"ui/groups/SubjectItem.qml"_s,
     [] { return QVariantMap{{u"title"_s, u"2зЭК1"_s}, {u"subtitle"_s, u"Заочное"_s}}; }, true, {u"onClick"_s}},
    // The picker on a first start, its list loaded.
    {"GroupSelectionScreen", u"shell/App.qml"_s, {}, false, {}, {}, true, {}, u"subjectItem"_s},
    // The picker from the menu, on the teacher list.
    {"GroupSelectionTeachers", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     openAndWait(GroupSelectionRoute{}, u"subjectItem"_s, [](QObject &) {
         QMetaObject::invokeMethod(shownItem(u"roleTeacher"_s), "chosen");
         test::waitUntil([&] {
             // Group names start with the course's digit, teachers' names never do.
             QQuickItem *first = shownItem(u"subjectTitle"_s);
             const QString text = first ? first->property("text").toString() : QString();
             return !text.isEmpty() && !text.front().isDigit();
         });
     })},
    // Teacher search with a favourite above the list.
    {"TeacherSearchScreen", u"shell/App.qml"_s, {}, false, {}, {}, true,
     [](AppDependencies &container) {
         followGroup(container);
         test::runTask(container.favoriteTeacherRepository().addFavorite(BELOVA));
     },
     u"bottomBar"_s, openAndWait(TeacherSearchRoute{}, u"favoriteRow"_s)},
    {"TeacherScheduleScreen", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     openAndWait(TeacherScheduleRoute{BELOVA.displayName, 3952, BELOVA.displayName, {}}, u"teacherDay"_s)},
    {"TeacherScheduleExams", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     openAndWait(TeacherScheduleRoute{BELOVA.displayName, 3952, BELOVA.displayName, {}}, u"teacherDay"_s,
                 [](QObject &) {
                     QMetaObject::invokeMethod(shownItem(u"teacherTabs"_s), "select", Q_ARG(int, 1));
                     test::waitUntil([&] {
                         return shownItem(u"teacherExamList"_s) || shownItem(u"teacherExamsNotice"_s);
                     });
                 })},
    {"TeacherScheduleExtramural", u"shell/App.qml"_s, {}, false, {}, {}, true, followGroup, u"bottomBar"_s,
     openAndWait(TeacherScheduleRoute{u"Иванова Н.П."_s, -1, {}, u"Иванова Н.П. (кафедра экономики)"_s},
                 u"zaochDateCard"_s)},
    {"TeacherLessonCard", u"ui/teacher/TeacherLessonCard.qml"_s, teacherLesson, true, {u"onOpenRoute"_s}},
    {"TeacherDay", u"ui/teacher/TeacherDay.qml"_s, teacherLessons, true, {u"onOpenRoute"_s}},
    {"ZaochDateCard", u"ui/teacher/ZaochDateCard.qml"_s, zaochDate, true, {u"onOpenRoute"_s}},
    {"ExamSummaries", {}, retakesFixture, true, {}, examSummaries},
    // The exam schedule over the schedule: the list under the retakes, the long-text group's list, the
    // panel of exams still to come with the calendar's session, and the failure panel of a first load.
    {"ExamScheduleScreen", u"shell/App.qml"_s, {}, false, {}, {}, true, storedExams, u"bottomBar"_s, openExams("retake1")},
    {"ExamScheduleNotYet", u"ui/exams/ExamScheduleScreen.qml"_s, {}, true, {u"onBack"_s}, {}, false, examsNotYet, {},
     examHolder("emptyStateSession")},
    {"ExamScheduleLongTexts", u"shell/App.qml"_s, {}, false, {}, {}, true, followLongTexts, u"bottomBar"_s,
     openExams("examCard0")},
    {"ExamScheduleUnavailable", u"shell/App.qml"_s, {}, false, {}, {}, true, unknownGroup, u"bottomBar"_s,
     openExams("emptyStateAction")},
};

void PrintTo(const SmokeRow &row, std::ostream *out)
{
    *out << row.name;
}

QVariantMap fixtureOf(const SmokeRow &row, QmlHarness &harness)
{
    QVariantMap properties = row.properties ? row.properties() : QVariantMap();
    for (const QString &action : row.actions)
        properties.insert(action, QVariant::fromValue(harness.engine().evaluate(u"(function () {})"_s)));
    return properties;
}

QObject *loadRow(QmlHarness &harness, const SmokeRow &row)
{
    const QVariantMap properties = fixtureOf(row, harness);
    QObject *view = row.qml.isEmpty() ? harness.load(row.file, properties) : harness.loadText(row.qml, properties);
    if (view && !row.shownItem.isEmpty()) {
        test::waitUntil([&] { return harness.find(row.shownItem) && harness.isShown(row.shownItem); });
        harness.settle();
    }
    if (view && row.then) {
        row.then(*view);
        harness.settle();
    }
    return view;
}

// Every button shown draws its label as written: whatever the button, none in the style's capitals.
void expectButtonLabelsAsWritten(QQuickWindow &window)
{
    const auto isButton = [](QQuickItem *item) { return item->inherits("QQuickAbstractButton"); };
    const auto isLabel = [](QQuickItem *item) {
        return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
    };
    for (QQuickItem *button : test::shownItemsWhere(window.contentItem(), isButton)) {
        for (QQuickItem *label : test::shownItemsWhere(button, isLabel)) {
            EXPECT_EQ(label->property("font").value<QFont>().capitalization(), QFont::MixedCase)
                << "the button " << button->objectName().toStdString() << " draws \""
                << label->property("text").toString().toStdString() << "\" in capitals";
        }
    }
}

// Every row runs on a container of its own, on the demo site and a temporary sandbox, so that a view
// that reads the store or posts events touches nothing outside the test.
class QmlSmoke : public test::ContainerFixture, public ::testing::WithParamInterface<SmokeRow> {
protected:
    // No row starts the browser engine.
    ios::testing::FakeWebEngines webEngines;

    void drawVariants(const SmokeRow &row, const QString &folder)
    {
        struct Variant {
            const char *suffix;
            AppLanguage language;
            ThemeMode themeMode;
        };
        for (const Variant &variant :
             {Variant{"", AppLanguage::RU, ThemeMode::DARK}, Variant{".light", AppLanguage::RU, ThemeMode::LIGHT},
              Variant{".ar", AppLanguage::AR, ThemeMode::DARK}, Variant{".ar.light", AppLanguage::AR, ThemeMode::LIGHT},
              Variant{".fr.light", AppLanguage::FR, ThemeMode::LIGHT}}) {
            if (row.storedLook) {
                test::runTask(container->settingsRepository().setLanguage(variant.language));
                test::runTask(container->settingsRepository().setThemeMode(variant.themeMode));
            }
            QmlHarness harness({variant.language, enumName(variant.themeMode), row.themed});
            if (!loadRow(harness, row))
                return;
            const QString path =
                folder + u'/' + QString::fromLatin1(row.name) + QString::fromLatin1(variant.suffix) + u".png"_s;
            EXPECT_TRUE(harness.grab().save(path)) << path.toStdString();
        }
    }
};

TEST_P(QmlSmoke, LoadsWithoutWarnings)
{
    const SmokeRow &row = GetParam();
    if (row.prepare)
        row.prepare(*container);
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(enumName(language).toStdString());
        if (row.storedLook)
            test::runTask(container->settingsRepository().setLanguage(language));
        QmlHarness harness({.language = language, .themed = row.themed});
        EXPECT_NE(loadRow(harness, row), nullptr);
        const QStringList outside = test::drawnOutsideBounds(harness.window());
        EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();
        expectButtonLabelsAsWritten(harness.window());
    }
    const QString folder = qEnvironmentVariable("VINTARI_SCREENS_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        drawVariants(row, folder);
}

INSTANTIATE_TEST_SUITE_P(Views, QmlSmoke, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<SmokeRow> &info) { return std::string(info.param.name); });

} // namespace
} // namespace vintari
