/*
 * Turns each backend question into one GET request and a typed answer. A call builds its URL and
 * query, `lookup` has `fetchBody` send them and accept a 2xx body, and a decoder makes the result
 * from that body. Decoders report a bad shape by throwing, which `lookup` turns into none just
 * like a failed request; calls without an optional result then replace none with an empty list or
 * false. Nothing is cached or retried here.
 */
#include "di/BackendLookups.h"

#include "data/model/ModelJson.h"
#include "data/model/TextRules.h"
#include "platform/failures/Failures.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonCodec.h"

#include <optional>
#include <string>
#include <utility>

namespace vintari {

namespace {

using platform::json::Json;

// The answers whose primitives are read as text keep every number as written: "-0", "1.50" and a
// 1e400 that no double holds are rooms and departments like any other.
Json readAsWritten(const QString &body)
{
    return platform::json::parse(body, platform::json::Numbers::AsWritten);
}

// Lets a decoder give up at any depth: `lookup` catches the exception and makes the whole answer
// none, so one bad element also discards the good ones read before it.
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
        // Must be caught ahead of the catch-all: otherwise a cancelled caller would get none, take
        // it for a failed request and carry on.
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
    // An empty body is still a body and goes on to `decode`; only a refused status or failed
    // request stops here.
    if (!body)
        co_return std::nullopt;
    // Nothing suspends inside this block, so catching everything hides decoding failures but no
    // cancellation of the request.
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

// `trimmedBase_` is computed from `base_`, not from the moved-from parameter, so `base_` must stay
// declared ahead of it: members are initialised in declaration order.
BackendLookups::BackendLookups(platform::HttpClient &client, QString baseUrl)
    : client_(client), base_(std::move(baseUrl)), trimmedBase_(withoutTrailingSlashes(base_))
{
}

platform::Task<std::optional<QList<RoomOccupancy>>> BackendLookups::searchRooms(QString query)
{
    // The task of `lookup` is handed back without being awaited here; URL, query and decoder
    // travel by value, so it needs none of this call's locals.
    return lookup<QList<RoomOccupancy>>(client_, trimmedBase_ + QStringLiteral("/api/rooms/search"),
                                        {{QStringLiteral("q"), std::move(query)}},
                                        lenient<QList<RoomOccupancy>>);
}

platform::Task<std::optional<Ratings>> BackendLookups::ratings(qint32 days)
{
    // The number is part of the URL, so the query fields stay empty: 7 gives
    // "/api/ratings?days=7".
    return lookup<Ratings>(client_, base_ + QStringLiteral("/api/ratings?days=") + QString::number(days), {},
                           lenient<Ratings>);
}

platform::Task<QStringList> BackendLookups::materialKafedras(QString subject)
{
    const auto kafedras = [](const QString &body) {
        const Json answer = readAsWritten(body);
        if (!answer.is_array())
            failShape("not an array");
        QStringList texts;
        for (const Json &element : answer) {
            if (!element.is_object() || !element.contains("kafedra"))
                failShape("an element without \"kafedra\"");
            // A number is taken as its text, so 101 and "101" give the same entry.
            const std::optional<QString> kafedra = platform::json::primitiveText(element.at("kafedra"));
            if (!kafedra)
                failShape("a \"kafedra\" that is no primitive");
            texts.append(*kafedra);
        }
        return texts;
    };
    // Named first: GCC 12 mishandles literals and braced values inside a co_await expression.
    QString url = base_ + QStringLiteral("/api/materials/subject");
    platform::HttpFields query{{QStringLiteral("name"), std::move(subject)}};
    const std::optional<QStringList> found =
        co_await lookup<QStringList>(client_, std::move(url), std::move(query), kafedras);
    // None becomes the empty list, so the caller can't tell a failure from a subject without
    // departments.
    co_return found.value_or(QStringList());
}

platform::Task<QList<Retake>> BackendLookups::retakes(std::optional<QString> group, std::optional<QString> teacher)
{
    platform::HttpFields query;
    // A part given as an empty string is still sent; only an absent one leaves its field out.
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
        // Only whether the list is empty counts; its elements may be anything, numbers of any size too.
        const Json answer = readAsWritten(body);
        if (!answer.is_array())
            failShape("not an array");
        // An empty list gives false, the same result as a failed request.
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
    // Each room becomes its own "room" field, so A and B go out as room=A and room=B. The
    // non-const loop detaches the list if it is shared, so moving the strings out leaves the
    // caller's copy intact; `NavRooms::batch` reads its list again after this call.
    for (QString &room : rooms)
        query.append({QStringLiteral("room"), std::move(room)});
    return lookup<QSet<QString>>(client_, trimmedBase_ + QStringLiteral("/api/navigation/known?client=web"),
                                 std::move(query), [](const QString &body) {
                                     const Json answer = readAsWritten(body);
                                     if (!answer.is_array())
                                         failShape("not an array");
                                     QSet<QString> known;
                                     for (const Json &element : answer) {
                                         const std::optional<QString> room = platform::json::primitiveText(element);
                                         if (!room)
                                             failShape("an element that is no primitive");
                                         known.insert(*room);
                                     }
                                     return known;
                                 });
}

} // namespace vintari
