// The segmented switch as a person sees and uses it.
#include "KitView.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VintariPlugin)

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QString pill(const QString &items, int selected)
{
    return uR"(
    PillSegments {
        objectName: "pill"
        x: 20; y: 100; width: 350
        items: %1
        selected: %2
    }
)"_s.arg(items)
        .arg(selected);
}

const QString THREE = uR"([{label: "Mon"}, {label: "Tue"}, {label: "Wed"}])"_s;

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
QList<QQuickItem *> texts(QQuickItem *pill)
{
    QList<QQuickItem *> found;
    collectTexts(pill, found);
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
    });
    return found;
}

QColor colorOf(QQuickItem *text)
{
    return text->property("color").value<QColor>();
}

QPointF centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

QQuickItem *textNamed(QQuickItem *pill, const QString &text)
{
    for (QQuickItem *item : texts(pill)) {
        if (item->property("text").toString() == text)
            return item;
    }
    throw std::runtime_error("no text " + text.toStdString());
}

TEST(PillSegments, isTallerOnlyWhenSomeItemHasASecondLine)
{
    struct Case {
        QString items;
        qreal height;
        int texts;
    };
    const Case cases[] = {
        {THREE, 44, 3},
        {uR"([{label: "This week", sub: null}, {label: "Next week"}])"_s, 44, 2},
        {uR"([{label: "This week", sub: "numerator"}, {label: "Next week"}])"_s, 50, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items.toStdString());
        KitView view(pill(c.items, 0));
        QQuickItem *segments = view.item(u"pill"_s);
        EXPECT_EQ(segments->height(), c.height);
        EXPECT_EQ(texts(segments).size(), c.texts);
    }
}

TEST(PillSegments, withoutASelectionDrawsNoThumbAndEveryLabelDimmed)
{
    KitView view(pill(THREE, -1));
    QQuickItem *segments = view.item(u"pill"_s);
    EXPECT_FALSE(view.item(u"thumb"_s)->isVisible());
    for (QQuickItem *text : texts(segments))
        EXPECT_EQ(colorOf(text), view.schemeColor("onSurfaceVariant"));
}

TEST(PillSegments, showsTheThumbUnderTheSelectedCellAtOnceThenSlidesItToANewSelection)
{
    KitView view(pill(THREE, 1));
    QQuickItem *segments = view.item(u"pill"_s);
    QQuickItem *thumb = view.item(u"thumb"_s);
    EXPECT_NEAR(centreOf(thumb).x(), centreOf(textNamed(segments, u"Tue"_s)).x(), 1);
    EXPECT_EQ(colorOf(textNamed(segments, u"Tue"_s)), view.schemeColor("onSurface"));
    EXPECT_EQ(colorOf(textNamed(segments, u"Mon"_s)), view.schemeColor("onSurfaceVariant"));

    segments->setProperty("selected", 2);
    QTest::qWait(60);
    const qreal wedX = centreOf(textNamed(segments, u"Wed"_s)).x();
    EXPECT_LT(centreOf(thumb).x(), wedX - 10) << "the thumb jumps instead of sliding";
    QTRY_COMPARE_WITH_TIMEOUT(qRound(centreOf(thumb).x()), qRound(wedX), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(colorOf(textNamed(segments, u"Wed"_s)), view.schemeColor("onSurface"), 1000);
    EXPECT_EQ(colorOf(textNamed(segments, u"Tue"_s)), view.schemeColor("onSurfaceVariant"));
}

TEST(PillSegments, aTapReportsTheTappedIndexAlsoForTheSelectedCell)
{
    KitView view(pill(THREE, 1));
    QQuickItem *segments = view.item(u"pill"_s);
    QSignalSpy select(segments, SIGNAL(select(int)));
    for (const QString &label : {u"Tue"_s, u"Wed"_s}) {
        QTest::mouseClick(&view.window(), Qt::LeftButton, {}, centreOf(textNamed(segments, label)).toPoint());
    }
    ASSERT_EQ(select.size(), 2);
    EXPECT_EQ(select.at(0).at(0).toInt(), 1);
    EXPECT_EQ(select.at(1).at(0).toInt(), 2);
    // The switch does not select by itself: its owner decides.
    EXPECT_EQ(segments->property("selected").toInt(), 1);
}

TEST(PillSegments, rightToLeftPutsTheFirstCellOnTheRightWithTheThumbUnderIt)
{
    KitView view(pill(THREE, 0), true);
    QQuickItem *segments = view.item(u"pill"_s);
    const QList<QQuickItem *> shown = texts(segments);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.first()->property("text").toString(), u"Wed"_s);
    EXPECT_EQ(shown.last()->property("text").toString(), u"Mon"_s);
    EXPECT_NEAR(centreOf(view.item(u"thumb"_s)).x(), centreOf(shown.last()).x(), 1);
}

} // namespace
