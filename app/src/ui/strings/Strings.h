// The texts of one interface language: every single text of the screens, the month lists and the
// keyed maps, with one builder per language and the helpers that read them.
#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A declaration may take and return an incomplete type by value, so this header does without
// <QDebug>; code that streams a record has to include it.
class QDebug;

namespace vintari {

// An opaque declaration: an enum class without a stated type is based on int, which is enough to
// pass it by value. The full definition has to keep that base, or the two declarations conflict;
// code that names an enumerator includes the definition.
enum class AppLanguage;

using TextMap = QMap<QString, QString>;

// The plural slot of a count, by the same rule in every language: one when the count ends in 1 but
// not in 11, few when it ends in 2 to 4 but not in 12 to 14, many otherwise, every negative count
// included.
enum class Plural { One, Few, Many };

// Works on count % 10 and count % 100: 101 leaves 1 and 1, so One, while 11 and 111 both leave 11
// as the last two digits, so Many. 22 is Few but 12 is Many, and 0 is Many because a last digit of
// 0 fits neither of the other slots.
[[nodiscard]] Plural pluralOf(qint32 count);

// An immutable record built whole by a language builder; two records are equal when every field is.
// The maps are read from QML as plain objects; daysFull and daysShort are derived, not stored.
struct Strings {
    // Gives the record a meta-object without making it a QObject, so it stays a plain value that
    // can be copied and compared. QML finds a text by its property name, and qHash walks the same
    // table, so a new QString or QStringList field needs a Q_PROPERTY line to be seen by either. A
    // new TextMap field needs a READ getter that converts it and a line of its own in qHash.
    // Equality takes in new fields without further work.
    Q_GADGET
    Q_PROPERTY(QString scheduleTitle MEMBER scheduleTitle CONSTANT)
    Q_PROPERTY(QString numerator MEMBER numerator CONSTANT)
    Q_PROPERTY(QString denominator MEMBER denominator CONSTANT)
    Q_PROPERTY(QString today MEMBER today CONSTANT)
    Q_PROPERTY(QString refresh MEMBER refresh CONSTANT)
    Q_PROPERTY(QString goToDate MEMBER goToDate CONSTANT)
    Q_PROPERTY(QString dateInputLabel MEMBER dateInputLabel CONSTANT)
    Q_PROPERTY(QString dateInvalid MEMBER dateInvalid CONSTANT)
    Q_PROPERTY(QString dateNoSuchDay MEMBER dateNoSuchDay CONSTANT)
    Q_PROPERTY(QString settings MEMBER settings CONSTANT)
    Q_PROPERTY(QString noLessons MEMBER noLessons CONSTANT)
    Q_PROPERTY(QString dayOff MEMBER dayOff CONSTANT)
    Q_PROPERTY(QString loadingError MEMBER loadingError CONSTANT)
    Q_PROPERTY(QString networkErrorMessage MEMBER networkErrorMessage CONSTANT)
    Q_PROPERTY(QString retry MEMBER retry CONSTANT)
    Q_PROPERTY(QString lecture MEMBER lecture CONSTANT)
    Q_PROPERTY(QString practice MEMBER practice CONSTANT)
    Q_PROPERTY(QString lab MEMBER lab CONSTANT)
    Q_PROPERTY(QString lesson MEMBER lesson CONSTANT)
    Q_PROPERTY(QString weekly MEMBER weekly CONSTANT)
    Q_PROPERTY(QString numeratorMonthly MEMBER numeratorMonthly CONSTANT)
    Q_PROPERTY(QString denominatorMonthly MEMBER denominatorMonthly CONSTANT)
    Q_PROPERTY(QString dayMonday MEMBER dayMonday CONSTANT)
    Q_PROPERTY(QString dayTuesday MEMBER dayTuesday CONSTANT)
    Q_PROPERTY(QString dayWednesday MEMBER dayWednesday CONSTANT)
    Q_PROPERTY(QString dayThursday MEMBER dayThursday CONSTANT)
    Q_PROPERTY(QString dayFriday MEMBER dayFriday CONSTANT)
    Q_PROPERTY(QString daySaturday MEMBER daySaturday CONSTANT)
    Q_PROPERTY(QString daySunday MEMBER daySunday CONSTANT)
    Q_PROPERTY(QString dayMondayShort MEMBER dayMondayShort CONSTANT)
    Q_PROPERTY(QString dayTuesdayShort MEMBER dayTuesdayShort CONSTANT)
    Q_PROPERTY(QString dayWednesdayShort MEMBER dayWednesdayShort CONSTANT)
    Q_PROPERTY(QString dayThursdayShort MEMBER dayThursdayShort CONSTANT)
    Q_PROPERTY(QString dayFridayShort MEMBER dayFridayShort CONSTANT)
    Q_PROPERTY(QString daySaturdayShort MEMBER daySaturdayShort CONSTANT)
    Q_PROPERTY(QString daySundayShort MEMBER daySundayShort CONSTANT)
    Q_PROPERTY(QStringList monthsShort MEMBER monthsShort CONSTANT)
    Q_PROPERTY(QStringList monthsGenitive MEMBER monthsGenitive CONSTANT)
    Q_PROPERTY(QString groupSelectionTitle MEMBER groupSelectionTitle CONSTANT)
    Q_PROPERTY(QString searchGroupHint MEMBER searchGroupHint CONSTANT)
    Q_PROPERTY(QString settingsTitle MEMBER settingsTitle CONSTANT)
    Q_PROPERTY(QString themeSection MEMBER themeSection CONSTANT)
    Q_PROPERTY(QString themeSystem MEMBER themeSystem CONSTANT)
    Q_PROPERTY(QString themeLight MEMBER themeLight CONSTANT)
    Q_PROPERTY(QString themeDark MEMBER themeDark CONSTANT)
    Q_PROPERTY(QString languageSection MEMBER languageSection CONSTANT)
    Q_PROPERTY(QString languageRu MEMBER languageRu CONSTANT)
    Q_PROPERTY(QString languageEn MEMBER languageEn CONSTANT)
    Q_PROPERTY(QString languageAr MEMBER languageAr CONSTANT)
    Q_PROPERTY(QString languageFr MEMBER languageFr CONSTANT)
    Q_PROPERTY(QString groupSection MEMBER groupSection CONSTANT)
    Q_PROPERTY(QString changeGroup MEMBER changeGroup CONSTANT)
    Q_PROPERTY(QString currentGroup MEMBER currentGroup CONSTANT)
    Q_PROPERTY(QString extraSection MEMBER extraSection CONSTANT)
    Q_PROPERTY(QString academicCalendarMenu MEMBER academicCalendarMenu CONSTANT)
    Q_PROPERTY(QString academicCalendarConfigured MEMBER academicCalendarConfigured CONSTANT)
    Q_PROPERTY(QString academicCalendarNotConfigured MEMBER academicCalendarNotConfigured CONSTANT)
    Q_PROPERTY(QString calendarSetupTitle MEMBER calendarSetupTitle CONSTANT)
    Q_PROPERTY(QString calendarSetupBanner MEMBER calendarSetupBanner CONSTANT)
    Q_PROPERTY(QString calendarSetupConfigure MEMBER calendarSetupConfigure CONSTANT)
    Q_PROPERTY(QString stepEducationLevel MEMBER stepEducationLevel CONSTANT)
    Q_PROPERTY(QString stepYear MEMBER stepYear CONSTANT)
    Q_PROPERTY(QString stepForm MEMBER stepForm CONSTANT)
    Q_PROPERTY(QString stepSpecialty MEMBER stepSpecialty CONSTANT)
    Q_PROPERTY(QString stepCourse MEMBER stepCourse CONSTANT)
    Q_PROPERTY(QString apply MEMBER apply CONSTANT)
    Q_PROPERTY(QString noDataForSelection MEMBER noDataForSelection CONSTANT)
    Q_PROPERTY(QString educationLevelBachelor MEMBER educationLevelBachelor CONSTANT)
    Q_PROPERTY(QString educationLevelSpecialist MEMBER educationLevelSpecialist CONSTANT)
    Q_PROPERTY(QString educationLevelMaster MEMBER educationLevelMaster CONSTANT)
    Q_PROPERTY(QString educationLevelSecondary MEMBER educationLevelSecondary CONSTANT)
    Q_PROPERTY(QString studyFormDay MEMBER studyFormDay CONSTANT)
    Q_PROPERTY(QString studyFormEvening MEMBER studyFormEvening CONSTANT)
    Q_PROPERTY(QString calendarTitle MEMBER calendarTitle CONSTANT)
    Q_PROPERTY(QString academicMeta MEMBER academicMeta CONSTANT)
    Q_PROPERTY(QString standard MEMBER standard CONSTANT)
    Q_PROPERTY(QString educationLevel MEMBER educationLevel CONSTANT)
    Q_PROPERTY(QString academicYear MEMBER academicYear CONSTANT)
    Q_PROPERTY(QString studyForm MEMBER studyForm CONSTANT)
    Q_PROPERTY(QString course MEMBER course CONSTANT)
    Q_PROPERTY(QString semester1Start MEMBER semester1Start CONSTANT)
    Q_PROPERTY(QString semester2Start MEMBER semester2Start CONSTANT)
    Q_PROPERTY(QString holidaysSection MEMBER holidaysSection CONSTANT)
    Q_PROPERTY(QString semester1 MEMBER semester1 CONSTANT)
    Q_PROPERTY(QString semester2 MEMBER semester2 CONSTANT)
    Q_PROPERTY(QString activityTheory MEMBER activityTheory CONSTANT)
    Q_PROPERTY(QString activityExamSession MEMBER activityExamSession CONSTANT)
    Q_PROPERTY(QString activityInternshipProduction MEMBER activityInternshipProduction CONSTANT)
    Q_PROPERTY(QString activityInternshipAcademic MEMBER activityInternshipAcademic CONSTANT)
    Q_PROPERTY(QString activityVacation MEMBER activityVacation CONSTANT)
    Q_PROPERTY(QString activitySemesterStart MEMBER activitySemesterStart CONSTANT)
    Q_PROPERTY(QString dayStatusHoliday MEMBER dayStatusHoliday CONSTANT)
    Q_PROPERTY(QString dayStatusVacation MEMBER dayStatusVacation CONSTANT)
    Q_PROPERTY(QString dayStatusInternship MEMBER dayStatusInternship CONSTANT)
    Q_PROPERTY(QString dayStatusExamSession MEMBER dayStatusExamSession CONSTANT)
    Q_PROPERTY(QString dayStatusExamSessionStub MEMBER dayStatusExamSessionStub CONSTANT)
    Q_PROPERTY(QString dayStatusNotInSemester MEMBER dayStatusNotInSemester CONSTANT)
    Q_PROPERTY(QString yearTransitionTitle MEMBER yearTransitionTitle CONSTANT)
    Q_PROPERTY(QString yearTransitionMessage MEMBER yearTransitionMessage CONSTANT)
    Q_PROPERTY(QString yearTransitionAccept MEMBER yearTransitionAccept CONSTANT)
    Q_PROPERTY(QString yearTransitionDismiss MEMBER yearTransitionDismiss CONSTANT)
    Q_PROPERTY(QString graduationTitle MEMBER graduationTitle CONSTANT)
    Q_PROPERTY(QString graduationMessage MEMBER graduationMessage CONSTANT)
    Q_PROPERTY(QString graduationClose MEMBER graduationClose CONSTANT)
    Q_PROPERTY(QString examsAvailableFrom MEMBER examsAvailableFrom CONSTANT)
    Q_PROPERTY(QString noExamsToday MEMBER noExamsToday CONSTANT)
    Q_PROPERTY(QString nextExamLabel MEMBER nextExamLabel CONSTANT)
    Q_PROPERTY(QString examScheduleTitle MEMBER examScheduleTitle CONSTANT)
    Q_PROPERTY(QString examScheduleMenu MEMBER examScheduleMenu CONSTANT)
    Q_PROPERTY(QString examsAvailableFromShort MEMBER examsAvailableFromShort CONSTANT)
    Q_PROPERTY(QString curriculumTitle MEMBER curriculumTitle CONSTANT)
    Q_PROPERTY(QString curriculumMenu MEMBER curriculumMenu CONSTANT)
    Q_PROPERTY(QString curriculumNotConfigured MEMBER curriculumNotConfigured CONSTANT)
    Q_PROPERTY(QString curriculumSetupTitle MEMBER curriculumSetupTitle CONSTANT)
    Q_PROPERTY(QString stepCourseSemester MEMBER stepCourseSemester CONSTANT)
    Q_PROPERTY(QString weeksInSemester MEMBER weeksInSemester CONSTANT)
    Q_PROPERTY(QString hoursPerWeek MEMBER hoursPerWeek CONSTANT)
    Q_PROPERTY(QString hoursLectures MEMBER hoursLectures CONSTANT)
    Q_PROPERTY(QString hoursPractice MEMBER hoursPractice CONSTANT)
    Q_PROPERTY(QString hoursLab MEMBER hoursLab CONSTANT)
    Q_PROPERTY(QString controlExam MEMBER controlExam CONSTANT)
    Q_PROPERTY(QString controlZachet MEMBER controlZachet CONSTANT)
    Q_PROPERTY(QString controlCourseWork MEMBER controlCourseWork CONSTANT)
    Q_PROPERTY(QString controlCourseProject MEMBER controlCourseProject CONSTANT)
    Q_PROPERTY(QString workRgr MEMBER workRgr CONSTANT)
    Q_PROPERTY(QString workReferat MEMBER workReferat CONSTANT)
    Q_PROPERTY(QString practiceWeeks MEMBER practiceWeeks CONSTANT)
    Q_PROPERTY(QString timeIn MEMBER timeIn CONSTANT)
    Q_PROPERTY(QString timeRemaining MEMBER timeRemaining CONSTANT)
    Q_PROPERTY(QString hourOne MEMBER hourOne CONSTANT)
    Q_PROPERTY(QString hourFew MEMBER hourFew CONSTANT)
    Q_PROPERTY(QString hourMany MEMBER hourMany CONSTANT)
    Q_PROPERTY(QString minuteOne MEMBER minuteOne CONSTANT)
    Q_PROPERTY(QString minuteFew MEMBER minuteFew CONSTANT)
    Q_PROPERTY(QString minuteMany MEMBER minuteMany CONSTANT)
    Q_PROPERTY(QString pinLessonForWeek MEMBER pinLessonForWeek CONSTANT)
    Q_PROPERTY(QString unpinLesson MEMBER unpinLesson CONSTANT)
    Q_PROPERTY(QString pinnedBadge MEMBER pinnedBadge CONSTANT)
    Q_PROPERTY(QString appearanceMenu MEMBER appearanceMenu CONSTANT)
    Q_PROPERTY(QString themeCustom MEMBER themeCustom CONSTANT)
    Q_PROPERTY(QString customizeColors MEMBER customizeColors CONSTANT)
    Q_PROPERTY(QString themePresets MEMBER themePresets CONSTANT)
    Q_PROPERTY(QVariantMap themePresetNames READ qmlThemePresetNames CONSTANT)
    Q_PROPERTY(QString themeEditorTitle MEMBER themeEditorTitle CONSTANT)
    Q_PROPERTY(QString resetColors MEMBER resetColors CONSTANT)
    Q_PROPERTY(QString colorGroupMain MEMBER colorGroupMain CONSTANT)
    Q_PROPERTY(QString colorGroupSecondary MEMBER colorGroupSecondary CONSTANT)
    Q_PROPERTY(QString colorGroupTertiary MEMBER colorGroupTertiary CONSTANT)
    Q_PROPERTY(QString colorGroupError MEMBER colorGroupError CONSTANT)
    Q_PROPERTY(QString colorGroupSurface MEMBER colorGroupSurface CONSTANT)
    Q_PROPERTY(QString colorGroupOutline MEMBER colorGroupOutline CONSTANT)
    Q_PROPERTY(QVariantMap texts READ qmlTexts CONSTANT)
    Q_PROPERTY(QVariantMap colorRoleNames READ qmlColorRoleNames CONSTANT)
    Q_PROPERTY(QVariantMap colorRoleHints READ qmlColorRoleHints CONSTANT)
    Q_PROPERTY(QString colorApply MEMBER colorApply CONSTANT)
    Q_PROPERTY(QString colorCancel MEMBER colorCancel CONSTANT)
    Q_PROPERTY(QString compareTitle MEMBER compareTitle CONSTANT)
    Q_PROPERTY(QString compareSearchHint MEMBER compareSearchHint CONSTANT)
    Q_PROPERTY(QString compareMenu MEMBER compareMenu CONSTANT)
    Q_PROPERTY(QString roomSearchTitle MEMBER roomSearchTitle CONSTANT)
    Q_PROPERTY(QString roomSearchHint MEMBER roomSearchHint CONSTANT)
    Q_PROPERTY(QString roomSearchMenu MEMBER roomSearchMenu CONSTANT)
    Q_PROPERTY(QString exportSchedule MEMBER exportSchedule CONSTANT)
    Q_PROPERTY(QString notificationsSection MEMBER notificationsSection CONSTANT)
    Q_PROPERTY(QString notifFirstLesson MEMBER notifFirstLesson CONSTANT)
    Q_PROPERTY(QString notifAfterGap MEMBER notifAfterGap CONSTANT)
    Q_PROPERTY(QString notifMinutesBefore MEMBER notifMinutesBefore CONSTANT)
    Q_PROPERTY(QString noteButton MEMBER noteButton CONSTANT)
    Q_PROPERTY(QString noteSave MEMBER noteSave CONSTANT)
    Q_PROPERTY(QString noteDelete MEMBER noteDelete CONSTANT)
    Q_PROPERTY(QString noteHint MEMBER noteHint CONSTANT)
    Q_PROPERTY(QString lessonGap MEMBER lessonGap CONSTANT)
    Q_PROPERTY(QString educationExtramural MEMBER educationExtramural CONSTANT)
    Q_PROPERTY(QString roleStudent MEMBER roleStudent CONSTANT)
    Q_PROPERTY(QString roleTeacher MEMBER roleTeacher CONSTANT)
    Q_PROPERTY(QString searchTeacherHint MEMBER searchTeacherHint CONSTANT)
    Q_PROPERTY(QString nextLessonDayLabel MEMBER nextLessonDayLabel CONSTANT)
    Q_PROPERTY(QString examLabel MEMBER examLabel CONSTANT)
    Q_PROPERTY(QString aboutSection MEMBER aboutSection CONSTANT)
    Q_PROPERTY(QString privacyPolicy MEMBER privacyPolicy CONSTANT)
    Q_PROPERTY(QString supportAuthor MEMBER supportAuthor CONSTANT)
    Q_PROPERTY(QString appVersion MEMBER appVersion CONSTANT)
    Q_PROPERTY(QString privacySection MEMBER privacySection CONSTANT)
    Q_PROPERTY(QString shareAnalyticsTitle MEMBER shareAnalyticsTitle CONSTANT)
    Q_PROPERTY(QString shareAnalyticsDescription MEMBER shareAnalyticsDescription CONSTANT)
    Q_PROPERTY(QString nothingFound MEMBER nothingFound CONSTANT)
    Q_PROPERTY(QString bugReportMenu MEMBER bugReportMenu CONSTANT)
    Q_PROPERTY(QString bugReportHint MEMBER bugReportHint CONSTANT)
    Q_PROPERTY(QString bugReportAttachTitle MEMBER bugReportAttachTitle CONSTANT)
    Q_PROPERTY(QString bugReportAttachDescription MEMBER bugReportAttachDescription CONSTANT)
    Q_PROPERTY(QString bugReportSend MEMBER bugReportSend CONSTANT)
    Q_PROPERTY(QString bugReportSent MEMBER bugReportSent CONSTANT)
    Q_PROPERTY(QString bugReportFailed MEMBER bugReportFailed CONSTANT)
    Q_PROPERTY(QString teacherScheduleMenu MEMBER teacherScheduleMenu CONSTANT)
    Q_PROPERTY(QString teacherSearchTitle MEMBER teacherSearchTitle CONSTANT)
    Q_PROPERTY(QString teacherSearchHint MEMBER teacherSearchHint CONSTANT)
    Q_PROPERTY(QString findTeacher MEMBER findTeacher CONSTANT)
    Q_PROPERTY(QString navigationTitle MEMBER navigationTitle CONSTANT)
    Q_PROPERTY(QString navFromHint MEMBER navFromHint CONSTANT)
    Q_PROPERTY(QString navToHint MEMBER navToHint CONSTANT)
    Q_PROPERTY(QString navBuild MEMBER navBuild CONSTANT)
    Q_PROPERTY(QString navMeters MEMBER navMeters CONSTANT)
    Q_PROPERTY(QString navMinutes MEMBER navMinutes CONSTANT)
    Q_PROPERTY(QString navCampus MEMBER navCampus CONSTANT)
    Q_PROPERTY(QString navFloor MEMBER navFloor CONSTANT)
    Q_PROPERTY(QString navHowToGet MEMBER navHowToGet CONSTANT)
    Q_PROPERTY(QString navCopyLink MEMBER navCopyLink CONSTANT)
    Q_PROPERTY(QString navDownloadQr MEMBER navDownloadQr CONSTANT)
    Q_PROPERTY(QString navShareQr MEMBER navShareQr CONSTANT)
    Q_PROPERTY(QString navQrTitle MEMBER navQrTitle CONSTANT)
    Q_PROPERTY(QString navQrHint MEMBER navQrHint CONSTANT)
    Q_PROPERTY(QString navShare MEMBER navShare CONSTANT)
    Q_PROPERTY(QString navQrError MEMBER navQrError CONSTANT)
    Q_PROPERTY(QString navLinkCopied MEMBER navLinkCopied CONSTANT)
    Q_PROPERTY(QString navInvalidRoom MEMBER navInvalidRoom CONSTANT)
    Q_PROPERTY(QString navNoPath MEMBER navNoPath CONSTANT)
    Q_PROPERTY(QString navFloorLoadFailed MEMBER navFloorLoadFailed CONSTANT)
    Q_PROPERTY(QString navOpenInBrowser MEMBER navOpenInBrowser CONSTANT)
    Q_PROPERTY(QString newsMenu MEMBER newsMenu CONSTANT)
    Q_PROPERTY(QString newsTitle MEMBER newsTitle CONSTANT)
    Q_PROPERTY(QString newsEmpty MEMBER newsEmpty CONSTANT)
    Q_PROPERTY(QString newsLoadFailed MEMBER newsLoadFailed CONSTANT)
    Q_PROPERTY(QStringList daysFull READ daysFull STORED false CONSTANT)
    Q_PROPERTY(QStringList daysShort READ daysShort STORED false CONSTANT)
public:
    // Week view.
    QString scheduleTitle;
    // The pair numerator and denominator is separate from numeratorMonthly and denominatorMonthly
    // below, which label how often a lesson takes place; rewording one pair leaves the other as it
    // is.
    QString numerator;
    QString denominator;
    QString today;
    QString refresh;
    QString goToDate;
    // The date picker's typed date: the field's label, the error under it for text not in the expected form
    // ("{pattern}"), and the one for a date in that form that the calendar lacks (31 February).
    QString dateInputLabel;
    // The field keeps `{pattern}` unfilled and no method of the record replaces it, so that is
    // left to the code that shows the error.
    QString dateInvalid;
    // Needs a check apart from the one on the form: 31.02.2025 has the right digits in the right
    // places, yet QDate::isValid is false for it.
    QString dateNoSuchDay;
    QString settings;
    QString noLessons;
    QString dayOff;
    // resolveErrorText returns this when the failure message is null, empty or only white space. A
    // builder has to give it a visible text, or such a failure would show as nothing at all.
    QString loadingError;
    // resolveErrorText puts this in place of the internal network marker, so that the marker
    // itself does not reach the screen. The comparison is of the whole message: one that merely
    // contains the marker among other words is returned unchanged.
    QString networkErrorMessage; // names the site host
    QString retry;

