/*
 * Works out what the year banner, the note dialog and the day-event dialog show, as plain values
 * built from the arguments and a Strings table. The rules are free functions that keep no state,
 * so calls may come in any order. DialogRulesForQml puts them within reach of QML: where a view
 * passes a QVariant, the method first turns it into a typed value or into nothing, then hands over
 * to the free function. Those calls are written with vintari:: because the member of the same name
 * would otherwise hide the free function.
 */
#include "ui/schedule/DialogRules.h"

#include "data/model/RecordSupport.h"
#include "ui/strings/Formatters.h"

#include <algorithm>

namespace vintari {

namespace {

// Joins several lambdas into one callable whose overloads std::visit chooses between by the type
// of the case held. A case that no lambda accepts does not compile, so a new kind of prompt has to
// be handled here.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

} // namespace

YearBannerTexts yearBannerTexts(const YearTransitionPrompt &prompt, const Strings &strings)
{
    const QString dismiss = strings.yearTransitionDismiss;
    return std::visit(
        Overloaded{[&](const NextCoursePrompt &next) {
                       // The message is copied into a new QString first, because replace() edits
                       // in place and the strings are const.
                       return YearBannerTexts{
                           .title = strings.yearTransitionTitle,
                           .message = QString(strings.yearTransitionMessage)
                                          .replace(QStringLiteral("{old}"), next.currentGroup.name)
                                          .replace(QStringLiteral("{new}"), next.nextGroup.name),
                           .acceptLabel = strings.yearTransitionAccept,
                           .showDismiss = true,
                           .dismissLabel = dismiss};
                   },
                   [&](const GraduationPrompt &graduation) {
                       // The dismiss label is filled in although showDismiss is false, so a view
                       // has to go by the flag and not by whether the label is empty.
                       return YearBannerTexts{.title = strings.graduationTitle,
                                              .message = QString(strings.graduationMessage)
                                                             .replace(QStringLiteral("{old}"),
                                                                      graduation.currentGroup.name),
                                              .acceptLabel = strings.graduationClose,
                                              .showDismiss = false,
                                              .dismissLabel = dismiss};
                   }},
        static_cast<const YearTransitionPrompt::Cases &>(prompt));
}

bool canSaveText(const QString &text)
{
    // An empty text gives false, as any_of finds nothing in it; " \n" gives false too, while " a "
    // gives true. The text is only examined, not trimmed.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

DismissButton dismissButton(bool canDelete, const Strings &strings)
{
    return canDelete ? DismissButton{.label = strings.noteDelete, .deletes = true}
                     : DismissButton{.label = strings.colorCancel, .deletes = false};
}

QString noteOnceLabel(const Strings &strings, const QString &dateText)
{
    // A template without "{date}" comes back unchanged.
    return strings.text(QStringLiteral("noteOnce")).replace(QStringLiteral("{date}"), dateText);
}

QString noteEveryWeekLabel(const Strings &strings)
{
    return strings.text(QStringLiteral("noteEveryWeek"));
}

qint32 eventDialogStartMinutes(const std::optional<DayEvent> &initial)
{
    if (!initial)
        return NEW_EVENT_START_MINUTES;
    // value_or tests for presence, not for zero: an event at midnight keeps its 0, and only an
    // event without a start time falls back to 720.
    return initial->startMinutes().value_or(NEW_EVENT_START_MINUTES);
}

QString eventDialogTitle(const Strings &strings, bool editing)
{
    return strings.text(editing ? QStringLiteral("dayEventTitle") : QStringLiteral("dayEventAdd"));
}

YearBannerTexts DialogRulesForQml::yearBannerTexts(const QVariant &prompt, const Strings &strings) const
{
    // A value that is no case of the prompt gives no prompt, and the default result then has empty
    // texts and showDismiss false.
    const std::optional<YearTransitionPrompt> known = familyOfCase<YearTransitionPrompt>(prompt);
    return known ? vintari::yearBannerTexts(*known, strings) : YearBannerTexts();
}

bool DialogRulesForQml::canSaveText(const QString &text) const
{
    return vintari::canSaveText(text);
}

DismissButton DialogRulesForQml::dismissButton(bool canDelete, const Strings &strings) const
{
    return vintari::dismissButton(canDelete, strings);
}

QString DialogRulesForQml::noteOnceLabel(const Strings &strings, const QString &dateText) const
{
    return vintari::noteOnceLabel(strings, dateText);
}

QString DialogRulesForQml::noteEveryWeekLabel(const Strings &strings) const
{
    return vintari::noteEveryWeekLabel(strings);
}

int DialogRulesForQml::eventDialogStartMinutes(const QVariant &event) const
{
    // The type is compared before the value is taken, since value<DayEvent>() on another type can
    // yield a default-constructed event that would pass for a real one. A null variant fails the
    // comparison and so counts as a new event, starting at 720.
    return vintari::eventDialogStartMinutes(event.metaType() == QMetaType::fromType<DayEvent>()
                                                ? std::optional(event.value<DayEvent>())
                                                : std::nullopt);
}

QString DialogRulesForQml::eventDialogTitle(const Strings &strings, bool editing) const
{
    return vintari::eventDialogTitle(strings, editing);
}

QString DialogRulesForQml::eventTimeText(int minutes) const
{
    // Keeps the hour within 0 to 23 whatever the view passes: 1440 becomes 1439 and gives 23 and
    // 59, -5 becomes 0, and 545 gives 9 and 5.
    const int bounded = std::clamp(minutes, 0, 24 * 60 - 1);
    return formatTime(bounded / 60, bounded % 60);
}

QDebug operator<<(QDebug debug, const YearBannerTexts &value)
{
    return debugRecord(debug, value);
}

QDebug operator<<(QDebug debug, const DismissButton &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
