/*
 * Unpacks the QVariant arguments that QML passes into the widget's records, hands them to the free
 * functions of WidgetText and WidgetColors, and boxes record results for QML again. An argument
 * that is empty or holds another type is not an error: it yields an invalid value or stands for a
 * default-constructed record. The only state is the bundle that localized reads, so calls may come
 * in any order. registerTypes has to run before a view imports the module.
 */
#include "ViewRules.h"

#include "Provider.h"
#include "WidgetColors.h"
#include "WidgetText.h"

#include "platform/ios/uikit/UIColor.h"

#include <QQmlEngine>

#include <mutex>

namespace vintari::widget {

namespace {

template <class T> std::optional<T> valueOf(const QVariant &value)
{
    // The types must match exactly, with no QVariant conversion. value<T>() alone would give a
    // default T on a mismatch, which callers could not tell from a real record.
    if (value.metaType() != QMetaType::fromType<T>()) {
        return std::nullopt;
    }
    return value.value<T>();
}

ios::UIUserInterfaceStyle styleOf(bool dark)
{
    return dark ? ios::UIUserInterfaceStyle::Dark : ios::UIUserInterfaceStyle::Light;
}

} // namespace

ViewRules::ViewRules(ios::PluginBundle bundle, QObject *parent) : QObject(parent), bundle_(std::move(bundle)) {}

QVariant ViewRules::snapshotOf(const QVariant &timelineEntry) const
{
    const std::optional<WEntry> w = valueOf<WEntry>(timelineEntry);
    return w ? w->snapshotValue() : QVariant();
}

QVariant ViewRules::entryOf(const QVariant &timelineEntry) const
{
    const std::optional<WEntry> w = valueOf<WEntry>(timelineEntry);
    return w ? w->entryValue() : QVariant();
}

QDateTime ViewRules::dateOf(const QVariant &timelineEntry) const
{
    const std::optional<WEntry> w = valueOf<WEntry>(timelineEntry);
    return w ? w->date : QDateTime();
}

QVariant ViewRules::colors(const QVariant &snapshot, bool dark) const
{
    // Without a snapshot all colour values are 0, so each role comes out as fully transparent
    // black.
    const Snapshot shown = valueOf<Snapshot>(snapshot).value_or(Snapshot{});
    return QVariant::fromValue(Colors{dark ? shown.dark : shown.light});
}

QVariantList ViewRules::lessons(const QVariant &entry) const
{
    QVariantList list;
    // The loop binds to a member of the temporary Entry, which keeps that Entry alive until the
    // loop ends. Each lesson is boxed as a Lesson, so QML can hand an item back to status or
    // timeAndRoom and pass the exact type check.
    for (const Lesson &lesson : valueOf<Entry>(entry).value_or(Entry{}).lessons) {
        list.append(QVariant::fromValue(lesson));
    }
    return list;
}

int ViewRules::focus(const QVariant &entry) const
{
    const std::optional<Entry> shown = valueOf<Entry>(entry);
    const std::optional<qsizetype> index = shown ? focusedIndex(*shown) : std::nullopt;
    // A focus outside the list also ends here as −1, for example focus 5 with three lessons.
    return index ? static_cast<int>(*index) : -1;
}

bool ViewRules::hasMessage(const QVariant &entry) const
{
    const std::optional<Entry> shown = valueOf<Entry>(entry);
    // An empty message still counts as one, which message() alone could not show.
    return shown && shown->message.has_value();
}

QString ViewRules::message(const QVariant &entry) const
{
    return valueOf<Entry>(entry).value_or(Entry{}).message.value_or(QString());
}

QString ViewRules::detail(const QVariant &entry) const
{
    return valueOf<Entry>(entry).value_or(Entry{}).detail.value_or(QString());
}

QString ViewRules::startTime(const QString &time) const
{
    // The namespace is needed here and in the methods below: the bare name would find the member
    // itself and recurse without end.
    return widget::startTime(time);
}

QString ViewRules::endTime(const QString &time) const
{
    return widget::endTime(time);
}

QVariant ViewRules::status(const QVariant &snapshot, const QVariant &entry, const QVariant &lesson,
                           const QDateTime &date) const
{
    // Each record falls back on its own. A missing lesson has both instants at 0, so its target
    // lies in 1970 and a later date gets a label without a count-down.
    return QVariant::fromValue(statusLine(valueOf<Snapshot>(snapshot).value_or(Snapshot{}),
                                          valueOf<Entry>(entry).value_or(Entry{}),
                                          valueOf<Lesson>(lesson).value_or(Lesson{}), date));
}

QString ViewRules::timerText(const QDateTime &now, const QDateTime &from, const QDateTime &target) const
{
    return widget::timerText(now, from, target);
}

QString ViewRules::headerCaption(const QVariant &entry) const
{
    return widget::headerCaption(valueOf<Entry>(entry).value_or(Entry{}));
}

QString ViewRules::blockLabel(const QVariant &snapshot, const QVariant &entry) const
{
    return widget::blockLabel(valueOf<Snapshot>(snapshot).value_or(Snapshot{}),
                              valueOf<Entry>(entry).value_or(Entry{}));
}

QString ViewRules::inlineText(const QVariant &snapshot, const QVariant &entry) const
{
    return widget::inlineText(valueOf<Snapshot>(snapshot).value_or(Snapshot{}),
                              valueOf<Entry>(entry).value_or(Entry{}));
}

QString ViewRules::timeAndRoom(const QVariant &lesson) const
{
    return widget::timeAndRoom(valueOf<Lesson>(lesson).value_or(Lesson{}));
}

QFont ViewRules::font(const QString &style, bool bold) const
{
    struct TextStyle {
        const char16_t *name;
        int size;
        QFont::Weight weight;
    };
    static constexpr TextStyle styles[] = {
        {u"headline", 17, QFont::DemiBold}, {u"subheadline", 15, QFont::Normal},
        {u"footnote", 13, QFont::Normal},   {u"caption", 12, QFont::Normal},
        {u"caption2", 11, QFont::Normal},   {u"body", 17, QFont::Normal},
    };
    QFont font;
    // An unknown style name keeps these 17 pixels and the default weight, the same as body.
    font.setPixelSize(17);
    for (const TextStyle &known : styles) {
        if (style == QStringView(known.name)) {
            font.setPixelSize(known.size);
            font.setWeight(known.weight);
        }
    }
    // Applied after the table, whose weight would otherwise replace it.
    if (bold) {
        font.setWeight(QFont::Bold);
    }
    return font;
}

QFont ViewRules::timerFont(const QFont &style) const
{
    // A copy, so size and weight of the given style stay and just the family changes.
    QFont digits = style;
    // No font feature for tabular digits here: a monospaced face keeps the count-down from jittering.
    digits.setFamilies({QStringLiteral("DejaVu Sans Mono")});
    return digits;
}

QString ViewRules::localized(const QString &key) const
{
    return bundle_.localizedStringForKey(key);
}

QColor ViewRules::systemBackground(bool dark) const
{
    return ios::UIColor::systemBackgroundColor(styleOf(dark));
}

QColor ViewRules::systemLabel(bool dark) const
{
    return ios::UIColor::labelColor(styleOf(dark));
}

void ViewRules::registerTypes(const ios::PluginBundle &bundle)
{
    // The first call decides the bundle; a later call with another one changes nothing.
    static std::once_flag once;
    std::call_once(once, [&bundle] {
        // The factory runs later, when an engine first needs the singleton, so it holds its own
        // copy of the bundle instead of the reference. The engine owns the object it gets.
        qmlRegisterSingletonType<ViewRules>("VintariWidget", 1, 0, "WidgetRules",
                                            [bundle](QQmlEngine *, QJSEngine *) -> QObject * {
                                                return new ViewRules(bundle);
                                            });
    });
}

} // namespace vintari::widget
