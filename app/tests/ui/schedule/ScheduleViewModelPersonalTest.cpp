/*
 * Exercises what the user adds to the schedule (notes, events, pins), the answers to the year
 * prompt and the planning of reminders. A test starts the model, waits until it is ready, calls it
 * and then polls its flows, because a store write shows up there only later. The reminder tests
 * look at the notification centre instead: a planning cancels a sentinel request, so the
 * sentinel's disappearance shows that one has run. The centre is shared between tests, so each
 * begins by emptying it.
 */
#include "ScheduleViewModelFixture.h"

#include "platform/ios/usernotifications/UNUserNotificationCenter.h"

using namespace vintari;
using namespace vintari::test;

namespace {

const QString sentinel = QStringLiteral("sentinel");

ios::UNUserNotificationCenter &centre()
{
    return ios::UNUserNotificationCenter::currentNotificationCenter();
}

// Sorted: a planning on the background pool may still be adding its requests.
QStringList pendingIds()
{
    QStringList ids;
    // The handler fills the local list by reference and the list is sorted right after, so this
    // relies on the handler having run before the call returns.
    centre().getPendingNotificationRequestsWithCompletionHandler([&](QList<ios::UNNotificationRequest> requests) {
        for (const auto &request : requests)
            ids.append(request.identifier());
    });
    ids.sort();
    return ids;
}

// A request of the test's own: every planning cancels it with the rest.
void addSentinel()
{
    ios::UNMutableNotificationContent content;
    // The trigger lies 86400 seconds, one day, ahead and does not repeat, so the request cannot
    // fire and vanish by itself during a test.
    centre().addNotificationRequest(ios::UNNotificationRequest::requestWithIdentifier(
        sentinel, content, ios::UNTimeIntervalNotificationTrigger::triggerWithTimeInterval(86400, false)));
}

class ScheduleViewModelPersonalTest : public ScheduleViewModelTest {
protected:
    void SetUp() override
    {
        ScheduleViewModelTest::SetUp();
        // Requests left by an earlier test would otherwise show up in pendingIds() and be taken
        // for this test's reminders.
        centre().removeAllPendingNotificationRequests();
    }

    // Waits for a planning, then until a second has passed without one.
    void waitForQuietPlanning()
    {
        for (;;) {
            // Returns at once when no sentinel is pending, so a caller adds one before it starts
            // the model. After a round that was disturbed the sentinel is already gone, and the
            // loop goes straight on to a new one.
            waitFor([] { return !pendingIds().contains(sentinel); });
            addSentinel();
            settle(std::chrono::milliseconds(1200));
            // A sentinel that outlived the 1200 ms proves that no planning ran in them. It stays
            // pending on return, and the caller can use it to notice the next planning.
            if (pendingIds().contains(sentinel))
                return;
        }
    }

