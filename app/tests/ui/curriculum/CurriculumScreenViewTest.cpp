// What a person sees of the curriculum: the set-up offer while nothing is stored, the summary card, the
// filter chips with their counts over the whole plan, and a card per discipline that passes the chosen
// filter, whose chip may vanish when a new plan arrives.
#include "../../di/ContainerFixture.h"

#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/repository/CurriculumRepository.h"
#include "data/repository/StoredValues.h"
#include "shell/NavEntry.h"
#include "ui/components/ListPlace.h"
#include "ui/curriculum/CurriculumViewModel.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;
using test::waitUntil;

// The three numbers are lectures, practice and labs, in this order; course work, calculation
// assignments and practice weeks keep their defaults until a test sets them.
CurriculumDiscipline discipline(QString name, qint32 lectures, qint32 practice, qint32 labs, bool exam, bool zachet)
{
    CurriculumDiscipline d;
    d.name = std::move(name);
    d.lectureHours = lectures;
    d.practiceHours = practice;
    d.labHours = labs;
    d.hasExam = exam;
    d.hasZachet = zachet;
    return d;
}

// Of these fields the header shows the second, third and fourth, joined by dots; the fifth is the
// card's title and 17 the number of weeks.
const CurriculumMeta autumnMeta{u"ФГОС 3++"_s, u"Бакалавриат"_s, u"2025/2026"_s, u"Очная"_s, u"2 курс, 3 семестр"_s, 17};

// The counter makes each call of the screen's onEdit visible to the test as a property.
const char *const curriculumScreen = R"(
import QtQuick
import Vintari

CurriculumScreen {
    property int edits: 0
    onEdit: () => edits++
}
)";

// Runs the real screen on a real view model and the container's repository. A test usually stores
// a plan, shows the screen and then taps chips or reads texts; storing another plan afterwards
// reaches the screen already shown, through the same path.
class CurriculumScreenViewTest : public test::ContainerFixture {
protected:
    // The order matters: the screen refers to the view model by plain pointer and the view model
    // uses the container's repository, so each goes before what it depends on.
    void TearDown() override
    {
        harness.reset();
        viewModel.reset();
        ContainerFixture::TearDown();
    }

    void store(const Curriculum &curriculum)
    {
        // Written straight into the data store under the repository's own key and encoding, so a
        // plan arrives without asking a server. The selection is the same for each plan, so only
        // the plan itself differs.
        const CachedCurriculum cached{CurriculumSelection{2, 27, 1, 52, 2, u"3"_s}, curriculum, 0};
        container->dataStore().edit([&](platform::MutablePreferences &contents) {
            contents.set(CurriculumRepository::CACHED_CURRICULUM, repoJson.encode(cached));
        });
    }

    QObject *show()
    {
        viewModel = std::make_unique<CurriculumViewModel>(container->curriculumRepository());
        // Waits only if something is stored; without a stored plan the value would never come.
        // Having the plan before the screen is made means it is built with its content.
        if (container->dataStore().snapshot().get(CurriculumRepository::CACHED_CURRICULUM))
            waitUntil([&] { return viewModel->cachedCurriculum().value().has_value(); });
        harness = std::make_unique<QmlHarness>();
        // The view model is handed over as a plain object pointer; the fixture remains its owner.
        return harness->loadText(curriculumScreen, {{u"viewModel"_s, QVariant::fromValue<QObject *>(viewModel.get())}});
    }

    void tap(const QString &objectName)
    {
        // A failed ASSERT leaves just this helper, not the test that called it, and it needs the
        // function to return void.
        ASSERT_TRUE(harness->isShown(objectName)) << objectName.toStdString();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, harness->geometry(objectName).center().toPoint());
        harness->settle();
    }

    // The chips shown, by their labels, and which is selected.
    [[nodiscard]] QStringList chips() const
    {
        QStringList shown;
        // The numbers in the object names follow the filter, not the place in the row: 0 all, 1
        // exams, 2 credit tests, 3 course work. A missing chip thus leaves a gap in the numbers,
        // and it has to be found before it is asked whether it is shown.
        for (int filter = 0; filter < 4; ++filter) {
            const QString name = u"filterChip"_s + QString::number(filter);
            if (harness->find(name) && harness->isShown(name))
                shown.append(harness->text(name) +
                             (harness->find(name)->property("selected").toBool() ? u" *"_s : QString()));
        }
        return shown;
    }

    [[nodiscard]] QStringList shownDisciplines() const
    {
        QStringList names;
        // A name counts only if the item two levels above it is visible and still has a parent, so
        // hidden or detached cards are left out.
        for (QQuickItem *name : test::findItems(harness->window().contentItem(), u"disciplineName"_s))
            if (name->parentItem()->parentItem()->isVisible() && name->parentItem()->parentItem()->parentItem())
                names.append(name->property("text").toString());
        return names;
    }

    [[nodiscard]] QString label(const char *key, int count) const
    {
        // Two spaces stand between the word and the count, exactly as on the chip.
        return ru.text(QString::fromLatin1(key)) + u"  "_s + QString::number(count);
    }

    const Strings ru = stringsRu();
    // Declared before the harness, so that even without TearDown the harness and its screen would
    // be destroyed first.
    std::unique_ptr<CurriculumViewModel> viewModel;
    std::unique_ptr<QmlHarness> harness;
};

