// Reading what a window draws rather than what its items hold: where a text's lines land, the colour of
// the ink in a region, which way a picture points.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QRect>
#include <QRectF>

#include <cmath>
#include <functional>

namespace vintari::test {

// An item's rectangle in window coordinates, rounded to whole pixels.
inline QRect windowRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

inline int colourDistance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The bounding box of what is drawn in the region on `background`, in window coordinates; empty when
// nothing is.
inline QRect inkRect(const QImage &image, const QRect &region, const QColor &background)
{
    QRect ink;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (colourDistance(image.pixelColor(x, y), background) > 60)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Where a text item's glyphs are drawn in the window, its paddings and alignment applied, mirrored
// layouts included; read from the pixels over its own rectangle, whose corner shows the background.
inline QRect drawnTextRect(const QImage &image, QQuickItem *text)
{
    const QRect region = windowRect(text);
    return inkRect(image, region, image.pixelColor(region.intersected(image.rect()).topLeft()));
}

// The pixel of the region that differs most from `background`: the ink of a text or picture drawn on it.
inline QColor inkColour(const QImage &image, const QRect &region, const QColor &background)
{
    QColor ink = background;
    int farthest = -1;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = colourDistance(pixel, background);
            if (distance > farthest) {
                farthest = distance;
                ink = pixel;
            }
        }
    }
    return ink;
}

// Which way a chevron drawn in the region points: +1 right, -1 left, 0 when nothing is drawn. Its tip,
// in the middle rows, lies further that way than its arms at the top and bottom.
inline int pointingDirection(const QImage &image, const QRect &region, const QColor &background)
{
    const QRect inside = region.intersected(image.rect());
    const auto meanInkX = [&](int top, int bottom) {
        double sum = 0;
        int count = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (colourDistance(image.pixelColor(x, y), background) > 60) {
                    sum += x;
                    ++count;
                }
            }
        }
        return count > 0 ? sum / count : NAN;
    };
    const int third = inside.height() / 3;
    const double arms = (meanInkX(inside.top(), inside.top() + third - 1) +
                         meanInkX(inside.bottom() - third + 1, inside.bottom())) /
                        2;
    const double tip = meanInkX(inside.top() + third, inside.bottom() - third);
    if (std::isnan(arms) || std::isnan(tip) || std::abs(tip - arms) < 0.5)
        return 0;
    return tip > arms ? 1 : -1;
}

// Every item under `root` (popups included) that is shown and passes `test`, in the order of the tree.
inline QList<QQuickItem *> shownItemsWhere(QQuickItem *root, const std::function<bool(QQuickItem *)> &test)
{
    QList<QQuickItem *> found;
    if (!root->isVisible() || root->opacity() <= 0)
        return found;
    if (test(root))
        found.append(root);
    for (QQuickItem *child : root->childItems())
        found.append(shownItemsWhere(child, test));
    return found;
}

} // namespace vintari::test
