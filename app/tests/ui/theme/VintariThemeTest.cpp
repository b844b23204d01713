// The root theme on screen: what a probe inside it is painted with, and what stock controls are told.
#include "WindowWaits.h"
#include "ui/theme/Theme.h"

#include "platform/ios/uikit/UITraitCollection.h"
#include "ui/theme/ColorMath.h"
#include "ui/theme/ThemePresets.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// A statically linked QML plugin has to be named somewhere, or the linker may leave it out and the
// import of Vintari in the probe's QML would fail.
Q_IMPORT_QML_PLUGIN(VintariPlugin)

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

// Material's theme attached value: 0 light, 1 dark.
constexpr int MATERIAL_LIGHT = 0;
constexpr int MATERIAL_DARK = 1;

// Loads the root theme from inline QML into its own engine and window, and lets a test read back a
// painted pixel and the Material values. QML warnings are gathered while it lives and become test
// failures in its destructor. If loading fails, root() is null and so is the item that the
// Material readers dereference, so a test must assert root() first.
class ThemedProbe {
public:
    explicit ThemedProbe(const QVariantMap &properties)
    {
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle(u"Material"_s);
        registerThemeTypes();
        m_engine.addImportPath(u"qrc:/"_s);
        // Connected before the component is created, so that warnings from the first evaluation of
        // its bindings are caught too.
        QObject::connect(&m_engine, &QQmlEngine::warnings,
                         [this](const QList<QQmlError> &list) { m_warnings += list; });
        QQmlComponent component(&m_engine);
        // Items inherit Material's attached values from their ancestors, so reading them inside
        // the theme shows what a control at that place would get. The text stays in the top left
        // corner, clear of the pixel that painted() samples.
        component.setData(R"(
import QtQuick
import QtQuick.Controls.Material
import Vintari

VintariTheme {
    anchors.fill: parent
    Rectangle {
        objectName: "probe"
        anchors.fill: parent
        color: Theme.colorScheme.primary
        readonly property int materialTheme: Material.theme
        readonly property color materialAccent: Material.accent
        readonly property color materialBackground: Material.background
        readonly property color materialForeground: Material.foreground
        Text {
            text: "Aa"
            color: Theme.colorScheme.onPrimary
            font: Theme.typography.bodyLarge.font
        }
    }
}
)",
                          QUrl(u"qrc:/ThemedProbe.qml"_s));
        m_window.resize(390, 844);
        // The properties are set before creation completes, so the first bindings already see
        // them. The created object belongs to m_root; setParentItem below makes the window's
        // content item just its visual parent.
        m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        for (const QQmlError &error : component.errors()) {
            ADD_FAILURE() << error.toString().toStdString();
        }
        if (m_root) {
            m_root->setParentItem(m_window.contentItem());
            m_probe = m_root->findChild<QQuickItem *>(u"probe"_s);
        }
        m_window.show();
        EXPECT_TRUE(test::waitUntilExposed(&m_window));
    }

    ~ThemedProbe()
    {
        for (const QQmlError &warning : m_warnings) {
            ADD_FAILURE() << warning.toString().toStdString();
        }
    }

    [[nodiscard]] QQuickItem *root() const { return m_root.get(); }
    // grabWindow renders the scene when called, so a changed property shows up without waiting for
    // a frame.
    [[nodiscard]] QRgb painted() { return m_window.grabWindow().pixel(200, 400); }
    [[nodiscard]] int materialTheme() const { return m_probe->property("materialTheme").toInt(); }
    [[nodiscard]] QRgb material(const char *name) const
    {
        return m_probe->property(name).value<QColor>().rgba();
    }

private:
    // Members are destroyed in reverse order: the item tree goes before the window that shows it
    // and the engine that runs its bindings.
    QQmlEngine m_engine;
    QList<QQmlError> m_warnings;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem *m_probe = nullptr;
};

