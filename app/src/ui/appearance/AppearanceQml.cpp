/*
 * Turns the appearance rules, the preset folding and the picker's colour maths into types a view
 * can hold: an optional becomes a QVariant, empty for none, and an enum becomes a position or a
 * word. AppearanceRulesForQml keeps no state; its writing calls take the state holder as a plain
 * QObject and do nothing when that cast fails. PresetFoldingState and ColorPickerState do keep
 * state and signal after changing it. In the picker, hue, saturation and value are the source of
 * colours, tints and steps, while the hexadecimal text is stored beside them and must be updated
 * with them.
 */
#include "ui/appearance/AppearanceQml.h"

#include "build_settings.h"
#include "data/model/RecordSupport.h"
#include "glue/Platform.h"
#include "ui/appearance/AppearanceViewModel.h"
#include "ui/appearance/HexField.h"
#include "ui/components/Segment.h"
#include "ui/theme/ThemeShare.h"

#include <cmath>

namespace vintari {

namespace {

// The position here is the row number for languageLabels, languageIndex and setLanguage alike, so
// AR is row 2 in all three. A language left out would have no row, and languageIndex would give
// the length of the array for it.
constexpr AppLanguage LANGUAGES[] = {AppLanguage::RU, AppLanguage::EN, AppLanguage::AR, AppLanguage::FR,
                                     AppLanguage::PT};

// Null both for a null object and for one of another class, so callers test the result before use.
AppearanceViewModel *holderOf(QObject *viewModel)
{
    return qobject_cast<AppearanceViewModel *>(viewModel);
}

std::optional<ThemePreset> presetOf(const QVariant &value)
{
    // The type is compared first because value() hands back a default-made ThemePreset for a type
    // it cannot convert, which would pass for a real theme.
    if (value.metaType() == QMetaType::fromType<ThemePreset>())
        return value.value<ThemePreset>();
    return std::nullopt;
}

std::optional<ColorEntry> entryWithKey(const QString &key)
{
    for (const ColorRole &role : COLOR_ROLES)
        if (ColorEntry(role).key() == key)
            return ColorEntry(role);
    return std::nullopt;
}

QColor argbColor(qint64 argb)
{
    // 0xFF112233 does not fit a signed 32-bit int, hence the qint64 that is cut to its low 32 bits
    // here. fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores.
    return QColor::fromRgba(QRgb(quint32(argb)));
}

} // namespace

QVariant AppearanceRulesForQml::active(const AppSettings &settings, const CustomThemeColors &colors) const
{
    const std::optional<ThemePreset> preset = activePreset(settings.themeMode, colors);
    return preset ? QVariant::fromValue(*preset) : QVariant();
}

int AppearanceRulesForQml::modeIndex(const AppSettings &settings) const
{
    return themeModeIndex(settings.themeMode);
}

QVariantList AppearanceRulesForQml::modeSegments(const Strings &strings) const
{
    return {QVariant::fromValue(Segment{strings.themeSystem, std::nullopt}),
            QVariant::fromValue(Segment{strings.themeLight, std::nullopt}),
            QVariant::fromValue(Segment{strings.themeDark, std::nullopt})};
}

PresetsBlock AppearanceRulesForQml::presetsBlock(const AppSettings &settings, const QVariant &active,
                                                  const QVariant &openFamily, const Strings &strings) const
{
    // Null and undefined are not strings, so they stay "no family" and do not turn into an empty
    // id.
    const std::optional<QString> family =
        openFamily.typeId() == QMetaType::QString ? std::optional<QString>(openFamily.toString()) : std::nullopt;
    return vintari::presetsBlock(settings.themeMode, presetOf(active), family, strings);
}

QString AppearanceRulesForQml::cardKind(const PresetCard &card) const
{
    switch (card.kind) {
    case PresetCardKind::Single:
        return QStringLiteral("single");
    case PresetCardKind::Family:
        return QStringLiteral("family");
    case PresetCardKind::Variant:
        break;
    }
    return QStringLiteral("variant");
}

QStringList AppearanceRulesForQml::languageLabels(const Strings &strings) const
{
    QStringList labels;
    for (const AppLanguage language : LANGUAGES)
        labels.append(languageLabel(strings, language));
    return labels;
}

int AppearanceRulesForQml::languageIndex(const AppSettings &settings) const
{
    return int(std::find(std::begin(LANGUAGES), std::end(LANGUAGES), settings.language) - std::begin(LANGUAGES));
}

void AppearanceRulesForQml::setTheme(QObject *viewModel, int modeIndex) const
{
    // The bound has to match the number of modes in the switch, as themeModeAt requires a valid
    // index. The -1 that modeIndex gives for CUSTOM therefore changes nothing when sent back.
    if (AppearanceViewModel *holder = holderOf(viewModel); holder && modeIndex >= 0 && modeIndex < 3)
        holder->setTheme(themeModeAt(modeIndex));
}

void AppearanceRulesForQml::setLanguage(QObject *viewModel, int languageIndex) const
{
    if (AppearanceViewModel *holder = holderOf(viewModel);
        holder && languageIndex >= 0 && languageIndex < int(std::size(LANGUAGES)))
        holder->setLanguage(LANGUAGES[languageIndex]);
}

void AppearanceRulesForQml::applyPreset(QObject *viewModel, const QVariant &preset) const
{
    const std::optional<ThemePreset> theme = presetOf(preset);
    if (AppearanceViewModel *holder = holderOf(viewModel); holder && theme)
        holder->applyPreset(*theme);
}

void AppearanceRulesForQml::chooseCustom(QObject *viewModel) const
{
    AppearanceViewModel *holder = holderOf(viewModel);
    // A ready-made theme in use also has the mode CUSTOM, so choosing the tile then leaves mode
    // and colours as they are.
    if (holder && holder->settings().value().themeMode != ThemeMode::CUSTOM)
        holder->setTheme(ThemeMode::CUSTOM);
}

QVariantList AppearanceRulesForQml::colorGroups(const Strings &strings) const
{
    QVariantList groups;
    for (const ColorGroup &group : buildColorGroups(strings))
        groups.append(QVariant::fromValue(group));
    return groups;
}

QVariant AppearanceRulesForQml::entryOf(const QVariantList &groups, const QString &key) const
{
    // entries is a data member, so the loop's reference keeps the temporary ColorGroup alive for
    // the whole inner loop.
    for (const QVariant &group : groups)
        for (const ColorEntry &entry : group.value<ColorGroup>().entries)
            if (entry.key() == key)
                return QVariant::fromValue(entry);
    return {};
}

QString AppearanceRulesForQml::roleName(const Strings &strings, const QString &key) const
{
    return colorRoleName(strings, key);
}

QString AppearanceRulesForQml::roleHint(const Strings &strings, const QString &key) const
{
    return colorRoleHint(strings, key).value_or(QString());
}

qint64 AppearanceRulesForQml::roleValue(const CustomThemeColors &colors, const QString &key) const
{
    const std::optional<ColorEntry> entry = entryWithKey(key);
    // An unknown key gives 0, the same number as fully transparent black, so the result alone
    // cannot tell the two apart.
    return entry ? entry->getValue(colors) : 0;
}

void AppearanceRulesForQml::storeRole(QObject *viewModel, const QString &key, qint64 argb) const
{
    AppearanceViewModel *holder = holderOf(viewModel);
    const std::optional<ColorEntry> entry = entryWithKey(key);
    // The palette is read from the holder at the moment of storing, so the other roles keep their
    // latest colours.
    if (holder && entry)
        holder->setCustomColors(entry->setValue(holder->customColors().value(), argb));
}

QString AppearanceRulesForQml::hexText(qint64 argb) const
{
    return colorHexText(argb);
}

void AppearanceRulesForQml::copyTheme(QObject *viewModel) const
{
    if (AppearanceViewModel *holder = holderOf(viewModel))
        copyText(ThemeShare::encode(holder->customColors().value(), QString::fromUtf8(build::VERSION)));
}

QColor AppearanceRulesForQml::color(qint64 argb) const
{
    return argbColor(argb);
}

QColor AppearanceRulesForQml::chipBackground(qint64 argb) const
{
    // The mask drops the old alpha before the new one is set: 0xFF3366CC becomes 0x003366CC, then
    // 0x263366CC.
    return argbColor((argb & 0xFFFFFF) | 0x26000000);
}

QColor AppearanceRulesForQml::labelOn(qint64 argb) const
{
    return argbColor(labelColorOn(argb));
}

QColor AppearanceRulesForQml::hsv(double hue, double saturation, double value) const
{
    return argbColor(hsvColor(float(hue), float(saturation), float(value)));
}

QVariant PresetFoldingState::openFamily() const
{
    const std::optional<QString> &family = folding_.openFamily();
    return family ? QVariant(*family) : QVariant();
}

void PresetFoldingState::follow(const QVariant &active)
{
    // A copy taken before the change, since the signal is sent only if the open family really
    // differs afterwards.
    const QVariant before = openFamily();
    folding_.follow(presetOf(active));
    if (openFamily() != before)
        emit openFamilyChanged();
}

QVariant PresetFoldingState::tap(const PresetCard &card)
{
    const QVariant before = openFamily();
    // Only the folding changes here. The returned theme still has to be applied by the caller.
    const std::optional<ThemePreset> applied = folding_.tap(card);
    if (openFamily() != before)
        emit openFamilyChanged();
    return applied ? QVariant::fromValue(*applied) : QVariant();
}

void ColorPickerState::setInitialColor(qint64 argb)
{
    // A binding may write the property again; without this guard that would overwrite what has
    // been picked since.
    if (started_)
        return;
    // Set before the signals, so a handler that writes the property again stops at the guard. The
    // other fields are also stored first, so handlers read a colour and a text that agree.
    started_ = true;
    initial_ = argb;
    hsv_ = hsvOf(argb);
    hexInput_ = hexOf(argb);
    emit initialColorChanged();
    emit colorChanged();
    emit hexInputChanged();
}

int ColorPickerState::brightnessStep() const
{
    // Rounded because a float step can lie just below its whole number: 29 / 100.0f is about
    // 0.28999999, which truncation would turn into 28 and the slider would slip back by one.
    return int(std::lround(double(hsv_.value) * 100));
}

int ColorPickerState::saturationStep() const
{
    return int(std::lround(double(hsv_.saturation) * 100));
}

QColor ColorPickerState::color() const
{
    return argbColor(colorLong());
}

QColor ColorPickerState::brightnessTint() const
{
    return argbColor(hsvColor(hsv_.hue, hsv_.saturation, 1));
}

QColor ColorPickerState::saturationTint() const
{
    // The floor keeps the hue visible on a dark colour: a value of 0.1 is drawn at 0.4, while 0.7
    // stays 0.7. At value 0 every hue would be black.
    return argbColor(hsvColor(hsv_.hue, 1, std::max(hsv_.value, 0.4f)));
}

void ColorPickerState::pick(double hue, double saturation)
{
    setHsv({float(hue), float(saturation), hsv_.value});
}

void ColorPickerState::setBrightness(int step)
{
    setHsv({hsv_.hue, hsv_.saturation, float(step) / 100.0f});
}

void ColorPickerState::setSaturation(int step)
{
    setHsv({hsv_.hue, float(step) / 100.0f, hsv_.value});
}

void ColorPickerState::editHex(const QString &typed)
{
    // The namespace is needed, as the plain name would find this member, which takes one argument.
    const HexEdit edit = vintari::editHex(hsv_, typed);
    // Compared before hsv_ is overwritten. Text and colour can change separately, so each has its
    // own test and signal.
    const bool colourChanged = !(edit.hsv == hsv_);
    hsv_ = edit.hsv;
    if (edit.text != hexInput_) {
        // The text comes from the edit and is not rebuilt from the colour as in setHsv, which
        // would replace what is being typed.
        hexInput_ = edit.text;
        emit hexInputChanged();
    }
    if (colourChanged)
        emit colorChanged();
}

void ColorPickerState::setHsv(const Hsv &hsv)
{
    // Hue and saturation are kept as numbers and not read back from the colour. At brightness 0
    // the colour is black and holds neither, yet raising the slider again brings the same hue
    // back.
    hsv_ = hsv;
    hexInput_ = hexOf(hsvColor(hsv_));
    emit colorChanged();
    emit hexInputChanged();
}

} // namespace vintari