    // Lesson kinds; `lesson` labels a lesson of type OTHER, the last three the frequencies WEEKLY,
    // NUMERATOR_MONTHLY and DENOMINATOR_MONTHLY.
    QString lecture;
    QString practice;
    QString lab;
    QString lesson;
    QString weekly;
    QString numeratorMonthly;
    QString denominatorMonthly;

    // Weekdays: full names, then abbreviations.
    QString dayMonday;
    QString dayTuesday;
    QString dayWednesday;
    QString dayThursday;
    QString dayFriday;
    QString daySaturday;
    // Last in daysFull, at index 6. QDate::dayOfWeek() numbers the days from 1 for Monday to 7 for
    // Sunday, so the index into either weekday list is that number minus one.
    QString daySunday;
    // The abbreviations are texts of their own, not cut from the full names, so a language can
    // shorten as it likes. A changed full name therefore needs a look at its short form as well.
    QString dayMondayShort;
    QString dayTuesdayShort;
    QString dayWednesdayShort;
    QString dayThursdayShort;
    QString dayFridayShort;
    QString daySaturdayShort;
    QString daySundayShort;

    // Months, January first; `monthsGenitive` is the form that follows a day number (see dayMonth).
    QStringList monthsShort;
    // dayMonth reads entry month - 1, so January is index 0 and December index 11, and a builder
    // has to supply twelve entries in calendar order. With a shorter list a date in a missing
    // month would show its day number with no month after it, because the lookup falls back to an
    // empty text instead of failing.
    QStringList monthsGenitive;

