/*
 * Pins the JSON forms of exam schedules, ratings and retakes by decoding texts, encoding values
 * and comparing both with literals. The exam schedule state is a family of cases in which the
 * "type" key selects the case, and its date-times are local, without a zone. The ratings and
 * retake tests fix which keys may be missing, which may be null and which must be there. Decoding
 * and encoding go through read, written and failsToRead from ModelTestSupport.h.
 */
#include "data/model/Exams.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::StringLiterals;

namespace vintari {

// Prints the state as its JSON, so a failed comparison shows the same form as the expected texts.
// It is chosen over the template PrintTo because it is not a template.
void PrintTo(const ExamScheduleState &state, std::ostream *out)
{
    *out << written(state).toStdString();
}

} // namespace vintari

namespace {

using platform::json::Defaults;

// Room and teacher are fixed, so exams built here differ only by subject and time.
Exam exam(const QString &subject, QDateTime dateTime)
{
    return Exam{subject, std::move(dateTime), u"А-101"_s, u"Иванов И.И."_s};
}

} // namespace

TEST(ExamsJson, EachStateWritesItsTypeFirstAndReadsItAnywhere)
{
    struct Row {
        ExamScheduleState state;
        const char *text;
    };
    // Ready without exams still writes "exams":[]. The key has no default that could be left out,
    // which fits the next test, where Ready without it fails.
    const Row rows[] = {
        {ExamScheduleState::NoData{}, R"({"type":"su.korvel.vintari.data.model.ExamScheduleState.NoData"})"},
        {ExamScheduleState::NotYet{QDate(2025, 12, 1)},
         R"({"type":"su.korvel.vintari.data.model.ExamScheduleState.NotYet","availableFrom":"2025-12-01"})"},
        {ExamScheduleState::Ready{},
         R"({"type":"su.korvel.vintari.data.model.ExamScheduleState.Ready","exams":[]})"},
        {ExamScheduleState::Ready{{exam(u"Физика"_s, localDateTime(QDate(2026, 1, 12), QTime(9, 0)))}},
         R"({"type":"su.korvel.vintari.data.model.ExamScheduleState.Ready","exams":[{"subject":"Физика",)"
         R"("dateTime":"2026-01-12T09:00","room":"А-101","teacher":"Иванов И.И."}]})"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(written(row.state), QString::fromUtf8(row.text));
        // Both modes have to give the same text, since no key of these states is one that Omit
        // drops.
        EXPECT_EQ(written(row.state, Defaults::Write), QString::fromUtf8(row.text));
        EXPECT_EQ(read<ExamScheduleState>(row.text), row.state) << row.text;
    }
    // The payload comes before the type here, so the reader has to find the type before it can
    // interpret the other keys.
    EXPECT_EQ(
        read<ExamScheduleState>(
            R"({"availableFrom":"2025-12-01","type":"su.korvel.vintari.data.model.ExamScheduleState.NotYet"})"),
        ExamScheduleState(ExamScheduleState::NotYet{QDate(2025, 12, 1)}));
    // NoData has no exams; the key is ignored and does not turn the value into Ready.
    EXPECT_EQ(read<ExamScheduleState>(
                  R"({"exams":[],"type":"su.korvel.vintari.data.model.ExamScheduleState.NoData"})"),
              ExamScheduleState(ExamScheduleState::NoData{}));
    EXPECT_NE(ExamScheduleState(ExamScheduleState::Ready{}), ExamScheduleState(ExamScheduleState::NoData{}));
    EXPECT_EQ(ExamScheduleState(), ExamScheduleState(ExamScheduleState::NoData{}));
}

TEST(ExamsJson, AStateOfNoKnownTypeFails)
{
    // In order: no type, a null type, a class outside the family, the family name without a case,
    // a case without its full prefix, and two known cases whose own key is missing or null. None
    // of them may fall back to NoData, although that is the default value.
    const char *const texts[] = {
        R"({"exams":[]})",
        R"({"type":null,"exams":[]})",
        R"({"type":"su.korvel.vintari.data.model.Exam","exams":[]})",
        R"({"type":"su.korvel.vintari.data.model.ExamScheduleState","exams":[]})",
        R"({"type":"ExamScheduleState.Ready","exams":[]})",
        R"({"type":"su.korvel.vintari.data.model.ExamScheduleState.Ready"})",
        R"({"type":"su.korvel.vintari.data.model.ExamScheduleState.NotYet","availableFrom":null})",
    };
    for (const char *text : texts) {
        EXPECT_TRUE(failsToRead<ExamScheduleState>(text)) << text;
    }
}

TEST(ExamsJson, DateTimesReadWithOrWithoutSecondsAndWriteThemOnlyWhenNotZero)
{
    struct Row {
        const char *read;
        QTime time;
        const char *written;
    };
    // Seconds are left out only when both seconds and milliseconds are zero: 09:00:00.000 becomes
    // 09:00, but 09:00:00.5 keeps its zero seconds and becomes 09:00:00.500. Digits beyond
    // milliseconds are cut, not rounded, so 23:59:59.999999999 stays on the same day as .999.
    const Row rows[] = {
        {"2026-01-12T09:00", QTime(9, 0), "2026-01-12T09:00"},
        {"2026-01-12T09:00:00", QTime(9, 0), "2026-01-12T09:00"},
        {"2026-01-12T09:00:00.000", QTime(9, 0), "2026-01-12T09:00"},
        {"2026-01-12T09:00:30", QTime(9, 0, 30), "2026-01-12T09:00:30"},
        {"2026-01-12T09:00:00.5", QTime(9, 0, 0, 500), "2026-01-12T09:00:00.500"},
        {"2026-01-12T23:59:59.999999999", QTime(23, 59, 59, 999), "2026-01-12T23:59:59.999"},
    };
    for (const Row &row : rows) {
        const QByteArray text =
            QByteArray(R"({"subject":"","dateTime":")") + row.read + R"(","room":"","teacher":""})";
        // The variable hides the function template of the same name already in its own
        // initializer, so the call has to be qualified.
        const Exam read = vintari::test::read<Exam>(text.constData());
        EXPECT_EQ(read.dateTime, localDateTime(QDate(2026, 1, 12), row.time)) << row.read;
        // QDateTime equality compares moments in time, so the clock time is checked on its own.
        EXPECT_EQ(read.dateTime.time(), row.time) << row.read;
        EXPECT_EQ(written(read), QString::fromLatin1(R"({"subject":"","dateTime":")") +
                                     QString::fromLatin1(row.written) +
                                     QString::fromLatin1(R"(","room":"","teacher":""})"));
    }
    // Each text breaks one part of the format: a missing time, a space for the T, a one-digit
    // hour, hour 24, a zone or offset, a day that does not exist, a trailing colon, a five-digit
    // year without its sign, a missing date.
    for (const char *bad :
         {"2026-01-12", "2026-01-12 09:00", "2026-01-12T9:00", "2026-01-12T24:00", "2026-01-12T09:00Z",
          "2026-01-12T09:00+03:00", "2026-02-30T09:00", "2026-01-12T09:00:", "10000-01-12T09:00", "T09:00"}) {
        const QByteArray text =
            QByteArray(R"({"subject":"","dateTime":")") + bad + R"(","room":"","teacher":""})";
        EXPECT_TRUE(failsToRead<Exam>(text.constData())) << bad;
    }
}

TEST(ExamsJson, AStoredExamScheduleReadsBackEqual)
{
    // The exams cover a time without seconds, one with seconds and a year above 9999. The last
    // number does not fit in 32 bits, so a narrowed field would break the round trip.
    const CachedExamSchedule stored{
        7,
        ExamScheduleState::Ready{{exam(u"Физика"_s, localDateTime(QDate(2026, 1, 12), QTime(9, 0))),
                                  exam(u"Химия"_s, localDateTime(QDate(2026, 1, 16), QTime(13, 30, 15))),
                                  exam(u"Логика"_s, localDateTime(QDate(10000, 1, 1), QTime(10, 0)))}},
        1756700000999};
    const QString text = written(stored);
    EXPECT_TRUE(text.startsWith(
        uR"({"groupId":7,"state":{"type":"su.korvel.vintari.data.model.ExamScheduleState.Ready")"_s))
        << text.toStdString();
    // A five-digit year is written with a plus sign; the reader rejects it without one, as the
    // date-time test shows.
    EXPECT_TRUE(text.contains(uR"("dateTime":"+10000-01-01T10:00")"_s)) << text.toStdString();
    EXPECT_EQ(read<CachedExamSchedule>(text.toUtf8().constData()), stored);
    EXPECT_EQ(qHash(read<CachedExamSchedule>(text.toUtf8().constData())), qHash(stored));
    // The state has no default in this record: a missing key and a null both fail and are not read
    // as NoData.
    EXPECT_TRUE(failsToRead<CachedExamSchedule>(R"({"groupId":7,"cachedAt":1})"));
    EXPECT_TRUE(failsToRead<CachedExamSchedule>(R"({"groupId":7,"state":null,"cachedAt":1})"));
}

TEST(RatingsJson, AbsentListsStayAbsentAndDefaultsFillOnlyMissingKeys)
{
    // Missing and null read alike for the three optional lists, while an empty list is a value of
    // its own and compares unequal.
    const Ratings onlyDays = read<Ratings>(R"({"days":7})");
    EXPECT_EQ(onlyDays, (Ratings{7, std::nullopt, std::nullopt, std::nullopt, {}}));
    EXPECT_EQ(read<Ratings>(R"({"days":7,"groups":null,"devices":null,"sources":null})"), onlyDays);
    EXPECT_NE(read<Ratings>(R"({"days":7,"groups":[]})"), onlyDays);
    // The number of days is required. The donors list may be missing, which gives an empty list,
    // but it is not optional and so rejects null.
    EXPECT_TRUE(failsToRead<Ratings>(R"({"groups":[]})"));
    EXPECT_TRUE(failsToRead<Ratings>(R"({"days":7,"donors":null})"));

    // Device names are free map keys, a null device map reads as absent, and the unknown key
    // "extra" is skipped.
    const Ratings full = read<Ratings>(
        R"({"days":30,"groups":[{"name":"ИВТ-21","users":12,"place":1,"devices":{"ios":3,"android":7,"tv":2}}],)"
        R"("sources":[{"name":"web","users":40,"place":2,"devices":null}],"donors":["Анна"],"extra":{}})");
    // ASSERT ends the test here, because the next check dereferences the optional.
    ASSERT_TRUE(full.groups.has_value());
    EXPECT_EQ(full.groups->first().devices,
              (QMap<QString, qint32>{{u"ios"_s, 3}, {u"android"_s, 7}, {u"tv"_s, 2}}));
    EXPECT_EQ(full.sources, (QList<RatingEntry>{{u"web"_s, 40, 2, std::nullopt}}));
    EXPECT_EQ(full.devices, std::nullopt);
    EXPECT_EQ(full.donors, QStringList{u"Анна"_s});
    EXPECT_TRUE(failsToRead<RatingEntry>(R"({"name":"x","users":1})"));
}

TEST(RetakeJson, OnlyDepartmentDisciplineAndDatesAreRequired)
{
    // Dates are plain texts, so a phrase stands next to an ISO date unchanged. The five keys left
    // out read as empty strings or an empty list.
    EXPECT_EQ(read<Retake>(
                  R"({"kafedra":"Физики","discipline":"Физика","dates":["2026-02-10","по согласованию"]})"),
              (Retake{u"Физики"_s,
                      u"Физика"_s,
                      QString(),
                      {},
                      {u"2026-02-10"_s, u"по согласованию"_s},
                      QString(),
                      QString(),
                      QString()}));
    EXPECT_TRUE(failsToRead<Retake>(R"({"kafedra":"Физики","discipline":"Физика"})"));
    // A key that may be missing still may not be null. The empty dates list is not the cause,
    // since the next text has one and reads.
    EXPECT_TRUE(
        failsToRead<Retake>(R"({"kafedra":"Физики","discipline":"Физика","dates":[],"teacher":null})"));
    EXPECT_EQ(
        read<QList<Retake>>(R"([{"kafedra":"a","discipline":"b","teacher":"c","groups":["g"],"dates":[],)"
                            R"("time":"10:00","room":"r","source":"s"}])"),
        (QList<Retake>{{u"a"_s, u"b"_s, u"c"_s, {u"g"_s}, {}, u"10:00"_s, u"r"_s, u"s"_s}}));
}
