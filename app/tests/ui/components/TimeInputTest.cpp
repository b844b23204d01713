// The time input as a person types into it: two-digit fields, refused digits, and the time it answers.
#include "QmlHarness.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The owner keeps the time and feeds every edit back, as a dialog does.
const QByteArray timeView = R"(
import QtQuick
import Vintari

Item {
    property int time: 545
    property int edits: 0
    TimeInput {
        x: 16
        y: 16
        minutes: parent.time
        onEdited: minutes => { parent.time = minutes; parent.edits++ }
    }
}
)";

// The field is looked up by its object name on each call, so a test keeps no pointer to it between
// steps.
void focusAndType(QmlHarness &harness, const QString &field, const QString &keys)
{
    harness.type(harness.find(field), keys);
}

TEST(TimeInput, showsTheGivenTimeAsTwoDigitFieldsHoursFirstInEveryLanguage)
{
    struct Case {
        AppLanguage language;
        int minutes;
        const char *hours;
        const char *mins;
    };
    // 545 is 9 × 60 + 5, shown as 09 and 05. 1500 would be 25:00, beyond the last minute of the
    // day (1439), and is shown as 23:59.
    for (const Case c : {Case{AppLanguage::RU, 545, "09", "05"}, Case{AppLanguage::AR, 545, "09", "05"},
                         Case{AppLanguage::RU, 0, "00", "00"}, Case{AppLanguage::RU, 1500, "23", "59"}}) {
        SCOPED_TRACE(c.minutes);
        QmlHarness harness({.language = c.language});
        ASSERT_NE(harness.loadText(timeView, {{u"time"_s, c.minutes}}), nullptr);
        EXPECT_EQ(harness.text(u"timeHours"_s), QString::fromLatin1(c.hours));
        EXPECT_EQ(harness.text(u"timeMinutes"_s), QString::fromLatin1(c.mins));
        // Arabic reads from right to left, yet the hours must still end to the left of where the
        // minutes begin.
        EXPECT_LT(harness.geometry(u"timeHours"_s).right(), harness.geometry(u"timeMinutes"_s).left());
    }
}

TEST(TimeInput, answersTypedTimesAndRefusesDigitsBeyondTheClock)
{
    struct Case {
        const char *what;
        const char *field;
        QString keys;
        int time;
        const char *hoursShown;
        const char *minutesShown;
    };
    // Each case starts from 545, that is 09:05, so the part not typed into keeps its 9 hours or 5
    // minutes. In the first case all four digits are sent to the hours field, and the last two
    // must land in the minutes. In the second the 4 is refused, which leaves 2 × 60 + 5 = 125.
    const Case cases[] = {
        {"two hour digits, then the minutes", "timeHours", u"1345"_s, 13 * 60 + 45, "13", "45"},
        {"an hour of 24 keeps the 2", "timeHours", u"24"_s, 2 * 60 + 5, "2", "05"},
        {"a minute of 60 keeps the 6", "timeMinutes", u"60"_s, 9 * 60 + 6, "09", "6"},
        {"letters are refused", "timeMinutes", u"a3"_s, 9 * 60 + 3, "09", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QmlHarness harness;
        ASSERT_NE(harness.loadText(timeView), nullptr);
        focusAndType(harness, QString::fromLatin1(c.field), c.keys);
        // Reads the owner's time, not the input's, so the edit must have come out through
        // onEdited.
        EXPECT_EQ(harness.root()->property("time").toInt(), c.time);
        // The field being typed into shows its digits without a leading zero, such as 2, while the
        // other one stays at two digits.
        EXPECT_EQ(harness.text(u"timeHours"_s), QString::fromLatin1(c.hoursShown));
        EXPECT_EQ(harness.text(u"timeMinutes"_s), QString::fromLatin1(c.minutesShown));
    }
}

TEST(TimeInput, aFieldShowsTwoDigitsAgainOnceItLosesFocus)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(timeView), nullptr);
    focusAndType(harness, u"timeHours"_s, u"7"_s);
    // The owner has already fed 7:05 back by now, and that must not rewrite the field under the
    // typing hand.
    EXPECT_EQ(harness.text(u"timeHours"_s), u"7"_s);
    harness.find(u"timeMinutes"_s)->forceActiveFocus();
    harness.settle();
    EXPECT_EQ(harness.text(u"timeHours"_s), u"07"_s);
    EXPECT_EQ(harness.root()->property("time").toInt(), 7 * 60 + 5);

    // Emptied and left, a field shows the time it had: an empty field answers nothing.
    const int edits = harness.root()->property("edits").toInt();
    // The keys go to the window and so to the field with the focus, which is the minutes since the
    // step above.
    QTest::keyClick(&harness.window(), Qt::Key_Backspace);
    QTest::keyClick(&harness.window(), Qt::Key_Backspace);
    harness.find(u"timeHours"_s)->forceActiveFocus();
    harness.settle();
    EXPECT_EQ(harness.text(u"timeMinutes"_s), u"05"_s);
    // The count is compared as well as the text, because an edit answering the old time again
    // would leave the text the same.
    EXPECT_EQ(harness.root()->property("edits").toInt(), edits);
}

} // namespace
