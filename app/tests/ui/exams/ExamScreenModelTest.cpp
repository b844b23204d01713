/*
 * Passes fixed states, sessions and dates to examScreen and examSummary and compares the returned
 * values with expected ones. Neither needs a window or a clock: the current day is an argument, so
 * each case picks its own. Most expected texts are put together from the same English Strings
 * table that the functions receive, so a reworded string does not break them. The fixture holds
 * that table, the session range and the helpers that fill the templates.
 */
#include "ui/exams/ExamScreenModel.h"

#include "../../data/model/ModelTestSupport.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Lies inside the fixture's session of 10 to 31 January, two days after its start.
const QDate TODAY(2026, 1, 12);

Exam examOn(QDate date, const QString &subject = u"Физика"_s)
{
    return Exam{subject, localDateTime(date, QTime(9, 0)), u"ауд. 1"_s, u"Иванова Н.П."_s};
}

class ExamScreenModelTest : public ::testing::Test {
protected:
    [[nodiscard]] QString text(const QString &key) const { return strings.text(key); }
    [[nodiscard]] QString range(QDate start, QDate end) const
    {
        // The separator is an en dash with a space on each side, and it has to match the one in
        // the titles under test.
        return dayMonth(strings, start, false) + u" – "_s + dayMonth(strings, end, false);
    }
    [[nodiscard]] QString countLine(qsizetype count, const QString &when) const
    {
        // text() returns a copy by value, so the chained replace() calls edit that copy and leave
        // the table alone.
        return text(u"examsCountFirst"_s).replace(u"{count}"_s, QString::number(count)).replace(u"{when}"_s, when);
    }

    const Strings strings = stringsEn();
    const DateRange session{QDate(2026, 1, 10), QDate(2026, 1, 31)};
};

TEST_F(ExamScreenModelTest, TheBodyFollowsTheStateAndShowsAFailureOnlyWhileNothingIsShown)
{
    const ExamSummary hint{text(u"sessionByCalendar"_s).replace(u"{range}"_s, range(session.start, session.end)),
                           text(u"fromAcademicCalendar"_s)};
    // The fourth field is the session hint. It is empty here and in the next two panels although
    // their rows pass a session too.
    const ExamPanel unavailable{text(u"examsVeltUnavailable"_s), strings.loadingError, strings.retry, std::nullopt};
    const ExamPanel notPublished{strings.dayStatusExamSessionStub, strings.dayStatusExamSession, std::nullopt,
                                 std::nullopt};
    const ExamPanel noExams{strings.noExamsToday, std::nullopt, std::nullopt, std::nullopt};
    // replace() changes its string in place and strings is const, hence the explicit copy.
    const ExamPanel notYet{QString(strings.examsAvailableFrom).replace(u"{date}"_s, u"05.02.2026"_s),
                           strings.dayStatusExamSession, std::nullopt, hint};
    const ExamPanel noData{strings.dayStatusExamSessionStub, strings.dayStatusExamSession, std::nullopt, hint};

    struct Row {
        const char *name;
        // Empty means that no schedule is held, which differs from a Ready state with an empty
        // list.
        std::optional<ExamScheduleState> state;
        bool isLoading;
        bool loadFailed;
        std::optional<ExamPanel> panel;  // none: nothing at all
    };
    const ExamScheduleState::NotYet from{QDate(2026, 2, 5)};
    for (const Row &row : {
             // Without a state, loading outranks an earlier failure, so the first two rows both
             // give nothing and the failure shows once loading has stopped. With a state, both
             // flags lose their effect.
             Row{"loading", std::nullopt, true, false, std::nullopt},
             Row{"loading after a failure", std::nullopt, true, true, std::nullopt},
             Row{"failed", std::nullopt, false, true, unavailable},
             Row{"nothing published", std::nullopt, false, false, notPublished},
             Row{"an empty list, failed while loading", ExamScheduleState::Ready{}, true, true, noExams},
             Row{"not yet, failed", from, false, true, notYet},
             Row{"no data", ExamScheduleState::NoData{}, false, false, noData},
         }) {
        const ExamScreenModel model = examScreen(row.state, row.isLoading, row.loadFailed, session, TODAY, strings);
        if (!row.panel) {
            // The panel is left unchecked when the body is "nothing".
            EXPECT_EQ(model.body, u"nothing"_s) << row.name;
            continue;
        }
        EXPECT_EQ(model.body, u"panel"_s) << row.name;
        EXPECT_EQ(model.panel, *row.panel) << row.name;
    }

    // The panels without exams show the calendar's dates only when a calendar gave a session.
    EXPECT_EQ(examScreen(from, false, false, std::nullopt, TODAY, strings).panel.session, std::nullopt);
    EXPECT_EQ(examScreen(ExamScheduleState::NoData{}, false, false, std::nullopt, TODAY, strings).panel.session,
              std::nullopt);

    const QList<Exam> exams{examOn(QDate(2026, 1, 14)), examOn(QDate(2026, 1, 20))};
    const ExamScreenModel list = examScreen(ExamScheduleState::Ready{exams}, true, true, session, TODAY, strings);
    EXPECT_EQ(list.body, u"list"_s) << "a failed refresh over a shown schedule changes nothing";
    EXPECT_EQ(list.exams, exams);
    // Spelled out rather than built with range(), so a mistake shared by the helper and the screen
    // would still show up.
    EXPECT_EQ(list.summary.title, text(u"sessionDates"_s).replace(u"{range}"_s, u"10 January – 31 January"_s));
}

