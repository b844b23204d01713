/*
 * Turns a chosen period into rankings: a selection rekeys the task, the task runs load, and load
 * awaits the lookup, stores the answer with its period and signals. The cards are not stored but
 * built on each read from the last answer, the group name and the texts, so a change to one of
 * these has to emit cardsChanged. The remembered period is shared by the loaders of the process
 * and seeds each new one.
 */
#include "ui/ratings/RatingsLoader.h"

#include "di/AppDependencies.h"
#include "ui/strings/LocalStrings.h"

namespace vintari {

namespace {

constexpr qint32 FIRST_DAYS = 30;

// Read and written on the main thread only.
qint32 lastChosenDays = FIRST_DAYS;

} // namespace

RatingsLoader::RatingsLoader(QObject *parent)
    : RatingsLoader([](qint32 days) { return AppDependencies::instance().ratings(days); }, parent)
{
}

RatingsLoader::RatingsLoader(Lookup lookup, QObject *parent)
    : QObject(parent), lookup_(std::move(lookup)), days_(lastChosenDays), strings_(LocalStrings::instance().strings())
{
    // Key and work are in place before the start, so the first request already carries the
    // remembered period.
    task_.setKey(days_);
    task_.setWork([this](QVariant days) { return load(std::move(days)); });
    task_.start();
}

RatingsLoader::~RatingsLoader() = default;

qint32 RatingsLoader::lastDays()
{
    return lastChosenDays;
}

void RatingsLoader::forgetLastDays()
{
    lastChosenDays = FIRST_DAYS;
}

QStringList RatingsLoader::donors() const
{
    return loaded_ && loaded_->ratings ? loaded_->ratings->donors : QStringList();
}

void RatingsLoader::select(int index)
{
    if (index < 0 || index >= PERIODS.size())
        return;
    const qint32 days = PERIODS[index];
    // Stored before the equality check, because the shared value can differ from this loader's own
    // period, for example after forgetLastDays.
    lastChosenDays = days;
    if (days == days_)
        return;
    days_ = days;
    emit daysChanged();
    // The answer is unchanged here, but stale compares its period with days_: an answer for 30
    // turns stale once 7 is chosen.
    emit loadedChanged();
    // Cancels the running request; the answer on show stays until the new one arrives.
    task_.setKey(days_);
}

QVariant RatingsLoader::groupName() const
{
    return groupName_ ? QVariant(*groupName_) : QVariant();
}

void RatingsLoader::setGroupName(const QVariant &name)
{
    std::optional<QString> value;
    if (name.isValid() && !name.isNull())
        value = name.toString();
    if (value == groupName_)
        return;
    groupName_ = std::move(value);
    emit cardsChanged();
}

void RatingsLoader::setStrings(const Strings &strings)
{
    strings_ = strings;
    emit cardsChanged();
}

GroupsCardModel RatingsLoader::groupsCard() const
{
    return vintari::groupsCard(loaded_ && loaded_->ratings ? loaded_->ratings->groups : std::nullopt, groupName_,
                               strings_);
}

ShareCardModel RatingsLoader::devicesCard() const
{
    return shareCard(loaded_ && loaded_->ratings ? loaded_->ratings->devices : std::nullopt, true,
                     [this](const QString &key) { return deviceName(key, strings_); });
}

ShareCardModel RatingsLoader::sourcesCard() const
{
    return shareCard(loaded_ && loaded_->ratings ? loaded_->ratings->sources : std::nullopt, false,
                     [this](const QString &key) { return sourceLabel(key, strings_); });
}

platform::Task<void> RatingsLoader::load(QVariant key)
{
    const qint32 days = key.toInt();
    const quint64 generation = ++generation_;
    std::optional<Ratings> ratings = co_await lookup_(days);
    // A request that a later one replaced never shows its answer, even when its cancel came too late.
    if (generation != generation_)
        co_return;
    // A failed lookup is stored too: hasLoaded becomes true and the cards turn unavailable, even
    // if an earlier answer was on show.
    loaded_ = Loaded{std::move(ratings), days};
    emit loadedChanged();
    emit cardsChanged();
}

} // namespace vintari
