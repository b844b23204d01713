// What the UIKit stand-in keeps for tests. While a Recorder lives, opened URLs, presentations,
// pasteboard texts and haptics are recorded, and URLs are not handed to the desktop: tests open nothing.
#pragma once

#include "platform/ios/foundation/NSURL.h"
#include "platform/ios/uikit/UIFeedbackGenerator.h"

#include <QList>
#include <QString>

#include <memory>

namespace ios {
class UIViewController;
}

namespace ios::testing {

struct Presentation {
    // The controller that presented, and the one it presented.
    std::weak_ptr<UIViewController> presenting;
    std::shared_ptr<UIViewController> presented;
    bool animated = false;
};

class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    // The recorder alive now, if any.
    [[nodiscard]] static Recorder *current();

    [[nodiscard]] QList<NSURL> openedUrls() const;
    [[nodiscard]] QList<Presentation> presentations() const;
    [[nodiscard]] QList<QString> pasteboardTexts() const;
    [[nodiscard]] QList<UIImpactFeedbackStyle> impacts() const;

    void recordOpenedUrl(const NSURL &url);
    void recordPresentation(Presentation presentation);
    void recordPasteboardText(const QString &text);
    void recordImpact(UIImpactFeedbackStyle style);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ios::testing