    // Polls until the predicate accepts the flow's value, then returns the whole value, so a test
    // can wait for a size and compare the contents afterwards. Callers name T themselves, since it
    // cannot be deduced from a lambda passed as a std::function.
    template <class T> T waitForValue(const platform::StateFlow<T> &flow, const std::function<bool(const T &)> &ready)
    {
        waitFor([&] { return ready(flow.value()); });
        return flow.value();
    }
};

TEST_F(ScheduleViewModelPersonalTest, NotesAreBuiltAtTheCallAndClaimedByTheNextSubject)
{
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    model.saveNote(QStringLiteral("Физика"), TODAY, QStringLiteral("  взять тетрадь "), true, std::nullopt);
    model.saveNote(QStringLiteral("Химия"), TODAY, QStringLiteral("лаба"), false, std::nullopt);
    const QList<LessonNote> notes =
        waitForValue<QList<LessonNote>>(model.lessonNotes(), [](const auto &notes) { return notes.size() == 2; });
    // Note texts keep their outer spaces, unlike event texts. Only the note saved with false
    // carries the date 2026-10-14, and neither has an owner because no subject was followed at the
    // call.
    EXPECT_EQ(notes, (QList<LessonNote>{
                         {QStringLiteral("Физика"), 3, QStringLiteral("  взять тетрадь "), NOW, {}, {}},
                         {QStringLiteral("Химия"), 3, QStringLiteral("лаба"), NOW, {}, QStringLiteral("2026-10-14")},
                     }));

    cacheWeek(ivt1, storedWeek());
    follow(fullTime(ivt1));
    // Following the group is enough to give both waiting notes its owner key; the test saves
    // nothing again.
    waitForValue<QList<LessonNote>>(model.lessonNotes(), [](const auto &notes) {
        return std::all_of(notes.begin(), notes.end(), [](const LessonNote &note) { return note.owner == "g:1187"; });
    });
}

TEST_F(ScheduleViewModelPersonalTest, EventsAreTrimmedAndAnEditedEventKeepsItsIdAndOwner)
{
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    // Differs from the values saved below in date, time and text, so the result shows which fields
    // come from the old event and which from the call.
    const DayEvent edited{.id = 5, .owner = QStringLiteral("t:2391"), .date = QStringLiteral("2026-10-01")};
    model.saveEvent(TODAY, QStringLiteral(" 10:00"), QStringLiteral("  Встреча\t"), QStringLiteral(" 101 "),
                    std::nullopt);
    model.saveEvent(TODAY.addDays(1), QStringLiteral("11:00"), QStringLiteral("Зачёт"), {}, edited);
    const QList<DayEvent> events =
        waitForValue<QList<DayEvent>>(model.dayEvents(), [](const auto &events) { return events.size() == 2; });
    // Text and place lose their outer spaces and tabs, while the time " 10:00" stays as typed. The
    // new event takes NOW as its id; the edited one keeps id 5 and its owner, and is added
    // although no event 5 was stored before.
    EXPECT_EQ(events, (QList<DayEvent>{
                          {NOW, {}, QStringLiteral("2026-10-14"), QStringLiteral(" 10:00"), QStringLiteral("Встреча"),
                           QStringLiteral("101")},
                          {5, QStringLiteral("t:2391"), QStringLiteral("2026-10-15"), QStringLiteral("11:00"),
                           QStringLiteral("Зачёт"), {}},
                      }));
}

TEST_F(ScheduleViewModelPersonalTest, PinsBelongToTheSubjectFollowedWhenTheyAreStored)
{
    cacheWeek(ivt1, storedWeek());
    follow(fullTime(ivt1));
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    // Pins hold their day as a count of days from 1970-01-01, here 20738.
    const qint32 monday = static_cast<qint32>(QDate(1970, 1, 1).daysTo(QDate(2026, 10, 12)));
    model.pinLesson(LessonPin{monday, 4, QStringLiteral("10:10-11:40"), QStringLiteral("Из памяти"),
                              QStringLiteral("someone else")});
    const QList<LessonPin> shown =
        waitForValue<QList<LessonPin>>(model.lessonPins(), [](const auto &pins) { return !pins.isEmpty(); });
    // The owner passed in, "someone else", has been replaced by the key of the followed group.
    EXPECT_EQ(shown, (QList<LessonPin>{{monday, 4, QStringLiteral("10:10-11:40"), QStringLiteral("Из памяти"),
                                       QStringLiteral("g:1187")}}));

    // Another subject sees none of them, without any write.
    follow(ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("2зЭК1")});
    waitForValue<QList<LessonPin>>(model.lessonPins(), [](const auto &pins) { return pins.isEmpty(); });
    // The repository still holds the pin, so the empty list above comes from filtering by owner
    // and not from a removal.
    EXPECT_EQ(runTask(pins->pinsFlow.first([](const auto &) { return true; })).size(), 1);

    follow(fullTime(ivt1));
    waitForValue<QList<LessonPin>>(model.lessonPins(), [](const auto &pins) { return pins.size() == 1; });
    model.unpinLesson(monday, 4, QStringLiteral("10:10-11:40"));
    // The group is followed again here, so an empty list now means that the pin was removed and
    // not merely hidden.
    waitForValue<QList<LessonPin>>(model.lessonPins(), [](const auto &pins) { return pins.isEmpty(); });
}

TEST_F(ScheduleViewModelPersonalTest, AcceptedPromptFollowsTheNextGroupAndADismissedOneOnlyStoresItsYear)
{
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    model.dismissYearTransition(YearTransitionPrompt::Graduation{.currentGroup = ivt1,
                                                                 .academicYear = QStringLiteral("2025/2026")});
    waitFor([&] { return store.text(SettingsRepository::YEAR_TRANSITION_SEEN) == QStringLiteral("2025/2026"); });
    // Gives a subject change that should not happen the time to show itself before the check.
    settle();
    EXPECT_EQ(model.selectedSubject().value(), std::nullopt);

    const Group next{.id = 1203, .name = QStringLiteral("2бЭК1")};
    model.acceptYearTransition(YearTransitionPrompt::NextCourse{
        .currentGroup = ivt1, .nextGroup = next, .academicYear = QStringLiteral("2026/2027")});
    waitFor([&] { return model.selectedSubject().value() == fullTime(next) && model.isReady().value(); });
    // Read without a further wait: the year has to be stored by the time the new subject is ready.
    EXPECT_EQ(store.text(SettingsRepository::YEAR_TRANSITION_SEEN), QStringLiteral("2026/2027"));
    EXPECT_EQ(model.selectedGroup().value(), next);
}

