// What a person sees of the study-parameter picker: one step at a time with its heading, the progress
// segments and the summary chips of the steps passed, Next only once the step has a choice and nothing
// loads, Apply on the last step, and the end of the picker once per apply that found data.
#include "../../di/ContainerFixture.h"

#include "StudySetupCalls.h"
#include "DrawnLook.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/model/Curriculum.h"
#include "platform/failures/Failures.h"
#include "ui/setup/StudySetupViewModel.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::Call;
using test::QmlHarness;
using test::waitUntil;

StudyCourse course(qint32 number)
{
    // The payload is the number itself, so courses built separately from one number compare equal,
    // which the check against course(2) relies on.
    return StudyCourse{number, QString::number(number), number};
}

// The tests address rows by index, so the order matters: year row 0 is 27, course row 1 is course
// 2, and specialty row 1 is 45.
const StudySelectors bachelorChoices{{{27, u"2025/2026"_s}, {26, u"2024/2025"_s}},
                                     {StudyForm::DAY, StudyForm::EVENING},
                                     {{52, u"38.03.01 Экономика"_s}, {45, u"09.03.01 Информатика"_s}},
                                     {course(1), course(2)}};

// The picker as the graph shows it, counting the ends it reports.
const char *const picker = R"(
import QtQuick
import Vintari

StudySetupScreen {
    property int finishedCount: 0
    screenName: ""
    title: "Calendar set-up"
    courseTitle: "Course"
    onBack: () => {}
    onFinished: () => finishedCount++
}
)";

// Runs the real screen over a real state holder whose three operations land in the call lists
// inherited from StudySetupCalls. Tests act by tapping named items and answering calls, then read
// back items, pixels or the state. The operations capture this fixture, so the state holder must
// not outlive it.
class StudySetupScreenViewTest : public test::ContainerFixture, protected test::StudySetupCalls {
protected:
    void SetUp() override
    {
        // The container has to be up before the screen is loaded and, as TearDown shows, goes down
        // after it.
        ContainerFixture::SetUp();
        show({.language = AppLanguage::EN});
    }

    // A fresh state holder and picker in that look.
    void show(QmlHarness::Look look)
    {
        // The order matters: the QML side holds a bare pointer to the state holder, so the screen
        // goes first. The pending calls go last, because a wait in progress works on an object
        // that these lists keep alive.
        harness.reset();
        viewModel.reset();
        levelCalls.clear();
        selectorCalls.clear();
        loadCalls.clear();
        // Creating the state holder starts the fetch of the levels, so the lists must be empty by
        // now for answerLevels to find exactly one call.
        viewModel = makeViewModel();
        harness = std::make_unique<QmlHarness>(look);
        screen = harness->loadText(picker, {{u"viewModel"_s, QVariant::fromValue<QObject *>(viewModel.get())}});
        ASSERT_NE(screen, nullptr);
    }

    void TearDown() override
    {
        // Same order as in show: the screen, then the state holder it points to, then the
        // container.
        harness.reset();
        viewModel.reset();
        ContainerFixture::TearDown();
    }

    void tap(const QString &objectName)
    {
        // A hidden item fails here and ends this helper only; the calling test goes on.
        ASSERT_TRUE(harness->isShown(objectName)) << objectName.toStdString();
        // A real click at the item's centre goes through the window, so an overlapping or disabled
        // item behaves as it would for a person.
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, harness->geometry(objectName).center().toPoint());
        harness->settle();
    }

    [[nodiscard]] bool nextEnabled() const { return harness->find(u"setupNext"_s)->isEnabled(); }
    [[nodiscard]] QString heading() const { return harness->text(u"setupHeading"_s); }
    [[nodiscard]] bool optionSelected(int index) const
    {
        // Row names end in their index from 0, and the row must exist, as the result of find is
        // used unchecked.
        return harness->find(u"setupOption"_s + QString::number(index))->property("selected").toBool();
    }

    void answerLevels()
    {
        // Expects one call exactly, which holds once per show because show empties the list.
        waitUntil([&] { return levelCalls.size() == 1; });
        levelCalls[0].pending->answer({EducationLevel::BACHELOR, EducationLevel::MASTER});
        // Row 1 is the last of the two levels, so its appearance means that the whole list is
        // drawn.
        waitUntil([&] { return harness->isShown(u"setupOption1"_s); });
        harness->settle();
    }

    // Taps the bachelor's row and answers its choices.
    void chooseBachelor(const StudySelectors &choices = bachelorChoices)
    {
        // Counted before the tap, so the wait recognises the new call even if levels were chosen
        // earlier.
        const qsizetype calls = selectorCalls.size();
        tap(u"setupOption0"_s);
        waitUntil([&] { return selectorCalls.size() == calls + 1; });
        selectorCalls.last().pending->answer(choices);
        // Next becomes enabled on the level step only when the choices are in, which makes it the
        // sign that the answer has reached the screen.
        waitUntil([&] { return nextEnabled(); });
    }

    void next(const QString &expectedHeading)
    {
        tap(u"setupNext"_s);
        // Waiting for the heading makes sure that the following tap hits the new step and not the
        // one being left.
        waitUntil([&] { return heading() == expectedHeading; });
        harness->settle();
    }

    // From a fresh picker to the specialty step, every preselected choice kept.
    void toSpecialtyStep()
    {
        answerLevels();
        chooseBachelor();
        next(u"Step 2 of 5. "_s + en.stepYear);
        next(u"Step 3 of 5. "_s + en.stepForm);
        // "Course" comes from courseTitle in the QML text above and not from the string table.
        next(u"Step 4 of 5. Course"_s);
        next(u"Step 5 of 5. "_s + en.stepSpecialty);
    }

    const Strings en = stringsEn();
    // Declared before the harness, so that it is destroyed after it if TearDown does not get to
    // run.
    std::unique_ptr<StudySetupViewModel> viewModel;
    std::unique_ptr<QmlHarness> harness;
    // The loaded root object, replaced by each show; tests read finishedCount from it.
    QObject *screen = nullptr;
};

