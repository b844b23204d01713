// A study programme's working plan for one course and semester (the curriculum), the parameters it
// is fetched for and the choices the site offers for them.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/RecordSupport.h"

#include <QList>
#include <QString>

namespace vintari {

// The parameters of one curriculum request; crsNo and crsSem come from one CourseSemesterOption.
struct CurriculumSelection {
    // Q_GADGET gives a plain value type a meta-object, so its properties can be read by name
    // without QObject. The macro leaves the access private, which is why `public:` has to follow
    // the properties.
    Q_GADGET
    Q_PROPERTY(qint32 levelId MEMBER levelId CONSTANT)
    Q_PROPERTY(qint32 yearId MEMBER yearId CONSTANT)
    Q_PROPERTY(qint32 formId MEMBER formId CONSTANT)
    Q_PROPERTY(qint32 specialtyId MEMBER specialtyId CONSTANT)
    Q_PROPERTY(qint32 crsNo MEMBER crsNo CONSTANT)
    Q_PROPERTY(QString crsSem MEMBER crsSem CONSTANT)
public:
    // Zero means not filled in: educationLevelFromId finds no level for it.
    qint32 levelId = 0;
    qint32 yearId = 0;
    qint32 formId = 0;
    qint32 specialtyId = 0;
    qint32 crsNo = 0;
    // Kept as text and compared character by character, so "1" and "01" would make two different
    // selections.
    QString crsSem;

    static auto jsonFields()
    {
        using namespace platform::json;
        // The quoted names are the JSON keys, and the members are reached by pointer. A member can
        // be renamed in C++ without touching data already written, as long as its quoted name
        // stays.
        return fields(required("levelId", &CurriculumSelection::levelId),
                      required("yearId", &CurriculumSelection::yearId),
                      required("formId", &CurriculumSelection::formId),
                      required("specialtyId", &CurriculumSelection::specialtyId),
                      required("crsNo", &CurriculumSelection::crsNo),
                      required("crsSem", &CurriculumSelection::crsSem));
    }

    // Defaulted, so a new field is compared without further work. The property list, jsonFields
    // and qHash do not follow by themselves and have to be extended by hand.
    friend bool operator==(const CurriculumSelection &, const CurriculumSelection &) = default;
};

// One course-and-semester choice of the site.
struct CourseSemesterOption {
    Q_GADGET
    Q_PROPERTY(qint32 id MEMBER id CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(qint32 course MEMBER course CONSTANT)
    Q_PROPERTY(bool isAutumn MEMBER isAutumn CONSTANT)
public:
    qint32 id = 0;
    // Takes part in equality, so two options with the same id but different texts are unequal.
    QString displayName;
    qint32 course = 0;
    // Tells apart the two semesters of one course, which `course` alone cannot do.
    bool isAutumn = false;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("id", &CourseSemesterOption::id),
                      required("displayName", &CourseSemesterOption::displayName),
                      required("course", &CourseSemesterOption::course),
                      required("isAutumn", &CourseSemesterOption::isAutumn));
    }

    friend bool operator==(const CourseSemesterOption &, const CourseSemesterOption &) = default;
};

// The choices the site offers once an education level is chosen.
struct CurriculumSelectors {
    // The element types are written with their namespace because the meta-object system records
    // property types by name.
    Q_GADGET
    Q_PROPERTY(QList<vintari::AcademicYearOption> years MEMBER years CONSTANT)
    Q_PROPERTY(QList<vintari::StudyForm> forms MEMBER forms CONSTANT)
    Q_PROPERTY(QList<vintari::SpecialtyOption> specialties MEMBER specialties CONSTANT)
    Q_PROPERTY(QList<vintari::CourseSemesterOption> courses MEMBER courses CONSTANT)
public:
    // Years, forms and specialties use the types of the academic calendar's selectors, so code
    // that shows those choices can serve both.
    QList<AcademicYearOption> years;
    QList<StudyForm> forms;
    QList<SpecialtyOption> specialties;
    // Unlike CalendarSelectors, which holds bare course numbers, each choice here is a record that
    // also carries the semester.
    QList<CourseSemesterOption> courses;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("years", &CurriculumSelectors::years),
                      required("forms", &CurriculumSelectors::forms),
                      required("specialties", &CurriculumSelectors::specialties),
                      required("courses", &CurriculumSelectors::courses));
    }

    // Lists compare element by element in order, so the same choices in another order make unequal
    // selectors.
    friend bool operator==(const CurriculumSelectors &, const CurriculumSelectors &) = default;
};

