// Outlined fields as a person sees them: where the label, icon, prefix and text sit, in which colours, and
// how a multi-line field grows and then scrolls.
#include "QmlHarness.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace vintari;
using namespace vintari::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// One field 16 from the window's edges, with the given properties.
QByteArray viewOf(const char *type, const QString &properties)
{
    // Both markers are filled in one pass, so the properties go in as they are and must be valid
    // QML, separated by semicolons when on one line. The alias on the root lets a test reach the
    // field without knowing its type.
    return uR"(
import QtQuick
import Vintari

Item {
    property alias field: field
    %1 {
        id: field
        objectName: "field"
        x: 16
        y: 16
        width: parent.width - 32
        %2
    }
}
)"_s.arg(QString::fromLatin1(type), properties)
        .toUtf8();
}

// Reads the root's `field` alias, so it works only with a view made by viewOf.
QQuickItem *fieldIn(QmlHarness &harness)
{
    return harness.root()->property("field").value<QQuickItem *>();
}

// The label has two places, and either text or focus is enough to lift it. The test goes through
// empty without focus, focused with text, then focused and empty, since the last state is the one
// where text and focus disagree.
TEST(OutlinedTextField, theLabelRestsInTheEmptyBoxAndFloatsOntoTheBorderOnceThereIsText)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(viewOf("OutlinedTextField", u"label: \"Аудитория\"; placeholderText: \"2-207\""_s)), nullptr);
    QQuickItem *field = fieldIn(harness);
    // With a label the item begins 8 above its box, leaving room for the half of the floated label
    // that stands over the border. Taking 8 off the top gives the box itself.
    const QRectF box = harness.geometry(u"field"_s).adjusted(0, 8, 0, 0);
    const QRectF resting = harness.geometry(u"fieldLabel"_s);
    EXPECT_NEAR(resting.center().y(), box.center().y(), 1);
    EXPECT_NEAR(resting.left(), box.left() + 16, 1);
    EXPECT_FALSE(harness.isShown(u"fieldPlaceholder"_s)) << "the resting label stands in for the placeholder";

    harness.type(field, u"2"_s);
    EXPECT_EQ(field->property("text").toString(), u"2"_s);
    const QRectF floated = harness.geometry(u"fieldLabel"_s);
    EXPECT_NEAR(floated.center().y(), box.top(), 1);
    EXPECT_LT(floated.height(), resting.height());
    EXPECT_EQ(harness.find(u"fieldLabel"_s)->property("color").value<QColor>(), harness.colorScheme().primary)
        << "the focused field's label";

    // Clearing the property leaves the focus where typing put it, so only the text changes between
    // this check and the one before.
    field->setProperty("text", QString());
    harness.settle();
    EXPECT_TRUE(harness.isShown(u"fieldPlaceholder"_s)) << "focused and empty: the placeholder shows";
    EXPECT_NEAR(harness.geometry(u"fieldLabel"_s).center().y(), box.top(), 1) << "the label stays up with focus";
}

// The order from the reading side is icon, prefix, text. Both directions run the same checks
// mirrored, because padding, icon and prefix must all change sides together; one left behind would
// put the text over the prefix.
TEST(OutlinedTextField, theTextStartsAfterTheLeadingIconAndThePrefixOnTheReadingSide)
{
    for (AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
        SCOPED_TRACE(language == AppLanguage::AR ? "right to left" : "left to right");
        const bool rtl = language == AppLanguage::AR;
        QmlHarness harness({.language = language});
        ASSERT_NE(harness.loadText(viewOf("OutlinedTextField", u"leadingIcon: \"search\"; prefix: \"#\"; text: \"5B9BD5\""_s)),
                  nullptr);
        QQuickItem *field = fieldIn(harness);
        // There is no label here, so the box is the whole item and nothing is taken off its top.
        const QRectF box = harness.geometry(u"field"_s);
        const QRectF icon = harness.geometry(u"fieldLeadingIcon"_s);
        const QRectF prefix = harness.geometry(u"fieldPrefix"_s);
        // The cursor rectangle is in the field's own coordinates and must be mapped to the scene
        // before it is compared with the icon and prefix.
        const QRectF text = field->mapRectToScene(field->property("cursorRectangle").toRectF());
        ASSERT_TRUE(harness.isShown(u"fieldLeadingIcon"_s));
        ASSERT_TRUE(harness.isShown(u"fieldPrefix"_s));
        EXPECT_EQ(harness.text(u"fieldPrefix"_s), u"#"_s);
        EXPECT_NEAR(icon.center().y(), box.center().y(), 1);
        EXPECT_NEAR(prefix.center().y(), box.center().y(), 1);
        if (rtl) {
            EXPECT_NEAR(icon.right(), box.right() - 12, 1);
            EXPECT_LT(prefix.right(), icon.left());
            // The text area's right edge is the item's left edge plus its width less the right
            // padding. It may touch the prefix but not reach under it.
            EXPECT_LE(field->property("width").toReal() - field->property("rightPadding").toReal() + box.left(),
                      prefix.left() + 0.5);
        } else {
            EXPECT_NEAR(icon.left(), box.left() + 12, 1);
            EXPECT_GT(prefix.left(), icon.right());
            EXPECT_GE(box.left() + field->property("leftPadding").toReal(), prefix.right() - 0.5);
        }
        // The cursor sits after the text, which begins beside the prefix.
        EXPECT_TRUE(rtl ? text.left() < prefix.left() : text.left() > prefix.right());
    }
}

