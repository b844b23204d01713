// The two reminder cards of the menu as a person uses them: the switch with its permission request, the
// minutes row, and the minutes field typed digit by digit or pasted into, with what the store keeps.
#include "MenuScreenFixture.h"

#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::runTask;
using test::waitUntil;

class NotifCardViewTest : public test::MenuScreenFixture {
protected:
    // Both reminders on with the default lead times, stored before the menu shows.
    void showEnabled()
    {
        runTask(container->settingsRepository().setNotificationSettings(NotificationSettings{true, 30, true, 10}));
        show();
        waitUntil([&] { return rowShown(u"notifFirstLesson"_s) && rowShown(u"notifAfterGap"_s); });
    }

    [[nodiscard]] bool rowShown(const QString &card) const { return part(card, u"notifMinutesRow"_s)->isVisible(); }
    [[nodiscard]] QQuickItem *field(const QString &card) const { return part(card, u"notifMinutesField"_s); }
    [[nodiscard]] QString fieldText(const QString &card) const { return field(card)->property("text").toString(); }

    [[nodiscard]] qint32 storedMinutes(const QString &card) const
    {
        return card == u"notifFirstLesson"_s ? stored().firstLessonMinutes : stored().afterGapMinutes;
    }

    void tapSwitch(const QString &card)
    {
        reveal(card);
        QQuickItem *toggle = part(card, u"notifSwitch"_s);
        tapAt(toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)));
    }

    // Puts the text into the field as one edit, as a paste into an emptied field would.
    void paste(const QString &card, const QString &text)
    {
        field(card)->setProperty("text", text);
        harness->settle();
    }
};

TEST_F(NotifCardViewTest, EachSwitchOnAsksForPermissionAndShowsTheMinutesRow)
{
    show();
    const Strings ru = stringsRu();
    const QString card = u"notifFirstLesson"_s;
    EXPECT_EQ(partText(card, u"notifLabel"_s), ru.notifFirstLesson);
    EXPECT_FALSE(rowShown(card));
    const int before = permissionRequests();

    tapSwitch(card);
    waitUntil([&] { return stored().firstLessonEnabled; });
    EXPECT_EQ(permissionRequests(), before + 1);
    EXPECT_EQ(stored(), (NotificationSettings{true, 30, false, 10}));
    waitUntil([&] { return rowShown(card); });
    EXPECT_EQ(fieldText(card), u"30"_s);
    EXPECT_EQ(partText(card, u"notifRangeHint"_s), u"(1–240)"_s);
    EXPECT_EQ(partText(card, u"notifMinutesLabel"_s), ru.notifMinutesBefore);
    EXPECT_NEAR(field(card)->width(), 80, 0.5);

    // Off asks for nothing and keeps the minutes; on again asks again.
    tapSwitch(card);
    waitUntil([&] { return !stored().firstLessonEnabled; });
    waitUntil([&] { return !rowShown(card); });
    EXPECT_EQ(permissionRequests(), before + 1);
    EXPECT_EQ(stored().firstLessonMinutes, 30);
    tapSwitch(card);
    waitUntil([&] { return stored().firstLessonEnabled; });
    EXPECT_EQ(permissionRequests(), before + 2);
    EXPECT_EQ(partText(u"notifAfterGap"_s, u"notifRangeHint"_s), u"(1–90)"_s);
}

TEST_F(NotifCardViewTest, DigitsTypedOneByOneAreStoredWhileInRange)
{
    struct Row {
        const char *card;
        const char *keys;
        QList<qint32> storedAfterEach;
    };
    const Row rows[] = {
        {"notifAfterGap", "120", {1, 12, 12}},
        {"notifFirstLesson", "300", {3, 30, 30}},
        {"notifFirstLesson", "240", {2, 24, 240}},
    };
    for (const Row &row : rows) {
        const QString card = QString::fromLatin1(row.card);
        SCOPED_TRACE(card.toStdString() + " " + row.keys);
        showEnabled();
        reveal(card);
        const qint32 before = storedMinutes(card);
        paste(card, QString());
        EXPECT_EQ(fieldText(card), QString());
        EXPECT_EQ(storedMinutes(card), before) << "an empty field stores nothing";
        const QString keys = QString::fromLatin1(row.keys);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            harness->type(field(card), keys.mid(i, 1));
            waitUntil([&] { return storedMinutes(card) == row.storedAfterEach[i]; });
            harness->settle();
            EXPECT_EQ(fieldText(card), keys.left(i + 1));
        }
        EXPECT_EQ(storedMinutes(card), row.storedAfterEach.last());
    }
}

TEST_F(NotifCardViewTest, APastedTextKeepsItsFirstThreeDigitsOfAnyScript)
{
    struct Row {
        const char *card;
        QString pasted;
        QString shown;
        qint32 stored;
    };
    const Row rows[] = {
        // Equal to the stored 30: nothing comes back, so the typed form stays.
        {"notifFirstLesson", u"030"_s, u"030"_s, 30},
        {"notifFirstLesson", u"a1 b-5c"_s, u"15"_s, 15},
        {"notifFirstLesson", u"12345"_s, u"123"_s, 123},
        {"notifAfterGap", u"12345"_s, u"123"_s, 10},
        {"notifAfterGap", u"0"_s, u"0"_s, 10},
        {"notifAfterGap", u"00"_s, u"00"_s, 10},
        // Stored, and so back in the plain form of the new lead time.
        {"notifAfterGap", u"٤٥"_s, u"45"_s, 45},
    };
    showEnabled();
    for (const Row &row : rows) {
        const QString card = QString::fromLatin1(row.card);
        SCOPED_TRACE((card + u" "_s + row.pasted).toStdString());
        reveal(card);
        paste(card, row.pasted);
        waitUntil([&] { return storedMinutes(card) == row.stored && fieldText(card) == row.shown; });
    }
    // An accepted number that differs from the stored one comes back in its plain form.
    paste(u"notifAfterGap"_s, u"05"_s);
    waitUntil([&] { return fieldText(u"notifAfterGap"_s) == u"5"_s; });
    EXPECT_EQ(stored().afterGapMinutes, 5);
}

TEST_F(NotifCardViewTest, ARejectedTextGivesWayToTheStoredMinutesWhenTheMenuShowsAgain)
{
    showEnabled();
    paste(u"notifFirstLesson"_s, u"300"_s);
    EXPECT_EQ(fieldText(u"notifFirstLesson"_s), u"300"_s);
    show();
    waitUntil([&] { return rowShown(u"notifFirstLesson"_s); });
    EXPECT_EQ(fieldText(u"notifFirstLesson"_s), u"30"_s);
}

} // namespace
} // namespace vintari
