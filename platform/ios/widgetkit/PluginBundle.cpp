#include "platform/ios/widgetkit/PluginBundle.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace ios {

PluginBundle::PluginBundle(QString folder, QString developmentLanguage)
    : folder_(std::move(folder)), developmentLanguage_(std::move(developmentLanguage))
{
}

std::optional<NSBundle> PluginBundle::bundle() const
{
    return folder_.isEmpty() ? std::nullopt : NSBundle::bundleWithPath(folder_);
}

std::optional<QString> PluginBundle::pathForResource(const QString &name, const QString &type) const
{
    const std::optional<NSBundle> folder = bundle();
    return folder ? folder->pathForResource(name, type) : std::nullopt;
}

QString PluginBundle::localizedStringForKey(const QString &key, const QString &value,
                                            const QString &table) const
{
    const QString fallback = value.isEmpty() ? key : value;
    if (folder_.isEmpty()) {
        return fallback;
    }
    const QDir folder(folder_);
    for (const QString &language : {QLocale::languageToCode(QLocale().language()), developmentLanguage_}) {
        const QString lproj = language + QStringLiteral(".lproj");
        if (!folder.exists(lproj)) {
            continue;
        }
        // Only the chosen language's table counts: a key it lacks is not looked for in another language.
        QFile file(folder.filePath(lproj + u'/' + table + QStringLiteral(".json")));
        if (!file.open(QIODevice::ReadOnly)) {
            return fallback;
        }
        const QJsonValue text = QJsonDocument::fromJson(file.readAll()).object().value(key);
        return text.isString() ? text.toString() : fallback;
    }
    return fallback;
}

} // namespace ios
