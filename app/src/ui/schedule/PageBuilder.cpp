/*
 * Turns a date into the page shown for it, and keeps the inputs for that in step with the state
 * holder. SchedulePages changes a page number into a date by its distance from today and asks
 * PageBuilder, which answers from its stored PageInputs. Every change of those inputs takes one
 * path: copy them, edit the copy, hand it to setInputs, then raise the revision. A group's lessons
 * come from the week schedule, those of another kind of subject from a callback into the state
 * holder. page() and lessonCount() branch alike, so a change to one belongs in the other too.
 */
#include "ui/schedule/PageBuilder.h"

#include "data/model/DayStatus.h"
#include "data/model/VeltTime.h"
#include "ui/schedule/ScheduleViewModel.h"
#include "ui/strings/Formatters.h"

namespace vintari {

using namespace Qt::StringLiterals;

namespace {

bool isRegular(const DayStatus &status)
{
    return std::holds_alternative<DayStatus::Regular>(status);
}

// An absent text becomes an empty string with its flag false, which keeps it apart from a text
// that is present but empty. subtitleStyle is not touched here, so it stays at its default unless
// the caller sets it.
void setStatus(PageSpec &spec, const std::optional<QString> &title, const std::optional<QString> &subtitle,
               const QString &colorRole)
{
    spec.form = u"status"_s;
    spec.hasTitle = title.has_value();
    spec.title = title.value_or(QString());
    spec.hasSubtitle = subtitle.has_value();
    spec.subtitle = subtitle.value_or(QString());
    spec.colorRole = colorRole;
}

// The status pages of a full-time group's days without lessons.
void setFullTimeStatus(PageSpec &spec, const DayStatus &status, const Strings &strings)
{
    // The visitor is instantiated for each alternative, and `if constexpr` keeps a field such as
    // rangeText to the type that has it. An alternative without a branch leaves the form empty;
    // Regular is one, and page() has returned before calling this for it.
    std::visit(
        [&](const auto &day) {
            using Day = std::decay_t<decltype(day)>;
            if constexpr (std::is_same_v<Day, DayStatus::Weekend>) {
                setStatus(spec, strings.daySunday, strings.dayOff, u"primary"_s);
                spec.subtitleStyle = u"bodyLarge"_s;
            } else if constexpr (std::is_same_v<Day, DayStatus::Holiday>) {
                setStatus(spec, strings.dayStatusHoliday, day.rangeText, u"error"_s);
            } else if constexpr (std::is_same_v<Day, DayStatus::Vacation>) {
                setStatus(spec, strings.dayStatusVacation, day.rawTitle, u"secondary"_s);
            } else if constexpr (std::is_same_v<Day, DayStatus::Internship>) {
                setStatus(spec, strings.dayStatusInternship, day.rawTitle, u"tertiary"_s);
            } else if constexpr (std::is_same_v<Day, DayStatus::NotInSemester>) {
                setStatus(spec, strings.dayStatusNotInSemester, std::nullopt, u"outline"_s);
            } else if constexpr (std::is_same_v<Day, DayStatus::ExamSession>) {
                // Just the form and colour are set here. page() tests for this form afterwards and
                // fills in the exam part, which needs the date and the exam state.
                spec.form = u"exam"_s;
                spec.colorRole = u"error"_s;
            }
        },
        static_cast<const DayStatus::variant &>(status));
}

} // namespace

PageBuilder::PageBuilder(PageInputs inputs) : inputs_(std::move(inputs))
{
}

void PageBuilder::setInputs(PageInputs inputs)
{
    // The remembered next dates stand on the subject's lessons, the calendar and the parity.
    const bool searchInputsChanged =
        inputs.zaochLessons != inputs_.zaochLessons || inputs.teacherWeek != inputs_.teacherWeek ||
        inputs.teacherExams != inputs_.teacherExams || inputs.calendar != inputs_.calendar ||
        inputs.weekType != inputs_.weekType || inputs.weekCalendar != inputs_.weekCalendar ||
        inputs.today != inputs_.today || inputs.selectedSubject != inputs_.selectedSubject;
    // The comparison has to come before this move, which overwrites the old values. A new
    // currentTime on the same day passes it as unchanged, so a clock tick does not throw away the
    // remembered dates. The callback takes no part, since two std::function objects cannot be
    // compared.
    inputs_ = std::move(inputs);
    if (searchInputsChanged) {
        nextDates_.clear();
    }
}

bool PageBuilder::nonGroupSubject() const
{
    return isNonGroupSubject(inputs_.selectedSubject);
}

QString PageBuilder::noteOwner() const
{
    return inputs_.selectedSubject ? inputs_.selectedSubject->noteOwner() : QString();
}

// Parity is reckoned from today and today's week type, which is why a change of either also clears
// the remembered next dates.
WeekType PageBuilder::weekTypeOf(QDate date) const
{
    return weekTypeForDate(inputs_.today, date, inputs_.weekType, inputs_.weekCalendar);
}

QList<Lesson> PageBuilder::subjectLessons(QDate date) const
{
    if (!inputs_.subjectLessonsForDate) {
        return {};
    }
    // The day's status does not stop the lookup. It travels on as withTeacherWeek, which is true
    // only for a Regular date.
    const bool regular = isRegular(DayStatusResolver::resolve(date, inputs_.calendar));
    return inputs_.subjectLessonsForDate(date, weekTypeOf(date), regular);
}

// Tries the following days one by one and stops at the first with lessons; the date itself is not
// tried. From 1 March with the next lessons on 4 March, i runs 1, 2, 3. Storing the answer is what
// makes this method, and page() with it, non-const.
std::optional<QDate> PageBuilder::nextLessonDate(QDate date)
{
    if (const auto cached = nextDates_.find(date); cached != nextDates_.end()) {
        return cached->second;
    }
    std::optional<QDate> found;
    for (int i = 1; i <= NEXT_DATE_HORIZON && !found; ++i) {
        const QDate day = date.addDays(i);
        if (!subjectLessons(day).isEmpty()) {
            found = day;
        }
    }
    // A search that found nothing is stored as well, as an empty optional; otherwise each new
    // request for that date would walk all 400 days again.
    nextDates_.emplace(date, found);
    return found;
}

PageSpec PageBuilder::page(QDate date, const Strings &strings)
{
    PageSpec spec;
    spec.date = date.toString(Qt::ISODate);
    spec.dateText = dayMonth(strings, date, false);
    // Qt counts Monday as 1 and Sunday as 7 while the list starts at 0, so Wednesday, 3, reads
    // index 2.
    spec.dayName = strings.daysFull().value(date.dayOfWeek() - 1);
    spec.isToday = date == inputs_.today;
    spec.weekType = weekTypeOf(date);
    spec.events = eventsFor(inputs_.dayEvents, noteOwner(), date);
    spec.eventsRoutable = inputs_.navAvailable;

    // A reference into spec, so what is filled in here goes out with every return below, whatever
    // the form.
    DayPageInput &day = spec.dayPage;
    day.dayName = spec.dayName;
    day.isToday = spec.isToday;
    day.currentTime = inputs_.currentTime;
    day.notes = inputs_.lessonNotes;
    day.noteOwner = noteOwner();
    day.date = date;
    day.navAvailable = inputs_.navAvailable;
    day.events = spec.events;

    const DayStatus status = DayStatusResolver::resolve(date, inputs_.calendar);
    if (nonGroupSubject()) {
        const QList<Lesson> lessons = subjectLessons(date);
        if (!lessons.isEmpty()) {
            // The subject's lessons of the date are already those of its parity: the page keeps them all.
            day.daySchedule = DaySchedule{spec.dayName, lessons, {}};
            day.weekType = WeekType::UNKNOWN;
            spec.form = u"day"_s;
            return spec;
        }
        // Tells a subject with nothing loaded at all from one that merely has no lessons on this
        // date; the two get different subtitles.
        const bool notPublished =
            inputs_.zaochLessons.isEmpty() && !inputs_.teacherWeek && inputs_.teacherExams.isEmpty();
        // The dereference relies on isNonGroupSubject() being false for an unset subject.
        const bool teacher = std::holds_alternative<ScheduleSubject::Teacher>(*inputs_.selectedSubject);
        const QString subtitle =
            notPublished ? strings.text(teacher ? u"zaochNotPublishedTeacher"_s : u"zaochNotPublishedGroup"_s)
                         : strings.noLessons;
        setStatus(spec, std::nullopt, subtitle, u"onSurfaceVariant"_s);
        if (const std::optional<QDate> next = nextLessonDate(date)) {
            spec.hasNext = true;
            spec.nextDate = next->toString(Qt::ISODate);
            spec.nextDateText = dayMonth(strings, *next, false);
            // Counted from today, not from the page's own date: with today 10 March and the next
            // lessons on 14 March the page is 5000 + 4 = 5004.
            spec.nextPage = TODAY_PAGE + int(inputs_.today.daysTo(*next));
        }
        return spec;
    }

    if (isRegular(status)) {
        if (inputs_.schedule) {
            day.daySchedule = dayFor(*inputs_.schedule, date);
        }
        day.weekType = spec.weekType;
        // Pins and parity are set before the form is chosen, because shownLessons is handed the
        // whole day input. The choice is made on the filtered lessons, so a date whose lessons all
        // belong to the other parity becomes "emptyDay" and not a "day" with nothing in it.
        day.pins = inputs_.lessonPins;
        spec.form = shownLessons(lessonsOfParity(day.daySchedule, day.weekType), day).isEmpty()
                        ? u"emptyDay"_s
                        : u"day"_s;
        return spec;
    }
    setFullTimeStatus(spec, status, strings);
    if (spec.form == u"exam"_s) {
        spec.exam = examPage(date, inputs_.examState, strings);
    }
    return spec;
}

// Goes through the same cases as page() so that the week strip's number agrees with the page. It
// does not look for a next date, so it can stay const.
qint32 PageBuilder::lessonCount(QDate date) const
{
    if (nonGroupSubject()) {
        return qint32(subjectLessons(date).size());
    }
    const DayStatus status = DayStatusResolver::resolve(date, inputs_.calendar);
    if (isRegular(status)) {
        if (!inputs_.schedule) {
            return 0;
        }
        // Holds just the pins and the date. Should shownLessons come to depend on another field,
        // that field has to be set here too, or the count drifts from the page.
        DayPageInput day{.pins = inputs_.lessonPins, .date = date};
        return qint32(
            shownLessons(lessonsOfParity(dayFor(*inputs_.schedule, date), weekTypeOf(date)), day).size());
    }
    if (std::holds_alternative<DayStatus::ExamSession>(status) && inputs_.examState) {
        // Gives null for an exam state other than Ready, which then falls through to a count of 0.
        if (const auto *ready = std::get_if<ExamScheduleState::Ready>(&*inputs_.examState)) {
            return qint32(examsOn(ready->exams, date).size());
        }
    }
    return 0;
}

SchedulePages::SchedulePages(QObject *parent) : QObject(parent)
{
}

QObject *SchedulePages::viewModel() const
{
    return viewModel_;
}

void SchedulePages::setViewModel(QObject *viewModel)
{
    // An object of another type casts to null and is handled like clearing the view model.
    auto *holder = qobject_cast<ScheduleViewModel *>(viewModel);
    if (holder == viewModel_) {
        return;
    }
    if (viewModel_) {
        disconnect(viewModel_, nullptr, this, nullptr);
    }
    viewModel_ = holder;
    if (holder) {
        // Whichever signal fires, all inputs are read again; setInputs then finds out by
        // comparison whether the remembered dates must go. The loop needs the listed signals to
        // share one signature, as the braces deduce a single pointer type.
        for (auto signal :
             {&ScheduleViewModel::scheduleChanged, &ScheduleViewModel::weekTypeChanged,
              &ScheduleViewModel::selectedSubjectChanged, &ScheduleViewModel::zaochLessonsChanged,
              &ScheduleViewModel::teacherWeekChanged, &ScheduleViewModel::teacherExamsChanged,
              &ScheduleViewModel::weekCalendarChanged, &ScheduleViewModel::examStateChanged,
              &ScheduleViewModel::lessonNotesChanged, &ScheduleViewModel::dayEventsChanged,
              &ScheduleViewModel::lessonPinsChanged, &ScheduleViewModel::academicCalendarChanged}) {
            connect(holder, signal, this, [this] {
                readViewModel();
                changed();
            });
        }
    }
    // The values are read before the signals go out, so a handler that asks for a page gets the
    // new holder's data.
    readViewModel();
    emit viewModelChanged();
    changed();
}

void SchedulePages::setCurrentTime(const QDateTime &currentTime)
{
    if (currentTime == builder_.inputs().currentTime) {
        return;
    }
    PageInputs inputs = builder_.inputs();
    inputs.currentTime = currentTime;
    // today is derived from the clock here and nowhere else. When the date turns, every page
    // number comes to mean one day later, and the next dates are searched afresh.
    inputs.today = veltDateAt(currentTime);
    builder_.setInputs(std::move(inputs));
    emit currentTimeChanged();
    changed();
}

void SchedulePages::setNavAvailable(bool navAvailable)
{
    if (navAvailable == builder_.inputs().navAvailable) {
        return;
    }
    PageInputs inputs = builder_.inputs();
    inputs.navAvailable = navAvailable;
    builder_.setInputs(std::move(inputs));
    emit navAvailableChanged();
    changed();
}

void SchedulePages::setStrings(const Strings &strings)
{
    if (strings == strings_) {
        return;
    }
    // The texts are kept outside PageInputs and passed with each page request, so a change of
    // language raises the revision without clearing the remembered dates.
    strings_ = strings;
    emit stringsChanged();
    changed();
}

QString SchedulePages::dateOfPage(int page) const
{
    // With today 30 April, page 5003 gives 3 May and page 4998 gives 28 April.
    return builder_.inputs().today.addDays(page - TODAY_PAGE).toString(Qt::ISODate);
}

PageSpec SchedulePages::page(int page)
{
    return builder_.page(builder_.inputs().today.addDays(page - TODAY_PAGE), strings_);
}

int SchedulePages::lessonCount(int page) const
{
    return builder_.lessonCount(builder_.inputs().today.addDays(page - TODAY_PAGE));
}

QDateTime SchedulePages::now() const
{
    return viewModel_ ? viewModel_->clock().now() : QDateTime::currentDateTimeUtc();
}

void SchedulePages::readViewModel()
{
    // Starting from a copy keeps today, currentTime and navAvailable, which do not come from the
    // state holder.
    PageInputs inputs = builder_.inputs();
    const ScheduleViewModel *holder = viewModel_;
    if (holder) {
        inputs.selectedSubject = holder->selectedSubject().value();
        inputs.schedule = holder->schedule().value();
        inputs.weekType = holder->weekType().value();
        inputs.weekCalendar = holder->weekCalendar().value();
        inputs.calendar = holder->academicCalendar().value();
        inputs.examState = holder->examState().value();
        inputs.lessonPins = holder->lessonPins().value();
        inputs.lessonNotes = holder->lessonNotes().value();
        inputs.dayEvents = holder->dayEvents().value();
        inputs.zaochLessons = holder->zaochLessons().value();
        inputs.teacherWeek = holder->teacherWeek().value();
        inputs.teacherExams = holder->teacherExams().value();
        // The callback is stored in the inputs and may outlive the holder, so it keeps a QPointer
        // and gives an empty list once the holder is destroyed.
        inputs.subjectLessonsForDate = [holder = QPointer<ScheduleViewModel>(viewModel_)](
                                           QDate date, WeekType weekType, bool withTeacherWeek) {
            return holder ? holder->subjectLessonsForDate(date, weekType, withTeacherWeek) : QList<Lesson>();
        };
    } else {
        // Without a holder every field not named here falls back to its default, so no data of the
        // previous holder remains.
        inputs = PageInputs{
            .today = inputs.today, .currentTime = inputs.currentTime, .navAvailable = inputs.navAvailable};
    }
    builder_.setInputs(std::move(inputs));
}

void SchedulePages::changed()
{
    // Raised before the signal, so a handler reads the new number. Callers store their new values
    // before calling this.
    ++revision_;
    emit revisionChanged();
}

QDebug operator<<(QDebug debug, const PageSpec &value)
{
    return debugRecord(debug, value);
}

} // namespace vintari
