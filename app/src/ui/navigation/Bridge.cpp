/*
 * Translates between the application's routes and the web pages' addresses in both directions.
 * Outgoing, the page functions put the common query after the base address, then the page's own
 * parameters, then a "#/..." fragment. Incoming, parseBridgeHash splits a fragment into path and
 * query, decodes the query and picks a route by the path. WebAppPages wraps these free functions
 * for QML, turning loose QVariant arguments into optionals and supplying the base address and
 * common query at the moment of the call.
 */
#include "ui/navigation/Bridge.h"

#include "data/model/TextRules.h"
#include "di/AppDependencies.h"
#include "platform/http/HttpClient.h"
#include "ui/navigation/WebView.h"

#include <QHash>
#include <QMetaProperty>

namespace vintari {

namespace {

using namespace Qt::StringLiterals;

const QString TEACHER_PATH = u"/settings/teacher/"_s;

// A query value: "+" is a space and "%" with two hex digits a byte, the bytes read as UTF-8. None when a
// "%" is not followed by two hex digits.
std::optional<QString> decodeQueryValue(QStringView value)
{
    // The digit's value, or -1 for any other character; QChar's own digit tests would also accept
    // digits of other scripts.
    const auto hexDigit = [](QChar c) -> int {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return -1;
    };
    QByteArray bytes;
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'+' && c != u'%')
            continue;
        // The plain run before the escape is converted in one piece, so a surrogate pair inside it
        // is not torn apart.
        bytes += value.sliced(plainFrom, i - plainFrom).toUtf8();
        if (c == u'+') {
            bytes += ' ';
        } else {
            // The bounds checks make an escape cut off by the end of the text, such as "%4", count
            // as broken instead of reading past the end.
            const int high = i + 1 < value.size() ? hexDigit(value[i + 1]) : -1;
            const int low = i + 2 < value.size() ? hexDigit(value[i + 2]) : -1;
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes += char(high * 16 + low);
            // Leaves i on the second digit; the loop's own increment then steps past the escape.
            i += 2;
        }
        plainFrom = i + 1;
    }
    bytes += value.sliced(plainFrom).toUtf8();
    // Decoded only once all bytes are collected, since one character may span several escapes:
    // "%C3%A9" becomes the bytes C3 A9 and then the single letter "é".
    return QString::fromUtf8(bytes);
}

// Key → decoded value, a later key replacing an earlier one; pieces without "=" are dropped. None when a
// value cannot be decoded.
std::optional<QHash<QString, QString>> readQuery(QStringView query)
{
    QHash<QString, QString> values;
    if (query.isEmpty())
        return values;
    // Splitting comes before decoding, so an escaped "%26" inside a value stays part of it and
    // does not start a new piece.
    for (QStringView piece : query.split(u'&')) {
        // Only the first "=" divides, so "a=b=c" gives the value "b=c". The key is kept as
        // written, without decoding.
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0)
            continue;
        const std::optional<QString> value = decodeQueryValue(piece.mid(equals + 1));
        if (!value)
            return std::nullopt;
        values.insert(piece.left(equals).toString(), *value);
    }
    return values;
}

// Keeps a missing key (none) apart from a key with an empty value (an empty string).
std::optional<QString> valueOf(const QHash<QString, QString> &values, const QString &key)
{
    const auto found = values.constFind(key);
    return found == values.constEnd() ? std::nullopt : std::optional(*found);
}

QString encoded(const QString &value)
{
    return QString::fromLatin1(platform::percentEncode(value));
}

// A route value is sent only when it has something besides blanks; then it goes whole.
bool sends(const std::optional<QString> &value)
{
    return value && !trimText(*value).isEmpty();
}

std::optional<QString> textOf(const QVariant &value)
{
    // QML's undefined and null both end up as none here, whereas an empty string stays a text.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

QString pageStart(const QString &baseUrl, const QString &query)
{
    // The "?" is already in place, so callers add further parameters with "&".
    return withoutTrailingSlashes(baseUrl) + u"/?"_s + query;
}

} // namespace

QString toUrlPalette(const ColorScheme &scheme)
{
    QStringList items;
    for (const ColorRole &role : COLOR_ROLES) {
        // The property is looked up by name, so each role name must match a ColorScheme property
        // exactly and end in a NUL, because only its pointer is passed on.
        const QMetaProperty property = ColorScheme::staticMetaObject.property(
            ColorScheme::staticMetaObject.indexOfProperty(role.name.data()));
        // rgb() reports alpha as FF; without the mask every item would have eight digits. The
        // padding below keeps leading zeros, so 0x00A1B2 is written "00a1b2".
        const QRgb rgb = property.readOnGadget(&scheme).value<QColor>().rgb() & 0xFFFFFF;
        items.append(u"%1"_s.arg(rgb, 6, 16, QLatin1Char('0')));
    }
    return items.join(u'-');
}

