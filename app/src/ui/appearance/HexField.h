// The picker's hexadecimal field: what an edit leaves in the field and what it does to the colour.
#pragma once

#include "ui/appearance/ColorMathHsv.h"

#include <QString>

namespace vintari {

struct HexEdit {
    QString text; // what the field shows, as typed
    Hsv hsv;      // the picker's colour after the edit

    friend bool operator==(const HexEdit &, const HexEdit &) = default;
};

// Every "#" is dropped and the rest cut to six characters; only six hexadecimal digits (either case)
// change the colour, and a grey keeps the hue the picker had, so that raising its saturation later
// brings that hue back.
[[nodiscard]] HexEdit editHex(const Hsv &current, const QString &typed);

} // namespace vintari
