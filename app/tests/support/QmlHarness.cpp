#include "QmlHarness.h"
#include "WindowWaits.h"

#include "QuickTestSupport.h"
#include "ui/QmlEngine.h"
#include "ui/strings/LocalStrings.h"
#include "ui/strings/Strings.h"
#include "ui/theme/Theme.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace vintari::test {

namespace {

// Warnings that QML code raises outside the engine's own error list (console.warn and console.error,
// Qt Quick's complaints) arrive through the message handler, which is process-wide. Harnesses may overlap:
// the first one puts the handler in and the last one takes it out, and each live harness has its own list
// of warnings.
QMutex warningsMutex;
QList<QStringList *> collectors;
int liveHarnesses = 0;
QtMessageHandler previousHandler = nullptr;
// A handler that a test installs over this one forwards to it; should this one ever forward back to that
// handler, the message would otherwise bounce between the two for ever.
thread_local bool forwarding = false;

void collectQmlMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (forwarding)
        return;
    const QByteArray category(context.category ? context.category : "");
    // A failed console.assert reports from the QML file, in the default category.
    const bool fromQmlFile = context.file && QByteArray(context.file).endsWith(".qml");
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == "qml" || category == "js" || category.startsWith("qt.qml") ||
         category.startsWith("qt.quick") || fromQmlFile)) {
        QMutexLocker lock(&warningsMutex);
        for (QStringList *warnings : std::as_const(collectors))
            warnings->append(message);
    }
    forwarding = true;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    forwarding = false;
}

// Both under the lock.
void installHandler()
{
    if (liveHarnesses++ > 0)
        return;
    // A handler left in by a test's own, which put it back after the last harness ended, stays in.
    const QtMessageHandler current = qInstallMessageHandler(collectQmlMessages);
    if (current != collectQmlMessages)
        previousHandler = current;
}

void removeHandler()
{
    if (--liveHarnesses > 0)
        return;
    const QtMessageHandler current = qInstallMessageHandler(previousHandler);
    // A test's handler installed over this one is that test's to take out.
    if (current != collectQmlMessages)
        qInstallMessageHandler(current);
}

// The root theme (or a plain item for a view that brings its own) around the view, mirrored for a
// right-to-left language, with the theme's background behind the view.
const char *const themedFrame = R"(
import QtQuick
import Vintari

VintariTheme {
    property bool rightToLeft: false
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.background
    }
    Item {
        objectName: "harnessContent"
        anchors.fill: parent
    }
}
)";

const char *const plainFrame = R"(
import QtQuick

Item {
    property bool rightToLeft: false
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    Item {
        objectName: "harnessContent"
        anchors.fill: parent
    }
}
)";

// The longest a view may keep animating.
constexpr qint64 animationLimitMs = 10000;

bool animating(QObject *object)
{
    if (object->inherits("QQuickAbstractAnimation")) {
        // An endless animation (a busy indicator) never settles and is not waited for.
        return object->property("running").toBool() && object->property("loops").toInt() >= 0;
    }
    if (object->inherits("QQuickTransition"))
        return object->property("running").toBool();
    if (object->inherits("QQuickFlickable"))
        return object->property("moving").toBool();
    return false;
}

bool anyAnimating(QObject *object)
{
    if (animating(object))
        return true;
    for (QObject *child : object->children()) {
        if (anyAnimating(child))
            return true;
    }
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems()) {
            if (child->parent() != item && anyAnimating(child))
                return true;
        }
    }
    return false;
}

// Whether anything, a QML handler included, receives the signal. QObject tells that only to its own
// subclasses, so the question is asked through one.
bool hasReceivers(const QObject *object, const QMetaMethod &signal)
{
    struct Asker : QObject {
        static bool ask(const QObject *object, const QMetaMethod &signal)
        {
            return (object->*&Asker::isSignalConnected)(signal);
        }
    };
    return Asker::ask(object, signal);
}

} // namespace

QmlHarness::QmlHarness(Look look) : look_(std::move(look)), engine_(createQmlEngine())
{
    {
        QMutexLocker lock(&warningsMutex);
        collectors.append(&warnings_);
        installHandler();
    }
    engine_->setOutputWarningsToStandardError(false);
    QObject::connect(engine_.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
        QMutexLocker lock(&warningsMutex);
        for (const QQmlError &error : errors)
            warnings_.append(error.toString());
    });
    LocalStrings::instance().setStrings(stringsFor(look_.language));

    window_.resize(WIDTH, HEIGHT);
    window_.setTitle(QStringLiteral("QmlHarness"));
    QQmlComponent frame(engine_.get());
    frame.setData(look_.themed ? themedFrame : plainFrame, QUrl(QStringLiteral("qrc:/QmlHarnessFrame.qml")));
    QVariantMap frameProperties{{QStringLiteral("rightToLeft"), look_.language == AppLanguage::AR}};
    if (look_.themed)
        frameProperties.insert(QStringLiteral("themeMode"), look_.themeMode);
    frame_ = frame.createWithInitialProperties(frameProperties);
    auto *frameItem = qobject_cast<QQuickItem *>(frame_);
    if (!frameItem) {
        ADD_FAILURE() << "The harness frame could not be made: " << frame.errorString().toStdString();
        return;
    }
    frameItem->setParentItem(window_.contentItem());
    frameItem->setSize(QSizeF(WIDTH, HEIGHT));
}