// The header of a working plan: the site's texts and the number of study weeks.
struct CurriculumMeta {
    Q_GADGET
    Q_PROPERTY(QString standard MEMBER standard CONSTANT)
    Q_PROPERTY(QString level MEMBER level CONSTANT)
    Q_PROPERTY(QString year MEMBER year CONSTANT)
    Q_PROPERTY(QString form MEMBER form CONSTANT)
    Q_PROPERTY(QString courseSemester MEMBER courseSemester CONSTANT)
    Q_PROPERTY(qint32 weeksInSemester MEMBER weeksInSemester CONSTANT)
public:
    QString standard;
    QString level;
    QString year;
    QString form;
    // Course and semester in one text. CalendarMeta, by contrast, has the course as a number.
    QString courseSemester;
    // Zero until filled in, so check it before dividing by it.
    qint32 weeksInSemester = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("standard", &CurriculumMeta::standard),
                      required("level", &CurriculumMeta::level), required("year", &CurriculumMeta::year),
                      required("form", &CurriculumMeta::form),
                      required("courseSemester", &CurriculumMeta::courseSemester),
                      required("weeksInSemester", &CurriculumMeta::weeksInSemester));
    }

    friend bool operator==(const CurriculumMeta &, const CurriculumMeta &) = default;
};

// One discipline of the plan: weekly hours, forms of assessment and counts of assignments.
struct CurriculumDiscipline {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(qint32 lectureHours MEMBER lectureHours CONSTANT)
    Q_PROPERTY(qint32 practiceHours MEMBER practiceHours CONSTANT)
    Q_PROPERTY(qint32 labHours MEMBER labHours CONSTANT)
    Q_PROPERTY(bool hasCourseWork MEMBER hasCourseWork CONSTANT)
    Q_PROPERTY(bool hasCourseProject MEMBER hasCourseProject CONSTANT)
    Q_PROPERTY(bool hasZachet MEMBER hasZachet CONSTANT)
    Q_PROPERTY(bool hasExam MEMBER hasExam CONSTANT)
    Q_PROPERTY(qint32 practiceWeeks MEMBER practiceWeeks CONSTANT)
    Q_PROPERTY(qint32 rgrCount MEMBER rgrCount CONSTANT)
    Q_PROPERTY(qint32 referatCount MEMBER referatCount CONSTANT)
public:
    QString name;
    // Whole numbers only: a value such as 1.5 hours cannot be held here or in the two fields
    // below.
    qint32 lectureHours = 0;
    qint32 practiceHours = 0;
    qint32 labHours = 0;
    // The four flags are independent: a discipline may have both a course work and an exam, or
    // none of them set.
    bool hasCourseWork = false;
    bool hasCourseProject = false;
    bool hasZachet = false;
    bool hasExam = false;
    // Not derived from practiceHours, and nothing here ties the two: either may be zero while the
    // other is not.
    qint32 practiceWeeks = 0;
    qint32 rgrCount = 0;
    qint32 referatCount = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        // Each flag and count has a key of its own, so a discipline is written and read without
        // packing or deriving any value.
        return fields(required("name", &CurriculumDiscipline::name),
                      required("lectureHours", &CurriculumDiscipline::lectureHours),
                      required("practiceHours", &CurriculumDiscipline::practiceHours),
                      required("labHours", &CurriculumDiscipline::labHours),
                      required("hasCourseWork", &CurriculumDiscipline::hasCourseWork),
                      required("hasCourseProject", &CurriculumDiscipline::hasCourseProject),
                      required("hasZachet", &CurriculumDiscipline::hasZachet),
                      required("hasExam", &CurriculumDiscipline::hasExam),
                      required("practiceWeeks", &CurriculumDiscipline::practiceWeeks),
                      required("rgrCount", &CurriculumDiscipline::rgrCount),
                      required("referatCount", &CurriculumDiscipline::referatCount));
    }

    friend bool operator==(const CurriculumDiscipline &, const CurriculumDiscipline &) = default;
};

