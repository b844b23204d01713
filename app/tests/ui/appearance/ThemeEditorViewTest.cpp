// The custom-theme editor as a person sees it: the role rows of the stored palette, the menu's copy,
// paste and reset, the picker opened from a row or the preview, a language change; and the preview's
// tap map, drawn in the palette's own colours.
#include "AppearanceViewFixture.h"

#include "ui/appearance/ColorGroups.h"
#include "ui/strings/LocalStrings.h"
#include "ui/theme/ThemePresets.h"
#include "ui/theme/ThemeShare.h"

#include <QSet>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::waitUntil;

// Shows the whole editor screen over stored settings. Rows are named role_ plus the palette key
// and the menu entries used here are menuItem0 to menuItem2, so the helpers reach them by name.
class ThemeEditorViewTest : public test::AppearanceViewFixture {
protected:
    void TearDown() override
    {
        // The strings are shared by the whole process. Without this, the English set by the
        // language test would stay for the tests that run after it.
        LocalStrings::instance().setStrings(stringsRu());
        AppearanceViewFixture::TearDown();
    }

    void showEditor() { show(u"ui/appearance/CustomThemeEditorScreen.qml"_s); }

    [[nodiscard]] QString rowText(const QString &key, const QString &part)
    {
        return inside(u"role_"_s + key, part)->property("text").toString();
    }

    // Entry 0 copies, 1 opens the paste dialog and 2 resets. An ASSERT here ends this helper only;
    // the calling test goes on.
    void chooseFromMenu(int index)
    {
        tap(u"moreButton"_s);
        ASSERT_TRUE(harness->isShown(u"menuItem0"_s));
        tap(u"menuItem"_s + QString::number(index));
        EXPECT_FALSE(harness->isShown(u"menuItem0"_s));
    }
};

TEST_F(ThemeEditorViewTest, RowsShowTheDefaultPaletteAndCopyPutsItsShareCodeOnThePasteboardEachTime)
{
    showEditor();
    harness->settle();
    EXPECT_EQ(rowText(u"background"_s, u"colorRowHex"_s), u"#0F0F0F"_s);
    EXPECT_EQ(rowText(u"primary"_s, u"colorRowHex"_s), u"#5B9BD5"_s);
    EXPECT_EQ(rowText(u"onPrimary"_s, u"colorRowHex"_s), u"#FFFFFF"_s);
    const Strings &ru = LocalStrings::instance().strings();
    EXPECT_EQ(rowText(u"primary"_s, u"colorRowLabel"_s), ru.colorRoleNames.value(u"primary"_s));

    const QString code = ThemeShare::encode(DefaultThemeColors::Dark, u"1.0.1"_s);
    for (int copy = 1; copy <= 2; ++copy) {
        chooseFromMenu(0);
        // The list holds the texts put on the pasteboard so far: after the second pass two equal
        // entries, so copying an unchanged palette writes again.
        EXPECT_EQ(uikit.pasteboardTexts(), QList<QString>(copy, code));
        ASSERT_TRUE(harness->isShown(u"themeCopiedHint"_s));
        tap(u"dialogConfirm"_s);
        // The hint has to go, or the second pass could find the old one and pass wrongly.
        EXPECT_EQ(harness->find(u"themeCopiedHint"_s), nullptr);
    }
}

TEST_F(ThemeEditorViewTest, ARowOpensThePickerWhoseApplyStoresThatRoleAndWhoseCancelStoresNothing)
{
    const CustomThemeColors fire = ThemePresets::ofFamily(u"fire"_s)[0].colors;
    store(ThemeMode::LIGHT, fire);
    showEditor();
    // Waits until the stored palette has arrived, so that the picker opens on it and not on the
    // defaults.
    waitHolder(ThemeMode::LIGHT, fire);

    tap(u"role_primaryContainer"_s);
    ASSERT_TRUE(harness->isShown(u"pickerTitle"_s));
    EXPECT_EQ(harness->text(u"pickerTitle"_s), LocalStrings::instance().strings().colorRoleNames.value(u"primaryContainer"_s));
    tap(u"pickerCancel"_s);
    EXPECT_EQ(harness->find(u"pickerTitle"_s), nullptr);
    EXPECT_EQ(viewModel->customColors().value(), fire);

    // The preview opens the role of the part tapped.
    tap(u"badge"_s);
    ASSERT_TRUE(harness->isShown(u"pickerTitle"_s));
    EXPECT_EQ(harness->text(u"pickerTitle"_s), LocalStrings::instance().strings().colorRoleNames.value(u"primary"_s));
    retype(u"hexField"_s, u"00A000"_s);
    tap(u"pickerApply"_s);
    EXPECT_EQ(harness->find(u"pickerTitle"_s), nullptr);
    CustomThemeColors expected = fire;
    // The six typed digits are stored with full alpha, and no other role may change.
    expected.primary = 0xFF00A000;
    // The mode is still LIGHT: editing a role doesn't switch to the custom theme.
    waitHolder(ThemeMode::LIGHT, expected);
    EXPECT_EQ(rowText(u"primary"_s, u"colorRowHex"_s), u"#00A000"_s);
}