    // Group choice, menu and language; each language is named in its own script (Portuguese is the
    // keyed text "languagePt").
    QString groupSelectionTitle;
    QString searchGroupHint;
    QString settingsTitle;
    QString themeSection;
    QString themeSystem;
    QString themeLight;
    QString themeDark;
    QString languageSection;
    QString languageRu;
    QString languageEn;
    QString languageAr;
    // AppLanguage has five values, but only four of the names are fields. Code that lists the
    // languages therefore reads these four and asks text() for the fifth; a record without that
    // key would show "languagePt" itself.
    QString languageFr;
    QString groupSection;
    QString changeGroup;
    QString currentGroup;
    QString extraSection;

    // Academic-calendar setup.
    QString academicCalendarMenu;
    QString academicCalendarConfigured;
    QString academicCalendarNotConfigured;
    QString calendarSetupTitle;
    QString calendarSetupBanner;
    QString calendarSetupConfigure;
    // The five step texts match the five choices of StudySetupState: level, year, form, specialty
    // and course. Texts are read by name, so the order of these fields does not set the order of
    // the steps.
    QString stepEducationLevel;
    QString stepYear;
    QString stepForm;
    QString stepSpecialty;
    // StudySetupViewModel::page takes the title of the course step as an argument, so one picker
    // can show this text or stepCourseSemester without knowing which it has been given.
    QString stepCourse;
    QString apply;
    // The picker's state reports this case as the code "no_data". resolveErrorText does not know
    // that code and would return it unchanged, so this text has to be chosen for it before
    // resolveErrorText is asked.
    QString noDataForSelection;
    QString educationLevelBachelor;
    QString educationLevelSpecialist;
    QString educationLevelMaster;
    QString educationLevelSecondary;
    QString studyFormDay;
    QString studyFormEvening;

