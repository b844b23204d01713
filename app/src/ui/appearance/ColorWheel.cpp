/*
 * Paints the hue and saturation wheel in layers and turns mouse input into picks. A press only
 * records its position; the pick follows on release for a tap, or once the pointer has moved far
 * enough for a drag. Picks leave through the change signal, and the thumb moves when the owner
 * sets the properties, which repaints the item. Painting and picking must use the same inset and
 * the same direction of angles, or the thumb would not land under the pointer.
 */
#include "ui/appearance/ColorWheel.h"

#include "ui/appearance/ColorMathHsv.h"

#include <QConicalGradient>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleHints>

#include <cmath>
#include <numbers>

namespace vintari {

namespace {

QColor argbColor(qint64 argb)
{
    return QColor::fromRgba(QRgb(quint32(argb)));
}

// The hue stops, red to red, placed so that on screen they run clockwise from the right: the painter's
// conical gradient runs counter-clockwise, so hue h sits at 1 - h / 360 of its turn.
QConicalGradient hueSweep(QPointF centre)
{
    // Built once and shared by all wheels. Counting down makes the positions rise: i = 6 puts hue
    // 360 at 0, i = 3 puts hue 180 at 0.5, and i = 0 puts hue 0 at 1.
    static const QGradientStops stops = [] {
        QGradientStops made;
        for (int i = 6; i >= 0; --i)
            made.append({1.0 - i / 6.0, argbColor(hsvColor(float(i * 60), 1, 1))});
        return made;
    }();
    QConicalGradient sweep(centre, 0);
    sweep.setStops(stops);
    return sweep;
}

} // namespace

ColorWheel::ColorWheel(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ColorWheel::setHue(double hue)
{
    // An unchanged value stops here, so an owner that feeds values back in answer to the signal
    // does not start a loop or a needless repaint.
    if (hue == hue_)
        return;
    hue_ = hue;
    emit hueChanged();
    update();
}

void ColorWheel::setSaturation(double saturation)
{
    if (saturation == saturation_)
        return;
    saturation_ = saturation;
    emit saturationChanged();
    update();
}

void ColorWheel::setValue(double value)
{
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged();
    update();
}

void ColorWheel::paint(QPainter *painter)
{
    const QRectF wheel = boundingRect().adjusted(OVERHANG, OVERHANG, -OVERHANG, -OVERHANG);
    if (wheel.width() <= 0 || wheel.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QPointF c = wheel.center();
    const double r = std::min(wheel.width(), wheel.height()) / 2;

    painter->setBrush(hueSweep(c));
    painter->drawEllipse(c, r, r);

    // White, opaque at the centre and clear at the rim, lies over the hues, so saturation grows
    // with the distance from the centre.
    QRadialGradient fade(c, r);
    fade.setColorAt(0, QColor(255, 255, 255, 255));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setBrush(fade);
    painter->drawEllipse(c, r, r);

    // Black at opacity 1 - value scales the colours below it: a value of 0.25 lays black at 0.75
    // and leaves a quarter of each channel.
    if (value_ < 1) {
        painter->setBrush(QColor::fromRgbF(0, 0, 0, float(1 - value_)));
        painter->drawEllipse(c, r, r);
    }

    // The angle is not negated: y grows downwards, so a growing hue turns clockwise, as in
    // pickOnWheel.
    const float angle = float(hue_) * std::numbers::pi_v<float> / 180.0f;
    const QPointF thumb(c.x() + r * std::cos(angle) * saturation_, c.y() + r * std::sin(angle) * saturation_);
    // hsvColor throws outside its ranges, so the owner must keep the hue in 0..360 and the
    // saturation and value in 0..1.
    painter->setBrush(argbColor(hsvColor(float(hue_), float(saturation_), float(value_))));
    painter->drawEllipse(thumb, 11, 11);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 3));
    painter->drawEllipse(thumb, 11, 11);
    painter->setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.4f), 1));
    // The outermost ring reaches 12.5 plus half its pen, 13 in all, which fits within the overhang
    // of 14 when the thumb sits on the rim. A larger thumb needs a larger OVERHANG.
    painter->drawEllipse(thumb, 12.5, 12.5);
}

void ColorWheel::pickAt(QPointF position)
{
    const int width = int(std::lround(this->width() - 2 * OVERHANG));
    const int height = int(std::lround(this->height() - 2 * OVERHANG));
    // Without area pickOnWheel would answer hue 0 and saturation 0, which must not go out as a
    // pick.
    if (width <= 0 || height <= 0)
        return;
    const WheelPick picked = pickOnWheel(float(position.x() - OVERHANG), float(position.y() - OVERHANG), width, height);
    emit change(picked.hue, picked.saturation);
}

// The wheel keeps the pointer from the press on, so that neither a scrolling sheet nor its swipe takes
// a drag that starts on it.
void ColorWheel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = true;
    dragging_ = false;
    pressedAt_ = event->position();
    setKeepMouseGrab(true);
    event->accept();
}

void ColorWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed_)
        return;
    if (!dragging_) {
        const QPointF moved = event->position() - pressedAt_;
        // Below the platform's drag distance the gesture may still be a tap, so nothing is picked
        // yet.
        if (std::hypot(moved.x(), moved.y()) < QGuiApplication::styleHints()->startDragDistance())
            return;
        dragging_ = true;
        // The drag first reports where it began, then the current point, so its first move emits
        // change twice.
        pickAt(pressedAt_);
    }
    pickAt(event->position());
    event->accept();
}

void ColorWheel::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap picks the point of the press, so a slight slip before the release does not shift the
    // colour.
    if (pressed_ && !dragging_)
        pickAt(pressedAt_);
    pressed_ = false;
    dragging_ = false;
    setKeepMouseGrab(false);
    event->accept();
}

void ColorWheel::mouseUngrabEvent()
{
    // When the grab is lost the gesture ends without a pick; clearing the flags keeps later moves
    // from continuing it.
    pressed_ = false;
    dragging_ = false;
    setKeepMouseGrab(false);
}

} // namespace vintari
