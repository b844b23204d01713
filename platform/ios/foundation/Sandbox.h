// The folders the phone gives the program: its own sandbox (Documents/, tmp/) and the root under
// which the application-group containers live. Both are set by code; tests point them at temporary
// folders, and nothing is read from the environment.
#pragma once

#include <QString>

namespace ios {

class Sandbox {
public:
    // The sandbox folder, by default the program's AppLocalDataLocation. Documents/ and tmp/ are
    // created when the root is set or first read, as the phone has them at launch; a Documents/
    // removed later stays removed.
    [[nodiscard]] static QString root();
    static void setRoot(const QString &path);

    // The folder that holds one folder per application group, by default
    // GenericDataLocation/vintari-app-groups.
    [[nodiscard]] static QString containersRoot();
    static void setContainersRoot(const QString &path);
};

// The sandbox's temporary folder, "<root>/tmp/", with its trailing "/".
[[nodiscard]] QString NSTemporaryDirectory();

} // namespace ios
