/*
 * Follows groups and teachers against the test site and checks what the model then shows:
 * extramural rows, a teacher's week and exams, the error and the lessons of a date. Following a
 * subject starts a load, so the tests wait for the loading and ready flows before they read the
 * others. Faults set on the site delay, break or replace single answers, which makes states in
 * between and partial failures visible. Expected values come from the repositories themselves or
 * from small tables given as the site's answer.
 */
#include "ScheduleViewModelFixture.h"

using namespace vintari;
using namespace vintari::test;

namespace {

// Must match the key in the extramural tables letter for letter, as it does in the table served in
// the last test.
const QString teacherKey = QStringLiteral("Иванова Н.П. (кафедра экономики)");
const ScheduleSubject extramuralGroup = ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("2зЭК1")};

// Carries both the full-time and the extramural identity. A different display name makes a
// different subject, so a test can follow the same teacher again and get a new load.
ScheduleSubject::Teacher teacher(const QString &displayName = QStringLiteral("Иванова Н.П."))
{
    return ScheduleSubject::Teacher{.displayName = displayName,
                                    .fullTimeId = 2391,
                                    .fullTimeName = QStringLiteral("Иванова Н.П."),
                                    .extramuralKey = teacherKey};
}

// Keeps the order of the lessons, so comparing the result checks the sorting as well as the
// selection.
QStringList subjectsOf(const QList<Lesson> &lessons)
{
    QStringList subjects;
    for (const Lesson &lesson : lessons)
        subjects.append(lesson.subject);
    return subjects;
}

TEST_F(ScheduleViewModelTest, ExtramuralGroupReplacesTheFullTimeWeekAtOnceAndLoadsItsRows)
{
    cacheWeek(ivt1, storedWeek());
    follow(fullTime(ivt1));
    ScheduleViewModel &model = start();
    // The full-time week has to be there first, or its absence after the switch would prove
    // nothing.
    waitFor([&] { return model.isReady().value() && model.schedule().value().has_value(); });

    // The delay keeps the load open long enough for the test to see the state between the two
    // subjects.
    site().setFault({.prefix = QStringLiteral("/assets/generated/zaoch/"), .delayMs = 300});
    follow(extramuralGroup);
    waitFor([&] { return model.isLoading().value(); });
    // Checked while the rows are still loading: the old group and its week go at the switch, not
    // when the new data arrives.
    EXPECT_EQ(model.selectedGroup().value(), std::nullopt);
    EXPECT_EQ(model.schedule().value(), std::nullopt);

    waitFor([&] { return !model.isLoading().value(); });
    site().clearFaults();
    const QList<ZaochLesson> expected =
        runTask(zaoch->getLessons(ZaochRepository::ZAOCH_GROUP_SECTIONS, QStringLiteral("2зЭК1")));
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(model.zaochLessons().value(), expected);
    EXPECT_EQ(model.error().value(), std::nullopt);
}

TEST_F(ScheduleViewModelTest, TeacherGetsTheRowsAndTheWeekOfTheIdentitiesItHas)
{
    // The three teachers need different display names, so that each counts as a new subject and
    // the wait below can tell them apart.
    ScheduleSubject::Teacher withoutFullTimeName = teacher(QStringLiteral("без имени"));
    withoutFullTimeName.fullTimeName.reset();
    ScheduleSubject::Teacher withoutKey = teacher(QStringLiteral("без ключа"));
    withoutKey.extramuralKey.reset();

    const QList<ZaochLesson> rows = runTask(zaoch->getLessons(ZaochRepository::ZAOCH_TEACHER_SECTIONS, teacherKey));
    const std::optional<TeacherSchedule> week = runTask(teachers->getSchedule(2391, QStringLiteral("Иванова Н.П.")));
    const ExamScheduleState exams = runTask(teachers->getExamSchedule(2391, QStringLiteral("Иванова Н.П.")));
    // Empty rows or a missing week would let the comparisons pass without showing anything, and
    // std::get below throws unless the exams are Ready.
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_TRUE(week.has_value());
    ASSERT_TRUE(std::holds_alternative<ExamScheduleState::Ready>(exams));

    const struct {
        ScheduleSubject::Teacher subject;
        QList<ZaochLesson> rows;
        std::optional<TeacherSchedule> week;
        QList<Exam> exams;
    } cases[] = {
        {teacher(), rows, week, std::get<ExamScheduleState::Ready>(exams).exams},
        {withoutFullTimeName, rows, std::nullopt, {}},
        {withoutKey, {}, week, std::get<ExamScheduleState::Ready>(exams).exams},
    };
    ScheduleViewModel &model = start();
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.subject.displayName.toStdString());
        follow(expected.subject);
        waitFor([&] {
            // The subject is compared as well, because the previous case has left the model ready
            // and not loading.
            return model.selectedSubject().value() == ScheduleSubject(expected.subject) &&
                   !model.isLoading().value() && model.isReady().value();
        });
        EXPECT_EQ(model.zaochLessons().value(), expected.rows);
        EXPECT_EQ(model.teacherWeek().value(), expected.week);
        EXPECT_EQ(model.teacherExams().value(), expected.exams);
        EXPECT_EQ(model.error().value(), std::nullopt);
    }
}

