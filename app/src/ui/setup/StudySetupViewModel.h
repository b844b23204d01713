// The state holder of the step-by-step picker of five study parameters (level, year, form, course,
// specialty), configured by the three operations of the calendar or the curriculum that it serves.
#pragma once

#include "data/model/AcademicCalendar.h"
#include "platform/async/Scope.h"
#include "platform/async/StateFlow.h"
#include "platform/async/Task.h"
#include "ui/StateHolderTasks.h"
#include "ui/strings/Strings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

namespace vintari {

// One course option as the picker handles it, whatever its kind: `id` identifies it (the row key and
// the comparison with the chosen course), `label` is its text, `payload` the option itself.
struct StudyCourse {
    Q_GADGET
    Q_PROPERTY(qint32 id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QVariant payload MEMBER payload CONSTANT)
public:
    qint32 id = 0;
    QString label;
    QVariant payload;

    friend bool operator==(const StudyCourse &, const StudyCourse &) = default;
};

// The choices offered for one education level, in the order the source gave them.
struct StudySelectors {
    Q_GADGET
    Q_PROPERTY(QList<vintari::AcademicYearOption> years MEMBER years CONSTANT)
    Q_PROPERTY(QList<vintari::SpecialtyOption> specialties MEMBER specialties CONSTANT)
    Q_PROPERTY(QList<vintari::StudyCourse> courses MEMBER courses CONSTANT)
public:
    QList<AcademicYearOption> years;
    QList<StudyForm> forms;
    QList<SpecialtyOption> specialties;
    QList<StudyCourse> courses;

    friend bool operator==(const StudySelectors &, const StudySelectors &) = default;
};

// The whole picker state. The enums of the model are no QML types, so QML reads the flags and the
// error here and everything else through the step builder.
struct StudySetupState {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading CONSTANT)
    Q_PROPERTY(QVariant error READ errorValue CONSTANT)
    Q_PROPERTY(bool finished MEMBER finished CONSTANT)
    Q_PROPERTY(bool canApply READ canApply CONSTANT)
public:
    QList<EducationLevel> levels;
    std::optional<EducationLevel> selectedLevel;
    std::optional<StudySelectors> selectors;
    std::optional<qint32> selectedYearId;
    std::optional<qint32> selectedFormId;
    std::optional<qint32> selectedSpecialtyId;
    std::optional<StudyCourse> selectedCourse;
    bool isLoading = false;
    // "no_data" when the source has nothing for the choices, otherwise a failure's message.
    std::optional<QString> error;
    bool finished = false;

    // All five choices are made; nothing else counts.
    [[nodiscard]] bool canApply() const
    {
        return selectedLevel && selectedYearId && selectedFormId && selectedSpecialtyId && selectedCourse;
    }
    [[nodiscard]] QVariant errorValue() const { return error ? QVariant(*error) : QVariant(); }

    friend bool operator==(const StudySetupState &, const StudySetupState &) = default;
};

// The error code of a selection for which the source has no data.
inline const QString NO_DATA_ERROR = QStringLiteral("no_data");

class StudySetupViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(vintari::StudySetupState state READ state NOTIFY setupStateChanged)
public:
    using FetchLevels = std::function<platform::Task<QList<EducationLevel>>()>;
    using FetchSelectors = std::function<platform::Task<StudySelectors>(qint32 levelId)>;
    // True when data was found for the choices (and stored), false when the source has none.
    using Load = std::function<platform::Task<bool>(StudySetupState)>;

    // Starts fetching the levels at once; they are fetched once for the holder's life.
    StudySetupViewModel(FetchLevels fetchLevels, FetchSelectors fetchSelectors, Load load,
                        QObject *parent = nullptr);

    [[nodiscard]] platform::StateFlow<StudySetupState> setupState() const
    {
        return _setupState.asStateFlow();
    }
    [[nodiscard]] StudySetupState state() const { return _setupState.value(); }

    // Clears the four later choices and the level's choices at once, every time, then fetches the
    // level's choices and preselects the first year, form and course.
    void selectLevel(EducationLevel level);
    Q_INVOKABLE void selectYear(qint32 yearId);
    Q_INVOKABLE void selectForm(qint32 formId);
    Q_INVOKABLE void selectSpecialty(qint32 specialtyId);
    void selectCourse(const StudyCourse &course);
    Q_INVOKABLE void clearFinished();
    // Runs `load` for the choices as they are now; does nothing unless all five are made.
    Q_INVOKABLE void apply();

    // For the screen: its page on step `step` (a SetupPage), and a tap on row `index` of that step.
    Q_INVOKABLE [[nodiscard]] QVariant page(const vintari::Strings &strings, const QString &courseTitle,
                                            int step) const;
    Q_INVOKABLE void choose(int step, int index);

signals:
    void setupStateChanged();

protected:
    // From construction on, `state` follows `source`; `changed` runs after each change of it.
    template <typename T>
    void follow(const platform::Flow<T> &source, platform::MutableStateFlow<T> state,
                std::function<void()> changed)
    {
        followIn(scope_, source, std::move(state), std::move(changed));
    }

    // Runs a refresh in the holder's scope; the screen shows only what is stored, so every failure of
    // it is dropped.
    void launchQuietly(std::function<platform::Task<void>()> work);

private:
    template <typename Change> void update(Change change);
    // Shows loading and no error while `work` runs; `work` ends the loading itself when it succeeds.
    // A failure ends it with the failure's message, unless `stale` says the work no longer counts.
    using Work = std::function<platform::Task<void>()>;
    platform::Task<void> whileLoading(Work work, std::function<bool()> stale = {});

    FetchLevels fetchLevels;
    FetchSelectors fetchSelectors;
    Load load;
    platform::MutableStateFlow<StudySetupState> _setupState;
    // Counts level choices, so that the answer for a level no longer chosen is dropped.
    std::uint64_t levelGeneration = 0;
    // Last, so that it ends, and with it every task, before anything those tasks use.
    platform::Scope scope_;
};

QDebug operator<<(QDebug debug, const StudyCourse &value);
QDebug operator<<(QDebug debug, const StudySelectors &value);
QDebug operator<<(QDebug debug, const StudySetupState &value);

} // namespace vintari