std::optional<Route> parseBridgeHash(QStringView fragment)
{
    const QStringView text = fragment.startsWith(u'#') ? fragment.mid(1) : fragment;
    const qsizetype question = text.indexOf(u'?');
    const QStringView path = question < 0 ? text : text.left(question);
    const QStringView query = question < 0 ? QStringView() : text.mid(question + 1);
    // The whole query is read before the path is looked at, so one broken escape rejects the
    // fragment even under a key that no route uses.
    const std::optional<QHash<QString, QString>> values = readQuery(query);
    if (!values)
        return std::nullopt;

    // All three values are optional: a bare "/nav" is still a route.
    if (path == u"/nav")
        return NavigationRoute{valueOf(*values, u"from"_s), valueOf(*values, u"to"_s), valueOf(*values, u"building"_s)};

    if (!path.startsWith(TEACHER_PATH))
        return std::nullopt;
    const QStringView rest = path.mid(TEACHER_PATH.size());
    // The id must be the last segment of the path.
    if (rest.contains(u'/'))
        return std::nullopt;
    const std::optional<QString> name = valueOf(*values, u"name"_s);
    // Trimming serves only this test; the route gets the name with its blanks.
    if (!name || trimText(*name).isEmpty())
        return std::nullopt;
    // The name is what makes the route valid, not the id: "/settings/teacher/abc?name=N" still
    // opens, with -1 as its id.
    return TeacherScheduleRoute{*name, readInt32(rest).value_or(-1), valueOf(*values, u"ftName"_s).value_or(QString()),
                                valueOf(*values, u"exKey"_s).value_or(QString())};
}

QString navigatorPageUrl(const QString &baseUrl, const QString &query, const NavigatorRequest &request)
{
    QString url = pageStart(baseUrl, query) + u"&shell=1"_s;
    if (request.back)
        url += u"&back=1"_s;
    // Neither value is escaped, so both must already be fit for a URL; toUrlPalette's hex digits
    // and "-" are.
    url += u"&lang="_s + request.language + u"&palette="_s + request.palette;
    if (request.group)
        url += u"&group="_s + QString::number(request.group->id) + u"&name="_s + encoded(request.group->name);
    // From here on the text belongs to the fragment, so query parameters have to be added above
    // this line and route values below it.
    url += u"#/nav"_s;
    QStringList parts;
    if (sends(request.from))
        parts.append(u"from="_s + encoded(*request.from));
    if (sends(request.to))
        parts.append(u"to="_s + encoded(*request.to));
    if (sends(request.building))
        parts.append(u"building="_s + encoded(*request.building));
    // The "?" appears only when some value is sent: "101" and "202" as from and to give
    // "#/nav?from=101&to=202", and no values leave "#/nav".
    if (!parts.isEmpty())
        url += u'?' + parts.join(u'&');
    return url;
}

QString newsPageUrl(const QString &baseUrl, const QString &query)
{
    return pageStart(baseUrl, query) + u"#/news"_s;
}

QString materialsPageUrl(const QString &baseUrl, const QString &query, const QString &kafedra)
{
    const QString fragment = kafedra.isEmpty() ? u"#/materials"_s : u"#/materials?kafedra="_s + encoded(kafedra);
    return pageStart(baseUrl, query) + fragment;
}

QString materialsTitle(const Strings &strings, const QString &kafedra)
{
    return kafedra.isEmpty() ? strings.text(u"materialsMenu"_s) : kafedra;
}

QString WebAppPages::navigatorUrl(const QVariant &from, const QVariant &to, const QVariant &building,
                                  const QVariant &group, const QString &language, const QString &palette,
                                  bool back) const
{
    NavigatorRequest request{textOf(from), textOf(to), textOf(building), std::nullopt, language, palette, back};
    // Compares the exact type, so null, undefined or another kind of subject sends no group.
    if (group.metaType() == QMetaType::fromType<ScheduleSubject::FullTimeGroup>())
        request.group = group.value<ScheduleSubject::FullTimeGroup>();
    return navigatorPageUrl(AppDependencies::instance().PROD_BASE_URL(), webAppQuery(), request);
}

QString WebAppPages::newsUrl() const
{
    return newsPageUrl(AppDependencies::instance().PROD_BASE_URL(), webAppQuery());
}

QString WebAppPages::materialsUrl(const QString &kafedra) const
{
    return materialsPageUrl(AppDependencies::instance().PROD_BASE_URL(), webAppQuery(), kafedra);
}

QVariant WebAppPages::parseBridgeHash(const QString &fragment) const
{
    const std::optional<Route> route = vintari::parseBridgeHash(fragment);
    // A null pointer arrives in QML as null; an empty QVariant would arrive as undefined.
    if (!route)
        return QVariant::fromValue(nullptr);
    // Unwraps the variant so that QML receives the concrete record and can read its properties.
    return std::visit([](const auto &record) { return QVariant::fromValue(record); }, *route);
}

} // namespace vintari