TEST_F(StudySetupScreenViewTest, TheLevelStepOffersNextOnlyOnceTheChosenLevelsChoicesHaveArrived)
{
    // The call is left unanswered at first, so the checks up to answerLevels describe the screen
    // while the levels load.
    waitUntil([&] { return levelCalls.size() == 1; });
    EXPECT_EQ(heading(), u"Step 1 of 5. "_s + en.stepEducationLevel);
    EXPECT_TRUE(harness->isShown(u"setupProgress"_s));
    EXPECT_FALSE(harness->isShown(u"setupChips"_s));
    EXPECT_FALSE(harness->isShown(u"setupBack"_s));
    EXPECT_FALSE(harness->isShown(u"setupOption0"_s));
    EXPECT_EQ(harness->text(u"setupNext"_s), u"Next"_s);
    EXPECT_FALSE(nextEnabled());

    answerLevels();
    EXPECT_FALSE(harness->isShown(u"setupProgress"_s));
    EXPECT_EQ(harness->find(u"setupOption1"_s)->property("label").toString(), en.educationLevelMaster);
    EXPECT_FALSE(nextEnabled()) << "no level chosen";

    tap(u"setupOption0"_s);
    waitUntil([&] { return selectorCalls.size() == 1; });
    harness->settle();
    // The row is marked at once, although its choices are still on the way and Next stays
    // disabled.
    EXPECT_TRUE(optionSelected(0));
    EXPECT_EQ(heading(), u"Step 1 of 5. "_s + en.stepEducationLevel);
    EXPECT_TRUE(harness->isShown(u"setupProgress"_s));
    EXPECT_FALSE(nextEnabled()) << "the level's choices have not arrived";

    // Nothing else is tapped: the arrival of the choices alone enables Next and hides the
    // progress.
    selectorCalls[0].pending->answer(bachelorChoices);
    waitUntil([&] { return nextEnabled(); });
    EXPECT_FALSE(harness->isShown(u"setupProgress"_s));
}