    // Academic-calendar screen and the names of the activity types.
    QString calendarTitle;
    QString academicMeta;
    QString standard;
    QString educationLevel;
    QString academicYear;
    QString studyForm;
    QString course;
    QString semester1Start;
    QString semester2Start;
    QString holidaysSection;
    QString semester1;
    QString semester2;
    // periodText does not use the activity names. It takes its words from the keyed texts
    // ("periodTheory", "periodSession" and so on), where they stand inside a sentence, so
    // rewording a name here leaves the line about the current period as it was.
    QString activityTheory;
    QString activityExamSession;
    // The two internship types have a name each here, whereas periodText reads both under the
    // single key "periodInternship".
    QString activityInternshipProduction;
    QString activityInternshipAcademic;
    QString activityVacation;
    // ActivityType::OTHER has no name among these fields, so code that maps types to names needs
    // an answer of its own for it.
    QString activitySemesterStart;

    // Day status.
    QString dayStatusHoliday;
    // Separate from activityVacation: one words the state of a day, the other names an activity,
    // and a change to one does not carry over to the other.
    QString dayStatusVacation;
    // A single status text, where the activity names tell production and academic internships
    // apart.
    QString dayStatusInternship;
    QString dayStatusExamSession;
    QString dayStatusExamSessionStub; // names the site host
    QString dayStatusNotInSemester;

