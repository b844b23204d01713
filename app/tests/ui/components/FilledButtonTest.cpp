// The filled buttons as drawn: the schedule's retry under its failure text and the group picker's retry
// are one and the same pill, their labels as written in the "on" colour of their role.
#include "DrawnLook.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// Both failure views stand in one scene so that a single grab can compare their buttons.
// scheduleError is a var because the test also assigns null, which a string property could not
// hold.
const char *const failures = R"(
import QtQuick
import Vintari

Column {
    property var scheduleError: ""
    ScheduleErrorPanel {
        width: parent.width
        height: 240
        error: parent.scheduleError
        onRetry: () => {}
    }
    SubjectErrorBlock {
        width: parent.width
        height: 240
        text: "Сайт не отвечает"
        onRetry: () => {}
    }
}
)";

TEST(FilledButtonTest, AFailureWithoutAMessageShowsTheGenericLoadError)
{
    const Strings ru = stringsRu();
    QmlHarness harness;
    QObject *view = harness.loadText(failures);
    ASSERT_NE(view, nullptr);
    // Empty, blank and null errors all count as having no message. The same view is reused for the
    // three, so each value must be settled before the text is read.
    for (const QVariant &error : {QVariant(u""_s), QVariant(u"   "_s), QVariant::fromValue(nullptr)}) {
        view->setProperty("scheduleError", error);
        harness.settle();
        EXPECT_EQ(harness.text(u"scheduleErrorText"_s), ru.loadingError) << error.toString().toStdString();
        EXPECT_TRUE(harness.isShown(u"scheduleErrorText"_s));
    }
    // This marker text is not blank, yet it must not be shown as it stands: the panel has to
    // replace it with the network message.
    view->setProperty("scheduleError", u"@@velt_network_unavailable@@"_s);
    harness.settle();
    EXPECT_EQ(harness.text(u"scheduleErrorText"_s), ru.networkErrorMessage);
}

TEST(FilledButtonTest, TheSchedulesRetryIsDrawnAsThePickersRoundedPillWithItsLabelInOnPrimary)
{
    for (const char *mode : {"LIGHT", "DARK"}) {
        SCOPED_TRACE(mode);
        QmlHarness harness({.themeMode = QString::fromLatin1(mode)});
        ASSERT_NE(harness.loadText(failures), nullptr);
        // Expected colours come from the scheme the harness is using, so the same checks serve the
        // light and the dark mode without colour values of their own.
        const ColorScheme scheme = harness.colorScheme();
        const QImage drawn = harness.grab();
        QList<QRectF> pills;
        for (const QString &name : {u"scheduleRetry"_s, u"retryButton"_s}) {
            SCOPED_TRACE(name.toStdString());
            QQuickItem *button = harness.find(name);
            ASSERT_NE(button, nullptr);
            // The control's background item is measured instead of the button, since a button may
            // take up more room than the shape it draws.
            QQuickItem *background = button->property("background").value<QQuickItem *>();
            const QRect pill = test::windowRect(background);
            pills.append(pill);
            // Round ends: the page shows at the corner, the role's colour in the middle of the end.
            EXPECT_LT(test::colourDistance(drawn.pixelColor(pill.left() + 1, pill.top() + 1), scheme.background), 12);
            // With fully round ends the radius is half the height. For a pill 40 high the end's
            // centre is 20 pixels in, and the corner point at (1, 1) is about 27 away from it,
            // outside the curve, so the page's background shows there.
            EXPECT_LT(test::colourDistance(drawn.pixelColor(pill.left() + pill.height() / 2, pill.center().y()),
                                           scheme.primary),
                      12);
            QQuickItem *label = test::findItem(button, u"buttonLabel"_s);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->property("text").toString(), stringsRu().retry);
            // The ink is searched for within the label's rectangle against the primary colour
            // behind it. The limit is 40 rather than 12 because the edges of thin letters blend
            // with the pill.
            const QColor ink = test::inkColour(drawn, test::windowRect(label), scheme.primary);
            EXPECT_LT(test::colourDistance(ink, scheme.onPrimary), 40) << ink.name().toStdString();
        }
        // Guards the indexing below. Only sizes are compared, as the two pills stand at different
        // places in the column.
        ASSERT_EQ(pills.size(), 2);
        EXPECT_EQ(pills[0].size(), pills[1].size());
    }
}

} // namespace
} // namespace vintari
