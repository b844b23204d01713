// The dialogs built on the shared alert dialog as drawn in each reading direction: the title at the start
// edge whatever its script, the buttons at the end edge with the confirming one last. They live in the
// window's overlay, outside the tree that the language's direction is set on. A tap beside one dismisses
// it; a tap on it does not.
#include "DrawnLook.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

struct DialogCase {
    const char *name;
    QString file;
    QVariantMap properties;
};

TEST(AlertDialogDirection, TitleAtTheStartAndButtonsAtTheEndWithConfirmLastInEitherDirection)
{
    const DialogCase dialogs[] = {
        {"note",
         u"ui/schedule/NoteDialog.qml"_s,
         {{u"subject"_s, u"Физика"_s},
          {u"initialText"_s, u"Взять конспект"_s},
          {u"dateText"_s, u"15 октября"_s}}},
        {"day event", u"ui/schedule/DayEventDialog.qml"_s, {{u"dateText"_s, u"15 октября"_s}}},
        {"pasted theme", u"ui/appearance/PasteThemeDialog.qml"_s, {}},
    };
    for (const DialogCase &dialog : dialogs) {
        for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
            const bool rightToLeft = language == AppLanguage::AR;
            SCOPED_TRACE(std::string(dialog.name) + (rightToLeft ? ", right to left" : ", left to right"));
            QmlHarness harness({.language = language, .themeMode = u"LIGHT"_s});
            ASSERT_NE(harness.load(dialog.file, dialog.properties), nullptr);
            harness.settle();
            const QRectF surface = harness.geometry(u"dialogSurface"_s);
            const QRectF confirm = harness.geometry(u"dialogConfirm"_s);
            const QRectF dismiss = harness.geometry(u"dialogDismiss"_s);
            // Read on the surface below its rounded corners: the text starts under a top padding of 24.
            const QRect title = test::inkRect(
                harness.grab(), test::windowRect(harness.find(u"dialogTitle"_s)).adjusted(12, 24, -12, 0),
                harness.find(u"dialogSurface"_s)->property("color").value<QColor>());
            ASSERT_GT(title.width(), 0);
            ASSERT_TRUE(harness.isShown(u"dialogDismiss"_s));
            // The title is inset 24 from the start edge, the button row 16 from the end edge.
            if (rightToLeft) {
                EXPECT_NEAR(title.right(), surface.right() - 24, 3);
                EXPECT_NEAR(confirm.left(), surface.left() + 16, 1);
                EXPECT_LT(confirm.right(), dismiss.left());
            } else {
                EXPECT_NEAR(title.left(), surface.left() + 24, 3);
                EXPECT_NEAR(confirm.right(), surface.right() - 16, 1);
                EXPECT_LT(dismiss.right(), confirm.left());
            }
        }
    }
}

// The dialog made as its owner makes it, with the times its owner was asked to close it counted.
QByteArray ownedDialog(const QString &type, const QString &properties)
{
    return uR"(
import QtQuick
import Vintari

Item {
    id: owner
    property int dismissals: 0
    %1 {
        %2
        onDismiss: () => { owner.dismissals += 1 }
    }
}
)"_s.arg(type, properties)
        .toUtf8();
}

TEST(AlertDialogDirection, ATapBesideTheDialogAsksItsOwnerToCloseItOnceAndATapOnItDoesNot)
{
    struct Case {
        const char *name;
        QString type;
        QString properties;
        QString field;
    };
    const Case dialogs[] = {
        {"note", u"NoteDialog"_s, u"subject: \"Физика\"; dateText: \"15 октября\""_s, u"noteText"_s},
        {"day event", u"DayEventDialog"_s, u"dateText: \"15 октября\""_s, u"dayEventText"_s},
        {"pasted theme", u"PasteThemeDialog"_s, QString(), u"pasteField"_s},
    };
    for (const Case &dialog : dialogs) {
        for (const AppLanguage language : {AppLanguage::RU, AppLanguage::AR}) {
            SCOPED_TRACE(std::string(dialog.name) + (language == AppLanguage::AR ? ", Arabic" : ", Russian"));
            QmlHarness harness({.language = language, .themeMode = u"LIGHT"_s});
            ASSERT_NE(harness.loadText(ownedDialog(dialog.type, dialog.properties)), nullptr);
            const auto tapAt = [&](QPointF at) {
                QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at.toPoint());
                harness.settle();
            };
            const auto dismissals = [&] { return harness.root()->property("dismissals").toInt(); };
            const QRectF surface = harness.geometry(u"dialogSurface"_s);

            tapAt(harness.geometry(u"dialogTitle"_s).center());
            tapAt(harness.geometry(dialog.field).center());
            // The bare surface at the start of the button row.
            tapAt(language == AppLanguage::AR ? surface.bottomRight() + QPointF(-30, -30)
                                              : surface.bottomLeft() + QPointF(30, -30));
            EXPECT_EQ(dismissals(), 0) << "a tap on the dialog";

            tapAt(QPointF(surface.center().x(), surface.top() - 40));
            EXPECT_EQ(dismissals(), 1) << "a tap above the dialog";
            tapAt(QPointF(surface.center().x(), surface.bottom() + 40));
            EXPECT_EQ(dismissals(), 2) << "a tap below the dialog";
        }
    }
}

} // namespace
} // namespace vintari
