// Haptic feedback for views: the feedback the platform gives a long press.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class Haptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE void longPress();
};

} // namespace vintari
