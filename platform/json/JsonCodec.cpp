#include "platform/json/JsonCodec.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace platform::json {

std::string Path::text() const
{
    std::vector<const Path *> steps;
    for (const Path *step = this; step->m_parent != nullptr; step = step->m_parent)
        steps.push_back(step);
    std::string text;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const Path &step = **it;
        if (step.m_indexPlusOne != 0) {
            text += '[' + std::to_string(step.m_indexPlusOne - 1) + ']';
        } else {
            if (!text.empty())
                text += '.';
            text += step.m_name;
        }
    }
    return text;
}

namespace {

std::string where(const Path &path)
{
    const std::string text = path.text();
    return text.empty() ? std::string("the top level") : '"' + text + '"';
}

// Numbers, Booleans and null are shown as written; texts are not, so that no stored content ends up
// in a message.
std::string describe(const Json &found)
{
    switch (found.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a text";
    default:
        return found.dump();
    }
}

} // namespace

void failMissing(const Path &path)
{
    throw JsonDecodingError("missing key " + where(path));
}

void failKind(const Path &path, const Json &found, std::string_view expected)
{
    throw JsonDecodingError("bad value at " + where(path) + ": expected " + std::string(expected) +
                            ", found " + describe(found));
}

void failName(const Path &path, std::string_view what, const std::string &name)
{
    throw JsonDecodingError("bad value at " + where(path) + ": unknown " + std::string(what) + " \"" + name +
                            '"');
}

Json JsonCodec<double>::write(double value, Defaults)
{
    // JSON has no form for them, and nlohmann would write null, which no reader takes back.
    if (!std::isfinite(value))
        throw IllegalArgument("a non-finite number has no JSON form");
    return value;
}

double JsonCodec<double>::read(const Json &json, const Path &path)
{
    if (!json.is_number())
        failKind(path, json, "a number");
    return json.get<double>();
}

Json JsonCodec<QDate>::write(const QDate &value, Defaults)
{
    if (!value.isValid())
        throw IllegalArgument("an invalid date has no JSON form");
    return value.toString(Qt::ISODate).toStdString();
}

QDate JsonCodec<QDate>::read(const Json &json, const Path &path)
{
    if (!json.is_string())
        failKind(path, json, "a date text");
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString text = QString::fromStdString(json.get_ref<const std::string &>());
    const QDate date = pattern.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
    if (!date.isValid())
        failKind(path, json, "a date yyyy-MM-dd");
    return date;
}

Json parseUtf8(const QByteArray &text)
{
    try {
        return Json::parse(text.cbegin(), text.cend());
    } catch (const Json::exception &error) {
        // Not only parse_error: a number beyond the range of a double is an out_of_range.
        throw JsonDecodingError(std::string("malformed JSON: ") + error.what());
    }
}

Json parse(const QString &text)
{
    return parseUtf8(text.toUtf8());
}

QString dump(const Json &json)
{
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace platform::json
