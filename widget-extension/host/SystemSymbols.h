// The system's symbol images as the host draws them for a widget: "image://system/<name>?color=<rrggbb>"
// gives the picture of the symbol, tinted in the colour (black without one).
#pragma once

#include <QQuickImageProvider>

namespace ios {

class SystemSymbols final : public QQuickImageProvider {
public:
    SystemSymbols();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture a symbol name is drawn with; empty for a name the host does not know.
    [[nodiscard]] static QString picturePath(const QString &name);
};

} // namespace ios
