// The widget's colours: the seven roles it draws with, taken from one palette of the widget file.
#pragma once

#include "WidgetFile.h"

#include <QColor>

namespace vintari::widget {

// The colour 0xAARRGGBB in the low 32 bits of `argb`, in sRGB; the bits above are ignored, so a value
// written as a positive 64-bit number and one sign-extended from 32 bits give the same colour.
[[nodiscard]] QColor colorFromArgb(qint64 argb);

// The roles of one palette, each converted when read.
struct Colors {
    Q_GADGET
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor muted READ muted CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor room READ room CONSTANT)
    Q_PROPERTY(QColor highlight READ highlight CONSTANT)
    Q_PROPERTY(QColor onHighlight READ onHighlight CONSTANT)
public:
    Palette p;

    [[nodiscard]] QColor background() const { return colorFromArgb(p.surface); }
    [[nodiscard]] QColor text() const { return colorFromArgb(p.onSurface); }
    [[nodiscard]] QColor muted() const { return colorFromArgb(p.onSurfaceVariant); }
    [[nodiscard]] QColor accent() const { return colorFromArgb(p.primary); }
    [[nodiscard]] QColor room() const { return colorFromArgb(p.secondary); }
    [[nodiscard]] QColor highlight() const { return colorFromArgb(p.primaryContainer); }
    [[nodiscard]] QColor onHighlight() const { return colorFromArgb(p.onPrimaryContainer); }

    friend bool operator==(const Colors &, const Colors &) = default;
};

} // namespace vintari::widget
