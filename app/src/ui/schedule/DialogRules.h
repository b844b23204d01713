// The texts and choices of the schedule screen's year banner, note dialog and day-event dialog.
#pragma once

#include "data/model/PersonalRecords.h"
#include "data/model/YearTransition.h"
#include "ui/strings/Strings.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

// The year banner: a next-course prompt offers dismiss and accept; a graduation only its close button,
// which accepts.
struct YearBannerTexts {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString acceptLabel MEMBER acceptLabel CONSTANT)
    Q_PROPERTY(bool showDismiss MEMBER showDismiss CONSTANT)
    Q_PROPERTY(QString dismissLabel MEMBER dismissLabel CONSTANT)
public:
    QString title;
    QString message;
    QString acceptLabel;
    bool showDismiss = false;
    QString dismissLabel;

    friend bool operator==(const YearBannerTexts &, const YearBannerTexts &) = default;
};

[[nodiscard]] YearBannerTexts yearBannerTexts(const YearTransitionPrompt &prompt, const Strings &strings);

// A note or an event text can be saved once it holds a character that is not white space.
[[nodiscard]] bool canSaveText(const QString &text);

// The dialogs' second button: delete when there is a record to delete, else cancel; never both.
struct DismissButton {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool deletes MEMBER deletes CONSTANT)
public:
    QString label;
    bool deletes = false;

    friend bool operator==(const DismissButton &, const DismissButton &) = default;
};

[[nodiscard]] DismissButton dismissButton(bool canDelete, const Strings &strings);

// The note dialog's two choices: once (false), with the date filled in, and every week (true).
[[nodiscard]] QString noteOnceLabel(const Strings &strings, const QString &dateText);
[[nodiscard]] QString noteEveryWeekLabel(const Strings &strings);

// Minutes since midnight the event dialog's time starts at: the event's start, or noon for a new
// event or a stored time that does not read.
inline constexpr qint32 NEW_EVENT_START_MINUTES = 12 * 60;
[[nodiscard]] qint32 eventDialogStartMinutes(const std::optional<DayEvent> &initial);
[[nodiscard]] QString eventDialogTitle(const Strings &strings, bool editing);

// The same rules for views. A prompt or an event is taken as the view reads it from the state holder
// (the case, or null).
class DialogRulesForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DialogRules)
    QML_SINGLETON

public:
    using QObject::QObject;

    // Empty texts for anything that is not a prompt.
    Q_INVOKABLE [[nodiscard]] vintari::YearBannerTexts yearBannerTexts(const QVariant &prompt,
                                                                       const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] bool canSaveText(const QString &text) const;
    Q_INVOKABLE [[nodiscard]] vintari::DismissButton dismissButton(bool canDelete,
                                                                   const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] QString noteOnceLabel(const vintari::Strings &strings, const QString &dateText) const;
    Q_INVOKABLE [[nodiscard]] QString noteEveryWeekLabel(const vintari::Strings &strings) const;
    Q_INVOKABLE [[nodiscard]] int eventDialogStartMinutes(const QVariant &event) const;
    Q_INVOKABLE [[nodiscard]] QString eventDialogTitle(const vintari::Strings &strings, bool editing) const;
    // The time the event dialog saves: "HH:MM" of the minutes since midnight.
    Q_INVOKABLE [[nodiscard]] QString eventTimeText(int minutes) const;
};

QDebug operator<<(QDebug debug, const YearBannerTexts &value);
QDebug operator<<(QDebug debug, const DismissButton &value);

} // namespace vintari
