// The folder a widget program ships in, as its host hands it over: named resources (the program's own
// provisioning profile among them) and the localisation tables of its texts.
#pragma once

#include "platform/ios/foundation/NSBundle.h"
#include "platform/ios/widgetkit/StaticConfiguration.h"

#include <QString>

#include <optional>

namespace ios {

// A localisation table is "<language>.lproj/<table>.json" in the folder, one JSON object from key to
// text. The table is taken from the first of the default locale's language and the bundle's development
// language that has a folder; a key it lacks shows the given default text, or else itself.
class PluginBundle {
public:
    PluginBundle() = default;
    explicit PluginBundle(QString folder, QString developmentLanguage = QStringLiteral("en"));

    [[nodiscard]] QString bundlePath() const { return folder_; }
    // Foundation's bundle of the folder; none when the folder does not exist.
    [[nodiscard]] std::optional<NSBundle> bundle() const;

    // The file "<name>.<type>" at the top of the folder, or none.
    [[nodiscard]] std::optional<QString> pathForResource(const QString &name, const QString &type) const;

    [[nodiscard]] QString localizedStringForKey(const QString &key, const QString &value = {},
                                                const QString &table = QStringLiteral("Localizable")) const;
    [[nodiscard]] QString localizedString(const LocalizedText &text) const
    {
        return localizedStringForKey(text.key, text.defaultValue);
    }

private:
    QString folder_;
    QString developmentLanguage_;
};

} // namespace ios
