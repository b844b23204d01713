// The three readers of clock-time texts differ on purpose; this table keeps them from being merged.
#include "data/model/PersonalRecords.h"
#include "data/model/Rooms.h"
#include "data/model/Schedule.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

TEST(TimeReaders, LessonRangeEventTimeAndRoomSlotStartReadTheSameTextsDifferently)
{
    struct Row {
        QString text;
        std::optional<qint32> lessonStart; // two trimmed clock times joined by any dash, no range check
        std::optional<qint32> eventStart;  // exactly "h:m", untrimmed, within the day
        qint64 slotStart;                  // before the hyphen or en dash, unreadable parts count 0
    };
    const Row rows[] = {
        {u"9:00-10:30"_s, 540, std::nullopt, 540},
        {u" 9 : 30 - 11:00"_s, 570, std::nullopt, 570},
        {u"9:30–11:00"_s, 570, std::nullopt, 570},
        {u"9:45—11:20"_s, 585, std::nullopt, 540},
        {u"24:00-25:00"_s, 1440, std::nullopt, 1440},
        {u"09:05"_s, std::nullopt, 545, 545},
        {u"9:5"_s, std::nullopt, 545, 545},
        {u" 9:05"_s, std::nullopt, std::nullopt, 545},
        {u"24:00"_s, std::nullopt, std::nullopt, 1440},
        {u"12:60"_s, std::nullopt, std::nullopt, 780},
        {u"xx:10-11:00"_s, std::nullopt, std::nullopt, 10},
    };
    for (const Row &row : rows) {
        const auto range = lessonMinutes(row.text);
        EXPECT_EQ(range ? std::optional(range->first) : std::nullopt, row.lessonStart)
            << row.text.toStdString();
        EXPECT_EQ((DayEvent{0, {}, {}, row.text, {}, {}}.startMinutes()), row.eventStart)
            << row.text.toStdString();
        EXPECT_EQ(slotStartMinute(row.text), row.slotStart) << row.text.toStdString();
    }
}
