/*
 * Prints any gadget through its meta-object, so the records need no printing code of their own.
 */
#include "data/model/RecordSupport.h"

#include <QMetaProperty>

namespace vintari {

QDebug debugGadget(QDebug debug, const QMetaObject &meta, const void *gadget, const char *name)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    if (name) {
        debug.noquote() << name;
    } else {
        const QByteArray className(meta.className());
        // Without a colon lastIndexOf gives -1, so mid(0) keeps the whole name.
        debug.noquote() << className.mid(className.lastIndexOf(':') + 1);
    }
    debug << '(';
    // Starting at propertyOffset leaves out properties inherited from a base gadget.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (i > meta.propertyOffset()) {
            debug << ", ";
        }
        debug << property.name() << '=';
        const QVariant value = property.readOnGadget(gadget);
        debug.quote();
        if (!value.isValid()) {
            debug << "null";
        } else if (!value.metaType().debugStream(debug, value.constData())) {
            debug << value;
        }
        debug.noquote();
    }
    debug << ')';
    return debug;
}

} // namespace vintari