TEST_F(ExamScreenModelTest, TheSummaryCountsEveryExamAndSaysWhenTheNextOneIs)
{
    // The dates are 5, 17 and 13 January, deliberately out of order. The next exam is the first
    // one in the list that is not past: on the 12th that is the 17th, "in 5 days", although the
    // 13th is nearer.
    const QList<Exam> exams{examOn(QDate(2026, 1, 5), u"past"_s), examOn(TODAY.addDays(5), u"later"_s),
                            examOn(TODAY.addDays(1), u"tomorrow, listed after"_s)};
    struct Row {
        QDate today;
        QString when;
    };
    // The days are 12, 16 and 17 January, all measured against the exam on the 17th. The count
    // stays 3 because past exams are included.
    for (const Row &row : {Row{TODAY, text(u"inDays"_s).replace(u"{n}"_s, u"5"_s)},
                           Row{TODAY.addDays(4), text(u"tomorrow"_s)}, Row{TODAY.addDays(5), text(u"today"_s)}}) {
        EXPECT_EQ(examSummary(exams, session, row.today, strings).subtitle, countLine(3, row.when))
            << row.today.toString(Qt::ISODate).toStdString();
    }
    // On 18 January no listed exam is left, so the whole subtitle goes, count included.
    EXPECT_EQ(examSummary(exams, session, TODAY.addDays(6), strings).subtitle, std::nullopt)
        << "all past: the title alone";
}

TEST_F(ExamScreenModelTest, WithoutASessionTheRangeRunsFromTheFirstToTheLastListedExam)
{
    // List order, not date order: the range is as the list gives it.
    const QList<Exam> exams{examOn(QDate(2026, 1, 20)), examOn(QDate(2026, 1, 14)), examOn(QDate(2026, 1, 18))};
    EXPECT_EQ(examSummary(exams, std::nullopt, TODAY, strings).title,
              text(u"sessionDates"_s).replace(u"{range}"_s, range(QDate(2026, 1, 20), QDate(2026, 1, 18))));
    // A single exam is both first and last, so its date appears at both ends of the range.
    EXPECT_EQ(examSummary(exams.mid(0, 1), std::nullopt, TODAY, strings).title,
              text(u"sessionDates"_s).replace(u"{range}"_s, range(QDate(2026, 1, 20), QDate(2026, 1, 20))));
}

} // namespace
} // namespace vintari
