// The room the floating bottom bar takes above the system's navigation bar.
#pragma once

#include <QtGlobal>

namespace vintari {

// In dp.
inline constexpr qreal BottomBarSpace = 78;

} // namespace vintari
