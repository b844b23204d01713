// The colour picker, its wheel and sliders, and the paste dialog as a person sees them: what opens, what
// a touch or a drag does, and what each closing path hands back.
#include "AppearanceViewFixture.h"

#include "ui/appearance/ColorMathHsv.h"

#include <QSignalSpy>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::waitUntil;

// Loads the picker dialog with two recorders as its callbacks, then reads results back through the
// hex field, the slider numbers and real pixels. Call showPicker first: the other helpers look
// items up in the loaded view.
class ColorPickerViewTest : public test::AppearanceViewFixture {
protected:
    // The colour goes in as a double, the number type of QML: 0xFF123456 is too big for a signed
    // 32-bit int, but a double holds it exactly.
    void showPicker(qint64 color)
    {
        applied = recorder();
        dismissed = recorder();
        show(u"ui/appearance/ColorPickerDialog.qml"_s,
             {{u"title"_s, u"Акцент"_s}, {u"currentColor"_s, double(color)},
              {u"onApply"_s, QVariant::fromValue(applied)}, {u"onDismiss"_s, QVariant::fromValue(dismissed)}},
             false);
        waitUntil([&] { return harness->isShown(u"pickerApply"_s); });
        harness->settle();
    }

    [[nodiscard]] QString hex() { return harness->find(u"hexField"_s)->property("text").toString(); }
    [[nodiscard]] QString sliderNumber(const QString &slider) { return inside(slider, u"sliderValue"_s)->property("text").toString(); }
    [[nodiscard]] QColor middleOf(const QString &half)
    {
        const QRectF area = harness->geometry(half);
        // Only the height is the middle; the sample is taken 8 px in from the left edge.
        return harness->pixel(int(area.left() + 8), int(area.center().y()));
    }
    // Drags a slider's thumb far past an end.
    void slideToEnd(const QString &slider, bool high)
    {
        QQuickItem *track = inside(slider, u"slider"_s);
        const qreal position = track->property("visualPosition").toReal();
        const QRectF area = rectOf(track);
        // The thumb's centre travels from 10 px inside the left edge to 10 px inside the right
        // one. On a track 220 wide, position 0.5 gives left + 10 + 100, the middle.
        const QPointF thumb(area.left() + 10 + position * (area.width() - 20), area.center().y());
        const int x = int(thumb.x());
        // The offset is chosen so that the drag ends 2 px inside the window's edge: from x = 100,
        // a drag to the low end moves by -98.
        harness->drag(thumb.toPoint(), QPoint(high ? test::QmlHarness::WIDTH - 2 - x : 2 - x, 0));
        harness->settle();
    }

    QJSValue applied;
    QJSValue dismissed;
};

TEST_F(ColorPickerViewTest, OpensOnTheGivenColourAndAppliesItOpaque)
{
    // Same red, green and blue with two alphas. 0x12, 0x34, 0x56 are 18, 52, 86, so brightness is
    // 86/255, shown as 34, and saturation is (86 - 18)/86, shown as 79.
    for (const qint64 given : {qint64(0xFF123456), qint64(0x7F123456)}) {
        SCOPED_TRACE(given);
        showPicker(given);
        EXPECT_EQ(hex(), u"123456"_s);
        EXPECT_EQ(sliderNumber(u"brightnessSlider"_s), u"34"_s);
        EXPECT_EQ(sliderNumber(u"saturationSlider"_s), u"79"_s);
        EXPECT_EQ(middleOf(u"colorNow"_s).rgb(), QColor(0x12, 0x34, 0x56).rgb());
        // A translucent colour shows over the sheet in the first half only.
        EXPECT_EQ(middleOf(u"colorWas"_s) == middleOf(u"colorNow"_s), given == 0xFF123456);
        tap(u"pickerApply"_s);
        ASSERT_EQ(callCount(applied), 1);
        EXPECT_EQ(qint64(call(applied, 0).toNumber()), 0xFF123456);
        EXPECT_EQ(callCount(dismissed), 0);
        harness.reset();
    }
}

