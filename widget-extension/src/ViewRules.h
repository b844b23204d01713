// What the widget's QML views ask of C++: the entry's records, colours, texts and text styles. The
// views only lay out and bind; every rule sits here or in WidgetText and WidgetColors.
#pragma once

#include "platform/ios/widgetkit/PluginBundle.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QVariant>

namespace vintari::widget {

class ViewRules final : public QObject {
    Q_OBJECT

public:
    explicit ViewRules(ios::PluginBundle bundle, QObject *parent = nullptr);

    // The entry of a timeline entry's value, or none (undefined in QML) without a snapshot.
    Q_INVOKABLE [[nodiscard]] QVariant snapshotOf(const QVariant &timelineEntry) const;
    Q_INVOKABLE [[nodiscard]] QVariant entryOf(const QVariant &timelineEntry) const;
    Q_INVOKABLE [[nodiscard]] QDateTime dateOf(const QVariant &timelineEntry) const;

    Q_INVOKABLE [[nodiscard]] QVariant colors(const QVariant &snapshot, bool dark) const;
    Q_INVOKABLE [[nodiscard]] QVariantList lessons(const QVariant &entry) const;
    // The index of the lesson in focus, or −1 for none.
    Q_INVOKABLE [[nodiscard]] int focus(const QVariant &entry) const;
    Q_INVOKABLE [[nodiscard]] bool hasMessage(const QVariant &entry) const;
    Q_INVOKABLE [[nodiscard]] QString message(const QVariant &entry) const;
    // The detail, or the empty text when there is none.
    Q_INVOKABLE [[nodiscard]] QString detail(const QVariant &entry) const;

    Q_INVOKABLE [[nodiscard]] QString startTime(const QString &time) const;
    Q_INVOKABLE [[nodiscard]] QString endTime(const QString &time) const;
    Q_INVOKABLE [[nodiscard]] QVariant status(const QVariant &snapshot, const QVariant &entry,
                                              const QVariant &lesson, const QDateTime &date) const;
    Q_INVOKABLE [[nodiscard]] QString timerText(const QDateTime &now, const QDateTime &from,
                                                const QDateTime &target) const;
    Q_INVOKABLE [[nodiscard]] QString headerCaption(const QVariant &entry) const;
    Q_INVOKABLE [[nodiscard]] QString blockLabel(const QVariant &snapshot, const QVariant &entry) const;
    Q_INVOKABLE [[nodiscard]] QString inlineText(const QVariant &snapshot, const QVariant &entry) const;
    Q_INVOKABLE [[nodiscard]] QString timeAndRoom(const QVariant &lesson) const;

    // A text style by name (headline, subheadline, footnote, caption, caption2, body), bold or in
    // its own weight; the count-down's digits keep one width.
    Q_INVOKABLE [[nodiscard]] QFont font(const QString &style, bool bold = false) const;
    Q_INVOKABLE [[nodiscard]] QFont timerFont(const QFont &style) const;

    // The text of a key in the extension's own localisation table.
    Q_INVOKABLE [[nodiscard]] QString localized(const QString &key) const;

    // The system's background and label colours, which the no-data view and the lock-screen
    // layouts are drawn with.
    Q_INVOKABLE [[nodiscard]] QColor systemBackground(bool dark) const;
    Q_INVOKABLE [[nodiscard]] QColor systemLabel(bool dark) const;

    // Makes the singleton WidgetRules of the import "VintariWidget" known to QML, once per process.
    static void registerTypes(const ios::PluginBundle &bundle);

private:
    ios::PluginBundle bundle_;
};

} // namespace vintari::widget
