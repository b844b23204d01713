// The curriculum screen's content: the summary card, the filter chips by form of assessment with
// their counts, and one card per discipline that passes the chosen filter.
#pragma once

#include "data/model/Curriculum.h"

#include <QList>
#include <QString>

namespace vintari {

struct Strings;

// Declared in the order of the chips.
enum class ControlFilter { ALL, EXAM, ZACHET, COURSE };

// The key of the filter's keyed text.
[[nodiscard]] QString controlFilterLabel(ControlFilter filter);
[[nodiscard]] bool controlFilterPasses(ControlFilter filter, const CurriculumDiscipline &discipline);
// A number from QML; one that names no filter is ALL.
[[nodiscard]] ControlFilter controlFilterFromIndex(int index);

// `filter` is the ControlFilter by number, as QML hands it back when the chip is tapped.
struct FilterChip {
    Q_GADGET
    Q_PROPERTY(qint32 filter MEMBER filter CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
public:
    qint32 filter = 0;
    QString label;
    bool selected = false;

    friend bool operator==(const FilterChip &, const FilterChip &) = default;
};

// An assessment tag: its text and its colour role.
struct DisciplineTag {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString color MEMBER color CONSTANT)
public:
    QString text;
    QString color;

    friend bool operator==(const DisciplineTag &, const DisciplineTag &) = default;
};

// `key` is unique within the curriculum; the two lines are empty when they have no parts.
struct DisciplineItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QList<vintari::DisciplineTag> tags MEMBER tags CONSTANT)
    Q_PROPERTY(QString hoursLine MEMBER hoursLine CONSTANT)
    Q_PROPERTY(QString workLine MEMBER workLine CONSTANT)
public:
    QString key;
    QString name;
    QList<DisciplineTag> tags;
    QString hoursLine;
    QString workLine;

    friend bool operator==(const DisciplineItem &, const DisciplineItem &) = default;
};

// `header` is empty when it is left out.
struct CurriculumList {
    Q_GADGET
    Q_PROPERTY(QString header MEMBER header CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QList<vintari::FilterChip> chips MEMBER chips CONSTANT)
    Q_PROPERTY(QList<vintari::DisciplineItem> disciplines MEMBER disciplines CONSTANT)
public:
    QString header;
    QString title;
    QString summary;
    QList<FilterChip> chips;
    QList<DisciplineItem> disciplines;

    friend bool operator==(const CurriculumList &, const CurriculumList &) = default;
};

// Chips count over the whole curriculum; one shows for ALL and for any filter that some discipline
// passes, so the chosen filter may have no chip.
[[nodiscard]] CurriculumList buildCurriculumList(const Curriculum &curriculum, ControlFilter filter,
                                                 const Strings &strings);

QDebug operator<<(QDebug debug, const FilterChip &value);
QDebug operator<<(QDebug debug, const DisciplineItem &value);

} // namespace vintari
