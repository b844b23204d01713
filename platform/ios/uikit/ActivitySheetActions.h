// What the share sheet's buttons do, handed to its QML as one object.
#pragma once

#include <QObject>

#include <functional>

namespace ios {

class ActivitySheetActions : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::function<void()> onOpen;
    std::function<void()> onCopyPath;
    std::function<void()> onClose;

    Q_INVOKABLE void open() const { onOpen(); }
    Q_INVOKABLE void copyPath() const { onCopyPath(); }
    Q_INVOKABLE void close() const { onClose(); }
};

} // namespace ios
