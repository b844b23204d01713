// The general pasteboard: the desktop's clipboard.
#pragma once

#include <QString>

namespace ios {

class UIPasteboard {
public:
    [[nodiscard]] static UIPasteboard &generalPasteboard();

    // Main thread.
    void setString(const QString &text);
    [[nodiscard]] QString string() const;

private:
    UIPasteboard() = default;
};

} // namespace ios
