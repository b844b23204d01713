#include "Store.h"

#include <QDir>
#include <QFile>

namespace vintari::widget::Store {

namespace {

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString groupId(const ios::PluginBundle &bundle)
{
    const QString builtIn = QStringLiteral("group.su.korvel.vintari");
    const std::optional<QString> path =
        bundle.pathForResource(QStringLiteral("embedded"), QStringLiteral("mobileprovision"));
    if (!path) {
        return builtIn;
    }
    const std::optional<QByteArray> profile = readWholeFile(*path);
    if (!profile) {
        return builtIn;
    }
    // The profile is a signed container around a property list; read as ISO 8859-1 every byte is one
    // character, so the markers are found byte for byte and the identifier keeps its bytes as codes.
    static constexpr QByteArrayView key = "<key>com.apple.security.application-groups</key>";
    static constexpr QByteArrayView open = "<string>";
    static constexpr QByteArrayView close = "</string>";
    const qsizetype keyAt = profile->indexOf(key);
    if (keyAt < 0) {
        return builtIn;
    }
    const qsizetype openAt = profile->indexOf(open, keyAt + key.size());
    if (openAt < 0) {
        return builtIn;
    }
    const qsizetype from = openAt + open.size();
    const qsizetype closeAt = profile->indexOf(close, from);
    if (closeAt < 0) {
        return builtIn;
    }
    // An empty identifier names no container, so it would hide the application's file for good; the
    // application falls back the same way, so both still meet in the built-in group.
    const QString id = QString::fromLatin1(profile->sliced(from, closeAt - from));
    return id.isEmpty() ? builtIn : id;
}

std::optional<Snapshot> load(const ios::PluginBundle &bundle, const ContainerLookup &containerFor)
{
    const std::optional<QString> container = containerFor(groupId(bundle));
    if (!container) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes =
        readWholeFile(QDir(*container).filePath(QStringLiteral("widget.json")));
    if (!bytes) {
        return std::nullopt;
    }
    return decodeSnapshot(*bytes);
}

} // namespace vintari::widget::Store
