/*
 * Hosts one Qt Quick item per controller and lays presented controllers over the presenter's
 * window. A view is made on the first call of view(), through the virtual loadView(). Presenting
 * links the two controllers and then places the view; dismissing cuts the link before taking the
 * view away. The presenter owns what it presents while the way back is weak, so the pair forms no
 * cycle.
 */
#include "UIViewController.h"

#include "platform/ios/uikit/ActivitySheetActions.h"
#include "platform/ios/uikit/UIApplication.h"
#include "platform/ios/uikit/UIKitTesting.h"
#include "platform/ios/uikit/UIPasteboard.h"
#include "platform/ios/uikit/ViewLayout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace ios {

namespace {

// Presented layers sit above everything the root view draws.
constexpr qreal presentationZ = 1000;

// loadView() sets fileName, filePath and actions by name, so a rename here needs one there too.
// The popup stays shut until the sheet is in a window, by which time all three are set. In a sheet
// 390 wide the popup is min(358, 360) = 358 wide, with x = 16.
const char *const activitySheet = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

Item {
    id: sheet
    property string fileName
    property string filePath
    property QtObject actions

    Popup {
        id: popup
        objectName: "activitySheet"
        parent: sheet
        // Opens once the sheet is in a window, and closes when the sheet is taken away.
        visible: sheet.visible && sheet.Window.window !== null
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: Math.min(sheet.width - 32, 360)
        x: Math.round((sheet.width - width) / 2)
        y: Math.round((sheet.height - height) / 2)
        onClosed: sheet.actions.close()

        contentItem: ColumnLayout {
            spacing: 8
            Label {
                objectName: "activityFileName"
                Layout.fillWidth: true
                text: sheet.fileName
                font.bold: true
                elide: Text.ElideMiddle
            }
            Label {
                objectName: "activityFilePath"
                Layout.fillWidth: true
                text: sheet.filePath
                wrapMode: Text.WrapAnywhere
                opacity: 0.7
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    objectName: "activityOpen"
                    text: "Open"
                    flat: true
                    onClicked: sheet.actions.open()
                }
                Button {
                    objectName: "activityCopyPath"
                    text: "Copy path"
                    flat: true
                    onClicked: sheet.actions.copyPath()
                }
                Button {
                    objectName: "activityClose"
                    text: "Close"
                    flat: true
                    onClicked: popup.close()
                }
            }
        }
    }
}
)";

// The system's own views need an engine even when the application shows no QML.
QQmlEngine *systemEngine()
{
    static QQmlEngine *engine = new QQmlEngine(QCoreApplication::instance());
    return engine;
}

// Dismisses the controller only while its presenter still shows it, so a late or repeated call
// does nothing. Hiding the sheet closes its popup, whose close handler comes here again; by then
// presenting_ is reset.
void dismissFromPresenter(const std::weak_ptr<UIViewController> &weak)
{
    const std::shared_ptr<UIViewController> controller = weak.lock();
    if (!controller)
        return;
    const std::shared_ptr<UIViewController> presenting = controller->presentingViewController();
    if (presenting && presenting->presentedViewController() == controller)
        presenting->dismissViewControllerAnimated(true);
}

} // namespace

void fillWith(QQuickItem *area, QQuickItem *view)
{
    view->setParentItem(area);
    view->setPosition(QPointF(0, 0));
    view->setSize(area->size());
    QObject::connect(area, &QQuickItem::widthChanged, view, [area, view] {
        // The connection survives a move of the view to another parent, so an area the view has
        // left must not go on resizing it.
        if (view->parentItem() == area)
            view->setWidth(area->width());
    });
    QObject::connect(area, &QQuickItem::heightChanged, view, [area, view] {
        if (view->parentItem() == area)
            view->setHeight(area->height());
    });
}

std::shared_ptr<UIViewController> UIViewController::create(ViewLoader loadView)
{
    return std::shared_ptr<UIViewController>(new UIViewController(std::move(loadView)));
}

UIViewController::UIViewController(ViewLoader loadView) : loader_(std::move(loadView)) {}

UIViewController::~UIViewController()
{
    // Deferred: the view may be the one whose button asked for this controller's end.
    if (view_) {
        view_->setVisible(false);
        view_->setParentItem(nullptr);
        view_->deleteLater();
    }
}