TEST_F(StudySetupScreenViewTest, StepsShowTheirHeadingSegmentsAndChipsAndAChipLeadsBackWithTheChoicesKept)
{
    answerLevels();
    chooseBachelor();
    next(u"Step 2 of 5. "_s + en.stepYear);
    EXPECT_TRUE(optionSelected(0)) << "the first year is preselected";
    EXPECT_TRUE(nextEnabled());
    next(u"Step 3 of 5. "_s + en.stepForm);

    EXPECT_EQ(harness->find(u"setupOption0"_s)->property("label").toString(), en.studyFormDay);
    EXPECT_EQ(harness->text(u"setupChip0"_s), en.stepEducationLevel + u": "_s + en.educationLevelBachelor);
    EXPECT_EQ(harness->text(u"setupChip1"_s), en.stepYear + u": 2025/2026"_s);
    // On the third step only the two passed steps have chips, so the item for index 2 does not
    // exist at all.
    EXPECT_FALSE(harness->find(u"setupChip2"_s));
    EXPECT_TRUE(harness->isShown(u"setupBack"_s));
    const ColorScheme colors = harness->colorScheme();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QQuickItem *segment = harness->find(u"setupSegment"_s + QString::number(i));
        ASSERT_NE(segment, nullptr);
        // The current step counts as filled: on index 2 segments 0 to 2 have the primary colour, 3
        // and 4 the muted one.
        EXPECT_EQ(segment->property("color").value<QColor>(), i <= 2 ? colors.primary : colors.surfaceVariant);
    }

    next(u"Step 4 of 5. Course"_s);
    EXPECT_EQ(harness->find(u"setupOption1"_s)->property("label").toString(), u"2"_s);
    // Replaces the preselected course 1, so the check of course(2) below proves that a person's
    // own choice survives going back.
    tap(u"setupOption1"_s);
    tap(u"setupChip0"_s);
    waitUntil([&] { return heading() == u"Step 1 of 5. "_s + en.stepEducationLevel; });
    harness->settle();
    EXPECT_FALSE(harness->isShown(u"setupChips"_s));
    EXPECT_TRUE(optionSelected(0));
    EXPECT_TRUE(nextEnabled());
    // Returning to the level step must not choose the level again, since that would clear the
    // later choices and fetch anew.
    EXPECT_EQ(selectorCalls.size(), 1) << "going back asks for nothing";
    EXPECT_EQ(viewModel->state().selectedCourse, course(2));

    // Back in the bottom bar moves one step at a time.
    next(u"Step 2 of 5. "_s + en.stepYear);
    tap(u"setupBack"_s);
    waitUntil([&] { return heading() == u"Step 1 of 5. "_s + en.stepEducationLevel; });
}

TEST_F(StudySetupScreenViewTest, ApplyWaitsForASpecialtyAndNothingLoadingAndEndsThePickerOnce)
{
    toSpecialtyStep();
    EXPECT_EQ(harness->text(u"setupNext"_s), en.apply);
    EXPECT_FALSE(nextEnabled()) << "the specialty is never preselected";

    // Row 1 is the specialty with the id 45, which is expected in the load's argument below.
    tap(u"setupOption1"_s);
    EXPECT_TRUE(nextEnabled());
    tap(u"setupNext"_s);
    waitUntil([&] { return loadCalls.size() == 1; });
    harness->settle();
    // The load is still unanswered, so a second tap cannot start another apply.
    EXPECT_FALSE(nextEnabled());
    EXPECT_TRUE(harness->isShown(u"setupProgress"_s));
    EXPECT_EQ(loadCalls[0].argument.selectedSpecialtyId, 45);

    loadCalls[0].pending->answer(true);
    waitUntil([&] { return screen->property("finishedCount").toInt() == 1; });
    harness->settle();
    // Checked again after settling, because the wait above ends at the first report and would miss
    // a second one.
    EXPECT_EQ(screen->property("finishedCount").toInt(), 1);
    // The flag is lowered once the end has been reported, so the same apply cannot end the picker
    // again.
    EXPECT_FALSE(viewModel->state().finished);
}

TEST_F(StudySetupScreenViewTest, AnApplyThatFindsNothingOrFailsSaysSoUnderTheListAndStays)
{
    struct Case {
        // Each case answers the pending load in its own way and names the text expected under the
        // list; the failure's message must appear word for word.
        const char *name;
        std::function<void(test::Pending<bool> &)> answer;
        QString shown;
    };
    const Case cases[] = {
        {"no data", [](test::Pending<bool> &p) { p.answer(false); }, en.noDataForSelection},
        {"failure",
         [](test::Pending<bool> &p) {
             p.fail(std::make_exception_ptr(platform::TransportFailure("Сервер недоступен")));
         },
         u"Сервер недоступен"_s},
    };
    toSpecialtyStep();
    tap(u"setupOption0"_s);
    // Both cases run on one screen, so the second begins with the first one's error showing; that
    // is where the check for clearing has something to clear.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype calls = loadCalls.size();
        tap(u"setupNext"_s);
        waitUntil([&] { return loadCalls.size() == calls + 1; });
        EXPECT_FALSE(harness->isShown(u"setupError"_s)) << "an apply clears the error when it starts";
        c.answer(*loadCalls.last().pending);
        waitUntil([&] { return harness->isShown(u"setupError"_s); });
        EXPECT_EQ(harness->text(u"setupError"_s), c.shown);
        // The specialty is kept and nothing loads any more, so the person can try again directly.
        EXPECT_TRUE(nextEnabled());
        EXPECT_EQ(heading(), u"Step 5 of 5. "_s + en.stepSpecialty);
    }
    EXPECT_EQ(screen->property("finishedCount").toInt(), 0);
}

