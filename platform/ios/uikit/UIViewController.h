// A view controller that hosts one Qt Quick item as its view, and presents other controllers over it
// in the same window, as modal layers.
#pragma once

#include "platform/ios/foundation/NSURL.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QQuickItem;

namespace ios {

class UIViewController : public std::enable_shared_from_this<UIViewController> {
public:
    // Makes the view when it is first needed; the controller owns what it answers. A controller
    // without a maker has an empty item as its view.
    using ViewLoader = std::function<QQuickItem *()>;

    [[nodiscard]] static std::shared_ptr<UIViewController> create(ViewLoader loadView = {});
    virtual ~UIViewController();
    UIViewController(const UIViewController &) = delete;
    UIViewController &operator=(const UIViewController &) = delete;

    // Loads the view on first use (main thread).
    [[nodiscard]] QQuickItem *view();
    [[nodiscard]] bool isViewLoaded() const { return !view_.isNull(); }

    // Shows `controller`'s view over this controller's window. Ignored, as on the phone, when this
    // controller's view is in no window or it already presents one.
    void presentViewController(std::shared_ptr<UIViewController> controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this controller presents (or, called on a presented one, itself).
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    [[nodiscard]] std::shared_ptr<UIViewController> presentedViewController() const { return presented_; }
    [[nodiscard]] std::shared_ptr<UIViewController> presentingViewController() const
    {
        return presenting_.lock();
    }

protected:
    explicit UIViewController(ViewLoader loadView);
    // The view as the controller makes it; a subclass may build its own.
    virtual QQuickItem *loadView();

private:
    ViewLoader loader_;
    QPointer<QQuickItem> view_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
};

// The share sheet of a desktop: a modal popup with the file's name and path and the buttons "Open"
// (the desktop's handler for the file), "Copy path" and "Close".
class UIActivityViewController : public UIViewController {
public:
    // The first file URL among the items is what the sheet offers; application activities are not
    // supported on the desktop.
    [[nodiscard]] static std::shared_ptr<UIActivityViewController>
    create(QList<NSURL> activityItems, QList<QString> applicationActivities = {});

    [[nodiscard]] const QList<NSURL> &activityItems() const { return items_; }

protected:
    QQuickItem *loadView() override;

private:
    explicit UIActivityViewController(QList<NSURL> activityItems);

    QList<NSURL> items_;
};

} // namespace ios