// Reset and paste treat the mode differently: reset keeps DARK and swaps the palette, while an
// accepted paste also switches to CUSTOM.
TEST_F(ThemeEditorViewTest, ResetOutsideCustomChangesOnlyThePaletteAndPasteGoesThroughTheHolder)
{
    const CustomThemeColors ocean = ThemePresets::ofFamily(u"ocean"_s)[1].colors;
    store(ThemeMode::DARK, ocean);
    showEditor();
    waitHolder(ThemeMode::DARK, ocean);

    chooseFromMenu(2);
    waitHolder(ThemeMode::DARK, DefaultThemeColors::Dark);

    chooseFromMenu(1);
    ASSERT_TRUE(harness->isShown(u"pasteField"_s));
    QQuickItem *field = item(u"pasteField"_s)->property("textArea").value<QQuickItem *>();
    harness->type(field, u"not a theme"_s);
    tap(u"dialogConfirm"_s);
    EXPECT_TRUE(harness->isShown(u"pasteError"_s));
    // Setting the property replaces the rejected text; typing would add the code after it.
    field->setProperty("text", ThemeShare::encode(ocean, u"1.0.1"_s));
    harness->settle();
    tap(u"dialogConfirm"_s);
    EXPECT_EQ(harness->find(u"pasteField"_s), nullptr);
    waitHolder(ThemeMode::CUSTOM, ocean);
}

// The strings are swapped while the screen is open, so its texts must update in place, and the
// palette must not change with them.
TEST_F(ThemeEditorViewTest, ALanguageChangeRetitlesGroupsAndRenamesRoles)
{
    showEditor();
    harness->settle();
    const Strings en = stringsEn();
    LocalStrings::instance().setStrings(en);
    harness->settle();
    EXPECT_EQ(inside(u"group_0"_s, u"groupTitle"_s)->property("text").toString(), en.colorGroupMain);
    EXPECT_EQ(rowText(u"onSecondary"_s, u"colorRowLabel"_s), en.colorRoleNames.value(u"onSecondary"_s));
    EXPECT_EQ(rowText(u"onSecondary"_s, u"colorRowHint"_s), en.colorRoleHints.value(u"onSecondary"_s));
    EXPECT_EQ(viewModel->customColors().value(), DefaultThemeColors::Dark);
}

// Loads the preview alone: the palette goes in directly and a pick comes back through a recorder
// as a role key.
class ThemePreviewViewTest : public test::AppearanceViewFixture {
protected:
    void showPreview(const CustomThemeColors &palette)
    {
        picks = recorder();
        show(u"ui/appearance/ThemePreview.qml"_s,
             {{u"colors"_s, QVariant::fromValue(palette)}, {u"onPick"_s, QVariant::fromValue(picks)}}, false);
    }

    // The role a tap at that point reports; "" when none.
    QString pickAt(QPointF at)
    {
        // Recorded calls pile up over a test, so the new one has the index of the old count: with
        // 4 before, it is call 4. No new call means the tap hit no part.
        const int before = callCount(picks);
        tapAt(at, false);
        return callCount(picks) > before ? call(picks, before).toString() : QString();
    }

    QJSValue picks;
};

