/*
 * Checks that the light or dark style is derived from the application palette's window colour, and
 * that an override takes precedence until it is lifted. A counter follows the registered callback,
 * which must run when the resulting style changes and not for each new palette. The steps build on
 * one another, so their order matters.
 */
#include "platform/ios/uikit/UITraitCollection.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <memory>

using namespace ios;

namespace {

UIUserInterfaceStyle current()
{
    return UITraitCollection::currentTraitCollection().userInterfaceStyle();
}

// Changes the window colour alone and keeps the rest of the current palette.
QPalette paletteWithWindow(QColor window)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}

TEST(UITraitCollection, followsThePaletteUnlessATestOverridesIt)
{
    // The palette is shared by the whole application, so it is put back at the end.
    const QPalette original = QGuiApplication::palette();
    QGuiApplication::setPalette(paletteWithWindow(QColor(0xF0, 0xF0, 0xF0)));
    ASSERT_EQ(current(), UIUserInterfaceStyle::Light);

    auto context = std::make_unique<QObject>();
    int changes = 0;
    UITraitCollection::registerForUserInterfaceStyleChanges(context.get(), [&] { ++changes; });

    QGuiApplication::setPalette(paletteWithWindow(QColor(0x20, 0x20, 0x20)));
    EXPECT_EQ(current(), UIUserInterfaceStyle::Dark);
    EXPECT_EQ(changes, 1);
    // Another dark palette is no change of appearance.
    QGuiApplication::setPalette(paletteWithWindow(QColor(0x30, 0x10, 0x10)));
    EXPECT_EQ(changes, 1);

    ios::testing::overrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
    EXPECT_EQ(current(), UIUserInterfaceStyle::Light);
    EXPECT_EQ(changes, 2);
    // Hidden by the override, so neither style nor count moves.
    QGuiApplication::setPalette(paletteWithWindow(QColor(0x10, 0x10, 0x10)));
    EXPECT_EQ(current(), UIUserInterfaceStyle::Light);
    EXPECT_EQ(changes, 2);
    // Unspecified lifts the override; the dark palette shows through again, which is the third
    // change.
    ios::testing::overrideUserInterfaceStyle(UIUserInterfaceStyle::Unspecified);
    EXPECT_EQ(current(), UIUserInterfaceStyle::Dark);
    EXPECT_EQ(changes, 3);

    // Destroying the context ends the registration, so restoring the palette is not counted.
    context.reset();
    QGuiApplication::setPalette(original);
    EXPECT_EQ(changes, 3);
}

} // namespace