QmlHarness::~QmlHarness()
{
    delete root_;
    delete frame_;
    QStringList seen;
    {
        QMutexLocker lock(&warningsMutex);
        collectors.removeOne(&warnings_);
        removeHandler();
        seen = std::exchange(warnings_, {});
    }
    for (const QString &warning : std::as_const(seen)) {
        const bool expected = std::any_of(allowed_.cbegin(), allowed_.cend(), [&](const QRegularExpression &p) {
            return p.match(warning).hasMatch();
        });
        if (!expected)
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }
    LocalStrings::instance().setStrings(stringsRu());
}

QObject *QmlHarness::load(const QString &file, const QVariantMap &properties)
{
    QQmlComponent component(engine_.get(), qmlFileUrl(file));
    return show(component, properties);
}

QObject *QmlHarness::loadText(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/QmlHarnessView.qml")));
    return show(component, properties);
}

QObject *QmlHarness::loadAsHistoryPage(const QByteArray &screenType, QObject *viewModel, QObject *entry)
{
    const QByteArray page = R"(
import QtQuick
import Vintari
Item {
    id: page
    property var viewModel
    property var pageEntry
    Loader {
        anchors.fill: parent
        sourceComponent: SCREEN { viewModel: page.viewModel }
        onLoaded: item.entry = page.pageEntry
    }
}
)";
    return loadText(QByteArray(page).replace("SCREEN", screenType),
                    {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                     {QStringLiteral("pageEntry"), QVariant::fromValue(entry)}});
}

QObject *QmlHarness::show(QQmlComponent &component, const QVariantMap &properties)
{
    delete std::exchange(root_, nullptr);
    QQuickItem *content = frame_ ? frame_->findChild<QQuickItem *>(QStringLiteral("harnessContent")) : nullptr;
    if (!content)
        return nullptr;
    // Qt 6.4 crashes when asked to create from a component that failed to compile.
    if (component.isError()) {
        ADD_FAILURE() << "The view could not be made: " << component.errorString().toStdString();
        return nullptr;
    }
    root_ = component.createWithInitialProperties(properties);
    if (!root_) {
        ADD_FAILURE() << "The view could not be made: " << component.errorString().toStdString();
        return nullptr;
    }
    if (auto *item = qobject_cast<QQuickItem *>(root_)) {
        item->setParentItem(content);
        item->setWidth(content->width());
        if (item->height() <= 0)
            item->setHeight(content->height());
    } else if (root_->metaObject()->indexOfProperty("parent") >= 0) {
        // A popup or dialog shows over the item it is given.
        root_->setProperty("parent", QVariant::fromValue(content));
    }
    window_.show();
    if (!waitUntilExposed(&window_))
        ADD_FAILURE() << "The harness window was never shown";
    settle();
    return root_;
}

void QmlHarness::settle()
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        // Two quiet looks in a row: an animation may start from a change that the first frame made.
        int quiet = 0;
        while (quiet < 2) {
            QTest::qWait(20);
            quiet = animating() ? 0 : quiet + 1;
            if (elapsed.elapsed() > animationLimitMs) {
                ADD_FAILURE() << "The view was still animating after " << animationLimitMs << " ms";
                return;
            }
        }
        // Positioners and layouts place their items when the next frame is prepared, which on a busy
        // machine may come long after the animations have ended. That one frame is waited for: an endless
        // animation may ask for the step again in every frame.
        if (!QQuickTest::qIsPolishScheduled(&window_))
            return;
        QSignalSpy laidOut(&window_, &QQuickWindow::afterAnimating);
        window_.update();
        if (!laidOut.wait(WINDOW_SYSTEM_WAIT_MS)) {
            ADD_FAILURE() << "The window never prepared the frame that lays out its items, in "
                          << WINDOW_SYSTEM_WAIT_MS << " ms";
            return;
        }
        // Placing the items may itself have started an animation.
        if (!animating())
            return;
    }
}

bool QmlHarness::animating() const
{
    return (frame_ && anyAnimating(frame_)) || (root_ && anyAnimating(root_)) ||
           anyAnimating(window_.contentItem());
}

bool QmlHarness::inSomeFrame(const std::function<bool()> &holds)
{
    bool held = holds();
    const QMetaObject::Connection looking = QObject::connect(
        &window_, &QQuickWindow::afterAnimating, &window_, [&] { held = held || holds(); },
        Qt::DirectConnection);
    // As in settle: an animation may start from a change that the first frame made.
    int quiet = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    QSignalSpy frames(&window_, &QQuickWindow::afterAnimating);
    while (!held && quiet < 2 && elapsed.elapsed() < animationLimitMs) {
        window_.update();
        // The frame asked for, however late a busy machine comes to it.
        frames.wait(int(animationLimitMs - elapsed.elapsed()) + 1);
        quiet = animating() ? 0 : quiet + 1;
    }
    QObject::disconnect(looking);
    return held;
}

