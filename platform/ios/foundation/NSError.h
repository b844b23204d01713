// The failure report that Foundation calls hand back through their optional error argument.
#pragma once

#include <QString>

#include <optional>

namespace ios {

struct NSError {
    QString domain;
    qint64 code = 0;
    QString localizedDescription;

    friend bool operator==(const NSError &, const NSError &) = default;
};

// Where a call that takes an error argument puts its report: nullptr asks for none.
using NSErrorOut = std::optional<NSError> *;

} // namespace ios
