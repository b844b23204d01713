#include "SystemSymbols.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace ios {

SystemSymbols::SystemSymbols() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString SystemSymbols::picturePath(const QString &name)
{
    // The desktop has no symbol font of the phone: each symbol a widget uses is drawn with the nearest
    // picture of the icon package.
    if (name == u"calendar") {
        return QStringLiteral(":/vintari-widget-host/symbols/calendar_today.svg");
    }
    return {};
}

QImage SystemSymbols::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype query = id.indexOf(u'?');
    const QString name = id.left(query);
    const QColor tint(u'#' + QUrlQuery(query < 0 ? QString() : id.mid(query + 1)).queryItemValue(QStringLiteral("color")));
    const QSize side = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(24, 24);
    if (size) {
        *size = side;
    }
    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer picture(picturePath(name));
    if (!picture.isValid()) {
        return image;
    }
    QPainter painter(&image);
    picture.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint.isValid() ? tint : QColor(Qt::black));
    return image;
}

} // namespace ios