TEST(OutlinedTextField, anErrorColoursTheOutlineAndShowsTheSupportingLineUnderTheBox)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(viewOf("OutlinedTextField",
                                      u"label: \"Почта\"; text: \"x\"; supportingText: \"Неверный адрес\""_s)),
              nullptr);
    QQuickItem *field = fieldIn(harness);
    const QRectF whole = harness.geometry(u"field"_s);
    // Halfway down the box's left border: 8 for the label's overhang, then half of the box's 56.
    // The item's own middle would be lower, since the supporting line adds to its height.
    const int midY = int(whole.top() + 8 + 28);
    EXPECT_EQ(harness.pixel(int(whole.left()), midY), harness.colorScheme().outline);
    const QRectF supporting = harness.geometry(u"fieldSupportingText"_s);
    EXPECT_GE(supporting.top(), whole.top() + 8 + 56);
    // The supporting line lies inside the item's geometry, so whatever is placed below the field
    // does not cover it.
    EXPECT_LE(supporting.bottom(), whole.bottom() + 0.5);
    EXPECT_EQ(harness.find(u"fieldSupportingText"_s)->property("color").value<QColor>(),
              harness.colorScheme().onSurfaceVariant);

    // The error is switched on in a field already shown, so the outline, supporting line and label
    // must each follow the change, not just start in the right colour.
    field->setProperty("error", true);
    harness.settle();
    EXPECT_EQ(harness.pixel(int(whole.left()), midY), harness.colorScheme().error);
    EXPECT_EQ(harness.find(u"fieldSupportingText"_s)->property("color").value<QColor>(),
              harness.colorScheme().error);
    EXPECT_EQ(harness.find(u"fieldLabel"_s)->property("color").value<QColor>(), harness.colorScheme().error);
}

// Heights are compared in lines, not pixels, so the test holds for whatever font is in use. Three
// stages are checked: empty at 3 lines, 5 lines that still fit, and 9 lines that exceed the 6
// allowed.
TEST(OutlinedTextArea, growsFromItsFewestLinesToItsMostAndThenScrollsToKeepTheCursorInView)
{
    QmlHarness harness;
    ASSERT_NE(harness.loadText(viewOf("OutlinedTextArea", u"minimumLines: 3; maximumLines: 6; placeholderText: \"Заметка\""_s)), nullptr);
    QQuickItem *area = fieldIn(harness);
    QQuickItem *viewport = harness.find(u"textAreaViewport"_s);
    const qreal line = area->property("lineHeight").toReal();
    // A missing property would read as 0, and the height checks below would then compare with no
    // growth at all.
    ASSERT_GT(line, 10);
    const qreal empty = harness.geometry(u"field"_s).height();
    EXPECT_NEAR(harness.geometry(u"textAreaViewport"_s).height(), 3 * line, 1);
    EXPECT_TRUE(harness.isShown(u"fieldPlaceholder"_s));

    harness.type(area, u"один\nдва\nтри\nчетыре\nпять"_s);
    EXPECT_EQ(area->property("lineCount").toInt(), 5);
    EXPECT_FALSE(harness.isShown(u"fieldPlaceholder"_s));
    // Five lines are 2 more than the 3 that the empty area already has room for.
    EXPECT_NEAR(harness.geometry(u"field"_s).height(), empty + 2 * line, 2);
    // While all the lines fit there is nothing to scroll, so the viewport must not take drags.
    EXPECT_FALSE(viewport->property("interactive").toBool());

    // The leading line break continues the text typed above: 5 lines and 4 more make 9. The area
    // stops at 6, which is 3 more than when empty.
    harness.type(nullptr, u"\nшесть\nсемь\nвосемь\nдевять"_s);
    EXPECT_NEAR(harness.geometry(u"field"_s).height(), empty + 3 * line, 2) << "no taller than six lines";
    EXPECT_TRUE(viewport->property("interactive").toBool());
    // The end of the content rests at the viewport's bottom: of 9 lines the last 6 show, so about
    // 3 lines' height is scrolled away.
    EXPECT_NEAR(viewport->property("contentY").toReal(), viewport->property("contentHeight").toReal() - 6 * line, 2)
        << "scrolled to the last line, where the cursor is";
}

} // namespace
