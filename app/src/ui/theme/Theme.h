// What views read of the theme: the colour scheme and the type scale in effect, set by the root theme
// view, with the rules that view binds to. QML reads it as the singleton Theme, one per engine.
#pragma once

#include "ui/theme/ColorScheme.h"
#include "ui/theme/Typography.h"

#include <QObject>
#include <QVariant>

namespace vintari {

class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        vintari::ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(vintari::Typography typography READ typography CONSTANT)
    // The device's appearance, followed live.
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)
public:
    explicit Theme(QObject *parent = nullptr);

    [[nodiscard]] ColorScheme colorScheme() const { return m_colorScheme; }
    void setColorScheme(const ColorScheme &scheme);
    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] Typography typography() const { return m_typography; }
    [[nodiscard]] bool systemDark() const { return m_systemDark; }

    // themeMode is a ThemeMode entry name; customColors a CustomThemeColors, or undefined for none.
    Q_INVOKABLE bool isDark(const QString &themeMode, const QVariant &customColors, bool systemDark) const;
    Q_INVOKABLE vintari::ColorScheme colorSchemeFor(const QString &themeMode, const QVariant &customColors,
                                                    bool dark) const;

signals:
    void colorSchemeChanged();
    void darkChanged();
    void systemDarkChanged();

private:
    ColorScheme m_colorScheme;
    bool m_dark = true;
    bool m_systemDark = false;
    Typography m_typography;
};

// Registers the singleton Theme in the module Vintari; once per process, later calls do nothing.
void registerThemeTypes();

} // namespace vintari