    // Year transition and graduation.
    QString yearTransitionTitle;
    // The placeholders are named, not numbered by position, so each language can put the old and
    // the new value in the order its grammar needs. The names have to stay the same in every
    // builder, since a replacement that finds no match leaves the text unchanged and the braces
    // visible.
    QString yearTransitionMessage; // {old}, {new}
    QString yearTransitionAccept;
    QString yearTransitionDismiss;
    QString graduationTitle;
    // Has no `{new}`, unlike yearTransitionMessage, so a caller fills in one value here.
    QString graduationMessage; // {old}
    QString graduationClose;

    // Exams.
    QString examsAvailableFrom; // {date}
    QString noExamsToday;
    QString nextExamLabel;
    QString examScheduleTitle;
    QString examScheduleMenu;
    // Carries the same placeholder as examsAvailableFrom, so both forms can be filled by the same
    // replacement. The record returns it with `{date}` still in place.
    QString examsAvailableFromShort; // {date}

    // Curriculum.
    QString curriculumTitle;
    QString curriculumMenu;
    QString curriculumNotConfigured;
    QString curriculumSetupTitle;
    // The counterpart of stepCourse for a step whose options are worded as course and semester;
    // the picker receives one or the other as its course title.
    QString stepCourseSemester;
    QString weeksInSemester;
    // A label with one fixed form. It has no part in formatDuration, which takes its inflected
    // words from the hour and minute slots below.
    QString hoursPerWeek;
    QString hoursLectures;
    QString hoursPractice;
    QString hoursLab;
    QString controlExam;
    QString controlZachet;
    QString controlCourseWork;
    QString controlCourseProject;
    QString workRgr;
    QString workReferat;
    QString practiceWeeks;

