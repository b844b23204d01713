// A request for the resource at a URL, as a web view is asked to load it. Navigation actions of a web
// page may carry a request without a URL.
#pragma once

#include "platform/ios/foundation/NSURL.h"

#include <optional>

namespace ios {

class NSURLRequest {
public:
    [[nodiscard]] static NSURLRequest requestWithURL(NSURL url) { return NSURLRequest(std::move(url)); }
    // A request whose URL could not be read.
    [[nodiscard]] static NSURLRequest withoutURL() { return NSURLRequest(std::nullopt); }

    [[nodiscard]] const std::optional<NSURL> &URL() const { return url_; }

    friend bool operator==(const NSURLRequest &, const NSURLRequest &) = default;

private:
    explicit NSURLRequest(std::optional<NSURL> url) : url_(std::move(url)) {}

    std::optional<NSURL> url_;
};

} // namespace ios
