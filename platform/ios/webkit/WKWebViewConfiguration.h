// How a web view is set up when it is made: its page preferences and its user content controller.
#pragma once

#include "platform/ios/webkit/WKUserContentController.h"

#include <memory>

namespace ios {

class WKWebpagePreferences {
public:
    void setAllowsContentJavaScript(bool allows) { allowsContentJavaScript_ = allows; }
    [[nodiscard]] bool allowsContentJavaScript() const { return allowsContentJavaScript_; }

private:
    bool allowsContentJavaScript_ = true;
};

class WKWebViewConfiguration {
public:
    void setDefaultWebpagePreferences(WKWebpagePreferences preferences) { preferences_ = preferences; }
    [[nodiscard]] const WKWebpagePreferences &defaultWebpagePreferences() const { return preferences_; }

    [[nodiscard]] WKUserContentController &userContentController() { return *userContentController_; }

private:
    WKWebpagePreferences preferences_;
    std::shared_ptr<WKUserContentController> userContentController_ = std::make_shared<WKUserContentController>();
};

} // namespace ios
