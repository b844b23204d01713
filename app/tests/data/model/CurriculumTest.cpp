/*
 * Checks that a curriculum and its selectors keep their content through JSON. One stored text and
 * the equal value are compared in both directions; then single keys are removed or given the wrong
 * kind of value, and the read has to fail.
 */
#include "data/model/Curriculum.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::StringLiterals;

namespace {

// Writing must reproduce this text exactly, so the order of keys matters and no space may be
// added.
const char *const storedCurriculum =
    R"({"selection":{"levelId":2,"yearId":26,"formId":1,"specialtyId":301,"crsNo":3,"crsSem":"2 курс, осень"},)"
    R"("curriculum":{"meta":{"standard":"ФГОС 3++","level":"бакалавриат","year":"2025-2026","form":"очная",)"
    R"("courseSemester":"2 курс, 3 семестр","weeksInSemester":17},"disciplines":[{"name":"Физика",)"
    R"("lectureHours":2,"practiceHours":1,"labHours":1,"hasCourseWork":false,"hasCourseProject":true,)"
    R"("hasZachet":false,"hasExam":true,"practiceWeeks":0,"rgrCount":2,"referatCount":1}]},)"
    R"("cachedAt":1756700000001})";

// Filled in by position: 2, 1, 1 are the hours of lectures, practice and labs, then come the four
// flags, and 0, 2, 1 are practiceWeeks, rgrCount and referatCount.
CachedCurriculum storedCurriculumValue()
{
    return CachedCurriculum{
        {2, 26, 1, 301, 3, u"2 курс, осень"_s},
        {{u"ФГОС 3++"_s, u"бакалавриат"_s, u"2025-2026"_s, u"очная"_s, u"2 курс, 3 семестр"_s, 17},
         {{u"Физика"_s, 2, 1, 1, false, true, false, true, 0, 2, 1}}},
        1756700000001};
}

} // namespace

TEST(CurriculumJson, AStoredCurriculumReadsAndWritesEveryKey)
{
    EXPECT_EQ(read<CachedCurriculum>(storedCurriculum), storedCurriculumValue());
    EXPECT_EQ(written(storedCurriculumValue()), QString::fromUtf8(storedCurriculum));

    // Zeros, empty texts and the empty list are written out, which the read back needs since the
    // keys are required.
    const Curriculum empty{{}, {}};
    EXPECT_EQ(written(empty), uR"({"meta":{"standard":"","level":"","year":"","form":"","courseSemester":"",)"
                              uR"("weeksInSemester":0},"disciplines":[]})"_s);
    EXPECT_EQ(read<Curriculum>(written(empty).toUtf8().constData()), empty);
}

TEST(CurriculumJson, EveryKeyIsRequiredAtEveryDepth)
{
    // Each of these is the last key of its object and is cut together with the comma before it.
    // The rest stays valid JSON, so the failure comes from the missing key and not from broken
    // syntax.
    for (const char *key : {R"(,"weeksInSemester":17)", R"(,"referatCount":1)",
                            R"(,"crsSem":"2 курс, осень")", R"(,"cachedAt":1756700000001)"}) {
        QByteArray text(storedCurriculum);
        ASSERT_TRUE(text.contains(key));
        text.replace(key, "");
        EXPECT_TRUE(failsToRead<CachedCurriculum>(text.constData())) << key;
    }
    QByteArray wrongKind(storedCurriculum);
    // A number is not accepted as a flag, even 1 for true.
    wrongKind.replace(R"("hasExam":true)", R"("hasExam":1)");
    EXPECT_TRUE(failsToRead<CachedCurriculum>(wrongKind.constData()));
}

TEST(CurriculumJson, SelectorsKeepTheirFormsAndCourseOptions)
{
    // EVENING stands before DAY to show that the order of the forms is kept and not sorted.
    const char *const text = R"({"years":[],"forms":["EVENING","DAY"],"specialties":[],"courses":[{"id":5,)"
                             R"("displayName":"3 курс, весна","course":3,"isAutumn":false}]})";
    const CurriculumSelectors selectors{
        {}, {StudyForm::EVENING, StudyForm::DAY}, {}, {{5, u"3 курс, весна"_s, 3, false}}};
    EXPECT_EQ(read<CurriculumSelectors>(text), selectors);
    EXPECT_EQ(written(selectors), QString::fromUtf8(text));
}
