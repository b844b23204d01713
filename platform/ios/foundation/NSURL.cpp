#include "NSURL.h"

#include <QDir>

namespace ios {

std::optional<NSURL> NSURL::URLWithString(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return NSURL(std::move(url));
}

NSURL NSURL::fileURLWithPath(const QString &path)
{
    QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (path.endsWith(QLatin1Char('/')) && !absolute.endsWith(QLatin1Char('/')))
        absolute += QLatin1Char('/');
    return NSURL(QUrl::fromLocalFile(absolute));
}

QString NSURL::path() const
{
    QString path = url_.path(QUrl::FullyDecoded);
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

std::optional<QString> NSURL::host() const
{
    const QString host = url_.host(QUrl::FullyEncoded);
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

std::optional<QString> NSURL::scheme() const
{
    if (url_.scheme().isEmpty())
        return std::nullopt;
    return url_.scheme();
}

} // namespace ios
