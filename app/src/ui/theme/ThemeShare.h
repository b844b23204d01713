// The theme share code: a compact JSON text naming the application, its version and the 22 colours
// of a palette as #rrggbb, which users pass to each other to copy a custom theme.
#pragma once

#include "data/model/Settings.h"
#include "platform/json/JsonCodec.h"

#include <QString>

#include <optional>

namespace vintari {

// The "colors" object of a share code: each role name, in declaration order, with "#" and the six
// lower-case hexadecimal digits of the colour's low 24 bits.
[[nodiscard]] platform::json::Json toHexJson(const CustomThemeColors &colors);

namespace ThemeShare {

// {"app":"Vintari","appVersion":…,"colors":{…}} with no white space. Alpha is not written.
[[nodiscard]] QString encode(const CustomThemeColors &colors, const QString &appVersion);

// The colours of the one share code in the text (everything before its first "{" and after its last
// "}" is ignored), fully opaque, with the dark palette's colour for every role the code leaves out or
// damages; absent when there is no such code or not one usable colour. Never throws.
[[nodiscard]] std::optional<CustomThemeColors> decode(const QString &text);

} // namespace ThemeShare

} // namespace vintari
