// Loads views of the QML module into a phone-sized window under test and reads what a person would see
// there. Every QML warning or error during the harness's life fails the test.
#pragma once

#include "data/model/Settings.h"
#include "ui/theme/ColorScheme.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QQuickWindow>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlEngine;
class QQmlComponent;
class QQuickItem;

namespace vintari::test {

class QmlHarness {
public:
    // How the view is shown: the interface language (Arabic lays out right to left) and, unless the view
    // brings its own root theme, the theme mode of the root theme around it.
    struct Look {
        AppLanguage language = AppLanguage::RU;
        QString themeMode = QStringLiteral("DARK");
        bool themed = true;
    };

    static constexpr int WIDTH = 390;
    static constexpr int HEIGHT = 844;

    explicit QmlHarness(Look look);
    QmlHarness() : QmlHarness(Look{}) {}
    ~QmlHarness();
    QmlHarness(const QmlHarness &) = delete;
    QmlHarness &operator=(const QmlHarness &) = delete;

    // Makes the module's file (its path under the sources, "shell/App.qml") with the initial properties and
    // shows it across the window's width, on the theme's background, then waits until it settles. A
    // view with no height of its own fills the window. Null, after a test failure, when it cannot be
    // made.
    QObject *load(const QString &file, const QVariantMap &properties = {});
    // The same for a component written in the test.
    QObject *loadText(const QByteArray &qml, const QVariantMap &properties = {});
    // The module's screen of that type over its view model, made as the history makes a page that comes
    // back: the screen first, then its history entry. Null as for `load`.
    QObject *loadAsHistoryPage(const QByteArray &screenType, QObject *viewModel, QObject *entry);
    [[nodiscard]] QObject *root() const { return root_; }

    // Waits until the window has drawn a frame, no finite animation, transition or flick runs and its
    // items are laid out; a failure when that never comes.
    void settle();
    // Lets the window draw until `holds` answers true for a frame, and answers whether it did. It is asked
    // as each frame is prepared, its animations advanced and its items laid out, so that no frame of an
    // animation goes unseen however late the frames come; it may act on that frame. False once nothing
    // animates any more.
    bool inSomeFrame(const std::function<bool()> &holds);

    // The first item of that name in the window (popups included), shown or not; null when none is.
    [[nodiscard]] QQuickItem *find(const QString &objectName) const;
    // Its "text"; a failure when there is no such item.
    [[nodiscard]] QString text(const QString &objectName) const;
    // Whether a person can see it: it and every item above it are visible and not fully transparent,
    // and some of it lies in the window.
    [[nodiscard]] bool isShown(const QString &objectName) const;
    // Its opacity times that of every item above it.
    [[nodiscard]] qreal opacity(const QString &objectName) const;
    // Its rectangle in window coordinates.
    [[nodiscard]] QRectF geometry(const QString &objectName) const;

    // A finger's drag with the mouse: a press at `from`, ten moves 16 ms apart along `by`, a release.
    void drag(QPoint from, QPoint by);
    // A press at `at` held until the item that took it reports a long press, however late its timer runs
    // out, then released; released at once when what took it has no long-press handler of its own.
    void hold(QPoint at);

    // Gives the window another size, as a phone turned or a window pulled larger does; the frame and a
    // view that fills it follow. Waits until the window has drawn a frame at that size.
    void resize(QSize size);

    // Activates the window, gives the item the focus (none: the focused item keeps it) and types the text
    // into it, one key a character; "\n" is the return key.
    void type(QQuickItem *item, const QString &text);

    // The colour scheme the root theme draws with.
    [[nodiscard]] ColorScheme colorScheme();

    // What the window shows now.
    [[nodiscard]] QImage grab();
    [[nodiscard]] QColor pixel(int x, int y) { return grab().pixelColor(x, y); }

    // A warning that matches is expected by the test and fails nothing.
    void allowWarning(const QRegularExpression &pattern) { allowed_.append(pattern); }
    // The warnings so far, expected ones included.
    [[nodiscard]] QStringList warnings() const;

    [[nodiscard]] QQmlEngine &engine() { return *engine_; }
    [[nodiscard]] QQuickWindow &window() { return window_; }

private:
    QObject *show(QQmlComponent &component, const QVariantMap &properties);
    // Whether a finite animation, transition or flick runs in the window.
    [[nodiscard]] bool animating() const;

    Look look_;
    // Guarded by the handler's lock, as the handler appends from any thread; declared before the engine,
    // which may still warn while it is destroyed.
    QStringList warnings_;
    std::unique_ptr<QQmlEngine> engine_;
    QQuickWindow window_;
    QObject *frame_ = nullptr;
    QObject *root_ = nullptr;
    QList<QRegularExpression> allowed_;
};

} // namespace vintari::test
