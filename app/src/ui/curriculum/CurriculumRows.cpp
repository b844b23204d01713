/*
 * Turns a curriculum and a chosen filter into the values the screen shows. buildCurriculumList
 * fills the summary card first, then the chips, then the discipline cards, whose tags and lines
 * come from the helpers above it. The chip counts and the choice of cards both go through
 * controlFilterPasses, so a chip's number matches the cards its filter shows. A chip carries its
 * filter as a number, which controlFilterFromIndex turns back into the enum.
 */
#include "ui/curriculum/CurriculumRows.h"

#include "ui/components/ListKeys.h"
#include "ui/strings/Strings.h"

#include <QSet>

#include <array>

namespace vintari {

using namespace Qt::StringLiterals;

namespace {

// Serves both as the chip order and as the lookup table for controlFilterFromIndex. Each entry
// must stand at the position equal to its enum value, because a chip hands back that value and it
// is used here as an index.
constexpr std::array<ControlFilter, 4> FILTERS{ControlFilter::ALL, ControlFilter::EXAM, ControlFilter::ZACHET,
                                               ControlFilter::COURSE};

QString hoursLine(const CurriculumDiscipline &discipline, const Strings &strings)
{
    QStringList parts;
    // Labels are held by pointer, so no string is copied for a part that is then skipped. With 2
    // lecture, 0 practice and 1 lab hours, the prefix is followed by the lecture label with 2 and
    // the lab label with 1.
    for (const auto &[label, hours] : {std::pair{&strings.hoursLectures, discipline.lectureHours},
                                       std::pair{&strings.hoursPractice, discipline.practiceHours},
                                       std::pair{&strings.hoursLab, discipline.labHours}}) {
        if (hours > 0)
            parts.append(*label + u' ' + QString::number(hours));
    }
    return parts.isEmpty() ? QString() : strings.hoursPerWeek + u": "_s + parts.join(u", "_s);
}

QString workLine(const CurriculumDiscipline &discipline, const Strings &strings)
{
    QStringList parts;
    for (const auto &[label, count] : {std::pair{&strings.workRgr, discipline.rgrCount},
                                       std::pair{&strings.workReferat, discipline.referatCount},
                                       std::pair{&strings.practiceWeeks, discipline.practiceWeeks}}) {
        // Zero counts are left out; with none left, join returns an empty string, so no separate
        // check is needed as there is for the prefixed hours line.
        if (count > 0)
            parts.append(*label + u": "_s + QString::number(count));
    }
    return parts.join(u", "_s);
}

QList<DisciplineTag> tagsOf(const CurriculumDiscipline &discipline, const Strings &strings)
{
    // The flags are independent, so one discipline can have several tags, in this fixed order;
    // course work and course project share a colour role.
    QList<DisciplineTag> tags;
    if (discipline.hasExam)
        tags.append({strings.controlExam, QStringLiteral("error")});
    if (discipline.hasZachet)
        tags.append({strings.controlZachet, QStringLiteral("secondary")});
    if (discipline.hasCourseWork)
        tags.append({strings.controlCourseWork, QStringLiteral("tertiary")});
    if (discipline.hasCourseProject)
        tags.append({strings.controlCourseProject, QStringLiteral("tertiary")});
    return tags;
}

} // namespace

QString controlFilterLabel(ControlFilter filter)
{
    switch (filter) {
    case ControlFilter::ALL:
        break;
    case ControlFilter::EXAM:
        return QStringLiteral("filterExams");
    case ControlFilter::ZACHET:
        return QStringLiteral("filterZachet");
    case ControlFilter::COURSE:
        return QStringLiteral("filterCourseWork");
    }
    // Reached by ALL and by a value outside the enum. The switch has no default branch, which lets
    // compilers warn when a new filter is not handled.
    return QStringLiteral("filterAll");
}

bool controlFilterPasses(ControlFilter filter, const CurriculumDiscipline &discipline)
{
    switch (filter) {
    case ControlFilter::ALL:
        break;
    case ControlFilter::EXAM:
        return discipline.hasExam;
    case ControlFilter::ZACHET:
        return discipline.hasZachet;
    case ControlFilter::COURSE:
        // A discipline with both a course work and a course project still counts once.
        return discipline.hasCourseWork || discipline.hasCourseProject;
    }
    return true;
}

ControlFilter controlFilterFromIndex(int index)
{
    return index >= 0 && index < int(FILTERS.size()) ? FILTERS[index] : ControlFilter::ALL;
}

CurriculumList buildCurriculumList(const Curriculum &curriculum, ControlFilter filter, const Strings &strings)
{
    CurriculumList list;
    const CurriculumMeta &meta = curriculum.meta;
    QStringList header;
    for (const QString &part : {meta.level, meta.year, meta.form}) {
        // Blank parts are dropped so that no separator is left dangling; the parts kept are joined
        // untrimmed.
        if (!part.trimmed().isEmpty())
            header.append(part);
    }
    list.header = header.join(QStringLiteral(" \u00B7 "));
    list.title = meta.courseSemester.isEmpty() ? strings.curriculumTitle : meta.courseSemester;
    // The count is of the whole curriculum, whatever the filter.
    list.summary = strings.text(QStringLiteral("curriculumSummary"))
                       .replace(QLatin1String("{weeks}"), QString::number(meta.weeksInSemester))
                       .replace(QLatin1String("{count}"), QString::number(curriculum.disciplines.size()));

    for (const ControlFilter entry : FILTERS) {
        qsizetype count = 0;
        for (const CurriculumDiscipline &discipline : curriculum.disciplines)
            count += controlFilterPasses(entry, discipline) ? 1 : 0;
        // With 10 disciplines, 4 exams and no course work or project, ALL shows 10, EXAM shows 4
        // and COURSE gets no chip. ALL stays even at 0.
        if (entry == ControlFilter::ALL || count > 0)
            list.chips.append(FilterChip{
                qint32(entry), strings.text(controlFilterLabel(entry)) + u"  "_s + QString::number(count),
                entry == filter});
    }

    // Names repeat on some plans; a repeated one is told apart by its running number.
    QSet<QString> keys;
    for (const CurriculumDiscipline &discipline : curriculum.disciplines) {
        // The key is taken before the filter is applied, so hidden disciplines use up their
        // running numbers too and a card keeps its key when the filter changes.
        const QString key = uniqueKey(keys, discipline.name);
        if (controlFilterPasses(filter, discipline))
            list.disciplines.append(DisciplineItem{key, discipline.name, tagsOf(discipline, strings),
                                                   hoursLine(discipline, strings),
                                                   workLine(discipline, strings)});
    }
    return list;
}

QDebug operator<<(QDebug debug, const FilterChip &value)
{
    return debugGadget(debug, FilterChip::staticMetaObject, &value);
}

QDebug operator<<(QDebug debug, const DisciplineItem &value)
{
    return debugGadget(debug, DisciplineItem::staticMetaObject, &value);
}

} // namespace vintari
