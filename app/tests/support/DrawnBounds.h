// What a person would see cut off: every shown text or control that is drawn past the window's edge or
// past the edge of the card or panel that holds it.
//
// The card or panel of an item is its nearest ancestor that clips its content (a card's press area, a
// panel with rounded corners, a list's viewport) or that is a card frame. Lists and pages that scroll
// may hold items partly outside their viewport along the direction they scroll, and items wholly outside
// the window (the pager's neighbours, a sheet slid away) are not drawn at all: neither counts. A text
// counts with the rectangle its glyphs take (wider than the item when it neither wraps nor elides, unless
// it clips itself), a control and a text field with their own rectangle. Every card or panel around an
// item counts, from the nearest outwards.
#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace vintari::test {

namespace drawn_bounds_detail {

// Along which axes an item may lie outside a bound because something between them scrolls.
struct Scrolls {
    bool x = false;
    bool y = false;
};

struct Bound {
    QRectF rect;
    QString name;
    // Scrolling between the bound and the items under it.
    Scrolls scrolls;
};

inline QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(item->metaObject()->className());
        name = name.left(name.indexOf(QLatin1Char('_')) > 0 ? name.indexOf(QLatin1Char('_')) : name.size());
    }
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.toString().left(40));
    return name;
}

inline QString describe(const QRectF &rect)
{
    return QStringLiteral("(%1, %2 %3×%4)")
        .arg(rect.x(), 0, 'f', 1)
        .arg(rect.y(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1);
}

// A pixel's slack for rounding and glyphs that touch the edge.
constexpr qreal slack = 1.0;

inline bool crossesX(const QRectF &inner, const QRectF &outer)
{
    return inner.left() < outer.left() - slack || inner.right() > outer.right() + slack;
}

inline bool crossesY(const QRectF &inner, const QRectF &outer)
{
    return inner.top() < outer.top() - slack || inner.bottom() > outer.bottom() + slack;
}

inline bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

// A shown item that a person reads or touches: a text with something to show, a text field, a control.
inline bool isChecked(const QQuickItem *item)
{
    if (isText(item))
        return !item->property("text").toString().isEmpty();
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") || item->inherits("QQuickControl");
}

// Where the item's pixels go, in the window's coordinates: a text that clips itself stays in its box.
inline QRectF drawnRect(const QQuickItem *item)
{
    const QRectF box(0, 0, item->width(), item->height());
    if (!isText(item))
        return item->mapRectToScene(box);
    return item->mapRectToScene(item->clip() ? item->boundingRect() & box : item->boundingRect());
}

inline bool isBound(const QQuickItem *item)
{
    return item->clip() || QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("CardFrame"));
}

inline Scrolls scrollsOf(const QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable"))
        return {};
    return {item->property("contentWidth").toReal() > item->width() + slack,
            item->property("contentHeight").toReal() > item->height() + slack};
}

inline QString crossing(const QQuickItem *item, const QRectF &window, Scrolls windowScrolls,
                        const QList<Bound> &bounds)
{
    const QRectF rect = drawnRect(item);
    // Wholly outside the window: not drawn at all.
    if (rect.isEmpty() || !rect.intersects(window))
        return {};
    if ((crossesX(rect, window) && !windowScrolls.x) || (crossesY(rect, window) && !windowScrolls.y))
        return QStringLiteral("%1 %2 crosses the window's edge").arg(describe(item), describe(rect));
    // From the nearest card or panel outwards: a chip's text inside its chip still lies outside the card
    // when the chip does.
    for (auto bound = bounds.crbegin(); bound != bounds.crend(); ++bound) {
        const bool collapsed = bound->rect.width() < slack || bound->rect.height() < slack;
        if (!collapsed && ((crossesX(rect, bound->rect) && !bound->scrolls.x)
                           || (crossesY(rect, bound->rect) && !bound->scrolls.y)))
            return QStringLiteral("%1 %2 crosses the edge of %3 %4")
                .arg(describe(item), describe(rect), bound->name, describe(bound->rect));
    }
    return {};
}

inline void visit(const QQuickItem *item, qreal opacity, const QRectF &window, Scrolls windowScrolls,
                  QList<Bound> bounds, QStringList &faults)
{
    opacity *= item->opacity();
    if (!item->isVisible() || opacity < 0.01)
        return;
    if (isChecked(item)) {
        const QString fault = crossing(item, window, windowScrolls, bounds);
        if (!fault.isEmpty())
            faults.append(fault);
    }
    // What scrolls here may lie outside every bound above it along the direction it scrolls.
    const Scrolls scrolls = scrollsOf(item);
    windowScrolls = {windowScrolls.x || scrolls.x, windowScrolls.y || scrolls.y};
    for (Bound &bound : bounds)
        bound.scrolls = {bound.scrolls.x || scrolls.x, bound.scrolls.y || scrolls.y};
    if (isBound(item))
        bounds.append(Bound{item->mapRectToScene(item->clipRect()), describe(item), scrolls});
    for (const QQuickItem *child : item->childItems())
        visit(child, opacity, window, windowScrolls, bounds, faults);
}

} // namespace drawn_bounds_detail

// One line for each shown text or control that is drawn outside the window or outside its card or
// panel: what it is, where it is drawn and which edge it crosses. Empty when everything is inside.
inline QStringList drawnOutsideBounds(QQuickWindow &window)
{
    using namespace drawn_bounds_detail;
    QStringList faults;
    const QRectF area(0, 0, window.width(), window.height());
    visit(window.contentItem(), 1.0, area, {}, {}, faults);
    return faults;
}

} // namespace vintari::test
