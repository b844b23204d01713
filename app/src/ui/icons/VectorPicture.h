// A VectorImage painted in one colour into a texture of the item's size: the paths are filled and
// stroked by the SVG renderer with antialiasing, so the edges are smooth without a multisampled layer
// (which costs a render pass of its own and a pipeline of its own on the first frame).
#pragma once

#include "ui/icons/LocalIcons.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vintari {

// The SVG document of `image` with its fills and strokes in `color` (times each path's own alphas).
[[nodiscard]] QByteArray svgDocument(const VectorImage &image, const QColor &color);

class VectorPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vintari::VectorImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Painted mirrored left to right.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit VectorPicture(QQuickItem *parent = nullptr);

    [[nodiscard]] VectorImage image() const { return image_; }
    void setImage(const VectorImage &image);
    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor &color);
    [[nodiscard]] bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void colorChanged();
    void mirroredChanged();

private:
    VectorImage image_;
    QColor color_ = Qt::black;
    bool mirrored_ = false;
};

} // namespace vintari
