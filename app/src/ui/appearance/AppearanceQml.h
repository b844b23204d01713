// The appearance rules as the views read them: the marks and rows of the appearance screen, the colour
// roles of the editor, the picker's colour state, and the calls on the appearance state holder given
// as `viewModel`. Colours travel as ARGB numbers (0xAARRGGBB).
#pragma once

#include "data/model/Settings.h"
#include "ui/appearance/AppearanceRules.h"
#include "ui/appearance/ColorGroups.h"
#include "ui/appearance/ColorMathHsv.h"
#include "ui/strings/Strings.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class AppearanceRulesForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppearanceRules)
    QML_SINGLETON

public:
    using QObject::QObject;

    // The ready-made theme in use, or null.
    Q_INVOKABLE [[nodiscard]] QVariant active(const vintari::AppSettings &settings,
                                              const vintari::CustomThemeColors &colors) const;
    // The position of the stored mode in the switch; -1 for CUSTOM.
    Q_INVOKABLE [[nodiscard]] int modeIndex(const vintari::AppSettings &settings) const;
    Q_INVOKABLE [[nodiscard]] QVariantList modeSegments(const vintari::Strings &strings) const;
    // openFamily: a family id, or null.
    Q_INVOKABLE [[nodiscard]] vintari::PresetsBlock presetsBlock(const vintari::AppSettings &settings,
                                                                 const QVariant &active, const QVariant &openFamily,
                                                                 const vintari::Strings &strings) const;
    // "single", "family" or "variant".
    Q_INVOKABLE [[nodiscard]] QString cardKind(const vintari::PresetCard &card) const;
    // The language rows' labels, in the order of the languages.
    Q_INVOKABLE [[nodiscard]] QStringList languageLabels(const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] int languageIndex(const vintari::AppSettings &settings) const;

    Q_INVOKABLE void setTheme(QObject *viewModel, int modeIndex) const;
    Q_INVOKABLE void setLanguage(QObject *viewModel, int languageIndex) const;
    Q_INVOKABLE void applyPreset(QObject *viewModel, const QVariant &preset) const;
    // The custom-theme tile: the mode CUSTOM unless it is already stored.
    Q_INVOKABLE void chooseCustom(QObject *viewModel) const;

    // The editor's groups for the record's language.
    Q_INVOKABLE [[nodiscard]] QVariantList colorGroups(const vintari::Strings &strings) const;
    // The entry of that role key, or null when the key names no role.
    Q_INVOKABLE [[nodiscard]] QVariant entryOf(const QVariantList &groups, const QString &key) const;
    Q_INVOKABLE [[nodiscard]] QString roleName(const vintari::Strings &strings, const QString &key) const;
    // "" for a role without a hint.
    Q_INVOKABLE [[nodiscard]] QString roleHint(const vintari::Strings &strings, const QString &key) const;
    Q_INVOKABLE [[nodiscard]] qint64 roleValue(const vintari::CustomThemeColors &colors, const QString &key) const;
    // Stores the palette with that one role replaced.
    Q_INVOKABLE void storeRole(QObject *viewModel, const QString &key, qint64 argb) const;
    // "#RRGGBB"; alpha is never shown.
    Q_INVOKABLE [[nodiscard]] QString hexText(qint64 argb) const;
    // The share code of the holder's current palette, put on the pasteboard.
    Q_INVOKABLE void copyTheme(QObject *viewModel) const;

    // The colour exactly as stored, alpha included.
    Q_INVOKABLE [[nodiscard]] QColor color(qint64 argb) const;
    // The colour's red, green and blue at alpha 0x26: the background of a lesson-type chip.
    Q_INVOKABLE [[nodiscard]] QColor chipBackground(qint64 argb) const;
    // Black or white, for a label on the colour.
    Q_INVOKABLE [[nodiscard]] QColor labelOn(qint64 argb) const;
    Q_INVOKABLE [[nodiscard]] QColor hsv(double hue, double saturation, double value) const;
};

// Which preset family is unfolded on the appearance screen: it follows the theme in use and the taps.
class PresetFoldingState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A family id, or null.
    Q_PROPERTY(QVariant openFamily READ openFamily NOTIFY openFamilyChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QVariant openFamily() const;
    // active: a ThemePreset or null.
    Q_INVOKABLE void follow(const QVariant &active);
    // The theme the tap applies, or null.
    Q_INVOKABLE QVariant tap(const vintari::PresetCard &card);

signals:
    void openFamilyChanged();

private:
    PresetFolding folding_;
};

// The colour picker's colour: hue, saturation and value, and the hexadecimal field's text. Made once
// per showing of the picker from the colour being edited.
class ColorPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 initialColor READ initialColor WRITE setInitialColor NOTIFY initialColorChanged)
    Q_PROPERTY(double hue READ hue NOTIFY colorChanged)
    Q_PROPERTY(double saturation READ saturation NOTIFY colorChanged)
    Q_PROPERTY(double value READ value NOTIFY colorChanged)
    // The sliders' whole numbers.
    Q_PROPERTY(int brightnessStep READ brightnessStep NOTIFY colorChanged)
    Q_PROPERTY(int saturationStep READ saturationStep NOTIFY colorChanged)
    // The opaque colour 0xFFRRGGBB and its look.
    Q_PROPERTY(qint64 colorLong READ colorLong NOTIFY colorChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    // The sliders' tints: full brightness, and full saturation at least 0.4 bright.
    Q_PROPERTY(QColor brightnessTint READ brightnessTint NOTIFY colorChanged)
    Q_PROPERTY(QColor saturationTint READ saturationTint NOTIFY colorChanged)
    Q_PROPERTY(QString hexInput READ hexInput NOTIFY hexInputChanged)

public:
    using QObject::QObject;

    [[nodiscard]] qint64 initialColor() const { return initial_; }
    // Only the first colour given counts: a later one leaves the state as it is.
    void setInitialColor(qint64 argb);

    [[nodiscard]] double hue() const { return hsv_.hue; }
    [[nodiscard]] double saturation() const { return hsv_.saturation; }
    [[nodiscard]] double value() const { return hsv_.value; }
    [[nodiscard]] int brightnessStep() const;
    [[nodiscard]] int saturationStep() const;
    [[nodiscard]] qint64 colorLong() const { return hsvColor(hsv_); }
    [[nodiscard]] QColor color() const;
    [[nodiscard]] QColor brightnessTint() const;
    [[nodiscard]] QColor saturationTint() const;
    [[nodiscard]] QString hexInput() const { return hexInput_; }

    // From the wheel: hue and saturation, the value kept.
    Q_INVOKABLE void pick(double hue, double saturation);
    // From the sliders, in whole steps of 0..100.
    Q_INVOKABLE void setBrightness(int step);
    Q_INVOKABLE void setSaturation(int step);
    // Every edit of the hexadecimal field.
    Q_INVOKABLE void editHex(const QString &typed);

signals:
    void initialColorChanged();
    void colorChanged();
    void hexInputChanged();

private:
    void setHsv(const Hsv &hsv);

    bool started_ = false;
    qint64 initial_ = 0;
    Hsv hsv_;
    QString hexInput_ = QStringLiteral("000000");
};

} // namespace vintari