TEST_F(ColorPickerViewTest, BrightnessZeroIsBlackAndRaisingItBringsTheHueBack)
{
    showPicker(0xFF123456);
    slideToEnd(u"brightnessSlider"_s, false);
    EXPECT_EQ(hex(), u"000000"_s);
    EXPECT_EQ(sliderNumber(u"brightnessSlider"_s), u"0"_s);
    // Black has no saturation of its own, so 79 here means the picker holds hue and saturation
    // apart from the colour it shows. Deriving them again from 000000 would lose both.
    EXPECT_EQ(sliderNumber(u"saturationSlider"_s), u"79"_s);
    slideToEnd(u"brightnessSlider"_s, true);
    const Hsv start = hsvOf(0xFF123456);
    EXPECT_EQ(hex(), hexOf(hsvColor(start.hue, start.saturation, 1)));

    // Typed digits change the colour only once there are six of them; a grey keeps the hue.
    retype(u"hexField"_s, u"#12"_s);
    EXPECT_EQ(hex(), u"12"_s);
    EXPECT_EQ(sliderNumber(u"brightnessSlider"_s), u"100"_s);
    retype(u"hexField"_s, u"808080"_s);
    EXPECT_EQ(sliderNumber(u"saturationSlider"_s), u"0"_s);
    EXPECT_EQ(sliderNumber(u"brightnessSlider"_s), u"50"_s);
    slideToEnd(u"saturationSlider"_s, true);
    // 808080 has no hue, so the 210 from before the typing is used again. Brightness is the typed
    // 128/255, not the rounded 50 that the slider shows.
    EXPECT_EQ(hex(), hexOf(hsvColor(start.hue, 1, 128 / 255.0f)));
}

TEST_F(ColorPickerViewTest, WheelTouchesGiveHueAndSaturationByPlace)
{
    showPicker(0xFFFF0000);
    QQuickItem *wheel = item(u"colorWheel"_s);
    // The signal is matched by its text signature, through the item's meta-object. Argument 0 is
    // the hue in degrees, argument 1 the saturation from 0 to 1.
    QSignalSpy picks(wheel, SIGNAL(change(double, double)));
    const QRectF area = harness->geometry(u"colorWheelArea"_s);
    // The tolerances below rest on this size: with a radius of 110, one pixel is about 0.009 of
    // saturation and, at the rim, about 0.52 degrees of hue.
    ASSERT_NEAR(area.width(), 220, 0.01);
    struct Row {
        const char *where;
        QPointF at;
        double hue;
        double saturation;
    };
    // Hue runs clockwise from the right edge, since y grows downwards. The corner lies about 155
    // px from the centre, beyond the radius, and its saturation is held at 1. The centre has no
    // meaningful hue, so -1 skips that check.
    const Row rows[] = {
        {"centre", area.center(), -1, 0},
        {"right edge", QPointF(area.right(), area.center().y()), 0, 1},
        {"bottom edge", QPointF(area.center().x(), area.bottom()), 90, 1},
        {"top edge", QPointF(area.center().x(), area.top()), 270, 1},
        {"top-right corner", area.topRight(), 315, 1},
    };
    for (const Row &row : rows) {
        picks.clear();
        tapAt(row.at);
        ASSERT_EQ(picks.size(), 1) << row.where;
        // Taps land on whole pixels: a pixel's worth of angle and radius.
        if (row.hue >= 0) {
            const double hue = picks[0][0].toDouble();
            // The difference is folded around zero, so 359.7 against 0 counts as -0.3 and not as
            // 359.7.
            EXPECT_NEAR(std::remainder(hue - row.hue, 360.0), 0, 0.6) << row.where;
        }
        EXPECT_NEAR(picks[0][1].toDouble(), row.saturation, 0.01) << row.where;
    }
    // The field follows the last pick.
    EXPECT_EQ(hex(), hexOf(hsvColor(float(picks[0][0].toDouble()), float(picks[0][1].toDouble()), 1)));
}

