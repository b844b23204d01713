/*
 * Checks two pure rules against tables of inputs: which week type a date falls in when it has to
 * be counted, and how a lesson's time text becomes minutes from midnight.
 */
#include "ui/schedule/FallbackParity.h"
#include "ui/schedule/ScheduleViewModel.h"

#include <gtest/gtest.h>

using namespace vintari;

namespace {

TEST(FallbackParityTest, WeeksAreCountedFromTheWeekOfTheFirstOfSeptember)
{
    // Weeks are counted from the Monday on or before 1 September, and an even count gives
    // NUMERATOR. For 10 March 2025 that Monday is 26 August 2024, 196 days or 28 weeks earlier.
    const struct {
        QDate today;
        WeekType expected;
    } rows[] = {
        {QDate(2024, 9, 1), WeekType::NUMERATOR},    // a Sunday: its week began on 26 August
        {QDate(2024, 9, 2), WeekType::DENOMINATOR},
        {QDate(2025, 3, 10), WeekType::NUMERATOR},   // 28 weeks, still counted from 2024
        {QDate(2025, 8, 31), WeekType::NUMERATOR},   // 52 weeks
        {QDate(2025, 9, 1), WeekType::NUMERATOR},    // the new year's first week
        {QDate(2025, 9, 8), WeekType::DENOMINATOR},
        {QDate(2026, 1, 1), WeekType::DENOMINATOR},  // 17 weeks
    };
    for (const auto &row : rows)
        EXPECT_EQ(fallbackWeekType(row.today), row.expected) << row.today.toString(Qt::ISODate).toStdString();
}

TEST(StartMinutesTest, TheStartIsReadBeforeAnyDashAndUnreadablePartsCountAsZero)
{
    // Hyphen, en dash and em dash all end the start time. "9:30" gives 9 * 60 + 30 = 570, and
    // "9:xx" keeps its hour and gives 540.
    const struct {
        const char *time;
        qint64 expected;
    } rows[] = {
        {"9:30-11:05", 570},    {"9:30 – 11:05", 570}, {"9:30—11:05", 570}, {" 13:00 — 14:30 ", 780},
        {"10:00", 600},         {"", 0},               {"по согласованию", 0}, {"9:xx-11:05", 540},
    };
    for (const auto &row : rows)
        EXPECT_EQ(startMinutesOf(QString::fromUtf8(row.time)), row.expected) << row.time;
}

} // namespace
