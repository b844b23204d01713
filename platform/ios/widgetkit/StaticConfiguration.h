// A widget without options for the user to edit: its kind, its texts in the widget gallery, the families
// it is offered in, the provider of its entries and the view that draws one entry. The host knows
// neither the entry type nor the view's inputs, so each entry reaches it as a QVariant beside its date.
#pragma once

#include "platform/ios/widgetkit/TimelineProvider.h"
#include "platform/ios/widgetkit/WidgetFamily.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace ios {

// An entry as the host holds it; `value` is what the view component takes.
struct AnyTimelineEntry {
    QDateTime date;
    QVariant value;
};

// A text of the widget program's localisation table, by key, with the text shown when the table lacks
// the key (when that is empty too, the key shows itself).
struct LocalizedText {
    QString key;
    QString defaultValue;

    friend bool operator==(const LocalizedText &, const LocalizedText &) = default;
};

class StaticConfiguration {
public:
    // `content` is the view component (a QML file of the program) made for each entry.
    template <class Provider>
    requires std::derived_from<Provider, TimelineProvider<typename Provider::Entry>>
    StaticConfiguration(QString kind, std::shared_ptr<Provider> provider, QUrl content)
        : kind_(std::move(kind)),
          provider_(std::make_shared<Erased<typename Provider::Entry>>(std::move(provider))),
          content_(std::move(content))
    {
    }

    StaticConfiguration &configurationDisplayName(LocalizedText name);
    StaticConfiguration &description(LocalizedText text);
    StaticConfiguration &supportedFamilies(QList<WidgetFamily> families);

    [[nodiscard]] QString kind() const { return kind_; }
    [[nodiscard]] LocalizedText displayName() const { return displayName_; }
    [[nodiscard]] LocalizedText description() const { return description_; }
    // The home-screen families unless the widget names its own.
    [[nodiscard]] QList<WidgetFamily> supportedFamilies() const { return families_; }
    [[nodiscard]] QUrl content() const { return content_; }

    [[nodiscard]] AnyTimelineEntry placeholder(const TimelineProviderContext &context) const
    {
        return provider_->placeholder(context);
    }
    void getSnapshot(const TimelineProviderContext &context,
                     const std::function<void(const AnyTimelineEntry &)> &completion) const
    {
        provider_->getSnapshot(context, completion);
    }
    void getTimeline(const TimelineProviderContext &context,
                     const std::function<void(const Timeline<AnyTimelineEntry> &)> &completion) const
    {
        provider_->getTimeline(context, completion);
    }

private:
    using AnyProvider = TimelineProvider<AnyTimelineEntry>;

    template <TimelineEntry E> class Erased final : public AnyProvider {
    public:
        explicit Erased(std::shared_ptr<const TimelineProvider<E>> provider) : provider_(std::move(provider))
        {
        }

        AnyTimelineEntry placeholder(const TimelineProviderContext &context) const override
        {
            return erase(provider_->placeholder(context));
        }
        void getSnapshot(const TimelineProviderContext &context,
                         const std::function<void(const AnyTimelineEntry &)> &completion) const override
        {
            provider_->getSnapshot(context, [completion](const E &entry) { completion(erase(entry)); });
        }
        void
        getTimeline(const TimelineProviderContext &context,
                    const std::function<void(const Timeline<AnyTimelineEntry> &)> &completion) const override
        {
            provider_->getTimeline(context, [completion](const Timeline<E> &timeline) {
                Timeline<AnyTimelineEntry> erased{{}, timeline.policy};
                erased.entries.reserve(timeline.entries.size());
                for (const E &entry : timeline.entries) {
                    erased.entries.append(erase(entry));
                }
                completion(erased);
            });
        }

    private:
        static AnyTimelineEntry erase(const E &entry) { return {entry.date, QVariant::fromValue(entry)}; }

        std::shared_ptr<const TimelineProvider<E>> provider_;
    };

    QString kind_;
    std::shared_ptr<const AnyProvider> provider_;
    QUrl content_;
    LocalizedText displayName_;
    LocalizedText description_;
    QList<WidgetFamily> families_{WidgetFamily::systemSmall, WidgetFamily::systemMedium,
                                  WidgetFamily::systemLarge};
};

} // namespace ios
