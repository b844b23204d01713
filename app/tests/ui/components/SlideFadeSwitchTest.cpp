// The keyed content switch as a person sees it: a larger key comes in from the side the reading goes on
// to, a smaller one from the other side, the old content leaves the other way and is gone afterwards.
#include "QmlHarness.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray weeks = R"(
import QtQuick
import Vintari

SlideFadeSwitch {
    key: "2026-03-02"
    content: Rectangle {
        id: week
        required property var key
        objectName: "week " + key
        anchors.fill: parent
        color: "teal"
        Text { text: week.key }
    }
}
)";

TEST(SlideFadeSwitch, theNewContentEntersFromTheSideOfItsKeyWhileTheOldLeavesTheOtherWay)
{
    struct Case {
        AppLanguage language;
        const char *key;
        bool fromRight;
    };
    for (const Case &c :
         {Case{AppLanguage::RU, "2026-03-09", true}, Case{AppLanguage::RU, "2026-02-23", false},
          Case{AppLanguage::AR, "2026-03-09", false}, Case{AppLanguage::AR, "2026-02-23", true}}) {
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(key.toStdString() + (c.language == AppLanguage::AR ? " ar" : " ru"));
        QmlHarness harness({.language = c.language});
        ASSERT_NE(harness.loadText(weeks), nullptr);
        EXPECT_EQ(harness.geometry(u"week 2026-03-02"_s).left(), 0);
        EXPECT_EQ(harness.opacity(u"week 2026-03-02"_s), 1.0);

        harness.root()->setProperty("key", key);
        // A frame in the middle of the switch: the new content on its way in.
        qreal entering = 0;
        qreal leaving = 0;
        qreal newOpacity = 0;
        qreal oldOpacity = 0;
        ASSERT_TRUE(harness.inSomeFrame([&] {
            if (!harness.find(u"week "_s + key))
                return false;
            newOpacity = harness.opacity(u"week "_s + key);
            if (newOpacity <= 0 || newOpacity >= 1)
                return false;
            entering = harness.geometry(u"week "_s + key).left();
            leaving = harness.geometry(u"week 2026-03-02"_s).left();
            oldOpacity = harness.opacity(u"week 2026-03-02"_s);
            return true;
        }));
        EXPECT_EQ(entering > 0, c.fromRight) << entering;
        EXPECT_EQ(leaving < 0, c.fromRight) << leaving;
        EXPECT_NE(entering, 0);
        // The old content fades out in half the time the new one fades in.
        EXPECT_LT(oldOpacity, 1.0 - newOpacity);

        harness.settle();
        EXPECT_EQ(harness.geometry(u"week "_s + key).left(), 0);
        EXPECT_EQ(harness.opacity(u"week "_s + key), 1.0);
        EXPECT_EQ(harness.find(u"week 2026-03-02"_s), nullptr);
    }
}

// What comes after an empty key (the screen still being made) is simply there: no slide, no fade, and
// nothing of the empty key's content left beside it.
TEST(SlideFadeSwitch, contentAfterAnEmptyKeyShowsAtOnce)
{
    QmlHarness harness;
    QByteArray empty = weeks;
    empty.replace("key: \"2026-03-02\"", "key: \"\"");
    ASSERT_NE(harness.loadText(empty), nullptr);
    harness.root()->setProperty("key", u"2026-03-09"_s);
    EXPECT_EQ(harness.geometry(u"week 2026-03-09"_s).left(), 0);
    EXPECT_EQ(harness.opacity(u"week 2026-03-09"_s), 1.0);
    harness.settle();
    EXPECT_EQ(harness.find(u"week "_s), nullptr);
    EXPECT_EQ(harness.geometry(u"week 2026-03-09"_s).left(), 0);
}

} // namespace
