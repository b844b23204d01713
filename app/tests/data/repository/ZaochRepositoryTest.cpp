/*
 * Runs a ZaochRepository against a local demo site and checks both the answers it gives and the
 * number of requests they cost. The fixture's site() serves built-in files, and a fault set on a
 * path prefix replaces or breaks the answer there. What a repository has loaded lives in that
 * instance, so tests about caching hold on to one object, while tests about fresh state make a new
 * one. Time comes from a fixed clock, because the academic year decides which tables are worth
 * fetching. The last two tests join the extramural keys with the full-time teacher list.
 */
#include "data/repository/ZaochRepository.h"

#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/repository/TeacherRepository.h"

#include "../model/ModelTestSupport.h"
#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "platform/async/Scope.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;

const QString indexPath = u"/assets/generated/zaoch/index.json"_s;

// Milliseconds since the epoch at 00:00 in the zone VeltTimeZone() returns, not in the zone of the
// machine, so that the year-boundary cases give the same result wherever they run.
qint64 moscowMidnight(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), VeltTimeZone()).toMSecsSinceEpoch();
}

class ZaochRepositoryTest : public test::DemoSiteFixture {
protected:
    platform::HttpClient client;

    // A new repository with nothing loaded yet. The default moment, 1 December 2026, falls inside
    // the academic year 2026/2027, so the demo site's tables count as current unless a test passes
    // another time.
    [[nodiscard]] ZaochRepository repository(qint64 nowMillis = moscowMidnight(2026, 12, 1))
    {
        return ZaochRepository(client, baseUrl(), Clock::fixed(nowMillis));
    }

    // Replaces the index until clearFaults() or a later fault on the same prefix. The tables have
    // other paths and go on answering from the demo site.
    void answerIndex(const char *body, int status = 200)
    {
        site().setFault({.prefix = indexPath, .status = status, .body = QByteArray(body)});
    }

    [[nodiscard]] qsizetype requestsFor(const QString &path)
    {
        return site().requests(u"GET"_s, path).size();
    }

    // Table files are named by section and period, as in 18_2.json, and the sections used here
    // begin with 1. The prefix therefore counts tables and leaves index.json out.
    [[nodiscard]] qsizetype tableRequests()
    {
        qsizetype count = 0;
        for (const demo::RecordedRequest &request : site().requests())
            count += request.path.startsWith(u"/assets/generated/zaoch/1"_s) ? 1 : 0;
        return count;
    }
};

// Each lesson as "dd.MM time | subject | who | room", with "!" ahead of an exam.
QStringList described(const QList<ZaochLesson> &lessons)
{
    // An empty room still leaves its separator, so such a line ends in "| " and the expected text
    // must keep that trailing space.
    QStringList lines;
    for (const ZaochLesson &lesson : lessons)
        lines.append((lesson.isExam ? u"!"_s : QString()) + lesson.date.toString(u"dd.MM "_s) + lesson.time +
                     u" | "_s + lesson.subject + u" | "_s + lesson.who + u" | "_s + lesson.room);
    return lines;
}

TEST_F(ZaochRepositoryTest, ListsEachSectionsKeysOnceSortedWithYoReadAsYe)
{
    // The two extra slashes must be dropped before the path is added, or the request would not be
    // logged under indexPath and the count below would be 0.
    ZaochRepository zaoch(client, baseUrl() + u"//"_s);
    EXPECT_EQ(runTask(zaoch.getGroupKeys()), (QStringList{u"1зЮР1"_s, u"2зЭК1"_s, u"3зПИ1"_s, u"4зЮР1"_s}));
    EXPECT_EQ(
        runTask(zaoch.getTeacherKeys()),
        (QStringList{u"Ёлкина А.В. (кафедра истории)"_s, u"Иванова Н.П. (кафедра экономики)"_s,
                     u"Ковалев Р.Е. (кафедра физики)"_s, u"Шестаков Г.Д. (кафедра гражданского права)"_s}));
    EXPECT_EQ(requestsFor(indexPath), 1);
    // The index alone holds the keys of both sections, so neither list may load a table or
    // anything else.
    EXPECT_EQ(site().requests().size(), 1);
}

// For sorting, ё reads as е and case is ignored, so the four spellings of "еж" tie and must stay
// in the order met, period 1 before period 2. Duplicates are judged by exact spelling: the second
// "а" goes, while ёж, Еж, ЕЖ and ЁЖ all stay. Folding the keys before removing duplicates would
// lose three of them.
TEST_F(ZaochRepositoryTest, KeysThatDifferOnlyInCaseOrYoKeepTheirFirstOrderSideBySide)
{
    answerIndex(R"({"sections":{"17":{"periods":{"1":["Б","ёж","а","Еж","ЕЖ"],"2":["а","ЁЖ"]}}}})");
    EXPECT_EQ(runTask(repository().getGroupKeys()),
              (QStringList{u"а"_s, u"Б"_s, u"ёж"_s, u"Еж"_s, u"ЕЖ"_s, u"ЁЖ"_s}));
}

