// The QML engine of the application's views: the one place that makes it, so that every engine knows the
// module Vintari and the singletons that C++ owns.
#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class QQmlEngine;

namespace vintari {

// A QML file of the module by its path under the sources: "shell/App.qml", "ui/theme/VintariTheme.qml".
[[nodiscard]] QUrl qmlFileUrl(const QString &path);

// A new engine with the module Vintari on its import path and every C++-owned singleton registered
// (main thread). The singletons are the process-wide objects, shared by every engine.
[[nodiscard]] std::unique_ptr<QQmlEngine> createQmlEngine();

} // namespace vintari
