/*
 * Chooses the menu's short texts from stored state, the language's strings and a day passed in, so
 * no clock is read here. Each subtitle deals with missing data first and then narrows down to the
 * most telling text available. Only the exam subtitle can be absent; the other functions fall back
 * on a general text.
 */
#include "ui/settings/MenuRules.h"

#include "build_settings.h"
#include "ui/strings/Formatters.h"
#include "ui/appearance/AppearanceRules.h"

#include <QDebug>

#include <algorithm>

namespace vintari {

std::optional<QString> examSubtitle(const std::optional<ExamScheduleState> &state, QDate today,
                                    const Strings &strings)
{
    if (!state)
        return std::nullopt;
    // QString::replace changes the string it is called on, so the template is copied first and the
    // shared strings keep their "{date}" marker for the next call.
    if (const auto *notYet = std::get_if<ExamScheduleState::NotYet>(&*state))
        return QString(strings.examsAvailableFromShort)
            .replace(QStringLiteral("{date}"), formatDate(notYet->availableFrom));
    if (std::holds_alternative<ExamScheduleState::NoData>(*state))
        return strings.text(QStringLiteral("examsNotPublishedShort"));
    // NotYet and NoData have returned above, which leaves Ready; std::get would throw on any other
    // alternative.
    const std::optional<Exam> next = firstExamFrom(std::get<ExamScheduleState::Ready>(*state).exams, today);
    if (!next)
        return std::nullopt;
    return strings.text(QStringLiteral("examsNextShort"))
        .replace(QStringLiteral("{date}"), dayMonth(strings, next->dateTime.date(), false));
}

QString calendarSubtitle(const std::optional<CachedCalendar> &cached, QDate today, const Strings &strings)
{
    if (!cached)
        return strings.academicCalendarNotConfigured;
    const std::optional<AcademicPeriod> period = currentPeriod(cached->calendar, today);
    // A stored calendar without a period to show for today still tells that it is configured.
    return period ? periodText(strings, *period) : strings.academicCalendarConfigured;
}

QString curriculumSubtitle(const std::optional<CachedCurriculum> &cached, const Strings &strings)
{
    if (!cached)
        return strings.curriculumNotConfigured;
    const QString &courseSemester = cached->curriculum.meta.courseSemester;
    // Trimming serves only the test for blank text; a text with content is returned with its
    // spacing untouched.
    return courseSemester.trimmed().isEmpty() ? strings.academicCalendarConfigured : courseSemester;
}

QString themeLabel(const AppSettings &settings, const std::optional<CustomThemeColors> &colors,
                   const Strings &strings)
{
    switch (settings.themeMode) {
    case ThemeMode::SYSTEM:
        return strings.themeSystem;
    case ThemeMode::LIGHT:
        return strings.themeLight;
    case ThemeMode::DARK:
        return strings.themeDark;
    // The custom mode alone leaves the switch, because its name depends on the colours.
    case ThemeMode::CUSTOM:
        break;
    }
    // Without stored colours there is nothing to compare, so the label falls to the custom theme's
    // name.
    const std::optional<ThemePreset> preset = colors ? activePreset(ThemeMode::CUSTOM, *colors) : std::nullopt;
    if (!preset)
        return strings.themeCustom;
    // A family that has no entry among the preset names also reads as the custom theme.
    return strings.themePresetNames.value(preset->family, strings.themeCustom);
}

QString subjectCardName(const std::optional<ScheduleSubject> &subject)
{
    return subject ? subject->displayName() : QStringLiteral("—");
}

QString versionLine()
{
    return QStringLiteral("Vintari ") + QString::fromUtf8(build::VERSION);
}

QDebug operator<<(QDebug debug, const MenuTexts &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