TEST_F(ZaochRepositoryTest, AnIndexWithoutTheSectionListsNoKeys)
{
    // Group keys are read from section 17 and teacher keys from section 15. With 17 absent the
    // group list is empty rather than an error, and the same loaded index still answers for the
    // teachers.
    answerIndex(R"({"year":"2026/2027","sections":{"15":{"periods":{"1":["Иванова Н.П."]}}}})");
    ZaochRepository zaoch = repository();
    EXPECT_TRUE(runTask(zaoch.getGroupKeys()).isEmpty());
    EXPECT_EQ(runTask(zaoch.getTeacherKeys()), QStringList{u"Иванова Н.П."_s});
}

// The status code is not consulted for the index: a body that parses as an object is accepted, and
// fields it lacks take their defaults. A 404 with a JSON message is thus kept as an empty index
// and not fetched again.
TEST_F(ZaochRepositoryTest, WhateverObjectTheIndexAddressAnswersIsReadAndKept)
{
    for (const int status : {200, 404}) {
        SCOPED_TRACE(status);
        // The log would otherwise still hold the first pass's request, and the count in the second
        // pass would be 2.
        site().clearRequests();
        answerIndex(R"({"message":"not here"})", status);
        ZaochRepository zaoch = repository();
        EXPECT_EQ(runTask(zaoch.getIndex()), ZaochIndex{});
        EXPECT_TRUE(runTask(zaoch.getGroupKeys()).isEmpty());
        EXPECT_EQ(requestsFor(indexPath), 1);
    }
}

// Three fetches are expected for four calls. The HTML body fails in decoding, the dropped
// connection fails in transport, and neither leaves anything behind; the third fetch succeeds and
// also serves the teacher keys.
TEST_F(ZaochRepositoryTest, AFailedIndexFetchKeepsNothingAndIsRepeatedUntilOneSucceeds)
{
    ZaochRepository zaoch = repository();
    answerIndex("<html>Service unavailable</html>", 503);
    EXPECT_THROW(runTask(zaoch.getGroupKeys()), platform::JsonDecodingError);
    site().setFault({.prefix = indexPath, .cutAfter = 0});
    EXPECT_THROW(runTask(zaoch.getGroupKeys()), platform::TransportFailure);
    site().clearFaults();
    EXPECT_EQ(runTask(zaoch.getGroupKeys()).size(), 4);
    EXPECT_EQ(runTask(zaoch.getTeacherKeys()).size(), 4);
    EXPECT_EQ(requestsFor(indexPath), 3);
}

TEST_F(ZaochRepositoryTest, TheLessonsOfAKeyComeFromBothPeriodsOfEverySectionInOrder)
{
    struct Case {
        QStringList sections;
        QString key;
        QStringList lessons;
    };
    // Order follows the section first, then the period, then the table, and not the date: for
    // 2зЭК1 the exam of 23.01 stands after the lesson of 07.06, because exams come from the second
    // section.
    const Case cases[] = {
        {ZaochRepository::ZAOCH_GROUP_SECTIONS,
         u"2зЭК1"_s,
         {u"11.01 09:00-10:30 | Микроэкономика | Иванова Н.П. | Г-301"_s,
          u"11.01 10:40-12:10 | Эконометрика | Ковалев Р.Е. | Г-305"_s,
          u"12.01 09:00-10:30 | Мировая экономика | Иванова Н.П. | "_s,
          u"07.06 09:00-10:30 | Макроэкономика | Иванова Н.П. | Г-301"_s,
          u"!23.01 10:00 | Микроэкономика (экзамен) | Иванова Н.П. | Г-301"_s,
          u"!19.06 10:00 | Макроэкономика (экзамен) | Иванова Н.П. | Г-301"_s}},
        // Cells are trimmed; a row whose date cannot be (31 February) is left out.
        {ZaochRepository::ZAOCH_GROUP_SECTIONS,
         u"1зЮР1"_s,
         {u"13.01 13:00-14:30 | Гражданское право | Шестаков Г.Д. | Ю-210"_s,
          u"08.06 11:00-12:30 | История государства и права | Ёлкина А.В. | Ю-105"_s,
          u"!23.01 12:00 | Гражданское право (экзамен) | Шестаков Г.Д. | Ю-210"_s}},
        {ZaochRepository::ZAOCH_TEACHER_SECTIONS,
         u"Ёлкина А.В. (кафедра истории)"_s,
         {u"08.06 11:00-12:30 | История государства и права | 1зЮР1 | Ю-105"_s,
          u"!18.06 10:00 | История государства и права (экзамен) | 1зЮР1 | Ю-105"_s}},
        {ZaochRepository::ZAOCH_GROUP_SECTIONS, u"9зНЕТ1"_s, {}},
    };
    // One repository serves all cases, so tables are shared between keys. Two group sections and
    // two teacher sections with two periods each make the 8 requests counted below, although three
    // of the four cases ask for the group sections.
    ZaochRepository zaoch = repository();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(described(runTask(zaoch.getLessons(c.sections, c.key))), c.lessons);
    }
    // Every table was fetched once, the key that no table holds included.
    EXPECT_EQ(tableRequests(), 8);
    EXPECT_EQ(requestsFor(indexPath), 1);
}