QQuickItem *QmlHarness::find(const QString &objectName) const
{
    return findItem(window_.contentItem(), objectName);
}

QString QmlHarness::text(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    if (!item) {
        ADD_FAILURE() << "No item named " << objectName.toStdString();
        return {};
    }
    return item->property("text").toString();
}

qreal QmlHarness::opacity(const QString &objectName) const
{
    qreal opacity = 1;
    for (QQuickItem *item = find(objectName); item; item = item->parentItem())
        opacity *= item->opacity();
    return find(objectName) ? opacity : 0;
}

QRectF QmlHarness::geometry(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    if (!item) {
        ADD_FAILURE() << "No item named " << objectName.toStdString();
        return {};
    }
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool QmlHarness::isShown(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    if (!item || !item->isVisible() || item->window() != &window_ || opacity(objectName) <= 0)
        return false;
    QRectF seen = geometry(objectName).intersected(QRectF(0, 0, window_.width(), window_.height()));
    for (QQuickItem *above = item->parentItem(); above && !seen.isEmpty(); above = above->parentItem()) {
        if (above->clip())
            seen = seen.intersected(above->mapRectToScene(QRectF(0, 0, above->width(), above->height())));
    }
    return !seen.isEmpty();
}

void QmlHarness::drag(QPoint from, QPoint by)
{
    QTest::mousePress(&window_, Qt::LeftButton, {}, from);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(&window_, from + by * i / steps, 16);
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, from + by, 16);
}

void QmlHarness::hold(QPoint at)
{
    // Only what has a long-press handler of its own is listened to: a MouseArea takes any receiver of the
    // signal for one, and would take the press as a long one where it has none. It is listened to before
    // the press: on a busy machine its timer may run out while the press itself is still being handled.
    std::vector<std::pair<QQuickItem *, std::unique_ptr<QSignalSpy>>> listeners;
    const std::function<void(QQuickItem *)> listen = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        const int signal = item->metaObject()->indexOfSignal("pressAndHold(QQuickMouseEvent*)");
        if (signal >= 0 && item->contains(item->mapFromScene(at)) &&
            hasReceivers(item, item->metaObject()->method(signal)))
            listeners.emplace_back(
                item, std::make_unique<QSignalSpy>(item, SIGNAL(pressAndHold(QQuickMouseEvent *))));
        for (QQuickItem *child : item->childItems())
            listen(child);
    };
    listen(window_.contentItem());
    QTest::mousePress(&window_, Qt::LeftButton, {}, at);
    const auto taker = std::find_if(listeners.begin(), listeners.end(), [&](const auto &listener) {
        return listener.first == window_.mouseGrabberItem();
    });
    // Where nothing that answers a long press took the press, there is nothing to wait for.
    if (taker != listeners.end() && taker->second->isEmpty() && !taker->second->wait(WINDOW_SYSTEM_WAIT_MS))
        ADD_FAILURE() << "The long press at " << at.x() << ", " << at.y() << " was never reported";
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, at);
}

void QmlHarness::resize(QSize size)
{
    auto *frameItem = qobject_cast<QQuickItem *>(frame_);
    auto *view = qobject_cast<QQuickItem *>(root_);
    const bool filled = frameItem && view && view->size() == frameItem->size();
    // The render thread swaps the frames: each is told to the main thread, which counts those drawn at the
    // size asked for.
    int framesAtSize = 0;
    const QObject counter;
    QObject::connect(
        &window_, &QQuickWindow::frameSwapped, &counter,
        [&] {
            if (window_.size() == size)
                ++framesAtSize;
        },
        Qt::QueuedConnection);
    window_.resize(size);
    if (frameItem)
        frameItem->setSize(size);
    if (filled)
        view->setSize(size);
    if (QTest::qWaitFor([&] { return framesAtSize > 0; }, WINDOW_SYSTEM_WAIT_MS))
        return;
    ADD_FAILURE() << "The window never drew a frame at " << size.width() << " x " << size.height();
}

void QmlHarness::type(QQuickItem *item, const QString &text)
{
    if (!activateAndWait(&window_)) {
        ADD_FAILURE() << "The harness window never became active";
        return;
    }
    if (item)
        item->forceActiveFocus();
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(&window_, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &window_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    settle();
}

ColorScheme QmlHarness::colorScheme()
{
    auto *theme = engine_->singletonInstance<Theme *>(qmlTypeId("Vintari", 1, 0, "Theme"));
    return theme ? theme->colorScheme() : ColorScheme{};
}

QImage QmlHarness::grab()
{
    return window_.grabWindow();
}

QStringList QmlHarness::warnings() const
{
    QMutexLocker lock(&warningsMutex);
    return warnings_;
}

} // namespace vintari::test