    // Time words: `timeIn` and `timeRemaining` precede a duration; the one/few/many slots of the hour
    // and minute words are chosen by pluralOf.
    QString timeIn;
    // formatDuration adds neither this word nor timeIn, and its result begins with the number, so
    // the caller puts the word in front and supplies the space between them.
    QString timeRemaining;
    // formatDuration uses this for 1, 21 or 31 hours, but not for 11. Hours are not folded into
    // days, so 1260 minutes are 21 hours and take this slot.
    QString hourOne;
    QString hourFew;
    // Within formatDuration this slot starts at 5 hours and runs on to 20, taking in 11 to 14.
    // Zero does not reach it there, because the hours part is left out when there are no full
    // hours.
    QString hourMany;
    // The minutes part is what is left after full hours, at most 59 for a positive duration, so
    // this slot serves 1, 21, 31, 41 and 51.
    QString minuteOne;
    // Serves the remainders that end in 2, 3 or 4 outside the teens: 62 minutes are 1 hour and 2
    // minutes and take this slot, while 72 leave 12 and take minuteMany.
    QString minuteFew;
    // Also the word for a duration of zero, which formatDuration gives as 0 with this slot and not
    // as an empty text.
    QString minuteMany;

    // Pins.
    QString pinLessonForWeek;
    QString unpinLesson;
    QString pinnedBadge;

