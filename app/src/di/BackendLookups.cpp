#include "di/BackendLookups.h"

#include "data/model/ModelJson.h"
#include "data/model/TextRules.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonCodec.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <string>
#include <utility>

namespace vintari {

namespace {

using platform::json::Json;

// Reads a JSON document with every primitive replaced by its text as written: a string without its
// quotes, a number's own digits ("1.50" stays "1.50", which a parsed double would not keep), true,
// false and null by their names. Arrays and objects keep their shape; syntax is strict.
class PrimitiveTextReader {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit PrimitiveTextReader(Json &result) : dom_(result, true) {}

    bool null() { return text("null"); }
    bool boolean(bool value) { return text(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return text(std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return text(std::to_string(value)); }
    bool number_float(Json::number_float_t, const std::string &written)
    {
        // The reader hands the digits with the locale's decimal separator in place of the written
        // ".", the only character of a JSON number that is not a digit, a sign or an exponent mark.
        std::string digits = written;
        for (char &c : digits) {
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != 'e' && c != 'E')
                c = '.';
        }
        return text(std::move(digits));
    }
    bool string(std::string &value) { return dom_.string(value); }
    bool binary(Json::binary_t &value) { return dom_.binary(value); }
    bool start_object(std::size_t size) { return dom_.start_object(size); }
    bool key(std::string &value) { return dom_.key(value); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t size) { return dom_.start_array(size); }
    bool end_array() { return dom_.end_array(); }
    template <class Exception> bool parse_error(std::size_t position, const std::string &token, const Exception &error)
    {
        return dom_.parse_error(position, token, error);
    }

    static Json read(const QString &body)
    {
        Json result;
        PrimitiveTextReader reader(result);
        const QByteArray utf8 = body.toUtf8();
        try {
            Json::sax_parse(utf8.cbegin(), utf8.cend(), &reader);
        } catch (const Json::exception &error) {
            throw platform::JsonDecodingError(std::string("malformed JSON: ") + error.what());
        }
        return result;
    }

private:
    bool text(std::string value) { return dom_.string(value); }

    Dom dom_;
};

[[noreturn]] void failShape(const char *what)
{
    throw platform::JsonDecodingError(std::string("unexpected answer: ") + what);
}

// The body of a GET answered with a status in 200..299; none for any other status or a failure of the
// request. Cancellation passes.
platform::Task<std::optional<QString>> fetchBody(platform::HttpClient &client, QString url,
                                                 platform::HttpFields query = {})
{
    try {
        const platform::HttpResponse response = co_await client.get(std::move(url), std::move(query));
        if (response.status < 200 || response.status > 299)
            co_return std::nullopt;
        co_return response.body;
    } catch (const platform::Cancelled &) {
        throw;
    } catch (...) {
        co_return std::nullopt;
    }
}

// The body decoded by `decode`; none when the request or the decoding fails. Cancellation passes.
template <class T, class Decode>
platform::Task<std::optional<T>> lookup(platform::HttpClient &client, QString url, platform::HttpFields query,
                                        Decode decode)
{
    const std::optional<QString> body = co_await fetchBody(client, std::move(url), std::move(query));
    if (!body)
        co_return std::nullopt;
    try {
        co_return decode(*body);
    } catch (...) {
        co_return std::nullopt;
    }
}

template <class T> T lenient(const QString &body)
{
    return platform::json::decode<T>(body);
}

} // namespace

BackendLookups::BackendLookups(platform::HttpClient &client, QString baseUrl)
    : client_(client), base_(std::move(baseUrl)), trimmedBase_(withoutTrailingSlashes(base_))
{
}

platform::Task<std::optional<QList<RoomOccupancy>>> BackendLookups::searchRooms(QString query)
{
    return lookup<QList<RoomOccupancy>>(client_, trimmedBase_ + QStringLiteral("/api/rooms/search"),
                                        {{QStringLiteral("q"), std::move(query)}},
                                        lenient<QList<RoomOccupancy>>);
}

platform::Task<std::optional<Ratings>> BackendLookups::ratings(qint32 days)
{
    return lookup<Ratings>(client_, base_ + QStringLiteral("/api/ratings?days=") + QString::number(days), {},
                           lenient<Ratings>);
}

platform::Task<QStringList> BackendLookups::materialKafedras(QString subject)
{
    const auto kafedras = [](const QString &body) {
        const Json answer = PrimitiveTextReader::read(body);
        if (!answer.is_array())
            failShape("not an array");
        QStringList texts;
        for (const Json &element : answer) {
            if (!element.is_object() || !element.contains("kafedra"))
                failShape("an element without \"kafedra\"");
            const Json &kafedra = element.at("kafedra");
            if (!kafedra.is_string())
                failShape("a \"kafedra\" that is no primitive");
            texts.append(QString::fromStdString(kafedra.get<std::string>()));
        }
        return texts;
    };
    // Named first: GCC 12 mishandles literals and braced values inside a co_await expression.
    QString url = base_ + QStringLiteral("/api/materials/subject");
    platform::HttpFields query{{QStringLiteral("name"), std::move(subject)}};
    const std::optional<QStringList> found =
        co_await lookup<QStringList>(client_, std::move(url), std::move(query), kafedras);
    co_return found.value_or(QStringList());
}

platform::Task<QList<Retake>> BackendLookups::retakes(std::optional<QString> group, std::optional<QString> teacher)
{
    platform::HttpFields query;
    if (group)
        query.append({QStringLiteral("group"), *group});
    if (teacher)
        query.append({QStringLiteral("teacher"), *teacher});
    // With neither part the request still goes out, to ".../api/retakes?" with an empty query.
    QString url = base_ + QStringLiteral("/api/retakes?");
    const std::optional<QList<Retake>> found =
        co_await lookup<QList<Retake>>(client_, std::move(url), std::move(query), lenient<QList<Retake>>);
    co_return found.value_or(QList<Retake>());
}

platform::Task<bool> BackendLookups::navigatorAvailable()
{
    const auto nonEmptyArray = [](const QString &body) {
        const Json answer = platform::json::parse(body);
        if (!answer.is_array())
            failShape("not an array");
        return !answer.empty();
    };
    QString url = trimmedBase_ + QStringLiteral("/api/navigation/buildings?client=web");
    const std::optional<bool> available =
        co_await lookup<bool>(client_, std::move(url), platform::HttpFields(), nonEmptyArray);
    co_return available.value_or(false);
}

platform::Task<std::optional<QSet<QString>>> BackendLookups::knownRooms(QStringList rooms)
{
    platform::HttpFields query;
    for (QString &room : rooms)
        query.append({QStringLiteral("room"), std::move(room)});
    return lookup<QSet<QString>>(client_, trimmedBase_ + QStringLiteral("/api/navigation/known?client=web"),
                                 std::move(query), [](const QString &body) {
                                     const Json answer = PrimitiveTextReader::read(body);
                                     if (!answer.is_array())
                                         failShape("not an array");
                                     QSet<QString> known;
                                     for (const Json &element : answer) {
                                         if (!element.is_string())
                                             failShape("an element that is no primitive");
                                         known.insert(QString::fromStdString(element.get<std::string>()));
                                     }
                                     return known;
                                 });
}

} // namespace vintari
