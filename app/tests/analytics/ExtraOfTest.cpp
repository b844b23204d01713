#include "analytics/Analytics.h"

#include "data/model/Schedule.h"
#include "data/model/Settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using platform::json::Json;

TEST(ExtraOf, KeepsNamesInFirstOrderAndWritesEachKindOfValueAsItsJson)
{
    const std::optional<qint32> noCount;
    const std::optional<QString> source = u"menu"_s;
    const Json extras = extraOf({
        {"count", 3},
        {"missing", std::nullopt},
        {"share", 0.25},
        {"ok", true},
        {"theme", ThemeMode::CUSTOM},
        {"type", LessonType::LAB},
        {"query", u"ауд. 2-207"_s},
        {"note", "plain"},
        {"unset", noCount},
        {"source", source},
        {"count", 4},
        {"raw", Json::parse(R"({"a": [1, null]})")},
        {"big", qint64(1) << 53},
    });
    EXPECT_EQ(extras.dump(), R"({"count":4,"share":0.25,"ok":true,"theme":"CUSTOM","type":"LAB",)"
                             R"("query":"ауд. 2-207","note":"plain","source":"menu","raw":{"a":[1,null]},)"
                             R"("big":9007199254740992})");
}

TEST(ExtraOf, WithOnlyAbsentValuesIsAnEmptyObject)
{
    EXPECT_EQ(extraOf({{"a", std::nullopt}, {"b", std::optional<bool>()}}), Json::object());
    EXPECT_EQ(extraOf({}), Json::object());
}

} // namespace
} // namespace vintari