    // Appearance and the theme editor.
    QString appearanceMenu;
    QString themeCustom;
    QString customizeColors;
    QString themePresets;
    // The identifier is the key and the name the value. QML reads the map through a converted
    // copy, where a preset without an entry comes out as undefined; the fallback to the key that
    // text() offers does not apply here.
    TextMap themePresetNames; // by theme preset identifier
    QString themeEditorTitle;
    QString resetColors;
    QString colorGroupMain;
    QString colorGroupSecondary;
    QString colorGroupTertiary;
    QString colorGroupError;
    QString colorGroupSurface;
    QString colorGroupOutline;
    // periodText needs the keys "periodNow", "periodNext", "periodTheory", "periodSession",
    // "periodVacation" and "periodInternship". The first two hold sentences with `{what}` and
    // `{date}`, the others the words put in for `{what}`. Keys are plain strings, so a misspelt or
    // forgotten one is not caught when compiling; it shows up as the key itself on the screen.
    TextMap texts;          // the keyed texts, read through text()
    // Shares its keys with colorRoleHints, so a new role needs an entry in both maps in each
    // language builder. Nothing in the types ties the two together.
    TextMap colorRoleNames; // by colour role of CustomThemeColors
    // Compared and hashed separately from the names, so two records that differ in a single hint
    // are different records, and setting the second one in LocalStrings notifies its readers.
    TextMap colorRoleHints; // by colour role of CustomThemeColors
    // A separate text from `apply` of the study picker, so the two buttons can be worded
    // independently.
    QString colorApply;
    QString colorCancel;

    // Comparison and rooms.
    QString compareTitle;
    QString compareSearchHint;
    QString compareMenu;
    QString roomSearchTitle;
    QString roomSearchHint;
    QString roomSearchMenu;

    // Export and reminders.
    QString exportSchedule;
    QString notificationsSection;
    QString notifFirstLesson;
    QString notifAfterGap;
    QString notifMinutesBefore;

    // Notes.
    QString noteButton;
    QString noteSave;
    QString noteDelete;
    QString noteHint;

    // Schedule extras and roles.
    QString lessonGap;
    QString educationExtramural;
    QString roleStudent;
    QString roleTeacher;
    // Not the same field as teacherSearchHint, which is declared with the teacher texts. The two
    // names differ only in word order and both are QString, so a mix-up compiles without
    // complaint.
    QString searchTeacherHint;
    QString nextLessonDayLabel;
    QString examLabel;