// The whole plan: one header and its disciplines in list order. A default-built value has an empty
// list and zero weeks, and equals any other default-built one.
struct Curriculum {
    Q_GADGET
    Q_PROPERTY(vintari::CurriculumMeta meta MEMBER meta CONSTANT)
    Q_PROPERTY(QList<vintari::CurriculumDiscipline> disciplines MEMBER disciplines CONSTANT)
public:
    CurriculumMeta meta;
    QList<CurriculumDiscipline> disciplines;

    static auto jsonFields()
    {
        using namespace platform::json;
        // The nested records bring their own jsonFields, so a field added to a discipline needs no
        // change here.
        return fields(required("meta", &Curriculum::meta), required("disciplines", &Curriculum::disciplines));
    }

    friend bool operator==(const Curriculum &, const Curriculum &) = default;
};

// The stored curriculum ("cached_curriculum").
struct CachedCurriculum {
    Q_GADGET
    Q_PROPERTY(vintari::CurriculumSelection selection MEMBER selection CONSTANT)
    Q_PROPERTY(vintari::Curriculum curriculum MEMBER curriculum CONSTANT)
    Q_PROPERTY(qint64 cachedAt MEMBER cachedAt CONSTANT)
public:
    // Stored beside the plan so that a reader can compare it with the selection now wanted and
    // tell whether the stored plan answers it.
    CurriculumSelection selection;
    Curriculum curriculum;
    // A 64-bit number with no unit fixed by the type, so writer and reader have to agree on one.
    // Zero stands for a record that was never stamped.
    qint64 cachedAt = 0;

    static auto jsonFields()
    {
        using namespace platform::json;
        return fields(required("selection", &CachedCurriculum::selection),
                      required("curriculum", &CachedCurriculum::curriculum),
                      required("cachedAt", &CachedCurriculum::cachedAt));
    }

    // Includes cachedAt, so fetching an unchanged plan again gives an unequal record. Compare
    // `curriculum` to see whether the content changed.
    friend bool operator==(const CachedCurriculum &, const CachedCurriculum &) = default;
};

// These overloads stand in the namespace of their types so that Qt's QHash and QSet find them by
// argument-dependent lookup. The default seed allows a direct call with the value alone.
size_t qHash(const CurriculumSelection &value, size_t seed = 0);
size_t qHash(const CourseSemesterOption &value, size_t seed = 0);
// Also relies on the overloads for AcademicYearOption and SpecialtyOption from AcademicCalendar.h.
size_t qHash(const CurriculumSelectors &value, size_t seed = 0);
size_t qHash(const CurriculumMeta &value, size_t seed = 0);
size_t qHash(const CurriculumDiscipline &value, size_t seed = 0);
size_t qHash(const Curriculum &value, size_t seed = 0);
size_t qHash(const CachedCurriculum &value, size_t seed = 0);

// Found by the same lookup, so `qDebug() << value` works from any namespace.
QDebug operator<<(QDebug debug, const CurriculumSelection &value);
QDebug operator<<(QDebug debug, const CourseSemesterOption &value);
QDebug operator<<(QDebug debug, const CurriculumSelectors &value);
QDebug operator<<(QDebug debug, const CurriculumMeta &value);
QDebug operator<<(QDebug debug, const CurriculumDiscipline &value);
QDebug operator<<(QDebug debug, const Curriculum &value);
QDebug operator<<(QDebug debug, const CachedCurriculum &value);

} // namespace vintari
