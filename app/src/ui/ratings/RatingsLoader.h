// The rankings screen's own loading: the chosen period of days and the last answer, fetched through the
// container's ratings lookup on entry and again on every change of period. The page creates it and it
// ends with the page; the period last chosen outlives it for the rest of the process.
#pragma once

#include "data/model/Exams.h"
#include "platform/async/Task.h"
#include "ui/components/ViewTask.h"
#include "ui/ratings/RatingsModel.h"
#include "ui/strings/Strings.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vintari {

// The periods a person can choose, in the switch's order.
inline const QList<qint32> PERIODS{1, 7, 30};

// One answer: the rankings, or none when the lookup failed, and the period they were asked for.
struct Loaded {
    std::optional<Ratings> ratings;
    qint32 days = 0;

    friend bool operator==(const Loaded &, const Loaded &) = default;
};

class RatingsLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> periods READ periods CONSTANT)
    Q_PROPERTY(int days READ days NOTIFY daysChanged)
    // The switch's selected segment: the position of `days` in the periods.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY daysChanged)
    // False until the first answer of this page's life.
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY loadedChanged)
    // The answer on show belongs to another period than the chosen one; the next one is on its way.
    Q_PROPERTY(bool stale READ stale NOTIFY loadedChanged)
    // Empty without an answer or when the answer has none.
    Q_PROPERTY(QStringList donors READ donors NOTIFY loadedChanged)
    // What the cards are drawn from: the followed group's name (null for none) and the texts.
    Q_PROPERTY(QVariant groupName READ groupName WRITE setGroupName NOTIFY cardsChanged)
    Q_PROPERTY(vintari::Strings strings READ strings WRITE setStrings NOTIFY cardsChanged)
    Q_PROPERTY(vintari::GroupsCardModel groupsCard READ groupsCard NOTIFY cardsChanged)
    Q_PROPERTY(vintari::ShareCardModel devicesCard READ devicesCard NOTIFY cardsChanged)
    Q_PROPERTY(vintari::ShareCardModel sourcesCard READ sourcesCard NOTIFY cardsChanged)

public:
    using Lookup = std::function<platform::Task<std::optional<Ratings>>(qint32 days)>;

    // Asks the process's container.
    explicit RatingsLoader(QObject *parent = nullptr);
    // Asks `lookup`; the first request starts at once.
    explicit RatingsLoader(Lookup lookup, QObject *parent = nullptr);
    ~RatingsLoader() override;

    // The period last chosen in this process; 30 until a choice is made.
    [[nodiscard]] static qint32 lastDays();
    // Back to the period a process starts with.
    static void forgetLastDays();

    [[nodiscard]] static QList<int> periods() { return PERIODS; }
    [[nodiscard]] qint32 days() const { return days_; }
    [[nodiscard]] int selectedIndex() const { return int(PERIODS.indexOf(days_)); }
    [[nodiscard]] const std::optional<Loaded> &loaded() const { return loaded_; }
    [[nodiscard]] bool hasLoaded() const { return loaded_.has_value(); }
    [[nodiscard]] bool stale() const { return loaded_ && loaded_->days != days_; }
    [[nodiscard]] QStringList donors() const;

    // The period at that position of the switch, remembered for the next opening; the chosen one again
    // changes nothing and asks nothing.
    Q_INVOKABLE void select(int index);

    [[nodiscard]] QVariant groupName() const;
    void setGroupName(const QVariant &name);
    [[nodiscard]] const Strings &strings() const { return strings_; }
    void setStrings(const Strings &strings);

    [[nodiscard]] GroupsCardModel groupsCard() const;
    [[nodiscard]] ShareCardModel devicesCard() const;
    [[nodiscard]] ShareCardModel sourcesCard() const;

signals:
    void daysChanged();
    void loadedChanged();
    void cardsChanged();

private:
    platform::Task<void> load(QVariant days);

    Lookup lookup_;
    qint32 days_;
    std::optional<Loaded> loaded_;
    std::optional<QString> groupName_;
    Strings strings_;
    // Counts the requests started: only the latest may set the answer.
    quint64 generation_ = 0;
    // Last, so that a running request ends before anything it writes.
    ViewTask task_;
};

} // namespace vintari