    // About, privacy and bug reports.
    QString aboutSection;
    QString privacyPolicy;
    QString supportAuthor;
    QString appVersion;
    QString privacySection;
    QString shareAnalyticsTitle;
    QString shareAnalyticsDescription;
    QString nothingFound;
    QString bugReportMenu;
    QString bugReportHint;
    QString bugReportAttachTitle;
    QString bugReportAttachDescription;
    QString bugReportSend;
    QString bugReportSent;
    // A fixed text for this failure. resolveErrorText does not return it; the two texts that
    // method puts in place of a message are loadingError and networkErrorMessage.
    QString bugReportFailed;

    // Teachers.
    QString teacherScheduleMenu;
    QString teacherSearchTitle;
    QString teacherSearchHint;
    QString findTeacher;

    // Campus navigator.
    QString navigationTitle;
    QString navFromHint;
    QString navToHint;
    QString navBuild;
    // A single form for any number, without the one, few and many slots that the hour and minute
    // words have.
    QString navMeters;
    // Likewise one form, and not connected with minuteOne, minuteFew and minuteMany;
    // formatDuration does not read it.
    QString navMinutes;
    QString navCampus;
    QString navFloor;
    QString navHowToGet;
    QString navCopyLink;
    QString navDownloadQr;
    QString navShareQr;
    QString navQrTitle;
    QString navQrHint;
    QString navShare;
    QString navQrError;
    QString navLinkCopied;
    QString navInvalidRoom;
    QString navNoPath;
    QString navFloorLoadFailed;
    QString navOpenInBrowser;

    // News.
    QString newsMenu;
    QString newsTitle;
    QString newsEmpty;
    // Like bugReportFailed, this has to be picked by the screen itself, as no method of the record
    // leads to it.
    QString newsLoadFailed;

    // The keyed text, or the key itself when this language has none.
    Q_INVOKABLE [[nodiscard]] QString text(const QString &key) const;
    // Hours and minutes in words: "1 час 1 минута"; zero minutes are left out once there are hours.
    // Callers pass positive counts; from -60 down the result is empty, as no part is positive.
    Q_INVOKABLE [[nodiscard]] QString formatDuration(qint32 minutes) const;
    // What a screen shows for a failure message kept as state: `loadingError` for a null or blank
    // message, `networkErrorMessage` for the network marker, any other message unchanged.
    Q_INVOKABLE [[nodiscard]] QString resolveErrorText(const QString &message) const;
    // The seven weekday names, Monday first.
    [[nodiscard]] QStringList daysFull() const;
    // In the same order as daysFull, so one index serves both lists. Either call builds a new list
    // from the fields; a loop over the days does better to keep the result than to call again for
    // each day.
    [[nodiscard]] QStringList daysShort() const;

    // Compares the fields in the order of declaration and stops at the first difference.
    // LocalStrings::setStrings relies on it to tell a real change of language from the same record
    // set again, so a field left out of the comparison could leave old text on the screen. The
    // four maps are compared by content, keys and values alike.
    friend bool operator==(const Strings &, const Strings &) = default;

private:
    // Private, yet usable as a READ accessor, because the code that moc generates for the property
    // table belongs to the struct. C++ code reads the TextMap field directly and needs no
    // conversion.
    [[nodiscard]] QVariantMap qmlThemePresetNames() const;
    // The conversion copies the whole map at each call. QML code that needs a single text is
    // better served by text(), which looks up one key and also handles a missing one.
    [[nodiscard]] QVariantMap qmlTexts() const;
    // The QML property has the name of the field, not of this getter, so the getter can be renamed
    // together with its Q_PROPERTY line without touching QML.
    [[nodiscard]] QVariantMap qmlColorRoleNames() const;
    // QVariantMap is the type that QML turns into a JavaScript object; the QMap of strings behind
    // it is not offered to QML directly.
    [[nodiscard]] QVariantMap qmlColorRoleHints() const;
};

// Lets a record be a key in QHash or a member of QSet. Equal records give equal hashes for the
// same seed, since the hash is computed from the stored texts, lists and maps that equality
// compares too. It reads the whole record through the property table, so a call costs far more
// than hashing one string.
[[nodiscard]] size_t qHash(const Strings &strings, size_t seed = 0);
// Writes the schedule title as a sample and not the whole record, so two records with the same
// title look alike in a log even when other texts differ. Use the equality operator to tell them
// apart.
QDebug operator<<(QDebug debug, const Strings &strings);

// The host of the configured timetable-site address, as the texts name it: no scheme, port or path.
[[nodiscard]] QString siteHost();

// Each builds a new, complete record of its language.
[[nodiscard]] Strings stringsRu();
// The builders share no record with each other, and text() does not look into another language. A
// text added to one builder and forgotten here stays an empty field, and a forgotten key shows as
// the key.
[[nodiscard]] Strings stringsEn();
[[nodiscard]] Strings stringsAr();
[[nodiscard]] Strings stringsFr();
// A further language needs an enumerator in AppLanguage, a builder like this one and a case in
// stringsFor. Without the case, stringsFor ends at its last return and gives the Russian record.
[[nodiscard]] Strings stringsPt();

// A new record of the language's builder, on every call.
[[nodiscard]] Strings stringsFor(AppLanguage language);

} // namespace vintari
