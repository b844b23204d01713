#include "analytics/Analytics.h"

namespace vintari {

platform::json::Json extraOf(std::initializer_list<Extra> extras)
{
    platform::json::Json object = platform::json::Json::object();
    for (const Extra &extra : extras) {
        if (extra.value)
            object[extra.name.toStdString()] = *extra.value;
    }
    return object;
}

} // namespace vintari
