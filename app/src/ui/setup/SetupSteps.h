// The five steps of the study-parameter picker (level, year, form, course, specialty) built from the
// picker's state: what each step offers, what is chosen, and what the screen shows around them.
#pragma once

#include "ui/setup/StudySetupViewModel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

struct Strings;

inline constexpr qsizetype SETUP_STEP_COUNT = 5;

// One row of a step: `key` is the option's id, which the row is keyed by.
struct StepOption {
    Q_GADGET
    Q_PROPERTY(qint32 key MEMBER key CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
public:
    qint32 key = 0;
    QString label;
    bool selected = false;

    friend bool operator==(const StepOption &, const StepOption &) = default;
};

// `picked` is the label of the option chosen in this step, none while nothing is chosen.
struct SetupStep {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QVariant picked READ pickedValue CONSTANT)
    Q_PROPERTY(QList<vintari::StepOption> options MEMBER options CONSTANT)
public:
    QString title;
    std::optional<QString> picked;
    QList<StepOption> options;

    [[nodiscard]] QVariant pickedValue() const { return variantOf(picked); }

    friend bool operator==(const SetupStep &, const SetupStep &) = default;
};

// The picker screen for its current step: every step (for the progress segments), the summary chips
// of the steps before the current one, its heading, and whether Next (or Apply on the last step) is
// enabled. `errorText` is absent while the state has no error.
struct SetupPage {
    Q_GADGET
    Q_PROPERTY(QList<vintari::SetupStep> steps MEMBER steps CONSTANT)
    Q_PROPERTY(qint32 step MEMBER step CONSTANT)
    Q_PROPERTY(QStringList chips MEMBER chips CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(vintari::SetupStep current READ current CONSTANT)
    Q_PROPERTY(bool last READ last CONSTANT)
    Q_PROPERTY(bool canNext MEMBER canNext CONSTANT)
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(QVariant errorText READ errorTextValue CONSTANT)
public:
    QList<SetupStep> steps;
    qint32 step = 0;
    QStringList chips;
    QString heading;
    bool canNext = false;
    bool isLoading = false;
    std::optional<QString> errorText;

    [[nodiscard]] SetupStep current() const { return steps.value(step); }
    [[nodiscard]] bool last() const { return step + 1 == steps.size(); }
    [[nodiscard]] QVariant errorTextValue() const { return variantOf(errorText); }

    friend bool operator==(const SetupPage &, const SetupPage &) = default;
};

[[nodiscard]] QString levelLabel(EducationLevel level, const Strings &strings);
[[nodiscard]] QString formLabel(StudyForm form, const Strings &strings);

// The steps in their order; options follow the order of the state's lists, sorted by nothing.
[[nodiscard]] QList<SetupStep> setupSteps(const StudySetupState &state, const Strings &strings,
                                          const QString &courseTitle);

// Something is chosen in the step and nothing loads; on the level step the level's choices must also
// have arrived.
[[nodiscard]] bool canNext(const StudySetupState &state, const SetupStep &current, qsizetype step);

// `step` is clamped to the steps that exist.
[[nodiscard]] SetupPage setupPage(const StudySetupState &state, const Strings &strings,
                                  const QString &courseTitle, qsizetype step);

// What the row `index` of step `step` does when tapped, on the holder's current state: the level,
// year, form, course or specialty of that row is chosen. A row that does not exist does nothing.
void chooseOption(StudySetupViewModel &viewModel, qsizetype step, qsizetype index);

QDebug operator<<(QDebug debug, const StepOption &value);
QDebug operator<<(QDebug debug, const SetupStep &value);

} // namespace vintari
