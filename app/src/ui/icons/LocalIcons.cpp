#include "ui/icons/LocalIcons.h"

namespace vintari {

// A ringed card: the band above the grid is solid, the grid is cut out of the body, and five days
// stand in it, three in the first week and two in the second.
const QStringView LocalIcons::CALENDAR_MONTH_PATH =
    u"M5.5 4H6V2.5a1 1 0 0 1 2 0V4h8V2.5a1 1 0 0 1 2 0V4h.5A2.5 2.5 0 0 1 21 6.5v13a2.5 2.5 0 0 1-2.5 2.5h-13"
    "A2.5 2.5 0 0 1 3 19.5v-13A2.5 2.5 0 0 1 5.5 4zM5 10v10h14v-10zM6.5 12h2v2h-2zm4.5 0h2v2h-2zm4.5 0h2v2h-2z"
    "m-9 4h2v2h-2zm4.5 0h2v2h-2z";

const VectorImage &LocalIcons::CalendarMonth()
{
    static const VectorImage icon = buildIcon(CALENDAR_MONTH_PATH);
    return icon;
}

VectorImage LocalIcons::buildIcon(QStringView pathData)
{
    // The black fill only gives the shape: the view tints it with its own content colour.
    VectorImage image;
    image.paths = {VectorPath{.pathData = pathData.toString()}};
    return image;
}

} // namespace vintari
