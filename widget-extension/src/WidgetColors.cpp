/*
 * Cuts a packed number into bytes; QColor takes alpha, the top byte, last.
 */
#include "WidgetColors.h"

namespace vintari::widget {

QColor colorFromArgb(qint64 argb)
{
    const auto channel = [argb](int shift) { return static_cast<int>((argb >> shift) & 0xff); };
    return QColor(channel(16), channel(8), channel(0), channel(24));
}

} // namespace vintari::widget
