// The lesson sheet's subject and details line as drawn: at the start edge of the sheet whatever the
// script of their text, left to right and right to left alike, as on the lesson cards.
#include "DrawnLook.h"
#include "QmlHarness.h"
#include "data/model/Schedule.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

const char *const sheet = R"(
import QtQuick
import Vintari

Item {
    property var lesson
    LessonBottomSheet {
        lesson: parent.lesson
        visible: true
    }
}
)";

TEST(LessonSheetDirectionTest, SubjectAndDetailsStartAtTheLeadingEdgeInBothDirections)
{
    const Lesson lesson{.time = u"10:10-11:40"_s, .subject = u"Математический анализ"_s, .type = LessonType::LECTURE,
                        .room = u"ауд. 2-207"_s, .teacher = u"Петров П.П."_s};
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        const bool rightToLeft = language == AppLanguage::AR;
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.loadText(sheet, {{u"lesson"_s, QVariant::fromValue(lesson)}}), nullptr);
        harness.settle();
        for (const QString &name : {u"sheetSubject"_s, u"sheetDetails"_s}) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(harness.isShown(name));
            const QRect drawn = test::drawnTextRect(harness.grab(), harness.find(name));
            ASSERT_GT(drawn.width(), 0);
            // The sheet's column is inset 20 from both sides.
            if (rightToLeft)
                EXPECT_NEAR(drawn.right(), QmlHarness::WIDTH - 1 - 20, 2);
            else
                EXPECT_NEAR(drawn.left(), 20, 2);
        }
    }
}

} // namespace
} // namespace vintari
