// The demo site's pages beside the backend's answers for the same request: whatever a reader makes
// of the site's page is what the backend must answer when it stands in for the site.
#pragma once

#include "FixturePairs.h"
#include "BuildPaths.h"

#include <QDir>
#include <QRegularExpression>

namespace vintari::test {

// The pages of the demo site's clients-2 folder whose names match `pattern`, each beside the
// backend's answer of the same name, or beside a JSON null where the backend has none.
inline std::vector<FixturePair> demoPairs(const QString &pattern)
{
    const QDir site(buildPath(VINTARI_DEMO_FIXTURES, "/clients-2/site"));
    const QDir api(buildPath(VINTARI_DEMO_FIXTURES, "/clients-2/api"));
    const QRegularExpression name(QStringLiteral("^(%1)\\.html$").arg(pattern));
    std::vector<FixturePair> pairs;
    for (const QString &file : site.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch())
            continue;
        const QString answer = match.captured(1) + QStringLiteral(".json");
        QString id = match.captured(1);
        id.replace(u'-', u'_');
        pairs.push_back({id.toStdString(), site.filePath(file),
                         api.filePath(api.exists(answer) ? answer : QStringLiteral("null.json"))});
    }
    return pairs;
}

} // namespace vintari::test