TEST(VintariTheme, paintsWithThePaletteOfTheModeAndTellsMaterialControls)
{
    // The table below counts on the order inside a family: entry 1 of fire has to be light for
    // Material and entry 2 of ocean dark.
    const CustomThemeColors fireLight = ThemePresets::ofFamily(u"fire")[1].colors;
    const CustomThemeColors oceanDark = ThemePresets::ofFamily(u"ocean")[2].colors;
    struct Case {
        QVariantMap properties;
        CustomThemeColors palette;
        int materialTheme;
    };
    // No mode at all, and CUSTOM without colours, fall back to the dark palette. The two CUSTOM
    // rows with colours expect different Material themes, so that value must follow from the
    // palette and not from the mode's name.
    const Case cases[] = {
        {{}, DefaultThemeColors::Dark, MATERIAL_DARK},
        {{{u"themeMode"_s, u"LIGHT"_s}}, DefaultThemeColors::Light, MATERIAL_LIGHT},
        {{{u"themeMode"_s, u"DARK"_s}, {u"customColors"_s, QVariant::fromValue(fireLight)}},
         DefaultThemeColors::Dark,
         MATERIAL_DARK},
        {{{u"themeMode"_s, u"CUSTOM"_s}, {u"customColors"_s, QVariant::fromValue(fireLight)}},
         fireLight,
         MATERIAL_LIGHT},
        {{{u"themeMode"_s, u"CUSTOM"_s}, {u"customColors"_s, QVariant::fromValue(oceanDark)}},
         oceanDark,
         MATERIAL_DARK},
        {{{u"themeMode"_s, u"CUSTOM"_s}}, DefaultThemeColors::Dark, MATERIAL_DARK},
    };
    for (const Case &c : cases) {
        // Declared before the probe, so it is still active when the probe's destructor reports
        // warnings, and these carry the row's properties.
        SCOPED_TRACE(QDebug::toString(c.properties).toStdString());
        ThemedProbe probe(c.properties);
        ASSERT_TRUE(probe.root());
        EXPECT_EQ(probe.painted(), QRgb(c.palette.primary));
        EXPECT_EQ(probe.materialTheme(), c.materialTheme);
        EXPECT_EQ(probe.material("materialAccent"), QRgb(c.palette.primary));
        EXPECT_EQ(probe.material("materialBackground"), QRgb(c.palette.background));
        EXPECT_EQ(probe.material("materialForeground"), QRgb(c.palette.onBackground));
    }
}

TEST(VintariTheme, recoloursAtOnceWhenItsInputsChange)
{
    ThemedProbe probe({{u"themeMode"_s, u"LIGHT"_s}});
    ASSERT_TRUE(probe.root());
    EXPECT_EQ(probe.painted(), QRgb(DefaultThemeColors::Light.primary));

    const CustomThemeColors amoled = ThemePresets::all().first().colors;
    // Colours first, mode second: in LIGHT the new colours stay hidden, so the switch to CUSTOM
    // goes straight to them. The other order would pass through the dark fallback.
    probe.root()->setProperty("customColors", QVariant::fromValue(amoled));
    probe.root()->setProperty("themeMode", u"CUSTOM"_s);
    EXPECT_EQ(probe.painted(), QRgb(amoled.primary));
    EXPECT_EQ(probe.materialTheme(), MATERIAL_DARK);

    probe.root()->setProperty("themeMode", u"LIGHT"_s);
    EXPECT_EQ(probe.painted(), QRgb(DefaultThemeColors::Light.primary));
    EXPECT_EQ(probe.materialTheme(), MATERIAL_LIGHT);
}

TEST(VintariTheme, swapsTheBuiltInPalettesLiveWhenTheDeviceAppearanceChangesInSystemMode)
{
    using ios::UIUserInterfaceStyle;
    // Set before the probe exists, so that its first paint starts from a known appearance.
    ios::testing::overrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
    // Custom colours play no part outside the mode CUSTOM.
    ThemedProbe probe({{u"themeMode"_s, u"SYSTEM"_s},
                       {u"customColors"_s, QVariant::fromValue(ThemePresets::all().first().colors)}});
    ASSERT_TRUE(probe.root());
    EXPECT_EQ(probe.painted(), QRgb(DefaultThemeColors::Light.primary));
    EXPECT_EQ(probe.materialTheme(), MATERIAL_LIGHT);

    ios::testing::overrideUserInterfaceStyle(UIUserInterfaceStyle::Dark);
    EXPECT_EQ(probe.painted(), QRgb(DefaultThemeColors::Dark.primary));
    EXPECT_EQ(probe.materialTheme(), MATERIAL_DARK);

    ios::testing::overrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
    EXPECT_EQ(probe.painted(), QRgb(DefaultThemeColors::Light.primary));
    EXPECT_EQ(probe.materialTheme(), MATERIAL_LIGHT);
    // Takes away the forced style, which would otherwise outlive this test and reach later ones in
    // the same process.
    ios::testing::overrideUserInterfaceStyle(UIUserInterfaceStyle::Unspecified);
}

} // namespace
