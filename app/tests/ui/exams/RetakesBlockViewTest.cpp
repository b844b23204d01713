// What a person sees of the retakes block and the session card: nothing at all without retakes, the
// heading and one card per retake in the order received, the teacher or the groups on the second line,
// and an empty second line kept.
#include "app/tests/di/ContainerFixture.h"

#include "QmlHarness.h"
#include "data/model/Exams.h"
#include "ui/strings/Formatters.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// The block between two markers, so that the room it takes can be measured.
const char *const blockBetweenMarkers = R"(
import QtQuick
import Vintari

Column {
    required property var retakes
    required property bool showTeacher
    Rectangle { objectName: "above"; width: parent.width; height: 20 }
    RetakesBlock {
        objectName: "block"
        width: parent.width
        retakes: parent.retakes
        showTeacher: parent.showTeacher
    }
    Rectangle { objectName: "below"; width: parent.width; height: 20 }
}
)";

// The middle date is not in ISO form and must be skipped, while the ones around it are kept. The
// kafedra and source values are filled in so that the test can prove they are not drawn.
const Retake microeconomics{.kafedra = u"Кафедра экономической теории"_s,
                            .discipline = u"Микроэкономика"_s,
                            .teacher = u"Волкова Т.Г."_s,
                            .groups = {u"2бЭК1"_s, u"2ВбЭК1"_s},
                            .dates = {u"2027-02-09"_s, u"9 февраля"_s, u"2027-02-16"_s},
                            .time = u"14:00"_s,
                            .room = u"ауд. 2-207"_s,
                            .source = u"kafedra-site"_s};
// Nothing but its discipline and a date that cannot be read.
const Retake bare{.kafedra = u"Кафедра статистики"_s, .discipline = u"Статистика"_s, .dates = {u"в феврале"_s}};

class RetakesBlockViewTest : public test::ContainerFixture {
protected:
    // Returns the loaded root, or null when loading fails, which the tests assert on first. Both
    // properties are declared required in the QML text, so they have to be supplied at creation.
    QObject *show(QmlHarness &harness, const QList<Retake> &retakes, bool showTeacher)
    {
        return harness.loadText(blockBetweenMarkers,
                                {{u"retakes"_s, QVariant::fromValue(retakes)}, {u"showTeacher"_s, showTeacher}});
    }

    // Every text shown in the window, for checks that something never appears.
    static void collectTexts(QQuickItem *item, QStringList &texts)
    {
        // isVisible() reports effective visibility, so a hidden item ends the walk for its whole
        // subtree.
        if (!item->isVisible())
            return;
        // An item without a text property yields an invalid QVariant, which lets the walk pick out
        // texts without knowing the item types.
        if (const QVariant text = item->property("text"); text.isValid())
            texts.append(text.toString());
        // Follows the visual children, which are what the window draws, rather than the QObject
        // children.
        for (QQuickItem *child : item->childItems())
            collectTexts(child, texts);
    }
};

TEST_F(RetakesBlockViewTest, NoRetakesDrawNothingAndTakeNoRoom)
{
    QmlHarness harness;
    ASSERT_NE(show(harness, {}, true), nullptr);
    EXPECT_FALSE(harness.isShown(u"retakesTitle"_s));
    // The column sets no spacing, so with markers 20 high the lower one must start at 20, exactly
    // where the upper one ends. Any height left in the block would push it down.
    EXPECT_EQ(harness.geometry(u"below"_s).top(), harness.geometry(u"above"_s).bottom());
}

TEST_F(RetakesBlockViewTest, EachRetakeInOrderUnderTheHeadingWithTheTeacherOrTheGroups)
{
    const Strings ru = stringsRu();
    struct Row {
        bool showTeacher;
        QString who;
    };
    // The same two retakes are drawn both ways; the flag decides which value fills the third part
    // of the second line.
    for (const Row &row : {Row{true, u"Волкова Т.Г."_s}, Row{false, u"2бЭК1, 2ВбЭК1"_s}}) {
        SCOPED_TRACE(row.showTeacher);
        // A harness for each row keeps the lookups by name from meeting cards of the previous row.
        QmlHarness harness;
        ASSERT_NE(show(harness, {microeconomics, bare}, row.showTeacher), nullptr);

        EXPECT_EQ(harness.text(u"retakesTitle"_s), ru.text(u"retakesTitle"_s));
        QQuickItem *first = harness.find(u"retake0"_s);
        QQuickItem *second = harness.find(u"retake1"_s);
        // Fatal checks, because both pointers are dereferenced below.
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_LT(harness.geometry(u"retakesTitle"_s).bottom(), harness.geometry(u"retake0"_s).top());
        // Cards are 10 apart; the half pixel of tolerance allows for layout rounding.
        EXPECT_NEAR(harness.geometry(u"retake1"_s).top() - harness.geometry(u"retake0"_s).bottom(), 10, 0.5);

        // Both cards contain items with the same object names, so the search starts from one card
        // instead of the window.
        const auto line = [](QQuickItem *card, const char *name) {
            return card->findChild<QQuickItem *>(QString::fromLatin1(name));
        };
        EXPECT_EQ(line(first, "sessionSummaryTitle")->property("text").toString(), u"Микроэкономика"_s);
        // Of the three dates, 2027-02-09 and 2027-02-16 are readable and are joined by a comma.
        // Time, teacher or groups, and room follow in that order, each after a middle dot.
        EXPECT_EQ(line(first, "sessionSummarySubtitle")->property("text").toString(),
                  dayMonth(ru, QDate(2027, 2, 9), false) + u", "_s + dayMonth(ru, QDate(2027, 2, 16), false) +
                      u" · 14:00 · "_s + row.who + u" · ауд. 2-207"_s);
        // Nothing readable: the second line stays, empty, under the title.
        EXPECT_EQ(line(second, "sessionSummaryTitle")->property("text").toString(), u"Статистика"_s);
        // This retake has no time, teacher, groups or room, and its one date is unreadable, so no
        // part is left to join. The height check proves that the empty line still keeps its room.
        QQuickItem *empty = line(second, "sessionSummarySubtitle");
        EXPECT_TRUE(empty->isVisible());
        EXPECT_EQ(empty->property("text").toString(), QString());
        EXPECT_GT(empty->height(), 0);

        QStringList texts;
        // Starting at the window's content item covers the heading and both cards in one pass.
        collectTexts(harness.window().contentItem(), texts);
        for (const QString &hidden : {microeconomics.kafedra, microeconomics.source, bare.kafedra})
            EXPECT_FALSE(texts.join(u'\n').contains(hidden)) << hidden.toStdString();
    }
}

TEST_F(RetakesBlockViewTest, TheCardsTileIsTheErrorTintedSquareAtTheStartEdge)
{
    // Russian runs left to right and Arabic right to left, so one run covers each direction.
    for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(int(language));
        QmlHarness harness({.language = language});
        ASSERT_NE(show(harness, {bare}, true), nullptr);
        const QRectF tile = harness.geometry(u"sessionSummaryTile"_s);
        const QRectF card = harness.geometry(u"retake0"_s);
        EXPECT_EQ(tile.size(), QSizeF(40, 40));
        // The 14 pixel inset is measured from the start edge: the card's left side in Russian, its
        // right side in Arabic.
        if (language == AppLanguage::RU)
            EXPECT_NEAR(tile.left() - card.left(), 14, 0.5);
        else
            EXPECT_NEAR(card.right() - tile.right(), 14, 0.5);
    }
}

} // namespace
} // namespace vintari
