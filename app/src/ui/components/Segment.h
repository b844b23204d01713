// One cell of a pill-shaped segmented switch: its label and an optional smaller second line.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

class QDebug;

namespace vintari {

struct Segment {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    // A text, or undefined in QML when absent.
    Q_PROPERTY(QVariant sub READ subValue CONSTANT)
public:
    QString label;
    std::optional<QString> sub;

    [[nodiscard]] QVariant subValue() const;

    friend bool operator==(const Segment &, const Segment &) = default;
};

size_t qHash(const Segment &value, size_t seed = 0);

// "Segment(label=…, sub=…)", "null" for an absent sub.
QDebug operator<<(QDebug debug, const Segment &value);

} // namespace vintari