TEST_F(ZaochRepositoryTest, SectionsOfAFinishedAcademicYearCostNoRequest)
{
    struct Case {
        const char *what;
        // With no value the demo site's own index is used.
        std::optional<const char *> index;
        qint64 now;
        qsizetype lessons;
        qsizetype tables;
    };
    // A year such as 2026/2027 runs to the end of 31 August 2027. In the third row section 17 has
    // no year and takes the index's, so it is current, while 18 carries 2025/2026 and is skipped:
    // two tables and four lessons remain. The indexes written here list no periods, yet both
    // tables of a current section are still requested, so the periods do not come from the index.
    const Case cases[] = {
        {"on 31 August the year that began the September before is current", std::nullopt,
         moscowMidnight(2027, 8, 31), 6, 4},
        {"from 1 September it is finished", std::nullopt, moscowMidnight(2027, 9, 1), 0, 0},
        {"a section's own year counts before the index's",
         R"({"year":"2026/2027","sections":{"17":{},"18":{"year":"2025/2026"}}})",
         moscowMidnight(2026, 12, 1), 4, 2},
        {"an index year without four digits never makes a section finished", R"({"year":"текущий"})",
         moscowMidnight(2040, 1, 1), 6, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Faults and log outlive a row, so an index set by one row or its requests would otherwise
        // count in the next.
        site().clearFaults();
        site().clearRequests();
        if (c.index)
            answerIndex(*c.index);
        // The index and tables are kept per repository, so each row needs its own to see its own
        // index and clock.
        ZaochRepository zaoch = repository(c.now);
        EXPECT_EQ(runTask(zaoch.getLessons(ZaochRepository::ZAOCH_GROUP_SECTIONS, u"2зЭК1"_s)).size(),
                  c.lessons);
        EXPECT_EQ(tableRequests(), c.tables);
    }
}

TEST_F(ZaochRepositoryTest, AFailedTableFailsTheWholeAnswerAndIsFetchedAgainNextTime)
{
    ZaochRepository zaoch = repository();
    // An array where an object is expected makes one of the four tables undecodable. The call
    // throws rather than returning the lessons of the other three, which would look like a
    // complete timetable.
    site().setFault({.prefix = u"/assets/generated/zaoch/18_2.json"_s, .body = QByteArray("[]")});
    EXPECT_THROW(runTask(zaoch.getLessons(ZaochRepository::ZAOCH_GROUP_SECTIONS, u"2зЭК1"_s)),
                 platform::JsonDecodingError);
    site().clearFaults();
    EXPECT_EQ(runTask(zaoch.getLessons(ZaochRepository::ZAOCH_GROUP_SECTIONS, u"2зЭК1"_s)).size(), 6);
    // Four tables in the first call and one in the second: the three that were read are kept, and
    // the failed one alone is asked for again.
    EXPECT_EQ(tableRequests(), 5);
}

TEST_F(ZaochRepositoryTest, TheFullNamesAreFetchedOnce)
{
    ZaochRepository zaoch = repository();
    const QMap<QString, QString> fullNames = runTask(zaoch.getTeacherFullNames());
    EXPECT_EQ(fullNames.size(), 5);
    // The lookup key is the surname in lower case with ё as е, a bar, then the initials without
    // dots, so "Ёлкина А.В." is found under "елкина|ав".
    EXPECT_EQ(fullNames.value(u"елкина|ав"_s), u"Ёлкина Анна Викторовна"_s);
    EXPECT_EQ(runTask(zaoch.getTeacherFullNames()), fullNames);
    EXPECT_EQ(requestsFor(u"/api/teachers/full-names"_s), 1);
}

TEST_F(ZaochRepositoryTest, CallersThatAskTogetherShareOneIndexFetch)
{
    // The delay keeps the first fetch under way while the other nine callers arrive. They must
    // join it, since there is no finished index to read yet.
    site().setFault({.prefix = indexPath, .delayMs = 200});
    ZaochRepository zaoch = repository();
    QList<QStringList> answers;
    {
        // The tasks hold references to zaoch and answers, so the scope is declared after them and
        // ends first. The wait inside the block lets all ten answer before that.
        platform::Scope scope;
        for (int i = 0; i < 10; ++i) {
            scope.launch([&zaoch, &answers]() -> platform::Task<void> {
                QStringList keys = co_await zaoch.getGroupKeys();
                answers.append(keys);
            });
        }
        test::waitUntil([&] { return answers.size() == 10; });
    }
    for (const QStringList &keys : answers)
        EXPECT_EQ(keys.size(), 4);
    EXPECT_EQ(requestsFor(indexPath), 1);
}

TEST_F(ZaochRepositoryTest, AllTeachersJoinTheFullTimeListWithTheExtramuralKeysUnderFullNames)
{
    VeltApi velt(client, baseUrl());
    ReserveApi reserve(client, baseUrl());
    TeacherRepository teachers(velt, &reserve);
    ZaochRepository zaoch = repository();

    const QList<ScheduleSubject::Teacher> all = runTask(loadAllTeachers(teachers, zaoch));
    QStringList names;
    for (const ScheduleSubject::Teacher &teacher : all)
        names.append(teacher.displayName);
    // Seventeen full-time teachers, two of them also extramural, and two extramural teachers alone.
    ASSERT_EQ(all.size(), 19);
    // Ёлкина sorts between Г and З because ё reads as е. By plain code points Ё comes before А,
    // and she would head the list.
    EXPECT_EQ(names.mid(3, 3), (QStringList{u"Григорьева Л.М."_s, u"Ёлкина А.В."_s, u"Захаров Ю.Н."_s}));
    const auto teacher = [&](const QString &name) {
        return *std::find_if(all.cbegin(), all.cend(),
                             [&](const ScheduleSubject::Teacher &t) { return t.displayName == name; });
    };
    EXPECT_EQ(
        teacher(u"Петров Алексей Сергеевич"_s),
        (ScheduleSubject::Teacher{u"Петров Алексей Сергеевич"_s, 2402, u"Петров А.С."_s, std::nullopt}));
    // The two sources are matched although one writes Ковалёв and the other Ковалев. The full-time
    // number and spelling are kept for timetable requests, and the extramural key keeps its
    // department.
    EXPECT_EQ(teacher(u"Ковалев Р.Е."_s),
              (ScheduleSubject::Teacher{u"Ковалев Р.Е."_s, 3788, u"Ковалёв Р.Е."_s,
                                        u"Ковалев Р.Е. (кафедра физики)"_s}));
    // A teacher known from the extramural index alone has no number and no full-time name; the
    // display name is the key without its bracketed department.
    EXPECT_EQ(teacher(u"Ёлкина А.В."_s),
              (ScheduleSubject::Teacher{u"Ёлкина А.В."_s, std::nullopt, std::nullopt,
                                        u"Ёлкина А.В. (кафедра истории)"_s}));
}

// The full-time list is required and the rest is optional. Losing the extramural files and the
// full names still yields the 17 full-time teachers, with short names for display and no
// extramural keys.
TEST_F(ZaochRepositoryTest, AllTeachersNeedTheFullTimeListButNotTheExtramuralFiles)
{
    VeltApi velt(client, baseUrl());
    ReserveApi reserve(client, baseUrl());
    {
        TeacherRepository teachers(velt, &reserve);
        ZaochRepository zaoch = repository();
        site().setFault({.prefix = u"/assets/generated/zaoch/"_s, .cutAfter = 0});
        site().setFault({.prefix = u"/api/teachers/full-names"_s, .status = 500, .body = QByteArray("oops")});
        const QList<ScheduleSubject::Teacher> all = runTask(loadAllTeachers(teachers, zaoch));
        ASSERT_EQ(all.size(), 17);
        EXPECT_EQ(all.first(),
                  (ScheduleSubject::Teacher{u"Андреева Г.Б."_s, 4117, u"Андреева Г.Б."_s, std::nullopt}));
    }
    site().clearFaults();
    // New repositories, so that nothing loaded in the first half can answer here.
    TeacherRepository teachers(velt, &reserve);
    ZaochRepository zaoch = repository();
    site().setFault({.prefix = u"/tplan/"_s, .status = 503});
    // The full-time list has a backup on the reserve address, so both sources must fail before the
    // load throws. The prefix covers the full names as well.
    site().setFault({.prefix = u"/api/teachers"_s, .status = 503});
    EXPECT_THROW(runTask(loadAllTeachers(teachers, zaoch)), VeltNetworkException);
}

} // namespace
} // namespace vintari