TEST_F(ScheduleViewModelTest, FailedLoadsKeepWhatWasWrittenAndShowTheMessage)
{
    follow(teacher());
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    // Kept from the successful load, to be compared after each of the failures below.
    const QList<Exam> exams = model.teacherExams().value();
    const QList<ZaochLesson> teacherRows = model.zaochLessons().value();
    ASSERT_FALSE(exams.isEmpty());

    // The week comes from the backend, the exams fail: the week is new, the exams stay.
    site().setFault({.prefix = QStringLiteral("/tplan/"), .status = 503});
    site().setFault({.prefix = QStringLiteral("/api/teachers/2391/exams"), .status = 503});
    // Same ids under a new display name: enough of a change to load again, while the exams on show
    // are still this teacher's.
    follow(teacher(QStringLiteral("Иванова Наталья Петровна")));
    waitFor([&] { return model.error().value().has_value() && !model.isLoading().value(); });
    // One failed part does not discard the other: the week is shown together with the error from
    // the exams.
    EXPECT_TRUE(model.teacherWeek().value().has_value());
    EXPECT_EQ(model.teacherExams().value(), exams);
    EXPECT_EQ(*model.error().value(), QStringLiteral("@@velt_network_unavailable@@"));

    // An extramural group whose tables do not read: the teacher's rows stay, the teacher's week goes.
    site().clearFaults();
    // The answer arrives but is cut-off JSON, so the load fails while reading it and not on the
    // network.
    site().setFault({.prefix = QStringLiteral("/assets/generated/zaoch/17_"), .body = QByteArray("{")});
    follow(extramuralGroup);
    waitFor([&] { return model.selectedSubject().value() == extramuralGroup && !model.isLoading().value(); });
    EXPECT_TRUE(model.error().value().has_value());
    // Rows are replaced only by a successful read. The week and the exams are emptied instead,
    // since an extramural group has neither.
    EXPECT_EQ(model.zaochLessons().value(), teacherRows);
    EXPECT_EQ(model.teacherWeek().value(), std::nullopt);
    EXPECT_TRUE(model.teacherExams().value().isEmpty());
}

