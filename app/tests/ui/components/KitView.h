// A phone-sized window showing a piece of QML inside the root theme (dark palette), left to right or
// right to left, that fails the test on any QML warning or error.
#pragma once

#include "ui/theme/Theme.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace vintari::test {

class KitView {
public:
    // body is QML placed inside the theme; its items may read the theme's colours as `scheme`.
    explicit KitView(const QString &body, bool rightToLeft = false)
    {
        if (QQuickStyle::name() != QStringLiteral("Material"))
            QQuickStyle::setStyle(QStringLiteral("Material"));
        registerThemeTypes();
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&m_engine, &QQmlEngine::warnings,
                         [this](const QList<QQmlError> &list) { m_warnings += list; });
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Controls.Material
import Vintari

VintariTheme {
    id: theme
    anchors.fill: parent
    readonly property var scheme: Theme.colorScheme
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    Rectangle {
        anchors.fill: parent
        color: theme.scheme.background
    }
%2
}
)")
                              .arg(rightToLeft ? u"true" : u"false", body)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/KitView.qml")));
        m_window.resize(390, 844);
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        for (const QQmlError &error : component.errors())
            ADD_FAILURE() << error.toString().toStdString();
        if (m_root)
            m_root->setParentItem(m_window.contentItem());
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        // Let the first frame go out, as a person would see it.
        QTest::qWait(50);
    }

    ~KitView()
    {
        for (const QQmlError &warning : m_warnings)
            ADD_FAILURE() << warning.toString().toStdString();
    }

    KitView(const KitView &) = delete;
    KitView &operator=(const KitView &) = delete;

    // The item of that name; a missing one ends the test (Google Test reports the exception).
    [[nodiscard]] QQuickItem *item(const QString &objectName) const
    {
        QQuickItem *found = m_root ? m_root->findChild<QQuickItem *>(objectName) : nullptr;
        if (!found)
            throw std::runtime_error("no item named " + objectName.toStdString());
        return found;
    }
    [[nodiscard]] QColor schemeColor(const char *role) const
    {
        const ColorScheme scheme = m_root->property("scheme").value<ColorScheme>();
        const QMetaProperty property =
            ColorScheme::staticMetaObject.property(ColorScheme::staticMetaObject.indexOfProperty(role));
        return property.readOnGadget(&scheme).value<QColor>();
    }
    [[nodiscard]] QQuickWindow &window() { return m_window; }
    // The window as drawn now, cut to the item's rectangle.
    [[nodiscard]] QImage grab(QQuickItem *item)
    {
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return m_window.grabWindow().copy(rect.toAlignedRect());
    }
    // What the engine has reported so far, which the destructor then no longer fails on.
    [[nodiscard]] QList<QQmlError> takeWarnings() { return std::exchange(m_warnings, {}); }

private:
    QQmlEngine m_engine;
    QList<QQmlError> m_warnings;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace vintari::test