TEST_F(ScheduleViewModelPersonalTest, FailedStoreWriteLeavesTheStateHolderWorking)
{
    ScheduleViewModel &model = start();
    waitFor([&] { return model.isReady().value(); });
    // Writes fail for as long as a file stands where the store expects its folder.
    store.replaceFolderWithFile();
    model.saveNote(QStringLiteral("Физика"), TODAY, QStringLiteral("потеряна"), true, std::nullopt);
    model.pinLesson(LessonPin{1, 1, QStringLiteral("8:30"), QStringLiteral("Физика")});
    // Both writes must have failed before the folder returns; a late one could still succeed and
    // spoil the last check.
    settle();
    store.restoreFolder();
    model.saveEvent(TODAY, QStringLiteral("10:00"), QStringLiteral("сохранена"), {}, std::nullopt);
    const QList<DayEvent> events =
        waitForValue<QList<DayEvent>>(model.dayEvents(), [](const auto &events) { return !events.isEmpty(); });
    EXPECT_EQ(events.first().text, QStringLiteral("сохранена"));
    EXPECT_TRUE(model.lessonNotes().value().isEmpty());
}

TEST_F(ScheduleViewModelPersonalTest, BurstOfChangesIsPlannedOnceWithTheFollowedGroupsWeek)
{
    NotificationSettings reminders;
    reminders.firstLessonEnabled = true;
    putJson(SettingsRepository::NOTIFICATION_SETTINGS, reminders);
    // A name that finds no academic calendar, so that every weekday is a study day; a lesson on each.
    const Group group{.id = 1187, .name = QStringLiteral("группа")};
    WeekSchedule everyDay;
    // Sunday is left out, and the six days all reuse the lessons of the stored week's first day.
    for (const char *day : {"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"})
        everyDay.days.append(DaySchedule{.dayOfWeek = QString::fromUtf8(day), .lessons = storedWeek().days[0].lessons});
    cacheWeek(group, everyDay);
    follow(fullTime(group));
    // The notification centre counts its delays from the system clock: plan from it too, so that the
    // reminders stay pending.
    now = QDateTime::currentMSecsSinceEpoch();
    // Has to be pending before the start, or the first wait would end before any planning had run.
    addSentinel();
    ScheduleViewModel &model = start();
    waitForQuietPlanning();
    // The centre was emptied in SetUp and the test itself adds only the sentinel, so this id can
    // come only from the planning.
    EXPECT_TRUE(pendingIds().contains(QStringLiteral("1000")));

    // Three store writes spread over 300 ms: each would plan at once without the wait for quiet.
    for (const char *text : {"раз", "два", "три"}) {
        model.saveNote(QStringLiteral("Физика"), TODAY, QString::fromUtf8(text), true, std::nullopt);
        // Compared as a string_view, since comparing the pointers would compare addresses. The
        // last note gets no pause, which leaves two of 150 ms.
        if (std::string_view(text) != "три")
            settle(std::chrono::milliseconds(150));
    }
    // Waits on the sentinel that waitForQuietPlanning() left pending.
    waitFor([] { return !pendingIds().contains(sentinel); });
    addSentinel();
    settle(std::chrono::milliseconds(1200));
    // Had the three notes been planned one by one, a later planning would have cancelled this
    // second sentinel.
    EXPECT_TRUE(pendingIds().contains(sentinel));
    EXPECT_TRUE(pendingIds().contains(QStringLiteral("1000")));
}

TEST_F(ScheduleViewModelPersonalTest, ExtramuralSubjectOnlyCancelsTheReminders)
{
    NotificationSettings reminders;
    reminders.firstLessonEnabled = true;
    putJson(SettingsRepository::NOTIFICATION_SETTINGS, reminders);
    follow(ScheduleSubject::ExtramuralGroup{.name = QStringLiteral("2зЭК1")});
    addSentinel();
    start();
    waitForQuietPlanning();
    centre().removeAllPendingNotificationRequests();
    // A store change plans again: still nothing.
    addSentinel();
    store.put(SettingsRepository::CENTER_ACTION, QStringLiteral("NAVIGATOR"));
    waitFor([] { return !pendingIds().contains(sentinel); });
    settle();
    // The planning removed the sentinel and put no reminder in its place, although the
    // first-lesson reminder is switched on.
    EXPECT_TRUE(pendingIds().isEmpty());
}

} // namespace
