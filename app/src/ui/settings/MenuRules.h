// What the menu shows beside its fixed rows: the subtitles of the exam, calendar and curriculum rows,
// the theme's name, the followed subject, the chosen centre action and the version line.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "data/model/Curriculum.h"
#include "data/model/Exams.h"
#include "data/model/ScheduleSubject.h"
#include "data/model/Settings.h"
#include "ui/navigation/CenterInfo.h"
#include "ui/strings/Strings.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

// The date from which exams will be published, the next exam from today in list order (one today
// counts), or that none are published; none when every listed exam has passed or nothing is stored.
[[nodiscard]] std::optional<QString> examSubtitle(const std::optional<ExamScheduleState> &state, QDate today,
                                                  const Strings &strings);

// The current or next period of the stored calendar, or whether one is stored at all.
[[nodiscard]] QString calendarSubtitle(const std::optional<CachedCalendar> &cached, QDate today,
                                       const Strings &strings);

// The stored curriculum's course and semester as written, or whether one is stored at all.
[[nodiscard]] QString curriculumSubtitle(const std::optional<CachedCurriculum> &cached, const Strings &strings);

// The mode's name; in the mode CUSTOM the family name of the first ready-made theme with the same
// colours, else the custom theme's name.
[[nodiscard]] QString themeLabel(const AppSettings &settings, const std::optional<CustomThemeColors> &colors,
                                 const Strings &strings);

// The followed subject's name, or an em dash.
[[nodiscard]] QString subjectCardName(const std::optional<ScheduleSubject> &subject);

// "Vintari " and the version.
[[nodiscard]] QString versionLine();

// Everything above for one drawing of the menu.
struct MenuTexts {
    Q_GADGET
    Q_PROPERTY(QVariant examSubtitle READ examSubtitleValue CONSTANT)
    Q_PROPERTY(QString calendarSubtitle MEMBER calendarSubtitle CONSTANT)
    Q_PROPERTY(QString curriculumSubtitle MEMBER curriculumSubtitle CONSTANT)
    Q_PROPERTY(QString themeLabel MEMBER themeLabel CONSTANT)
    Q_PROPERTY(QString subjectName MEMBER subjectName CONSTANT)
    Q_PROPERTY(vintari::CenterInfo center MEMBER center CONSTANT)
    Q_PROPERTY(QString version MEMBER version CONSTANT)
public:
    std::optional<QString> examSubtitle;
    QString calendarSubtitle;
    QString curriculumSubtitle;
    QString themeLabel;
    QString subjectName;
    // The stored centre action's row: its outline picture and the title of its screen.
    CenterInfo center;
    QString version;

    [[nodiscard]] QVariant examSubtitleValue() const { return variantOf(examSubtitle); }

    friend bool operator==(const MenuTexts &, const MenuTexts &) = default;
};

QDebug operator<<(QDebug debug, const MenuTexts &value);

} // namespace vintari
