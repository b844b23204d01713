/*
 * Passes text to and from the desktop clipboard and, while a test recorder is current, notes each
 * text set and each impact; an impact has no other effect here.
 */
#include "UIPasteboard.h"

#include "platform/ios/uikit/UIFeedbackGenerator.h"
#include "platform/ios/uikit/UIKitTesting.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ios {

UIPasteboard &UIPasteboard::generalPasteboard()
{
    static UIPasteboard pasteboard;
    return pasteboard;
}

void UIPasteboard::setString(const QString &text)
{
    if (testing::Recorder *recorder = testing::Recorder::current())
        recorder->recordPasteboardText(text);
    // The clipboard needs a GUI application. With a plain QCoreApplication, or none, the cast
    // gives null and nothing is set.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}

QString UIPasteboard::string() const
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::clipboard()->text();
    return {};
}

void UIImpactFeedbackGenerator::impactOccurred() const
{
    if (testing::Recorder *recorder = testing::Recorder::current())
        recorder->recordImpact(style_);
}

} // namespace ios
