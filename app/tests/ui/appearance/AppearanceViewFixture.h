// The appearance views in a phone-sized window over a container of the test's own: the state holder on
// its settings repository, callbacks that record their calls, and taps at exact points.
#pragma once

#include "../../di/ContainerFixture.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/repository/SettingsRepository.h"
#include "platform/ios/uikit/UIKitTesting.h"
#include "ui/appearance/AppearanceViewModel.h"
#include "ui/theme/ColorMath.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vintari::test {

class AppearanceViewFixture : public ContainerFixture {
protected:
    void TearDown() override
    {
        harness.reset();
        viewModel.reset();
        ContainerFixture::TearDown();
    }

    void store(ThemeMode mode, const CustomThemeColors &colors)
    {
        runTask(container->settingsRepository().setCustomColors(colors));
        runTask(container->settingsRepository().setThemeMode(mode));
    }

    // The view with the given properties; a view that takes a state holder gets one on the container.
    QObject *show(const QString &file, QVariantMap properties = {}, bool withHolder = true,
                  QmlHarness::Look look = {})
    {
        if (!harness)
            harness = std::make_unique<QmlHarness>(look);
        if (withHolder) {
            viewModel = std::make_unique<AppearanceViewModel>(container->settingsRepository());
            properties.insert(QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(viewModel.get()));
        }
        QObject *view = harness->load(file, properties);
        EXPECT_NE(view, nullptr);
        return view;
    }

    // Waits until the state holder shows what the store holds.
    void waitHolder(ThemeMode mode, const CustomThemeColors &colors)
    {
        waitUntil([&] {
            return viewModel->settings().value().themeMode == mode && viewModel->customColors().value() == colors;
        });
        harness->settle();
    }

    // A JS function that records its first argument in its `calls` list and answers `answer`.
    QJSValue recorder(const QString &answer = QStringLiteral("undefined"))
    {
        if (!harness)
            harness = std::make_unique<QmlHarness>();
        return harness->engine().evaluate(
            QStringLiteral("(function () { const f = function (a) { f.calls.push(a === undefined ? null : a); return %1 };"
                           " f.calls = []; return f })()")
                .arg(answer));
    }
    static int callCount(const QJSValue &f) { return f.property(QStringLiteral("calls")).property(QStringLiteral("length")).toInt(); }
    static QJSValue call(const QJSValue &f, int index) { return f.property(QStringLiteral("calls")).property(quint32(index)); }

    [[nodiscard]] QQuickItem *item(const QString &objectName) const
    {
        QQuickItem *found = harness->find(objectName);
        EXPECT_NE(found, nullptr) << objectName.toStdString();
        return found;
    }
    [[nodiscard]] QQuickItem *inside(const QString &objectName, const QString &child) const
    {
        QQuickItem *found = findItem(item(objectName), child);
        EXPECT_NE(found, nullptr) << (objectName + u'/' + child).toStdString();
        return found;
    }
    [[nodiscard]] QRectF rectOf(QQuickItem *it) const
    {
        return it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
    }

    void tapAt(QPointF at, bool settle = true)
    {
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at.toPoint());
        if (settle)
            harness->settle();
    }
    void tap(const QString &objectName) { tapAt(harness->geometry(objectName).center()); }

    // Replaces the text of a field as typing over its selected text does.
    void retype(const QString &objectName, const QString &text)
    {
        QQuickItem *field = item(objectName);
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        harness->type(field, text);
    }

    ios::testing::Recorder uikit;
    std::unique_ptr<QmlHarness> harness;
    std::unique_ptr<AppearanceViewModel> viewModel;
};

} // namespace vintari::test
