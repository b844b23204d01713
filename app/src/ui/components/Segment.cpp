/*
 * Gives a segment its QML value for the optional line, a hash over the same two fields that
 * equality compares, and a debug form.
 */
#include "ui/components/Segment.h"

#include "data/model/RecordSupport.h"

#include <QDebug>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

QVariant Segment::subValue() const
{
    return variantOf(sub);
}

size_t qHash(const Segment &value, size_t seed)
{
    return qHashMulti(seed, value.label, hashOf(value.sub));
}

QDebug operator<<(QDebug debug, const Segment &value)
{
    // Restores the caller's stream settings on return.
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Segment(label=" << value.label << ", sub=" << value.sub.value_or(u"null"_s)
                              << ')';
    return debug;
}

} // namespace vintari
