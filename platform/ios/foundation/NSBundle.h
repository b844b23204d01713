// A program's bundle: the folder it runs from, with its resources (among them its provisioning profile).
#pragma once

#include "platform/ios/foundation/NSURL.h"

#include <QString>

#include <optional>

namespace ios {

class NSBundle {
public:
    // The running program's bundle: its executable's folder (build/<preset>/bin), unless a test
    // points it elsewhere.
    [[nodiscard]] static NSBundle mainBundle();
    // The bundle in the folder `path`; none when there is no such folder.
    [[nodiscard]] static std::optional<NSBundle> bundleWithPath(const QString &path);

    [[nodiscard]] const QString &bundlePath() const { return path_; }
    // The file "<name>.<type>" in the bundle's folder; none when it is not there.
    [[nodiscard]] std::optional<QString> pathForResource(const QString &name, const QString &type) const;
    [[nodiscard]] std::optional<NSURL> URLForResource(const QString &name, const QString &extension) const;

    friend bool operator==(const NSBundle &, const NSBundle &) = default;

private:
    explicit NSBundle(QString path) : path_(std::move(path)) {}

    QString path_;
};

} // namespace ios