TEST_F(ColorPickerViewTest, ADragOnTheWheelKeepsTheSheetAndASwipeDownOnlyDismisses)
{
    showPicker(0xFF123456);
    QQuickItem *wheel = item(u"colorWheel"_s);
    QSignalSpy picks(wheel, SIGNAL(change(double, double)));
    const QRectF area = harness->geometry(u"colorWheelArea"_s);
    // A downward drag is the one that could be taken for the sheet's swipe to dismiss. 100 px
    // stays inside the radius of 110 and points to hue 90.
    harness->drag(area.center().toPoint(), QPoint(0, 100));
    harness->settle();
    EXPECT_GT(picks.size(), 2);
    EXPECT_NEAR(picks.last()[0].toDouble(), 90, 1);
    EXPECT_EQ(callCount(dismissed), 0);
    EXPECT_NEAR(harness->geometry(u"colorWheelArea"_s).top(), area.top(), 0.5);

    harness->drag(harness->geometry(u"sheetHandle"_s).center().toPoint(), QPoint(0, 500));
    harness->settle();
    EXPECT_EQ(callCount(dismissed), 1);
    EXPECT_EQ(callCount(applied), 0);
    // The recorder only counts, so the dialog is still there after the swipe and Cancel adds a
    // second dismissal.
    tap(u"pickerCancel"_s);
    EXPECT_EQ(callCount(dismissed), 2);
    EXPECT_EQ(callCount(applied), 0);
}

// Drives the paste dialog, whose onPaste callback returns whether the text was accepted; from that
// answer the dialog closes itself or shows the error.
class PasteThemeViewTest : public test::AppearanceViewFixture {
protected:
    void showDialog(bool accepts)
    {
        pasted = recorder(accepts ? u"true"_s : u"false"_s);
        dismissed = recorder();
        show(u"ui/appearance/PasteThemeDialog.qml"_s,
             {{u"onPaste"_s, QVariant::fromValue(pasted)}, {u"onDismiss"_s, QVariant::fromValue(dismissed)}}, false);
        waitUntil([&] { return harness->isShown(u"pasteField"_s); });
        harness->settle();
        field = item(u"pasteField"_s)->property("textArea").value<QQuickItem *>();
    }

    [[nodiscard]] bool confirmEnabled() { return item(u"dialogConfirm"_s)->isEnabled(); }

    QJSValue pasted;
    QJSValue dismissed;
    // Owned by the loaded view, and null until showDialog sets it.
    QQuickItem *field = nullptr;
};

TEST_F(PasteThemeViewTest, BlankTextCannotBeConfirmedAndARejectedTextShowsTheErrorUntilAnEdit)
{
    showDialog(false);
    EXPECT_FALSE(confirmEnabled());
    harness->type(field, u" \t\n "_s);
    EXPECT_FALSE(confirmEnabled());
    harness->type(field, u"x"_s);
    ASSERT_TRUE(confirmEnabled());

    tap(u"dialogConfirm"_s);
    EXPECT_TRUE(harness->isShown(u"pasteError"_s));
    EXPECT_EQ(callCount(dismissed), 0);
    tap(u"dialogConfirm"_s);
    EXPECT_EQ(callCount(pasted), 2);
    // Blank space matters for the enabled state alone; the text itself is handed over untrimmed.
    EXPECT_EQ(call(pasted, 1).toString(), u" \t\n x"_s);
    EXPECT_TRUE(harness->isShown(u"pasteError"_s));
    harness->type(field, u"y"_s);
    EXPECT_FALSE(harness->isShown(u"pasteError"_s));

    tap(u"dialogDismiss"_s);
    EXPECT_EQ(callCount(dismissed), 1);
    EXPECT_EQ(callCount(pasted), 2);
}

TEST_F(PasteThemeViewTest, AnAcceptedTextClosesAndTheFieldKeepsBetweenThreeAndSixLines)
{
    showDialog(true);
    const qreal empty = harness->geometry(u"pasteField"_s).height();
    field->setProperty("text", u"a\nb"_s);
    harness->settle();
    EXPECT_EQ(harness->geometry(u"pasteField"_s).height(), empty);
    field->setProperty("text", u"1\n2\n3\n4\n5\n6"_s);
    harness->settle();
    const qreal six = harness->geometry(u"pasteField"_s).height();
    EXPECT_GT(six, empty);
    field->setProperty("text", u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10"_s);
    harness->settle();
    // Ten lines are as high as six: beyond six the field stops growing.
    EXPECT_EQ(harness->geometry(u"pasteField"_s).height(), six);

    field->setProperty("text", u"  {\"colors\":{}}\n"_s);
    harness->settle();
    tap(u"dialogConfirm"_s);
    ASSERT_EQ(callCount(pasted), 1);
    EXPECT_EQ(call(pasted, 0).toString(), u"  {\"colors\":{}}\n"_s);
    // The dialog itself calls onDismiss after an accepted paste, with no tap on the dismiss
    // button.
    EXPECT_EQ(callCount(dismissed), 1);
}

} // namespace
} // namespace vintari
