// The state holder of the curriculum: the picker of its parameters over the curriculum repository,
// whose course options are course-and-semester entries, the stored curriculum as a stream, and its
// refresh.
#pragma once

#include "data/model/Curriculum.h"
#include "ui/setup/StudySetupViewModel.h"

#include <QVariant>

#include <optional>

namespace vintari {

class CurriculumRepository;

class CurriculumViewModel : public StudySetupViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariant cachedCurriculum READ cachedCurriculumValue NOTIFY cachedCurriculumChanged)
public:
    explicit CurriculumViewModel(CurriculumRepository &repository, QObject *parent = nullptr);

    // None until the store has answered, and while nothing readable is stored.
    [[nodiscard]] platform::StateFlow<std::optional<CachedCurriculum>> cachedCurriculum() const
    {
        return _cachedCurriculum.asStateFlow();
    }

    // Loads the stored selection again; the outcome shows only in `cachedCurriculum`, and every
    // failure is dropped.
    Q_INVOKABLE void refreshCachedCurriculum();

    // The curriculum screen's list under a filter (a CurriculumList; the filter is a ControlFilter by
    // number), absent while nothing is stored.
    Q_INVOKABLE [[nodiscard]] QVariant curriculumList(const vintari::Strings &strings, int filter) const;

signals:
    void cachedCurriculumChanged();

private:
    [[nodiscard]] QVariant cachedCurriculumValue() const { return variantOf(_cachedCurriculum.value()); }

    CurriculumRepository &repository;
    platform::MutableStateFlow<std::optional<CachedCurriculum>> _cachedCurriculum;
};

} // namespace vintari
