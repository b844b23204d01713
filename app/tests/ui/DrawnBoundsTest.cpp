// The check of what is drawn outside its card or the window: it names what a person sees cut off and
// nothing that is meant to lie beyond an edge.
#include "DrawnBounds.h"
#include "QmlHarness.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using test::QmlHarness;

// Rows of a list scrolled half a row down, a page beside the window as a pager keeps it, a hidden and a
// transparent text wider than the window, a text that clips itself, and a wrapped text in a card.
const QByteArray meantToBeBeyond = R"(
import QtQuick

Item {
    ListView {
        y: 100
        width: parent.width
        height: 200
        clip: true
        model: 20
        contentY: 30
        delegate: Text { width: ListView.view.width; height: 48; text: "Строка " + index }
    }
    Text { x: parent.width + 40; y: 400; text: "Соседняя страница" }
    Text { y: 440; visible: false; text: "Скрыто ".repeat(40) }
    Text { y: 460; opacity: 0; text: "Прозрачно ".repeat(40) }
    Text { y: 480; width: 100; clip: true; text: "Обрезано по своему краю ".repeat(4) }
    Rectangle {
        y: 520
        width: 200
        height: 120
        clip: true
        Text { width: parent.width; wrapMode: Text.Wrap; text: "Перенесено внутри карточки ".repeat(3) }
    }
}
)";

// A text too long for its card, and a chip whose own text stays in the chip while the chip pokes out of
// the card.
const QByteArray cutOff = R"(
import QtQuick

Item {
    Rectangle {
        objectName: "card"
        x: 16
        y: 16
        width: 200
        height: 120
        clip: true
        Text { objectName: "longLine"; text: "Аудитория в корпусе Б на третьем этаже" }
        Rectangle {
            x: 150
            y: 60
            width: 120
            height: 30
            clip: true
            Text { objectName: "chipText"; text: "ауд. 2-207" }
        }
    }
    Text { objectName: "pastTheEdge"; x: 300; y: 300; text: "Текст за краем окна" }
}
)";

TEST(DrawnBounds, LeavesOutWhatScrollsIsOffScreenHiddenOrClipsItself)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(meantToBeBeyond), nullptr);
    EXPECT_EQ(test::drawnOutsideBounds(harness.window()), QStringList());
}

TEST(DrawnBounds, NamesATextPastItsCardAChipsTextPastTheCardAndATextPastTheWindow)
{
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(enumName(language).toStdString());
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.loadText(cutOff), nullptr);
        const QStringList faults = test::drawnOutsideBounds(harness.window());
        ASSERT_EQ(faults.size(), 3) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(faults[0].startsWith(QStringLiteral("longLine")) && faults[0].contains(QStringLiteral("edge of card")))
            << faults[0].toStdString();
        EXPECT_TRUE(faults[1].startsWith(QStringLiteral("chipText")) && faults[1].contains(QStringLiteral("edge of card")))
            << faults[1].toStdString();
        EXPECT_TRUE(faults[2].startsWith(QStringLiteral("pastTheEdge")) && faults[2].contains(QStringLiteral("window")))
            << faults[2].toStdString();
    }
}

} // namespace
} // namespace vintari
