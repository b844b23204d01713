#include "UIWindow.h"

#include "platform/ios/uikit/UIApplication.h"
#include "platform/ios/uikit/UIViewController.h"
#include "platform/ios/uikit/ViewLayout.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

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
    QQuickItem *view = root_->view();
    // Objects loaded asynchronously in the view are made between the window's frames, as in a QQuickView;
    // without a controller the engine makes them at once.
    if (QQmlEngine *engine = view ? qmlEngine(view) : nullptr; engine && !engine->incubationController())
        engine->setIncubationController(window_->incubationController());
    fillWith(window_->contentItem(), view);
}

void UIWindow::makeKeyAndVisible()
{
    installRootView();
    // The window's own context shares with it: it must be made before the window's first frame.
    makeSharedGraphicsContext();
    window_->show();
    UIApplication::sharedApplication().keyWindow_ = weak_from_this();
}

bool UIWindow::isKeyWindow() const
{
    return UIApplication::sharedApplication().keyWindow().get() == this;
}

} // namespace ios
