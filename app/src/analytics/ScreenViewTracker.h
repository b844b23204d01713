// Reports that a screen is shown: one "screen_view" event when the tracker is created active, when
// it becomes active again (its page is current once more) and when its screen changes while active.
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class ScreenViewTracker : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit ScreenViewTracker(QObject *parent = nullptr);

    [[nodiscard]] QString screen() const { return screen_; }
    void setScreen(const QString &screen);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);

    void classBegin() override;
    void componentComplete() override;

signals:
    void screenChanged();
    void activeChanged();

private:
    void report();

    QString screen_;
    bool active_ = true;
    // False while QML is still setting the initial properties, so that they report once together.
    bool complete_ = true;
};

} // namespace vintari
