// The hue and saturation wheel of the colour picker: red at the right, the hues running clockwise, white
// towards the centre, darkened to the given value, with a ringed thumb at the given hue and saturation.
// It keeps no colour of its own: a tap or a drag only emits change, and the owner feeds the new values
// back. The wheel is the item's square inset by `overhang` on every side, so that the thumb can reach
// past the wheel's rim without being cut.
#pragma once

#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class ColorWheel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double hue READ hue WRITE setHue NOTIFY hueChanged)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation NOTIFY saturationChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    // How far the item reaches beyond the wheel on every side.
    Q_PROPERTY(double overhang READ overhang CONSTANT)

public:
    explicit ColorWheel(QQuickItem *parent = nullptr);

    [[nodiscard]] double hue() const { return hue_; }
    void setHue(double hue);
    [[nodiscard]] double saturation() const { return saturation_; }
    void setSaturation(double saturation);
    [[nodiscard]] double value() const { return value_; }
    void setValue(double value);
    [[nodiscard]] static double overhang() { return OVERHANG; }

    void paint(QPainter *painter) override;

signals:
    void hueChanged();
    void saturationChanged();
    void valueChanged();
    // A pick: the hue and saturation under the finger.
    void change(double hue, double saturation);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    static constexpr double OVERHANG = 14;

    void pickAt(QPointF position);

    double hue_ = 0;
    double saturation_ = 0;
    double value_ = 1;
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressedAt_;
};

} // namespace vintari
