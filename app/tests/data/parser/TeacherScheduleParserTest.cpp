// The teacher-list form and teachers' weeks, read as fixture pairs; the demo site's teacher pages read
// as the backend's answers for the same teachers.
#include "data/parser/TeacherScheduleParser.h"

#include "../model/ModelTestSupport.h"
#include "DemoPairs.h"
#include "FixturePairs.h"
#include "data/model/ModelJson.h"
#include "data/parser/ExamScheduleParser.h"
#include "platform/failures/Failures.h"

namespace vintari::test {
namespace {

// Both readers of the teacher-list page side by side: the teachers, and the term or its failure.
struct TeacherListPage {
    QList<Teacher> teachers;
    // Set together with semNo when the term is read; both stay empty when termFailure holds the
    // reason instead.
    std::optional<qint32> yearId;
    std::optional<qint32> semNo;
    std::optional<QString> termFailure;

    friend bool operator==(const TeacherListPage &, const TeacherListPage &) = default;

    // matchesFixture decodes the .json and prints both sides through this list. A member added to
    // the struct but not here would still take part in operator==, with no way for a fixture to
    // supply it.
    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("teachers", &TeacherListPage::teachers),
                      defaulted("yearId", &TeacherListPage::yearId),
                      defaulted("semNo", &TeacherListPage::semNo),
                      defaulted("termFailure", &TeacherListPage::termFailure));
    }
};

// The teacher list is parsed outside the try, so its failure escapes to the test, while a term
// that cannot be read becomes part of the record that the fixture can state.
TeacherListPage readTeacherList(const QString &page)
{
    TeacherListPage read{TeacherScheduleParser::parseTeacherList(page), {}, {}, {}};
    try {
        const AcademicTerm term = TeacherScheduleParser::parseCurrentTerm(page);
        read.yearId = term.yearId;
        read.semNo = term.semNo;
    } catch (const platform::Cancelled &) {
        // Handlers are tried in order, so standing first passes a cancellation on even if its type
        // is a kind of IllegalState.
        throw;
    } catch (const platform::IllegalState &failure) {
        read.termFailure = failure.message();
    }
    return read;
}

class TeacherListPages : public testing::TestWithParam<FixturePair> {};

TEST_P(TeacherListPages, readAsTheirTeachersAndTerm)
{
    EXPECT_TRUE(matchesFixture(readTeacherList(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TeacherListPages,
                         testing::ValuesIn(fixturePairs(QStringLiteral("teacher-list"))), fixturePairName);

class TeacherWeekPages : public testing::TestWithParam<FixturePair> {};

TEST_P(TeacherWeekPages, readAsTheirWeek)
{
    EXPECT_TRUE(
        matchesFixture(TeacherScheduleParser::parseSchedule(readFixture(GetParam().page)), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TeacherWeekPages,
                         testing::ValuesIn(fixturePairs(QStringLiteral("teacher-week"))), fixturePairName);

class DemoTeacherWeeks : public testing::TestWithParam<FixturePair> {};

// The backup client answers no week for a teacher whose week has no days.
TEST_P(DemoTeacherWeeks, readAsTheBackendsWeek)
{
    // Decoded by hand rather than through matchesFixture, because an answer without days must turn
    // into nullopt before the two are compared.
    const auto answer = platform::json::decode<TeacherSchedule>(readFixture(GetParam().expected));
    const auto backendWeek = answer.days.isEmpty() ? std::nullopt : std::optional(answer);
    EXPECT_EQ(TeacherScheduleParser::parseSchedule(readFixture(GetParam().page)), backendWeek);
}

// The digits right after the hyphen keep names such as teacher-exams-5 out of this suite.
INSTANTIATE_TEST_SUITE_P(DemoSite, DemoTeacherWeeks,
                         testing::ValuesIn(demoPairs(QStringLiteral("teacher-[0-9]+"))), fixturePairName);

class DemoTeacherExams : public testing::TestWithParam<FixturePair> {};

TEST_P(DemoTeacherExams, readAsTheBackendsExams)
{
    // An empty answer gets no special case here, unlike the weeks: the expected records are
    // compared as decoded.
    EXPECT_TRUE(matchesFixture(ExamScheduleParser::parse(readFixture(GetParam().page), true), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(DemoSite, DemoTeacherExams,
                         testing::ValuesIn(demoPairs(QStringLiteral("teacher-exams-[0-9]+"))),
                         fixturePairName);

TEST(DemoTeacherList, readsAsTheBackendsTeachersWithTheTermOfTheWeekRoutes)
{
    const auto pairs = demoPairs(QStringLiteral("teachers"));
    // ASSERT stops the test here, since pairs[0] below needs an element.
    ASSERT_EQ(pairs.size(), 1u);
    const QString page = readFixture(pairs[0].page);
    EXPECT_TRUE(matchesFixture(TeacherScheduleParser::parseTeacherList(page), pairs[0]));
    // The .json is compared as the teachers alone, so the term is checked against a literal.
    EXPECT_EQ(TeacherScheduleParser::parseCurrentTerm(page), (AcademicTerm{27, 1}));
}

} // namespace
} // namespace vintari::test
