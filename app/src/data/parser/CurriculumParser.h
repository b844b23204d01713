// Reads the timetable site's working-plan pages: the options offered for one education level, whose
// courses carry the semester, and the curriculum of one chosen course and semester.
#pragma once

#include "data/model/Curriculum.h"

#include <QString>

#include <optional>

namespace vintari {

class CurriculumParser {
public:
    CurriculumParser() = delete;

    [[nodiscard]] static CurriculumSelectors parseSelectors(const QString &page);

    // Absent when the page holds no plan or a plan without a readable discipline.
    [[nodiscard]] static std::optional<Curriculum> parseCurriculum(const QString &page);
};

} // namespace vintari
