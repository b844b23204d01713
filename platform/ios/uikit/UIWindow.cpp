#include "UIWindow.h"

#include "platform/ios/uikit/UIApplication.h"
#include "platform/ios/uikit/UIViewController.h"
#include "platform/ios/uikit/ViewLayout.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace ios {

std::shared_ptr<UIWindow> UIWindow::initWithFrame(CGRect frame)
{
    std::shared_ptr<UIWindow> window(new UIWindow);
    window->window_ = std::make_unique<QQuickWindow>();
    window->window_->resize(qRound(frame.size.width), qRound(frame.size.height));
    window->window_->setTitle(QGuiApplication::applicationDisplayName());
    UIApplication &application = UIApplication::sharedApplication();
    window->scene_ = application.scene_;
    application.scene_->windows_.append(window);
    return window;
}

UIWindow::~UIWindow()
{
    // The controller owns its view: it must outlive neither the window nor stay in it.
    if (root_ && root_->isViewLoaded())
        root_->view()->setParentItem(nullptr);
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller)
{
    if (root_ && root_->isViewLoaded())
        root_->view()->setParentItem(nullptr);
    root_ = std::move(controller);
    if (window_->isVisible())
        installRootView();
}

void UIWindow::installRootView()
{
    if (!root_)
        return;
    fillWith(window_->contentItem(), root_->view());
}

void UIWindow::makeKeyAndVisible()
{
    installRootView();
    UIApplication::sharedApplication().keyWindow_ = weak_from_this();
    QQuickItem *view = root_ && root_->isViewLoaded() ? root_->view() : nullptr;
    const int holds = view ? view->metaObject()->indexOfProperty("holdsFirstFrame") : -1;
    if (holds < 0 || !view->property("holdsFirstFrame").toBool()) {
        window_->show();
        return;
    }
    // Not shown, the window has not sized its content yet.
    window_->contentItem()->setSize(window_->size());
    QQuickWindow *window = window_.get();
    const auto showOnce = [window] {
        if (!window->isVisible())
            window->show();
    };
    // The property's change signal starts a relay that shows the window once the property is false.
    auto *relay = new QTimer(view);
    relay->setSingleShot(true);
    relay->setInterval(0);
    QObject::connect(relay, &QTimer::timeout, window, [view, showOnce] {
        if (!view->property("holdsFirstFrame").toBool())
            showOnce();
    });
    const QMetaMethod start = relay->metaObject()->method(relay->metaObject()->indexOfSlot("start()"));
    QObject::connect(view, view->metaObject()->property(holds).notifySignal(), relay, start);
    QTimer::singleShot(FIRST_FRAME_HOLD, window, showOnce);
}

bool UIWindow::isKeyWindow() const
{
    return UIApplication::sharedApplication().keyWindow().get() == this;
}

} // namespace ios
