// Decodes a full-time group's name ("2бАД1": course, evening marker, level letter, specialty letters,
// group number) and picks the matching entries of the site's calendar and curriculum selectors.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/RecordSupport.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintari {

// A decoded group name. `specialtyCode` is never empty and keeps the level letter ("бАД").
struct GroupNameInfo {
    Q_GADGET
    Q_PROPERTY(qint32 course MEMBER course CONSTANT)
    Q_PROPERTY(vintari::StudyForm form MEMBER form CONSTANT)
    Q_PROPERTY(vintari::EducationLevel level MEMBER level CONSTANT)
    Q_PROPERTY(QString specialtyCode MEMBER specialtyCode CONSTANT)
public:
    qint32 course = 0;
    StudyForm form = StudyForm::DAY;
    EducationLevel level = EducationLevel::BACHELOR;
    QString specialtyCode;

    // The site id of the first form equal to `form`, else of the first form; absent for no forms.
    [[nodiscard]] std::optional<qint32> pickFormId(const QList<StudyForm> &forms) const;

    // The options whose text carries exactly this specialty code, in order.
    [[nodiscard]] QList<SpecialtyOption> pickSpecialties(const QList<SpecialtyOption> &options) const;

    friend bool operator==(const GroupNameInfo &, const GroupNameInfo &) = default;
};

namespace GroupNameParser {

// Absent when the name has no leading course number or nothing after it but an evening marker.
[[nodiscard]] std::optional<GroupNameInfo> parse(const QString &name);

// The specialty code of a selector option's text "… - code - …": the trimmed text between the first
// and the second " - "; absent when there is none or it is blank.
[[nodiscard]] std::optional<QString> extractSpecialtyCode(const QString &optionText);

} // namespace GroupNameParser

size_t qHash(const GroupNameInfo &value, size_t seed = 0);
QDebug operator<<(QDebug debug, const GroupNameInfo &value);

} // namespace vintari
