// Reports every change of the day pager's settled page as a "day_swipe" usage event with its cause.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

class PageChangeReporter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The cause an action set for the next change ("home", "calendar", "strip"); "" is none.
    Q_PROPERTY(QString swipeSource READ swipeSource WRITE setSwipeSource NOTIFY swipeSourceChanged)

public:
    explicit PageChangeReporter(QObject *parent = nullptr);

    [[nodiscard]] QString swipeSource() const { return swipeSource_; }
    void setSwipeSource(const QString &source);

    // Fed the settled page (the page a scroll came to rest on) at the start and whenever a scroll
    // rests, also on the page it left. The first value only sets the start; a changed page sends the
    // event. Every value clears the source, so one set for a scroll that did not move (the date already
    // shown picked again) cannot label a later swipe.
    Q_INVOKABLE void settledPageChanged(int page);

signals:
    void swipeSourceChanged();

private:
    std::optional<int> previous_;
    QString swipeSource_;
};

} // namespace vintari
