// The week switch of the comparison and the teacher timetable: which parities its two segments stand
// for, their labels, and which one is marked.
#pragma once

#include "data/model/Schedule.h"
#include "ui/components/Segment.h"

#include <QList>

namespace vintari {

struct Strings;

struct ParitySwitch {
    Q_GADGET
    Q_PROPERTY(QList<vintari::Segment> segments MEMBER segments CONSTANT)
    Q_PROPERTY(int selected MEMBER selected CONSTANT)
public:
    // The parity each segment chooses.
    QList<WeekType> order;
    QList<Segment> segments;
    // -1 when the shown parity is none of the two (no parity known or chosen yet).
    int selected = -1;

    // The parity a tap on segment `index` chooses.
    Q_INVOKABLE [[nodiscard]] vintari::WeekType parityAt(int index) const;

    friend bool operator==(const ParitySwitch &, const ParitySwitch &) = default;
};

// With an unknown current parity: numerator and denominator by name; otherwise this week and next
// week, each with its parity.
[[nodiscard]] ParitySwitch paritySwitch(WeekType current, WeekType shown, const Strings &strings);

} // namespace vintari