QQuickItem *UIViewController::view()
{
    if (!view_) {
        // view_ stays null while loadView() runs, so a loader must not call view() itself: it
        // would load again without end. view_ also turns null if the item is deleted elsewhere,
        // and the next call then makes a new one.
        view_ = loadView();
        if (!view_)
            view_ = new QQuickItem;
    }
    return view_;
}

QQuickItem *UIViewController::loadView()
{
    return loader_ ? loader_() : new QQuickItem;
}

void UIViewController::presentViewController(std::shared_ptr<UIViewController> controller, bool animated,
                                             std::function<void()> completion)
{
    // Asks isViewLoaded() first, so that an ignored call does not load this controller's view. The
    // completion is not run in that case.
    QQuickWindow *window = isViewLoaded() ? view()->window() : nullptr;
    if (!controller || presented_ || !window)
        return;
    presented_ = controller;
    // Set before view() is called, because the share sheet's loadView() looks up its presenter to
    // find a QML engine.
    controller->presenting_ = weak_from_this();
    QQuickItem *layer = controller->view();
    layer->setZ(presentationZ);
    fillWith(window->contentItem(), layer);
    if (testing::Recorder *recorder = testing::Recorder::current())
        recorder->recordPresentation(testing::Presentation{weak_from_this(), controller, animated});
    if (completion)
        completion();
}

void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion)
{
    // With nothing presented the call passes to the presenter: if A presents B, B's call ends in A
    // dropping B. If B in turn presents C, the same call removes C and B stays.
    if (!presented_) {
        if (const std::shared_ptr<UIViewController> presenting = presentingViewController())
            presenting->dismissViewControllerAnimated(animated, std::move(completion));
        return;
    }
    // Both links are cut before the view is hidden, so a close handler set off by the hiding finds
    // no presenter and stops. The local pointer keeps the controller alive until the completion
    // has run.
    const std::shared_ptr<UIViewController> presented = std::exchange(presented_, nullptr);
    presented->presenting_.reset();
    if (presented->isViewLoaded()) {
        presented->view()->setVisible(false);
        presented->view()->setParentItem(nullptr);
    }
    if (completion)
        completion();
}

std::shared_ptr<UIActivityViewController> UIActivityViewController::create(QList<NSURL> activityItems,
                                                                           QList<QString>)
{
    return std::shared_ptr<UIActivityViewController>(new UIActivityViewController(std::move(activityItems)));
}

UIActivityViewController::UIActivityViewController(QList<NSURL> activityItems)
    : UIViewController(ViewLoader()), items_(std::move(activityItems))
{
}

QQuickItem *UIActivityViewController::loadView()
{
    const std::shared_ptr<UIViewController> presenting = presentingViewController();
    // Shares the presenter's engine when its view came from QML; for a plain item qmlEngine()
    // gives null and the system engine steps in.
    QQmlEngine *engine = presenting && presenting->isViewLoaded() ? qmlEngine(presenting->view()) : nullptr;
    QQmlComponent component(engine ? engine : systemEngine());
    component.setData(activitySheet, QUrl());
    QQuickItem *sheet = qobject_cast<QQuickItem *>(component.create());
    if (!sheet) {
        qWarning("The share sheet could not be made: %s", qPrintable(component.errorString()));
        return nullptr;
    }

    // The first file URL wins; with none, as for an empty list, the root directory stands in.
    NSURL file = NSURL::fileURLWithPath(QStringLiteral("/"));
    for (const NSURL &item : std::as_const(items_)) {
        if (item.isFileURL()) {
            file = item;
            break;
        }
    }
    sheet->setProperty("fileName", QFileInfo(file.path()).fileName());
    sheet->setProperty("filePath", file.path());

    // Held weakly: the controller owns the sheet and the sheet owns the actions, so a strong
    // pointer in them would close a cycle.
    const std::weak_ptr<UIViewController> self = weak_from_this();
    auto *actions = new ActivitySheetActions(sheet);
    actions->onOpen = [self, file] {
        UIApplication::sharedApplication().openURL(file);
        dismissFromPresenter(self);
    };
    actions->onCopyPath = [self, path = file.path()] {
        UIPasteboard::generalPasteboard().setString(path);
        dismissFromPresenter(self);
    };
    actions->onClose = [self] { dismissFromPresenter(self); };
    sheet->setProperty("actions", QVariant::fromValue<QObject *>(actions));
    return sheet;
}

} // namespace ios