TEST_F(CurriculumScreenViewTest, WithoutAStoredCurriculumItOffersTheSetUpWithoutABackArrowWhenNotGivenOne)
{
    QObject *screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(harness->text(u"curriculumNotConfiguredText"_s), ru.curriculumNotConfigured);
    EXPECT_EQ(harness->text(u"screenTitle"_s), ru.curriculumTitle);
    EXPECT_FALSE(harness->isShown(u"screenBack"_s));
    // Asking for a refresh with nothing set up must leave the offer in place.
    tap(u"studyRefresh"_s);
    EXPECT_TRUE(harness->isShown(u"curriculumNotConfiguredText"_s));
    tap(u"curriculumConfigure"_s);
    tap(u"studyEdit"_s);
    // The button in the offer and the one for editing both end in onEdit, one call for each tap.
    EXPECT_EQ(screen->property("edits").toInt(), 2);
}

TEST_F(CurriculumScreenViewTest, ChipsCountTheWholePlanAndFilterTheCardsAndAVanishedChipLeavesNoneSelected)
{
    // This one has a credit test and course work, so it is counted under two chips, while the last
    // discipline is counted only under all.
    CurriculumDiscipline course = discipline(u"Базы данных"_s, 0, 0, 0, false, true);
    course.hasCourseWork = true;
    course.rgrCount = 2;
    course.practiceWeeks = 4;
    store(Curriculum{autumnMeta,
                     {discipline(u"Математический анализ"_s, 32, 0, 16, true, false), course,
                      discipline(u"Физкультура"_s, 0, 0, 0, false, false)}});
    ASSERT_NE(show(), nullptr);
    waitUntil([&] { return harness->find(u"disciplineCard0"_s) != nullptr; });
    harness->settle();

    EXPECT_EQ(harness->text(u"curriculumHeader"_s), u"Бакалавриат · 2025/2026 · Очная"_s);
    EXPECT_EQ(harness->text(u"curriculumCardTitle"_s), autumnMeta.courseSemester);
    EXPECT_EQ(chips(), QStringList({label("filterAll", 3) + u" *"_s, label("filterExams", 1),
                                    label("filterZachet", 1), label("filterCourseWork", 1)}));
    EXPECT_EQ(shownDisciplines(), QStringList({u"Математический анализ"_s, u"Базы данных"_s, u"Физкультура"_s}));

    QQuickItem *first = harness->find(u"disciplineCard0"_s);
    // The hours are 32, 0 and 16, and the zero for practice is left out of the line.
    EXPECT_EQ(test::findItem(first, u"disciplineHours"_s)->property("text").toString(),
              ru.hoursPerWeek + u": "_s + ru.hoursLectures + u" 32, "_s + ru.hoursLab + u" 16"_s);
    EXPECT_EQ(test::findItem(first, u"disciplineTag0"_s)->property("label").toString(), ru.controlExam);
    // A discipline with nothing but its name shows its name alone.
    QQuickItem *bare = harness->find(u"disciplineCard2"_s);
    for (const char *line : {"disciplineTags", "disciplineHours", "disciplineWork"})
        EXPECT_FALSE(test::findItem(bare, QString::fromLatin1(line))->isVisible()) << line;
    EXPECT_EQ(test::findItem(harness->find(u"disciplineCard1"_s), u"disciplineWork"_s)->property("text").toString(),
              ru.workRgr + u": 2, "_s + ru.practiceWeeks + u": 4"_s);

    // Chip 2 is the credit tests, which only the second of the three disciplines has.
    tap(u"filterChip2"_s);
    waitUntil([&] { return shownDisciplines() == QStringList({u"Базы данных"_s}); });
    EXPECT_EQ(chips(), QStringList({label("filterAll", 3), label("filterExams", 1), label("filterZachet", 1) + u" *"_s,
                                    label("filterCourseWork", 1)}));

    // A new plan without a discipline under the chosen filter: its chip goes, no chip is selected and no
    // card shows until another chip is chosen.
    store(Curriculum{autumnMeta, {discipline(u"Математический анализ"_s, 32, 0, 16, true, false)}});
    // The remaining discipline has just an exam, so two chips are left: all and exams.
    waitUntil([&] { return chips().size() == 2; });
    harness->settle();
    // The choice is still the credit tests, so neither chip may bear a star.
    EXPECT_EQ(chips(), QStringList({label("filterAll", 1), label("filterExams", 1)}));
    EXPECT_TRUE(shownDisciplines().isEmpty());
    // Choosing a chip that exists brings the card back, so the vanished filter does not leave the
    // screen stuck.
    tap(u"filterChip0"_s);
    waitUntil([&] { return shownDisciplines().size() == 1; });
}

