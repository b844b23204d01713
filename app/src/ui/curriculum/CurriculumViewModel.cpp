/*
 * Connects the general study picker to the curriculum repository by giving the base class three
 * callbacks: the levels, the options of a level, and the load of a finished selection. A course
 * option travels through the picker as a payload and is unpacked again for the load. Apart from
 * that, the stored curriculum is followed into a state flow, from which curriculumList builds the
 * screen's rows on each call.
 */
#include "ui/curriculum/CurriculumViewModel.h"

#include "data/repository/CurriculumRepository.h"
#include "ui/curriculum/CurriculumRows.h"

namespace vintari {

namespace {

platform::Task<StudySelectors> curriculumSelectors(CurriculumRepository &repository, qint32 levelId)
{
    const CurriculumSelectors offered = co_await repository.getSelectors(levelId);
    StudySelectors selectors{offered.years, offered.forms, offered.specialties, {}};
    // The whole option goes along as the payload, and loadCurriculum must read it back as the same
    // type.
    for (const CourseSemesterOption &course : offered.courses)
        selectors.courses.append(StudyCourse{course.id, course.displayName, QVariant::fromValue(course)});
    co_return selectors;
}

platform::Task<bool> loadCurriculum(CurriculumRepository &repository, StudySetupState state)
{
    // Each optional is dereferenced unchecked, so level, year, form, specialty and course must all
    // be chosen before this runs.
    const auto course = state.selectedCourse->payload.value<CourseSemesterOption>();
    const CurriculumSelection selection{idOf(*state.selectedLevel),
                                        *state.selectedYearId,
                                        *state.selectedFormId,
                                        *state.selectedSpecialtyId,
                                        course.id,
                                        course.displayName};
    const std::optional<Curriculum> curriculum = co_await repository.loadCurriculum(selection);
    co_return curriculum.has_value();
}

} // namespace

// The callbacks capture the constructor's argument, since the base is built before the
// `repository` member. The repository must outlive this object.
CurriculumViewModel::CurriculumViewModel(CurriculumRepository &repository, QObject *parent)
    : StudySetupViewModel([&repository] { return repository.getEducationLevels(); },
                          [&repository](qint32 levelId) { return curriculumSelectors(repository, levelId); },
                          [&repository](StudySetupState state) { return loadCurriculum(repository, state); },
                          parent),
      repository(repository)
{
    follow(repository.cachedCurriculumFlow(), _cachedCurriculum, [this] { emit cachedCurriculumChanged(); });
}

void CurriculumViewModel::refreshCachedCurriculum()
{
    launchQuietly([this]() -> platform::Task<void> { co_await repository.refreshCachedCurriculum(); });
}

QVariant CurriculumViewModel::curriculumList(const Strings &strings, int filter) const
{
    const std::optional<CachedCurriculum> stored = _cachedCurriculum.value();
    // An empty QVariant reaches QML as undefined.
    if (!stored)
        return {};
    return QVariant::fromValue(
        buildCurriculumList(stored->curriculum, controlFilterFromIndex(filter), strings));
}

} // namespace vintari