TEST_F(StudySetupScreenViewTest, OfTwoSemestersThatShareTheSitesIdTheTappedOneAloneIsDrawnChosen)
{
    const CourseSemesterOption autumn{5, u"1 Курс, Осенний семестр"_s, 1, true};
    const CourseSemesterOption spring{5, u"1 Курс, Весенний семестр"_s, 1, false};
    StudySelectors choices = bachelorChoices;
    // Name and payload are the only things that tell the two rows apart, as both have the id 5.
    choices.courses = {StudyCourse{autumn.id, autumn.displayName, QVariant::fromValue(autumn)},
                       StudyCourse{spring.id, spring.displayName, QVariant::fromValue(spring)}};
    answerLevels();
    chooseBachelor(choices);
    next(u"Step 2 of 5. "_s + en.stepYear);
    next(u"Step 3 of 5. "_s + en.stepForm);
    next(u"Step 4 of 5. Course"_s);

    // Reads the radio button inside the row, not the row's own selected property, so it checks
    // what is drawn.
    const auto radioChecked = [&](int row) {
        return test::findItem(harness->find(u"setupOption"_s + QString::number(row)), u"optionRadio"_s)
            ->property("checked")
            .toBool();
    };
    // The first course of the list is preselected, so autumn is marked before any tap.
    EXPECT_TRUE(radioChecked(0));
    EXPECT_FALSE(radioChecked(1));
    tap(u"setupOption1"_s);
    EXPECT_FALSE(radioChecked(0));
    EXPECT_TRUE(radioChecked(1));
    // The id could not show which semester was stored; the payload can.
    EXPECT_EQ(viewModel->state().selectedCourse->payload.value<CourseSemesterOption>(), spring);
}

TEST_F(StudySetupScreenViewTest, RightToLeftPutsTheBackArrowAtTheRightEdgeAndMirrorsTheHeadingsInsets)
{
    answerLevels();
    const QRectF back = harness->geometry(u"screenBack"_s);
    const QRect heading = test::drawnTextRect(harness->grab(), harness->find(u"setupHeading"_s));
    // The arrow's box is measured from item geometry, while the heading is measured from drawn
    // pixels and so gets the wider tolerance of 2.
    EXPECT_NEAR(back.left(), 4, 0.5);
    EXPECT_NEAR(heading.left(), 20, 2);

    // Builds a new screen with empty call lists, which is why the levels have to be answered
    // again.
    show({.language = AppLanguage::AR});
    answerLevels();
    const QRectF arBack = harness->geometry(u"screenBack"_s);
    // QRectF's right edge is left plus width, so a gap of 4 is WIDTH - 4 with no further
    // correction.
    EXPECT_NEAR(arBack.right(), QmlHarness::WIDTH - 4, 0.5);
    const QImage drawn = harness->grab();
    EXPECT_LE(test::drawnTextRect(drawn, harness->find(u"screenTitle"_s)).right(), arBack.left());
    // QRect's right() is the last pixel inside, one less than left plus width. Text whose last
    // pixel is at WIDTH - 21 gives WIDTH - 1 - (WIDTH - 21) = 20, the inset seen on the left in
    // English.
    EXPECT_NEAR(QmlHarness::WIDTH - 1 - test::drawnTextRect(drawn, harness->find(u"setupHeading"_s)).right(), 20, 2);
}

TEST_F(StudySetupScreenViewTest, NextDrawsItsLabelInTheOnPrimaryColourInBothThemes)
{
    for (const char *mode : {"LIGHT", "DARK"}) {
        SCOPED_TRACE(mode);
        // The steps used here find items by object name and not by text, so they work in Russian
        // too.
        show({.language = AppLanguage::RU, .themeMode = QString::fromLatin1(mode)});
        answerLevels();
        // Next has to be enabled before its label is measured, and that takes a level whose
        // choices have arrived.
        chooseBachelor();
        harness->settle();
        const ColorScheme scheme = harness->colorScheme();
        QQuickItem *label = test::findItem(harness->find(u"setupNext"_s), u"buttonLabel"_s);
        ASSERT_NE(label, nullptr);
        const QColor ink = test::inkColour(harness->grab(), test::windowRect(label),
                                           scheme.primary);
        // The colour is recovered from drawn pixels, so it is compared by distance and not for
        // equality.
        EXPECT_LT(test::colourDistance(ink, scheme.onPrimary), 40)
            << ink.name().toStdString();
    }
}

} // namespace
} // namespace vintari
