/*
 * Reads and selects the text records: it looks up keyed texts, words durations and failure
 * messages, and picks the builder for a language. A duration goes from formatDuration through
 * pluralWord to pluralOf, which decides the grammatical slot. The keyed maps are stored as TextMap
 * and converted to QVariantMap when QML reads them. Hashing walks the property table for texts and
 * lists and adds the four maps by hand, so it has to stay in step with the fields.
 */
#include "ui/strings/Strings.h"

#include "build_settings.h"
#include "data/model/Settings.h"

#include <QDebug>
#include <QHashFunctions>
#include <QMetaProperty>
#include <QUrl>

#include <algorithm>

namespace vintari {

namespace {

// The message of the site client's network failure: the network or the timetable site is out of reach.
constexpr QStringView networkUnavailableMarker = u"@@velt_network_unavailable@@";

// Returns a reference to one of its arguments, so the result must not outlive the strings passed
// in.
const QString &pluralWord(qint32 count, const QString &one, const QString &few, const QString &many)
{
    switch (pluralOf(count)) {
    case Plural::One:
        return one;
    case Plural::Few:
        return few;
    case Plural::Many:
        break;
    }
    return many;
}

// True for an empty or null string too, since all_of holds on an empty range.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

QVariantMap toVariantMap(const TextMap &map)
{
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        result.insert(it.key(), it.value());
    }
    return result;
}

// QMap iterates in key order, so equal maps give the same hash whatever the order of insertion.
size_t hashMap(const TextMap &map, size_t seed)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        seed = qHashMulti(seed, it.key(), it.value());
    }
    return seed;
}

} // namespace

Plural pluralOf(qint32 count)
{
    // The remainders keep the sign of the count, so no negative count is "one" or "few".
    const qint32 lastDigit = count % 10;
    const qint32 lastTwo = count % 100;
    // For 21 the remainders are 1 and 21, giving One; for 111 they are 1 and 11, which falls
    // through to Many.
    if (lastDigit == 1 && lastTwo != 11) {
        return Plural::One;
    }
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return Plural::Few;
    }
    return Plural::Many;
}

QString Strings::text(const QString &key) const
{
    const auto it = texts.constFind(key);
    return it == texts.cend() ? key : *it;
}

QString Strings::formatDuration(qint32 minutes) const
{
    const qint32 hours = minutes / 60;
    const qint32 rest = minutes % 60;
    QStringList parts;
    if (hours > 0) {
        parts << QString::number(hours) + u' ' + pluralWord(hours, hourOne, hourFew, hourMany);
    }
    // 125 gives 2 hours and 5 minutes, 120 the hours alone; 0 still gets a minutes part, so the
    // result is not empty.
    if (rest > 0 || hours == 0) {
        parts << QString::number(rest) + u' ' + pluralWord(rest, minuteOne, minuteFew, minuteMany);
    }
    return parts.join(u' ');
}

QString Strings::resolveErrorText(const QString &message) const
{
    if (isBlank(message)) {
        return loadingError;
    }
    if (message == networkUnavailableMarker) {
        return networkErrorMessage;
    }
    return message;
}

QStringList Strings::daysFull() const
{
    return {dayMonday, dayTuesday, dayWednesday, dayThursday, dayFriday, daySaturday, daySunday};
}

QStringList Strings::daysShort() const
{
    return {dayMondayShort, dayTuesdayShort,  dayWednesdayShort, dayThursdayShort,
            dayFridayShort, daySaturdayShort, daySundayShort};
}

QVariantMap Strings::qmlThemePresetNames() const
{
    return toVariantMap(themePresetNames);
}

QVariantMap Strings::qmlTexts() const
{
    return toVariantMap(texts);
}

QVariantMap Strings::qmlColorRoleNames() const
{
    return toVariantMap(colorRoleNames);
}

QVariantMap Strings::qmlColorRoleHints() const
{
    return toVariantMap(colorRoleHints);
}

size_t qHash(const Strings &strings, size_t seed)
{
    // The single texts and the lists are too many to name here; the property table holds them all.
    const QMetaObject &meta = Strings::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // The weekday lists are derived from fields that are hashed already as single texts.
        if (!property.isStored()) {
            continue;
        }
        const QVariant value = property.readOnGadget(&strings);
        if (value.metaType() == QMetaType::fromType<QString>()) {
            seed = qHash(value.toString(), seed);
        } else if (value.metaType() == QMetaType::fromType<QStringList>()) {
            const QStringList list = value.toStringList();
            seed = qHashRange(list.cbegin(), list.cend(), seed);
        }
    }
    // The maps appear in the property table as QVariantMap, which neither branch above takes, so
    // they are hashed from the fields.
    seed = hashMap(strings.themePresetNames, seed);
    seed = hashMap(strings.texts, seed);
    seed = hashMap(strings.colorRoleNames, seed);
    return hashMap(strings.colorRoleHints, seed);
}

QDebug operator<<(QDebug debug, const Strings &strings)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Strings(scheduleTitle=" << strings.scheduleTitle << ", ...)";
    return debug;
}

Strings stringsFor(AppLanguage language)
{
    switch (language) {
    case AppLanguage::RU:
        // Leaves the switch for the return below, which also serves a value that matches no case.
        break;
    case AppLanguage::EN:
        return stringsEn();
    case AppLanguage::AR:
        return stringsAr();
    case AppLanguage::FR:
        return stringsFr();
    case AppLanguage::PT:
        return stringsPt();
    }
    return stringsRu();
}

QString siteHost()
{
    // Parsed once, on the first call; later calls return a copy of the same host.
    static const QString host = QUrl(QString::fromUtf8(build::SITE_BASE_URL)).host();
    return host;
}

} // namespace vintari
