/*
 * Writes a picture's paths out as an SVG document and lets QSvgRenderer draw it. The setters store
 * a changed value, ask for a repaint through update() and then emit their signal, so painting
 * itself happens later, in paint(). Nothing is cached between paints: each one builds the document
 * anew from the current image and colour.
 */
#include "ui/icons/VectorPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vintari {

namespace {

QString number(double value)
{
    // Six significant digits with a dot as the decimal mark whatever the user's locale, as SVG
    // needs.
    return QString::number(value, 'g', 6);
}

// `fill` or `stroke`: the colour and its opacity.
QString paint(const QString &attribute, const QColor &color, double alpha)
{
    // HexRgb leaves out the colour's alpha, so it has to travel in the opacity: a colour at alpha
    // 0.5 on a path at 0.5 gives 0.25.
    return QStringLiteral(R"( %1="%2" %1-opacity="%3")")
        .arg(attribute, color.name(QColor::HexRgb), number(color.alphaF() * alpha));
}

QString capName(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::RoundCap:
        return QStringLiteral("round");
    case Qt::SquareCap:
        return QStringLiteral("square");
    default:
        return QStringLiteral("butt");
    }
}

QString joinName(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::RoundJoin:
        return QStringLiteral("round");
    case Qt::BevelJoin:
        return QStringLiteral("bevel");
    default:
        return QStringLiteral("miter");
    }
}

} // namespace

QByteArray svgDocument(const VectorImage &image, const QColor &color)
{
    QString text = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 %2">)")
                       .arg(number(image.viewportWidth), number(image.viewportHeight));
    for (const VectorPath &path : image.paths) {
        const QString data = path.pathData.toHtmlEscaped();
        text += QStringLiteral(R"(<path d="%1" fill-rule="%2")")
                    .arg(data, path.fillRule == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero"));
        text += paint(QStringLiteral("fill"), color, path.fillAlpha);
        // The path's own stroke colour only decides whether there is a stroke; the line is drawn
        // in `color`.
        if (path.stroke.alpha() > 0) {
            text += paint(QStringLiteral("stroke"), color, path.strokeAlpha);
            text += QStringLiteral(R"( stroke-width="%1" stroke-linecap="%2" stroke-linejoin="%3")"
                                   R"( stroke-miterlimit="%4")")
                        .arg(number(path.strokeLineWidth), capName(path.strokeLineCap),
                             joinName(path.strokeLineJoin), number(path.strokeLineMiter));
        }
        text += QStringLiteral("/>");
    }
    text += QStringLiteral("</svg>");
    return text.toUtf8();
}

VectorPicture::VectorPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VectorPicture::setImage(const VectorImage &image)
{
    // An equal value neither repaints nor signals, which also stops bindings from triggering each
    // other endlessly.
    if (image == image_)
        return;
    image_ = image;
    update();
    emit imageChanged();
}

void VectorPicture::setColor(const QColor &color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
    emit colorChanged();
}

void VectorPicture::setMirrored(bool mirrored)
{
    if (mirrored == mirrored_)
        return;
    mirrored_ = mirrored;
    update();
    emit mirroredChanged();
}

void VectorPicture::paint(QPainter *painter)
{
    if (image_.paths.isEmpty() || width() <= 0 || height() <= 0)
        return;
    QSvgRenderer renderer(svgDocument(image_, color_));
    if (!renderer.isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (mirrored_) {
        // Together the two calls send x to width - x: in an item 24 wide, 4 lands on 20. Without
        // the shift the flipped picture would lie left of the item.
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    // The viewport scaled to fit the box, centred in it.
    const double fit = std::min(width() / image_.viewportWidth, height() / image_.viewportHeight);
    // A 24 by 24 viewport in a 48 by 30 item gets fit = min(2, 1.25) = 1.25, is drawn 30 by 30 and
    // starts at (9, 0).
    const QSizeF drawn(image_.viewportWidth * fit, image_.viewportHeight * fit);
    renderer.render(painter, QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn));
}

} // namespace vintari