TEST_F(ScheduleViewModelTest, LessonsOfADateJoinRowsExamsAndTheTeachersWeekInStartOrder)
{
    // The backend answers for the teacher with these small tables.
    site().setFault({.prefix = QStringLiteral("/tplan/"), .status = 503});
    // Three Monday lessons cover the three frequencies, listed out of start order and with two
    // kinds of dash. The Sunday lesson is there to show that the week adds nothing on a Sunday.
    site().setFault({.prefix = QStringLiteral("/api/teachers/2391/schedule"), .body = QByteArray(R"json({"days":[
        {"dayOfWeek":"Понедельник","lessons":[
          {"time":"10:00-11:30","groups":["1бИВТ1"],"subject":"Числитель","type":"LECTURE","frequency":"NUMERATOR","room":"1"},
          {"time":"9:30 – 11:05","groups":["1бИВТ1","1бИВТ2"],"subject":"Каждую неделю","type":"LAB","frequency":"WEEKLY","room":"2"},
          {"time":"8:00-9:30","groups":["2бЭК1"],"subject":"Знаменатель","type":"PRACTICE","frequency":"DENOMINATOR","room":"3"}]},
        {"dayOfWeek":"Воскресенье","lessons":[
          {"time":"8:00-9:30","groups":["2бЭК1"],"subject":"Воскресное","type":"PRACTICE","frequency":"WEEKLY","room":"3"}]}]})json")});
    site().setFault({.prefix = QStringLiteral("/api/teachers/2391/exams"), .body = QByteArray(R"json({
        "type":"su.korvel.vintari.data.model.ExamScheduleState.Ready",
        "exams":[{"subject":"Экзамен","dateTime":"2026-10-19T09:30","room":"4","teacher":"2зЭК1"}]})json")});
    // The first inner row holds the column headings. "по согласованию" has no readable start and
    // so counts as minute 0.
    site().setFault({.prefix = QStringLiteral("/assets/generated/zaoch/15_1.json"), .body = QByteArray(R"json({
        "Иванова Н.П. (кафедра экономики)":[["Дата","Время","Дисциплина","Кто","Аудитория"],
          ["Пн 19.10.2026","9:30-11:05","Заочная лекция","2зЭК1","5"],
          ["Пн 19.10.2026","по согласованию","Консультация","2зЭК1","6"],
          ["Вс 18.10.2026","10:00-11:30","Воскресная","2зЭК1","7"]]})json")});
    follow(teacher());
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    ASSERT_EQ(model.error().value(), std::nullopt);

    const QDate monday(2026, 10, 19);
    // Sorted by start: 0, 480, then three at 570. Equal starts keep the order in which the sources
    // are joined: extramural rows, exams, the teacher's week. "Числитель" is missing because its
    // frequency does not fit the week type.
    EXPECT_EQ(subjectsOf(model.subjectLessonsForDate(monday, WeekType::DENOMINATOR, true)),
              (QStringList{"Консультация", "Знаменатель", "Заочная лекция", "Экзамен", "Каждую неделю"}));
    // An unknown week type filters nothing, so "Числитель" appears too, last with its start at
    // 600.
    EXPECT_EQ(subjectsOf(model.subjectLessonsForDate(monday, WeekType::UNKNOWN, true)),
              (QStringList{"Консультация", "Знаменатель", "Заочная лекция", "Экзамен", "Каждую неделю",
                           "Числитель"}));
    // With false the teacher's week is left out altogether, while rows and exams are tied to their
    // dates and stay.
    EXPECT_EQ(subjectsOf(model.subjectLessonsForDate(monday, WeekType::NUMERATOR, false)),
              (QStringList{"Консультация", "Заочная лекция", "Экзамен"}));
    // Only the extramural row dated 18 October remains; the weekly "Воскресное" of the teacher's
    // week does not appear.
    EXPECT_EQ(subjectsOf(model.subjectLessonsForDate(monday.addDays(-1), WeekType::UNKNOWN, true)),
              (QStringList{"Воскресная"}));

    const QList<Lesson> lessons = model.subjectLessonsForDate(monday, WeekType::DENOMINATOR, true);
    EXPECT_EQ(lessons[0].type, LessonType::OTHER);
    // An exam becomes a weekly lesson of type EXAM, and its time is the clock part of
    // "2026-10-19T09:30" with no end.
    EXPECT_EQ(lessons[3], (Lesson{.time = QStringLiteral("09:30"),
                                  .subject = QStringLiteral("Экзамен"),
                                  .type = LessonType::EXAM,
                                  .frequency = Frequency::WEEKLY,
                                  .room = QStringLiteral("4"),
                                  .teacher = QStringLiteral("2зЭК1")}));
    // In a teacher's week the teacher field carries the groups instead, joined with a comma.
    EXPECT_EQ(lessons[4].teacher, QStringLiteral("1бИВТ1, 1бИВТ2"));
    EXPECT_EQ(lessons[4].type, LessonType::LAB);
}

} // namespace
