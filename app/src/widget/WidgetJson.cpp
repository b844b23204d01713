#include "widget/WidgetJson.h"

#include "platform/json/JsonCodec.h"
#include "widget/WidgetRecords.h"

namespace vintari {

QByteArray encodeWidgetFile(const WidgetSnapshot &snapshot)
{
    using namespace platform::json;
    return dumpUtf8(toJson(snapshot, Defaults::Write));
}

WidgetSnapshot decodeWidgetFile(const QByteArray &utf8)
{
    using namespace platform::json;
    return fromJson<WidgetSnapshot>(parseUtf8(utf8));
}

} // namespace vintari
