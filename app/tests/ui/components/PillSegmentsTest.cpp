// The segmented switch as a person sees and uses it.
#include "QmlHarness.h"


#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The items are QML source for an array of objects with a `label` and an optional `sub`. They are
// put in before the index is, so a label must not hold a percent sign followed by a digit, which
// would be taken for a marker. An index of -1 selects nothing. The switch is the root itself, so
// tests set `selected` and listen for its signal there.
QByteArray pill(const QString &items, int selected)
{
    return uR"(
import Vintari

PillSegments {
    objectName: "pill"
    items: %1
    selected: %2
}
)"_s.arg(items)
        .arg(selected)
        .toUtf8();
}

const QString THREE = uR"([{label: "Mon"}, {label: "Tue"}, {label: "Wed"}])"_s;

// Walks the item tree depth first and leaves out hidden items with all they hold, so a second line
// that is not shown is not counted. The class is matched by name, which also finds types derived
// from it.
void collectTexts(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, found);
}

// The texts the switch shows, in their order on the screen from left to right.
QList<QQuickItem *> texts(const QmlHarness &harness)
{
    QList<QQuickItem *> found;
    collectTexts(harness.find(u"pill"_s), found);
    // Child order need not be screen order, above all when the layout is mirrored, so the texts
    // are sorted by their left edges in the scene. Two lines of one cell may come in either order.
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
    });
    return found;
}

QQuickItem *textNamed(const QmlHarness &harness, const QString &text)
{
    for (QQuickItem *item : texts(harness)) {
        if (item->property("text").toString() == text)
            return item;
    }
    // Throwing fails the test with the missing label's name, where a null item would be used at
    // once by the callers.
    throw std::runtime_error("no text " + text.toStdString());
}

QColor colorOf(QQuickItem *text)
{
    return text->property("color").value<QColor>();
}

// Scene coordinates let the thumb and the labels be compared although they may have different
// parents.
qreal centreX(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, 0)).x();
}

TEST(PillSegments, isTallerOnlyWhenSomeItemHasASecondLine)
{
    struct Case {
        QString items;
        qreal height;
        int texts;
    };
    // The second case has a `sub` that is null: it counts as no second line, so the height stays
    // 44 and only 2 texts show. One real `sub` is enough to raise the whole switch to 50.
    const Case cases[] = {
        {THREE, 44, 3},
        {uR"([{label: "This week", sub: null}, {label: "Next week"}])"_s, 44, 2},
        {uR"([{label: "This week", sub: "numerator"}, {label: "Next week"}])"_s, 50, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items.toStdString());
        QmlHarness harness;
        ASSERT_NE(harness.loadText(pill(c.items, 0)), nullptr);
        EXPECT_EQ(harness.geometry(u"pill"_s).height(), c.height);
        EXPECT_EQ(texts(harness).size(), c.texts);
    }
}

// An index of -1 must hide the thumb, not leave it under some cell, and no label may keep the
// selected colour.
TEST(PillSegments, withoutASelectionDrawsNoThumbAndEveryLabelDimmed)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(pill(THREE, -1)), nullptr);
    EXPECT_FALSE(harness.isShown(u"thumb"_s));
    for (QQuickItem *text : texts(harness))
        EXPECT_EQ(colorOf(text), harness.colorScheme().onSurfaceVariant);
}

TEST(PillSegments, showsTheThumbUnderTheSelectedCellAtOnceThenSlidesItToANewSelection)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(pill(THREE, 1)), nullptr);
    const ColorScheme scheme = harness.colorScheme();
    QQuickItem *thumb = harness.find(u"thumb"_s);
    EXPECT_NEAR(centreX(thumb), centreX(textNamed(harness, u"Tue"_s)), 1);
    EXPECT_EQ(colorOf(textNamed(harness, u"Tue"_s)), scheme.onSurface);
    EXPECT_EQ(colorOf(textNamed(harness, u"Mon"_s)), scheme.onSurfaceVariant);

    // Both centres are taken before the selection changes, as the bounds the thumb has to travel
    // between.
    const qreal tueX = centreX(textNamed(harness, u"Tue"_s));
    const qreal wedX = centreX(textNamed(harness, u"Wed"_s));
    harness.root()->setProperty("selected", 2);
    // A frame must be seen with the thumb more than 10 clear of both centres. A thumb that jumps
    // is never there, and waiting for it to settle first would miss the slide.
    EXPECT_TRUE(harness.inSomeFrame([&] { return centreX(thumb) > tueX + 10 && centreX(thumb) < wedX - 10; }))
        << "the thumb jumps instead of sliding";
    harness.settle();
    EXPECT_NEAR(centreX(thumb), wedX, 1);
    EXPECT_EQ(colorOf(textNamed(harness, u"Wed"_s)), scheme.onSurface);
    EXPECT_EQ(colorOf(textNamed(harness, u"Tue"_s)), scheme.onSurfaceVariant);
}

TEST(PillSegments, aTapReportsTheTappedIndexAlsoForTheSelectedCell)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(pill(THREE, 1)), nullptr);
    // The signal is declared in QML and has no C++ member to point to, so the spy takes it by its
    // signature.
    QSignalSpy select(harness.root(), SIGNAL(select(int)));
    // "Tue" is at index 1, already selected, and must still report; "Wed" reports 2.
    for (const QString &label : {u"Tue"_s, u"Wed"_s}) {
        QQuickItem *text = textNamed(harness, label);
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {},
                          text->mapToScene(QPointF(text->width() / 2, text->height() / 2)).toPoint());
    }
    ASSERT_EQ(select.size(), 2);
    EXPECT_EQ(select.at(0).at(0).toInt(), 1);
    EXPECT_EQ(select.at(1).at(0).toInt(), 2);
    // The switch does not select by itself: its owner decides.
    EXPECT_EQ(harness.root()->property("selected").toInt(), 1);
}

// The texts are sorted from left to right, so in a mirrored switch the item at index 0, "Mon",
// comes last and "Wed" first. The thumb must follow the cell, not the index counted from the left.
TEST(PillSegments, rightToLeftPutsTheFirstCellOnTheRightWithTheThumbUnderIt)
{
    QmlHarness harness({.language = AppLanguage::AR});
    ASSERT_NE(harness.loadText(pill(THREE, 0)), nullptr);
    const QList<QQuickItem *> shown = texts(harness);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.first()->property("text").toString(), u"Wed"_s);
    EXPECT_EQ(shown.last()->property("text").toString(), u"Mon"_s);
    EXPECT_NEAR(centreX(harness.find(u"thumb"_s)), centreX(shown.last()), 1);
}

} // namespace