TEST_F(ThemePreviewViewTest, ATapReportsTheInnermostPartsRoleAndPaddingBelongsToThePartAround)
{
    showPreview(DefaultThemeColors::Dark);
    auto rect = [&](const QString &name) { return harness->geometry(name); };
    // Positions are read once, before the taps. Text and chip items are named after the words they
    // show, so the lecture and lab names come from the current strings.
    const QRectF firstCard = rect(u"firstCard"_s);
    const QRectF lineStart = rect(u"breakLineStart"_s);
    const QRectF breakBar = rect(u"breakBar"_s);
    const QRectF time = rect(u"text_9:00 – 10:30"_s);
    const QRectF secondTime = rect(u"text_10:40 – 12:10"_s);
    const QRectF room = rect(u"chip_214"_s);
    const QRectF titleBar = rect(u"titleBar"_s);
    const QRectF badge = rect(u"badge"_s);
    struct Row {
        const char *where;
        QPointF at;
        const char *role;
    };
    // Small offsets pick the padding or the gap between parts. For example, (3, 3) from the corner
    // of day 8 misses the number and reports primary, while the centre of the number reports
    // onPrimary.
    const Row rows[] = {
        {"number of day 8", rect(u"dayNumber_8"_s).center(), "onPrimary"},
        {"edge of day 8", rect(u"day_8"_s).topLeft() + QPointF(3, 3), "primary"},
        {"number of day 9", rect(u"dayNumber_9"_s).center(), "error"},
        {"gap under the first card", QPointF(firstCard.center().x(), firstCard.bottom() + 2), "background"},
        {"gap between a break line and the bar", QPointF((lineStart.right() + breakBar.left()) / 2, breakBar.center().y()),
         "background"},
        {"body margin", QPointF(firstCard.left() - 6, firstCard.center().y()), "background"},
        {"header between the bars and the badge", QPointF((titleBar.right() + badge.left()) / 2, badge.center().y()),
         "surface"},
        {"badge", badge.center(), "primary"},
        {"beside the first time, in its padding", QPointF(time.left() - 3, time.center().y()), "primaryContainer"},
        {"the first time", time.center(), "onPrimaryContainer"},
        {"the progress fill", rect(u"progressFill"_s).center(), "onPrimaryContainer"},
        {"a break line", lineStart.center(), "outlineVariant"},
        {"space between the second time and the room",
         QPointF((secondTime.right() + room.left()) / 2 + 3, secondTime.center().y()), "surfaceVariant"},
        {"the second time", secondTime.center(), "primary"},
        {"the room chip around its text", room.topLeft() + QPointF(2, 1), "secondaryContainer"},
        {"the room number", rect(u"text_214"_s).center(), "onSecondaryContainer"},
        {"the lecture chip's text", rect(u"text_"_s + LocalStrings::instance().strings().lecture).center(), "secondary"},
        {"the lecture chip's edge", rect(u"chip_"_s + LocalStrings::instance().strings().lecture).topLeft() + QPointF(2, 1),
         "secondary"},
        {"the lab chip", rect(u"chip_"_s + LocalStrings::instance().strings().lab).topLeft() + QPointF(2, 1), "tertiary"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(pickAt(row.at), QString::fromLatin1(row.role)) << row.where;

    // Taps all over the preview reach fifteen roles, never one that it does not draw.
    const QRectF frame = rect(u"previewFrame"_s);
    // pickAt gives an empty string for a miss, and that goes into the set too. Equality with the
    // drawn roles therefore also shows that no sampled point is dead.
    QSet<QString> reached;
    for (qreal y = frame.top() + 2; y < frame.bottom() - 1; y += 3)
        for (qreal x = frame.left() + 2; x < frame.right() - 1; x += 6)
            reached.insert(pickAt(QPointF(x, y)));
    // onSecondary, which the editor lists, is absent: no part of the preview reports it.
    const QSet<QString> drawn{u"primary"_s,      u"onPrimary"_s,        u"primaryContainer"_s, u"onPrimaryContainer"_s,
                              u"secondary"_s,    u"secondaryContainer"_s, u"onSecondaryContainer"_s, u"tertiary"_s,
                              u"error"_s,        u"background"_s,       u"surface"_s,          u"onSurface"_s,
                              u"surfaceVariant"_s, u"onSurfaceVariant"_s, u"outlineVariant"_s};
    EXPECT_EQ(reached, drawn);
}

TEST_F(ThemePreviewViewTest, ColoursAreDrawnAsStoredAndTheBorderKeepsTheApplicationsOwn)
{
    CustomThemeColors palette = DefaultThemeColors::Dark;
    // Half-transparent red tells the role's own alpha from a fixed one; opaque green tells the
    // palette's outline from the application's.
    palette.secondary = 0x80FF0000;
    palette.outlineVariant = 0xFF00FF00;
    showPreview(palette);
    // The named items sit inside the ones that carry the colour, hence the steps to the parent
    // below.
    QQuickItem *chip = item(u"chip_"_s + LocalStrings::instance().strings().lecture);
    // The lecture chip: its text at the role's own alpha, its background at 0x26.
    QQuickItem *label = item(u"text_"_s + LocalStrings::instance().strings().lecture)->parentItem();
    EXPECT_EQ(label->property("color").value<QColor>().alpha(), 0x80);
    // The background takes alpha 0x26 in place of the role's, not on top of it: multiplying would
    // give 128 * 38 / 255, about 19, and not 38.
    EXPECT_EQ(chip->parentItem()->property("color").value<QColor>().alpha(), 0x26);
    EXPECT_EQ(chip->parentItem()->property("color").value<QColor>().rgb(), QColor(0xFF, 0, 0).rgb());

    const QRectF line = harness->geometry(u"breakLineStart"_s);
    EXPECT_EQ(harness->pixel(int(line.center().x()), int(line.top() + 6)).rgb(), QColor(0, 0xFF, 0).rgb());
    const QRectF frame = harness->geometry(u"previewFrame"_s);
    // Half a pixel up from the bottom falls in the last row of pixels: a bottom of 200 gives row
    // 199, which is the border. Its colour comes from the application's scheme, not from the green
    // in the palette.
    EXPECT_EQ(harness->pixel(int(frame.center().x()), int(frame.bottom() - 0.5)).rgb(),
              harness->colorScheme().outlineVariant.rgb());
}

} // namespace
} // namespace vintari
