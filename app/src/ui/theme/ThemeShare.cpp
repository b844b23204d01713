#include "ui/theme/ThemeShare.h"

#include "ui/theme/ColorMath.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
using platform::json::Json;

namespace vintari {

namespace {

// A palette's JSON form with every role present, defaults included, colours as numbers.
Json json(const CustomThemeColors &colors)
{
    return platform::json::toJson(colors, platform::json::Defaults::Write);
}

const QRegularExpression &hexColor()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"#?[0-9a-fA-F]{6}"_s));
    return pattern;
}

std::optional<qint64> colorOf(const Json &value)
{
    if (!value.is_string()) {
        return std::nullopt;
    }
    QString text = QString::fromStdString(value.get<std::string>()).trimmed();
    if (!hexColor().match(text).hasMatch()) {
        return std::nullopt;
    }
    if (text.startsWith(u'#')) {
        text.remove(0, 1);
    }
    return text.toLongLong(nullptr, 16) | BLACK;
}

} // namespace

Json toHexJson(const CustomThemeColors &colors)
{
    const Json numbers = json(colors);
    Json hex = Json::object();
    for (const auto &[role, value] : numbers.items()) {
        hex[std::string(role)] =
            u"#%1"_s.arg(qlonglong(value.get<qint64>() & 0xFFFFFF), 6, 16, QChar(u'0')).toStdString();
    }
    return hex;
}

namespace ThemeShare {

QString encode(const CustomThemeColors &colors, const QString &appVersion)
{
    Json code = Json::object();
    code["app"] = "Vintari";
    code["appVersion"] = appVersion.toStdString();
    code["colors"] = toHexJson(colors);
    return platform::json::dump(code);
}

std::optional<CustomThemeColors> decode(const QString &text)
{
    const qsizetype start = text.indexOf(u'{');
    const qsizetype end = text.lastIndexOf(u'}');
    if (start < 0 || start >= end) {
        return std::nullopt;
    }
    Json code;
    try {
        code = platform::json::parse(text.mid(start, end - start + 1));
    } catch (const platform::JsonDecodingError &) {
        return std::nullopt;
    }
    if (!code.is_object() || !code.contains("colors") || !code["colors"].is_object()) {
        return std::nullopt;
    }
    const Json known = toHexJson(DefaultThemeColors::Dark);
    Json colors = Json::object();
    for (const auto &[role, value] : code["colors"].items()) {
        if (!known.contains(role)) {
            continue;
        }
        if (const std::optional<qint64> color = colorOf(value)) {
            colors[std::string(role)] = *color;
        }
    }
    if (colors.empty()) {
        return std::nullopt;
    }
    return platform::json::fromJson<CustomThemeColors>(colors);
}

} // namespace ThemeShare

} // namespace vintari