TEST_F(CurriculumScreenViewTest, AnEmptyPlanWithBlankHeaderShowsTheTitleTheZeroSummaryAndTheAllChipAlone)
{
    store(Curriculum{CurriculumMeta{u"ФГОС"_s, u" "_s, u""_s, u"  "_s, u""_s, 17}, {}});
    ASSERT_NE(show(), nullptr);
    // An empty plan has no card to wait for, so the summary card tells that the plan has arrived.
    waitUntil([&] { return harness->find(u"curriculumMeta"_s) != nullptr; });
    harness->settle();
    EXPECT_FALSE(harness->isShown(u"curriculumHeader"_s));
    EXPECT_EQ(harness->text(u"curriculumCardTitle"_s), ru.curriculumTitle);
    // The expected text is made from the same template as the screen's, with 17 weeks and 0
    // disciplines put in.
    EXPECT_EQ(harness->text(u"curriculumSummary"_s), ru.text(u"curriculumSummary"_s)
                                                         .replace(u"{weeks}"_s, u"17"_s)
                                                         .replace(u"{count}"_s, u"0"_s));
    EXPECT_EQ(chips(), QStringList({label("filterAll", 0) + u" *"_s}));
    EXPECT_FALSE(harness->find(u"disciplineCard0"_s));
}

TEST_F(CurriculumScreenViewTest, TheListOpensAtItsStartWithTheSummaryCardsTopInViewThoughItsLinesWrap)
{
    QList<CurriculumDiscipline> many;
    for (int i = 0; i < 12; ++i)
        many.append(discipline(u"Дисциплина "_s + QString::number(i + 1), 32, 16, 0, i % 2 == 0, i % 2 == 1));
    // Level, form and semester are long enough to wrap, which makes the summary card taller than
    // one with single lines; the list must not open partly scrolled past it.
    store(Curriculum{CurriculumMeta{u"ФГОС 3++"_s, u"Бакалавриат прикладной академической направленности"_s,
                                    u"2025/2026"_s, u"Очно-заочная (вечерняя) с применением дистанционных технологий"_s,
                                    u"2 курс, 3 семестр, осенний, с учебной и производственной практикой"_s, 17},
                     many});
    ASSERT_NE(show(), nullptr);
    waitUntil([&] { return harness->find(u"curriculumMeta"_s) && harness->find(u"disciplineCard0"_s); });
    harness->settle();
    const QRectF list = harness->geometry(u"curriculumList"_s);
    // The card begins 16 below the list's top edge; half a pixel is allowed for rounding.
    EXPECT_NEAR(harness->geometry(u"curriculumMeta"_s).top(), list.top() + 16, 0.5);
}

TEST_F(CurriculumScreenViewTest, AListMadeAgainByTheHistoryComesBackAtThePlaceItWasLeftAt)
{
    QList<CurriculumDiscipline> many;
    // Forty cards make the list long enough to be scrolled to row 11, and counting from 10 gives
    // each name two digits.
    for (int i = 0; i < 40; ++i)
        many.append(discipline(u"Дисциплина "_s + QString::number(i + 10), 32, 16, 0, true, false));
    store(Curriculum{autumnMeta, many});
    // Made here instead of through show(), because the page has to be loaded together with its
    // history entry. The plan must be there first, or the list would have no row 11 to return to.
    viewModel = std::make_unique<CurriculumViewModel>(container->curriculumRepository());
    waitUntil([&] { return viewModel->cachedCurriculum().value().has_value(); });
    // The page comes back with the place its list was left at; its cards are all of one height.
    NavEntry entry(CurriculumRoute{}, 1);
    // Saved before the page is loaded, since the page takes its place from the entry.
    entry.save(u"scroll"_s, QVariantMap{{u"row"_s, 11}, {u"offset"_s, -20.0}});
    harness = std::make_unique<QmlHarness>();
    ASSERT_NE(harness->loadAsHistoryPage("CurriculumScreen", viewModel.get(), &entry), nullptr);
    harness->settle();
    // Read back as the same pair of row and offset that was saved, so both can be compared
    // directly.
    const QVariantMap shown = ListPlace().firstRowInView(harness->find(u"curriculumList"_s));
    EXPECT_EQ(shown[u"row"_s].toInt(), 11);
    EXPECT_NEAR(shown[u"offset"_s].toReal(), -20, 0.5);
}

} // namespace
} // namespace vintari
