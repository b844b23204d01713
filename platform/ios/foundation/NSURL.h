// A URL as Foundation hands it around: made strictly from text, or from a file path.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace ios {

class NSURL {
public:
    // None for text that is no valid URL in strict reading: "" and "a b" among them.
    [[nodiscard]] static std::optional<NSURL> URLWithString(const QString &text);
    // A file URL of the absolute form of `path`; a relative path is read from the working folder.
    [[nodiscard]] static NSURL fileURLWithPath(const QString &path);

    [[nodiscard]] QString absoluteString() const { return url_.toString(QUrl::FullyEncoded); }
    // The decoded path without a trailing "/" (but for the root itself); empty when the URL has none.
    [[nodiscard]] QString path() const;
    [[nodiscard]] bool isFileURL() const { return url_.isLocalFile(); }
    // The host as written in the URL (lower case); none when the URL has no authority with a host.
    [[nodiscard]] std::optional<QString> host() const;
    // The scheme in lower case; none for a relative URL.
    [[nodiscard]] std::optional<QString> scheme() const;
    [[nodiscard]] const QUrl &url() const { return url_; }

    friend bool operator==(const NSURL &, const NSURL &) = default;

private:
    explicit NSURL(QUrl url) : url_(std::move(url)) {}

    QUrl url_;
};

} // namespace ios
