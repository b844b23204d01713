// The widget file's text: compact UTF-8 with every key of every record written, defaults and nulls
// included, since the widget extension reads it strictly and requires keys the defaults would omit.
#pragma once

#include <QByteArray>

namespace vintari {

struct WidgetSnapshot;

[[nodiscard]] QByteArray encodeWidgetFile(const WidgetSnapshot &snapshot);

// The application never reads the file back; this keeps the two directions of the form together.
// A missing required key or a value of the wrong kind fails with platform::JsonDecodingError.
[[nodiscard]] WidgetSnapshot decodeWidgetFile(const QByteArray &utf8);

} // namespace vintari
