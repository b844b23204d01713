// Reads the timetable site's academic-calendar pages: the education levels, the options offered for
// one level, and the calendar of one chosen programme.
#pragma once

#include "data/model/AcademicCalendar.h"

#include <QList>
#include <QString>

#include <optional>

namespace platform::html {
class Document;
}

namespace vintari {

class CalendarParser {
public:
    CalendarParser() = delete;

    // The levels of a levels page (the curriculum's has the same list); ids no level has are dropped.
    [[nodiscard]] static QList<EducationLevel> parseEducationLevels(const QString &page);

    [[nodiscard]] static CalendarSelectors parseSelectors(const QString &page);

    // The option lists that the calendar's and the curriculum's selector pages share.
    [[nodiscard]] static QList<AcademicYearOption> parseYears(const platform::html::Document &document);
    [[nodiscard]] static QList<StudyForm> parseForms(const platform::html::Document &document);
    [[nodiscard]] static QList<SpecialtyOption> parseSpecialties(const platform::html::Document &document);

    // Absent when the site has no calendar for the programme. A semester number beyond 32 bits raises
    // NumberFormatError: the page is not one the reader can trust.
    [[nodiscard]] static std::optional<AcademicCalendar> parseCalendar(const QString &page);
};

} // namespace vintari
